// The view ids of campaign/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// WorldMapView
inline constexpr int kWorldMap = 241;
// WorldMapView
inline constexpr int kReturnWorldMap = 242;
// ZhanYiView
inline constexpr int kZhanYi = 251;
// BattleStartSaoDang
inline constexpr int kBattleStartSaoDang = 260;
// BattleStartSaoDang laid over its opener (the reward panel, the team instance's partners)
inline constexpr int kBattleSweep = 100009;
// BattleRewardPanel, a battle's rewards and its fight and sweep buttons
inline constexpr int kBattleReward = 100010;
// PassReward, a chapter's pass reward
inline constexpr int kPassReward = 100011;
// FightPanel, the battle entry's modes page
inline constexpr int kFightPage = 100033;
} // namespace ViewIds
