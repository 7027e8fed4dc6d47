// PlayPorceView: the drill-ground page of the drill-ground ranking window (view 401).
//
// The window is framed one way, whoever opens it: its three pages full screen (frame style 7, no
// title), on the page the opener names. So far the page with its refresh (counted) and its return
// handler; the page's ladder joins this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class xTab;

class PlayPorceView : public BaseView {
public:
    static constexpr int kArenaPage = 0;
    static constexpr int kRewardsPage = 1;

    static PlayPorceView* create();
    // The drill-ground window of the window's size: the arena (this page), the ranking rewards and the
    // quartermaster's full-screen store (kind 5) as tabs "ywcTitle", "pmjlTitle", "Quartermaster",
    // each refreshed when shown; null when a page cannot be made. No tab is shown yet.
    static xTab* createRankWindow();
    // Shows page of the framed window: the switch runs the callback registered at that index, which for
    // the rewards page is the store's (the callbacks go arena, store, rewards), so the rewards page is
    // refreshed after it; on the arena page the guide points at the attack button.
    static void showPage(xTab* window, int page);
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
