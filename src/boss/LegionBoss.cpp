#include "boss/LegionBoss.h"

#include "boss/BossViewIds.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "ui/PopUpViewManager.h"

LegionBoss* LegionBoss::create(const LegionBossModel* boss) {
    return engine::create<LegionBoss>(&LegionBoss::initWithBoss, boss);
}

bool LegionBoss::initWithBoss(const LegionBossModel* boss) {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size(800, 460));
    if (boss) {
        m_boss.setBossGeneralType(boss->getBossGeneralType());
        m_boss.setBossType(boss->getBossType());
        m_boss.setKilled(boss->getKilled());
        m_boss.setOpened(boss->getOpened());
    }
    return true;
}

void LegionBoss::returnLegionInfoPanel() {
    engine::RefPtr<LegionBoss> hold(this);
    panels()->close(ViewIds::kLegionBoss);
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SELECT_BOSS", nullptr);
}
