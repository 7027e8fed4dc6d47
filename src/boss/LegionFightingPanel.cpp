#include "boss/LegionFightingPanel.h"

#include "engine/Create.h"

LegionFightingPanel* LegionFightingPanel::create() {
    return engine::create<LegionFightingPanel>(&LegionFightingPanel::init);
}
