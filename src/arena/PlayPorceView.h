// PlayPorceView: the drill-ground page of the drill-ground ranking window (view 401).
//
// So far the page with its refresh (counted) and its return handler; the page's ladder joins this
// same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class PlayPorceView : public BaseView {
public:
    static PlayPorceView* create();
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
