// The view ids of legionhall/: each is named here once, and everything else says ViewIds::kName.
#pragma once

namespace ViewIds {
// LegionOverall: the legion hub, full screen
inline constexpr int kLegionOverall = 215;
// LegionBoss1: the legion boss selection
inline constexpr int kLegionBoss1 = 216;
// ArmsProduction: the legion workshop
inline constexpr int kArmsProduction = 168;
} // namespace ViewIds
