#include "barracks/GeneralBar.h"

#include "barracks/BarracksController.h"
#include "config/SoldierBaseCfg.h"
#include "engine/Create.h"

GeneralBar* GeneralBar::create(int index, int generalType) {
    return engine::create<GeneralBar>(&GeneralBar::initBar, index, generalType);
}

bool GeneralBar::initBar(int index, int generalType) {
    if (!Node::init()) return false;
    m_index = index;
    m_generalType = generalType;
    // The dragged area: the bar's own frame.
    setContentSize(engine::Size(90, 60));
    return true;
}

std::string GeneralBar::iconFrameForSort(int sort) {
    switch (sort) {
    case 1:
        return "icon_infantry.png";
    case 2:
        return "icon_Archer.png";
    case 3:
        return "icon_cavarly.png";
    case 4:
        return "icon_Instrument.png";
    default:
        return std::string();
    }
}

float GeneralBar::fillPercent(int taken, int capacity) {
    if (capacity <= 0) return 0;
    return static_cast<float>(static_cast<double>(taken) / static_cast<double>(capacity) * 100.0);
}

void GeneralBar::updataCell(int generalId, int soldierType, int taken, int capacity) {
    m_generalId = generalId;
    m_soldierType = soldierType;
    m_taken = taken;
    m_progress = fillPercent(taken, capacity);
    SoldierBaseCfg* cfg = Singleton<BarracksController>::instance()->getCfgBySoldiertype(soldierType);
    const std::string frame = iconFrameForSort(cfg ? cfg->getSoldierSort() : 0);
    if (!frame.empty()) m_iconFrame = frame;
}
