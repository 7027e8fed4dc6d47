// RankingEntrance: the leaderboard list panel.
//
// So far the panel itself; its list of rankings joins this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class RankingEntrance : public BaseView {
public:
    static RankingEntrance* create();
    bool init() override;
};
