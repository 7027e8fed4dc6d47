// RankingPanel: the leaderboard panels' shared part: the close callback that returns to the city's game
// menu (view 240).
//
// So far that return; the boards join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class RankingPanel : public BaseView {
public:
    // Closes the leaderboard list (view 79) and opens a new game menu as view 240.
    void callBackFun();
};
