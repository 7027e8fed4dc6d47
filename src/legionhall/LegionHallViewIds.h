// The view ids of legionhall/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// ArmsProduction
inline constexpr int kArmsProduction = 168;
} // namespace ViewIds
