#include "tower/HeroTowerPanel.h"

#include "battle/scenes/BattleGlobal.h"
#include "engine/Create.h"

namespace {
const engine::Size kPanelSize(600, 400);
}

HeroTowerPanel* HeroTowerPanel::create() {
    return engine::create<HeroTowerPanel>(&HeroTowerPanel::init);
}

bool HeroTowerPanel::init() {
    if (!BaseView::init()) return false;
    setContentSize(kPanelSize);
    return true;
}

void HeroTowerPanel::receiveChallengeInfo(engine::Object* reply) {
    BattleGlobal::enterBattleOnReply(kBattleServiceSceneHeroTower, reply, "hero tower floor");
}
