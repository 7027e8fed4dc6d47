#include "tower/LimitTimeWarView.h"

#include "battle/scenes/BattleGlobal.h"
#include "engine/Create.h"

namespace {
const engine::Size kPanelSize(600, 400);
}

LimitTimeWarView* LimitTimeWarView::create() {
    return engine::create<LimitTimeWarView>(&LimitTimeWarView::init);
}

bool LimitTimeWarView::init() {
    if (!BaseView::init()) return false;
    setContentSize(kPanelSize);
    return true;
}

void LimitTimeWarView::onReceiveEnterBattle(engine::Object* reply) {
    BattleGlobal::enterBattleOnReply(kBattleServiceSceneLimitTime, reply, "timed war");
}
