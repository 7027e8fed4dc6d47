// The view ids of boss/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// LegionFightingPanel
inline constexpr int kLegionFighting = 510;
// the world boss
inline constexpr int kWorldBoss = 520;
// LegionBoss: a legion boss's panel, opened from the boss selection (no catalog row yet)
inline constexpr int kLegionBoss = 214;
// WorldBossTranscript over a boss room at the event's end
inline constexpr int kBossTranscript = 9999999;
} // namespace ViewIds
