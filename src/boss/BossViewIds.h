// The view ids of boss/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// LegionFightingPanel
inline constexpr int kLegionFighting = 510;
// LegionBoss: the legion boss panel of one boss
inline constexpr int kLegionBoss = 214;
// the world boss (no catalog row yet)
inline constexpr int kWorldBoss = 520;
} // namespace ViewIds
