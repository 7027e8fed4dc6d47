// WeekReward: the season grade rewards, the second page of the arena's reward window (view 508), for
// the player's dan.
//
// So far the page of a fixed size with its refresh (counted) and the window's return road:
// BacktoArena closes 508 and opens a fresh arena panel. The reward rows join this same class.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

class WeekReward : public BaseView {
public:
    static WeekReward* create(int dan);
    void refresh(engine::Object* sender);
    void BacktoArena();
    int getDan() const { return m_dan; }
    int getRefreshes() const { return m_refreshes; }

private:
    bool initView(int dan);

    int m_dan = 0;
    int m_refreshes = 0;
};
