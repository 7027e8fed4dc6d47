// The view ids of gems/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// Treasure
inline constexpr int kTreasure = 184;
// TreasureLib
inline constexpr int kTreasureLib = 185;
} // namespace ViewIds
