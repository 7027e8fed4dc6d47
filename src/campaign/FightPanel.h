// FightPanel: the battle-modes hub page, the first tab of the battle entry panel.
//
// So far the page, its tab callback and its guide hook, each counted; the mode entries join this same
// class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class FightPanel : public BaseView {
public:
    // The caller holds the one reference.
    FightPanel();
    // The tab panel's callback when this page is shown.
    void toUpdataEntryState(engine::Object* sender);
    // Lets the guide point into the page.
    void newTaskindex();
    int getEntryUpdates() const { return m_entryUpdates; }
    int getGuideCalls() const { return m_guideCalls; }

private:
    int m_entryUpdates = 0;
    int m_guideCalls = 0;
};
