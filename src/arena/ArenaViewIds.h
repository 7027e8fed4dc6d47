// The view ids of arena/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// RankingEntrance
inline constexpr int kRankingEntrance = 79;
// RankingPanel: the honour board
inline constexpr int kHonourBoard = 80;
// RankingPanel: the player-level board
inline constexpr int kLevelBoard = 81;
// RankingPanel: the combat-power board (also the activity links' board)
inline constexpr int kPowerBoard = 82;
// RankingPanel: the rank-fight board
inline constexpr int kRankFightBoard = 83;
// RankingPanel: the legion board
inline constexpr int kLegionBoard = 84;
// RankingPanel: the board of type 6 (no rows)
inline constexpr int kEmptyBoard = 85;
// PVPSelectView
inline constexpr int kPVPSelect = 270;
// ContactReception
inline constexpr int kContactReception = 347;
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
// RankingPanel: today's rank-fight board, from the rank-fight window
inline constexpr int kTodayRankings = 552;
// MatchPannel, the matching dialog over the fight choice
inline constexpr int kMatch = 100008;
// BattleReportPanel
inline constexpr int kBattleReport = 400;
// BattleReportPanel, the battle entry's reports page
inline constexpr int kBattleReportPage = 100031;
// Revenge, the battle entry's foes page
inline constexpr int kRevengePage = 100032;
} // namespace ViewIds
