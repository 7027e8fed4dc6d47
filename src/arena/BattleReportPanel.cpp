#include "arena/BattleReportPanel.h"

#include "arena/BattleReportControl.h"
#include "engine/Create.h"

BattleReportPanel* BattleReportPanel::create() {
    return engine::create<BattleReportPanel>();
}

void BattleReportPanel::initView() {
    setContentSize(engine::Size(kPageWidth, kPageHeight));
    engine::Array* reports = Singleton<BattleReportControl>::instance()->getReports();
    m_reportCount = reports ? reports->count() : 0;
}
