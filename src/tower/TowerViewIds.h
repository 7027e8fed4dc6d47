// The view ids of tower/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// SiegeAttack, the siege of a city
inline constexpr int kSiegeAttack = 402;
// HeroTowerPanel, the hero tower: in the city its three-tab window (the tower, the ranking hub, the store)
inline constexpr int kHeroTower = 5002;
// heroRank, the hero tower's full daily ranking
inline constexpr int kHeroTowerRanking = 5003;
// LimitTimeWarView
inline constexpr int kLimitTimeWar = 100005;
// BuyBuffPanel, the tower's buff offers over the tower
inline constexpr int kBuyBuff = 100029;
} // namespace ViewIds
