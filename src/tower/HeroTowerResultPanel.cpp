#include "tower/HeroTowerResultPanel.h"

#include "engine/Create.h"

HeroTowerResultPanel* HeroTowerResultPanel::create(engine::Dictionary* result) {
    return engine::create<HeroTowerResultPanel>(&HeroTowerResultPanel::initWithResult, result);
}

bool HeroTowerResultPanel::initWithResult(engine::Dictionary* result) {
    if (!BaseView::init()) return false;
    m_pResult = result;
    setPanelTouch(PanelTouchMode::Modal);
    return true;
}
