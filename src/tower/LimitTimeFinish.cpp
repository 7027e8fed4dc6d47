#include "tower/LimitTimeFinish.h"

#include "battle/scenes/BattleGlobal.h"
#include "engine/Create.h"

LimitTimeFinish* LimitTimeFinish::create() {
    return engine::create<LimitTimeFinish>(&LimitTimeFinish::init);
}

void LimitTimeFinish::initWithData(engine::Dictionary* result, int damage, int warId) {
    m_pResult = result;
    m_damage = damage;
    m_warId = warId;
    setPanelTouch(PanelTouchMode::Modal);
}

void LimitTimeFinish::onReceiveEnterBattle(engine::Object* reply) {
    BattleGlobal::enterBattleOnReply(kBattleServiceSceneLimitTime, reply, "timed war");
}
