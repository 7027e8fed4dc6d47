// RankingEntrance: the leaderboard list panel (view 79), opened from the game menu and the main
// interface; closing it returns to the game menu (RankingPanel::callBackFun).
//
// So far the panel itself; its list of boards joins this same class. Main thread only.
#pragma once

#include "arena/RankingPanel.h"

class RankingEntrance : public RankingPanel {
public:
    // Null when init fails.
    static RankingEntrance* create();
};
