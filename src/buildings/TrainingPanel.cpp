#include "buildings/TrainingPanel.h"

#include "engine/Create.h"

TrainingPanel* TrainingPanel::create(long buildingId, long generalId) {
    return engine::create<TrainingPanel>(
        [](TrainingPanel* panel, long building, long general) { return panel->init(building, general); },
        buildingId, generalId);
}

bool TrainingPanel::init(long buildingId, long generalId) {
    if (!BaseView::init()) return false;
    m_buildingId = buildingId;
    m_generalId = generalId;
    setContentSize(engine::Size(720, 440));
    return true;
}

void TrainingPanel::ShowfreshInfo(int generalId) {
    m_generalId = generalId;
    ++m_refreshes;
}
