// The view ids of inventory/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// ArtTreasures; shared with ChangeEquip (the opener checks the class)
inline constexpr int kArtTreasures = 152;
// BackpackPanel
inline constexpr int kBackpack = 180;
// xTab
inline constexpr int kForgeWindow = 182;
// NumInputPanel, the number pad over its opener
inline constexpr int kNumInput = 100024;
} // namespace ViewIds
