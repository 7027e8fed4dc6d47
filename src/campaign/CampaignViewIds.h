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
} // namespace ViewIds
