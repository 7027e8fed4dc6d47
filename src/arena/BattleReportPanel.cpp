#include "arena/BattleReportPanel.h"

#include "arena/BattleReportControl.h"
#include "engine/Create.h"

BattleReportPanel::BattleReportPanel() {
    setContentSize(engine::Size(kPageWidth, kPageHeight));
}

BattleReportPanel* BattleReportPanel::create() {
    return engine::create<BattleReportPanel>();
}

void BattleReportPanel::initView() {
    m_bViewBuilt = true;
    engine::Array* reports = Singleton<BattleReportControl>::instance()->getReports();
    m_reportCount = reports ? reports->count() : 0;
}

void BattleReportPanel::callBattleReportFromService(engine::Object*) {
    ++m_reportCalls;
}
