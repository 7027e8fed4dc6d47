#include "campaign/FightPanel.h"

FightPanel::FightPanel() {
    // The framed page size until the page's layout joins.
    setContentSize(engine::Size(800, 480));
}

void FightPanel::toUpdataEntryState(engine::Object*) {
    ++m_entryUpdates;
}

void FightPanel::newTaskindex() {
    ++m_guideCalls;
}
