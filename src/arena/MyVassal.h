// MyVassal: the own-vassals page of the vassal window (view 156), beside DefeatedGeneral.
//
// So far the window (makeWindow, shown by the vassal office's catalog row), the page of its building and its
// reload, which the tab window calls when the page is shown, and the task guide's hand on the window's tab;
// the vassal list joins this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class xTab;

class MyVassal : public BaseView {
public:
    // The vassal window of a building: this page and DefeatedGeneral (labels "myVassal",
    // "defeatedGeneral", each page reloading when its tab is chosen) on tab (0 or 1, clamped), not yet
    // shown; null when it cannot be built.
    static xTab* makeWindow(int buildingId, int tab);
    // The caller holds the one reference.
    explicit MyVassal(int buildingId);
    int getBuildingId() const { return m_buildingId; }
    // Reloads the page (the tab window's callback); counted until the vassal list joins.
    void refresh(engine::Object* sender = nullptr);
    int getRefreshCount() const { return m_refreshes; }
    // The task guide's hand on the tab of the window open as viewId, at the plain task mark (0).
    void pointtabIndex(int viewId);

private:
    int m_buildingId;
    int m_refreshes = 0;
};
