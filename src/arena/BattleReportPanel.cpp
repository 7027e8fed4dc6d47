#include "arena/BattleReportPanel.h"

BattleReportPanel::BattleReportPanel() {
    setContentSize(engine::Size(800, 480));
}

void BattleReportPanel::initView() {
    m_bViewBuilt = true;
}

void BattleReportPanel::callBattleReportFromService(engine::Object*) {
    ++m_reportCalls;
}
