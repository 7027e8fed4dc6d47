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
// BattleReportPanel
inline constexpr int kBattleReport = 400;
// QuickFun
inline constexpr int kQuickFun = 600;
} // namespace ViewIds
