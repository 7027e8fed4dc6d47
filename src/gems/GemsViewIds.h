// The view ids of gems/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// Treasure
inline constexpr int kTreasure = 184;
// TreasureLib
inline constexpr int kTreasureLib = 185;
// BigTipPanel, laid over its opener at the opener's tag
inline constexpr int kBigTip = 100006;
// showTipWithAttributes, an item's tip at the touched item
inline constexpr int kAttributesTip = 100022;
} // namespace ViewIds
