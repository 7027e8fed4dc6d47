// The view ids of legionhall/: each is named here once, and everything else says ViewIds::kName.
#pragma once

namespace ViewIds {
// LegionStore: the legion's two stores (treasure and common), as tabs
inline constexpr int kLegionStore = 166;
// LegionReward: procurement and patrol, as tabs
inline constexpr int kLegionReward = 167;
// ArmsProduction: the legion workshop's three pages, as tabs
inline constexpr int kArmsProduction = 168;
// LegionOverall: the legion hub, full screen
inline constexpr int kLegionOverall = 215;
// LegionBoss1: the legion boss selection
inline constexpr int kLegionBoss1 = 216;
// LegionAudience: the legion hall with its welfare and donations
inline constexpr int kLegionAudience = 217;
// LegionChat: the legion chat window, full screen
inline constexpr int kLegionChat = 219;
} // namespace ViewIds
