// The view ids of barracks/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// no catalog row; shared with EmbattleView (the opener checks the class)
inline constexpr int kEmbattle = 103;
// AdjustSoldier
inline constexpr int kAdjustSoldier = 110;
// AssistChange
inline constexpr int kAssistChange = 111;
// BarracksPanel
inline constexpr int kBarracks = 200;
} // namespace ViewIds
