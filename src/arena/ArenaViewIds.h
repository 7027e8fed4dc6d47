// The view ids of arena/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// RankingEntrance
inline constexpr int kRankingEntrance = 79;
// PVPSelectView
inline constexpr int kPVPSelect = 270;
// drill-ground tabs; shared with PlayPorceView (the opener checks the class)
inline constexpr int kPlayPorce = 401;
// ArenaPanel
inline constexpr int kArena = 503;
// ArenaShop
inline constexpr int kArenaShop = 505;
// ArenaRank
inline constexpr int kArenaRank = 506;
// arena reward tabs; shared with WeekReward (the opener checks the class)
inline constexpr int kWeekReward = 508;
} // namespace ViewIds
