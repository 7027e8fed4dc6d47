// BattleReportPanel: the battle-report page: the second tab of the battle entry panel, and the
// defence-report window (view 400) the city's battle report opens.
//
// So far the page, its view built from the reports of BattleReportControl (a count kept) and its tab
// callback (counted); the report list and replays join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class BattleReportPanel : public BaseView {
public:
    // The page's size inside its framed window.
    static constexpr float kPageWidth = 800;
    static constexpr float kPageHeight = 480;

    // The caller holds the one reference.
    BattleReportPanel();
    static BattleReportPanel* create();
    void initView();
    // The tab panel's callback when this page is shown.
    void callBattleReportFromService(engine::Object* sender);
    bool isViewBuilt() const { return m_bViewBuilt; }
    unsigned int getReportCount() const { return m_reportCount; }
    int getReportCalls() const { return m_reportCalls; }

private:
    bool m_bViewBuilt = false;
    unsigned int m_reportCount = 0;
    int m_reportCalls = 0;
};
