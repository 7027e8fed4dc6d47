// BattleReportPanel: the defence-report page (view 400), opened by the city's battle report.
//
// So far the panel and its view built from the reports of BattleReportControl (a count kept); its list
// and replays join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class BattleReportPanel : public BaseView {
public:
    // The page's size inside its framed window.
    static constexpr float kPageWidth = 800;
    static constexpr float kPageHeight = 480;

    static BattleReportPanel* create();
    void initView();
    unsigned int getReportCount() const { return m_reportCount; }

private:
    unsigned int m_reportCount = 0;
};
