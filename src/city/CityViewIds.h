// The view ids of city/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// GameMainMenuPanel
inline constexpr int kGameMainMenu = 240;
// sign-in tabs; shared with SignIn_New (the opener checks the class)
inline constexpr int kSignInTabs = 331;
// battle entry tabs; shared with FightPanel (the opener checks the class)
inline constexpr int kBattleEntry = 349;
// QuickFun
inline constexpr int kQuickFun = 600;
// BuySoldier, the modal box that buys soldiers
inline constexpr int kBuySoldier = 100014;
// BuyActionPoint, the modal box that buys action points
inline constexpr int kBuyActionPoint = 100015;
// the login notice the login road made, centred over the city
inline constexpr int kLoginNotice = 100016;
// FuLiPanel, the welfare menu under its icon
inline constexpr int kFuLi = 100017;
} // namespace ViewIds
