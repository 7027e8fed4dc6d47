// The least forms of the task icon, treasure box and welfare entries and of the boss and legion-war
// entries that the main interface's layout and bus table call. Their own forms replace these.
#include "city/BaoXiangIcon.h"
#include "city/MainUI.h"
#include "core/Global.h"

void MainUI::openTaskPanel() {}

void MainUI::initTreasureBox() {
    if (m_pTreasureBox) m_pTreasureBox->setVisible(true);
}

void MainUI::callFuncBackBox(engine::Object*) {}
void MainUI::getDictionaryVal(engine::Object*) {}

void MainUI::getChestMark(engine::Object*) {}
void MainUI::showFuliPanel(engine::Object*) {}
void MainUI::closeFuliPanel(engine::Object*) {}
void MainUI::refrechFuli(engine::Object*) {}

void MainUI::flashingGround(int icon, bool on) {
    m_flashing[icon] = on;
}

bool MainUI::isGroundFlashing(int icon) const {
    auto it = m_flashing.find(icon);
    return it != m_flashing.end() && it->second;
}

void MainUI::toWorldBossOpen(engine::Object*) {}
void MainUI::toWorldBossClose(engine::Object*) {}
void MainUI::resetWorldBossBtn(engine::Object*) {}
void MainUI::toLegionBossOpen(engine::Object*) {}
void MainUI::toLegionBossClose(engine::Object*) {}
void MainUI::resetLegionBossBtn(engine::Object*) {}
void MainUI::toTouchWorldBossBtn(engine::Object*) {}
void MainUI::starLegionWar(engine::Object*) {}
void MainUI::endLegionWar(engine::Object*) {}
void MainUI::createLegionWarBtn(bool) {}
