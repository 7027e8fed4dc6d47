// The view ids of boss/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// LegionFightingPanel
inline constexpr int kLegionFighting = 510;
// LegRewardPanel: a legion-war city's rewards at the war's end, over the fortress map
inline constexpr int kLegReward = 511;
// the world boss: its information and the last event's damage transcript, as two tabs
inline constexpr int kWorldBoss = 520;
// LegionBoss: a legion boss's panel, opened from the boss selection and the legion information
inline constexpr int kLegionBoss = 214;
// WorldBossTranscript over a boss room at the event's end
inline constexpr int kBossTranscript = 9999999;
} // namespace ViewIds
