// PlayPorceView: the drill-ground page of the drill-ground ranking window (view 401).
//
// So far the page with its refresh (counted) and its return handler; the page's ladder joins this
// same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class xTab;

class PlayPorceView : public BaseView {
public:
    static PlayPorceView* create();
    // The drill-ground window of the window's size: the arena (this page), the ranking rewards and the
    // quartermaster's store (kind 5, of that flag) as tabs "ywcTitle", "pmjlTitle", "Quartermaster",
    // each refreshed when shown; null when a page cannot be made. No tab is shown yet.
    static xTab* createRankWindow(bool storeFlag);
    bool init() override;
    void refresh(engine::Object* sender);
    // The window's close: back to nothing further yet (counted).
    void returnfightPanel();
    // The guide's pointer on the attack button, once the page has one (counted).
    void PointAttackBtn() { ++m_attackPointings; }
    int getAttackPointings() const { return m_attackPointings; }
    int getRefreshes() const { return m_refreshes; }
    int getReturns() const { return m_returns; }

private:
    int m_refreshes = 0;
    int m_returns = 0;
    int m_attackPointings = 0;
};
