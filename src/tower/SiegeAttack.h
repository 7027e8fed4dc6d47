// SiegeAttack: the siege panel (view 402), opened after a siege battle to fight on.
//
// So far the panel and its refresh, which counts the refreshes asked for; the siege's targets and
// attempts join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class SiegeAttack : public BaseView {
public:
    static SiegeAttack* create();
    bool init() override;
    void refresh() { ++m_refreshes; }
    int getRefreshes() const { return m_refreshes; }

private:
    int m_refreshes = 0;
};
