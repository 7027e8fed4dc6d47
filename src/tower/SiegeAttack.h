// SiegeAttack: the siege panel (view 402, "quickFun5" in the standard frame), opened by id from the
// battle modes and after a siege battle to fight on; its refresh runs once it is shown.
//
// So far the panel, its refresh, which counts the refreshes asked for, and the plunder entry: the
// 93001 search reply enters the plunder battle (type 3) when accepted, else shows the server's
// message. The siege's targets and attempts join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class SiegeAttack : public BaseView {
public:
    static SiegeAttack* create();
    bool init() override;
    void refresh() { ++m_refreshes; }
    int getRefreshes() const { return m_refreshes; }
    void onGetPVCinfo(engine::Object* reply);

private:
    int m_refreshes = 0;
};
