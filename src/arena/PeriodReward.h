// PeriodReward: the weekly rank rewards, the first page of the arena's reward window (508), for the
// player's dan.
//
// So far the page of a fixed size with its refresh (counted); the reward rows join this same class.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

class PeriodReward : public BaseView {
public:
    static PeriodReward* create(int dan);
    void refresh(engine::Object* sender);
    int getDan() const { return m_dan; }
    int getRefreshes() const { return m_refreshes; }

private:
    bool initView(int dan);

    int m_dan = 0;
    int m_refreshes = 0;
};
