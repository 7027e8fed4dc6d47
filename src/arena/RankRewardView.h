// RankRewardView: the ranking-reward page of the drill-ground ranking window (view 401).
//
// So far the page with its refresh (counted); the reward list joins this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class RankRewardView : public BaseView {
public:
    static RankRewardView* create();
    bool init() override;
    void refresh(engine::Object* sender);
    int getRefreshes() const { return m_refreshes; }

private:
    int m_refreshes = 0;
};
