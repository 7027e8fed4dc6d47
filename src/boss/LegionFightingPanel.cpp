#include "boss/LegionFightingPanel.h"

#include "engine/Create.h"

LegionFightingPanel* LegionFightingPanel::create() {
    return engine::create<LegionFightingPanel>(&LegionFightingPanel::init);
}

bool LegionFightingPanel::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size());
    return true;
}
