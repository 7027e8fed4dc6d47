// BattleReportPanel: the battle-report page, the second tab of the battle entry panel.
//
// So far the page, its set-up and its tab callback, each counted; the report list joins this same
// class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class BattleReportPanel : public BaseView {
public:
    // The caller holds the one reference.
    BattleReportPanel();
    void initView();
    // The tab panel's callback when this page is shown.
    void callBattleReportFromService(engine::Object* sender);
    bool isViewBuilt() const { return m_bViewBuilt; }
    int getReportCalls() const { return m_reportCalls; }

private:
    bool m_bViewBuilt = false;
    int m_reportCalls = 0;
};
