#include "tower/SiegeAttack.h"

#include "battle/scenes/BattleGlobal.h"
#include "engine/Create.h"

namespace {
const engine::Size kPanelSize(600, 400);
}

SiegeAttack* SiegeAttack::create() {
    return engine::create<SiegeAttack>(&SiegeAttack::init);
}

bool SiegeAttack::init() {
    if (!BaseView::init()) return false;
    setContentSize(kPanelSize);
    return true;
}

void SiegeAttack::onGetPVCinfo(engine::Object* reply) {
    BattleGlobal::enterBattleOnReply(kBattleServiceScenePVC, reply, "plunder search");
}
