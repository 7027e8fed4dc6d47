#include "battle/scenes/BattleCorpsFightNpcScene.h"

#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/PlayerController.h"
#include "battle/scenes/BattleCorpsFightPlayerScene.h"
#include "core/scenes/CloudScene.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"

namespace {
BattleControllerEx* controller() {
    return Singleton<BattleControllerEx>::instance();
}
constexpr int kDefaultFightTime = 180;
} // namespace

BattleCorpsFightNpcScene* BattleCorpsFightNpcScene::create() {
    return engine::create<BattleCorpsFightNpcScene>(&BattleCorpsFightNpcScene::init);
}

void BattleCorpsFightNpcScene::initBattleData(engine::Dictionary* setup) {
    BattleBossScene::initBattleData(setup);
    unscheduleAllSelectors();
    m_sideId = setup ? setup->valueForKey("sideId")->intValue() : 0;
    m_cityId = setup ? setup->valueForKey("CityId")->intValue() : 0;
    m_showNpcId = setup ? setup->valueForKey("ShowNpcId")->intValue() : 0;
    m_fightTime = setup ? setup->valueForKey("FightTime")->intValue() : 0;
    if (setup && setup->objectForKey("mapId"))
        controller()->getBattleSceneModel()->setMapID(setup->valueForKey("mapId")->intValue());
    controller()->getRightPlayer()->initWithPveNPC(m_showNpcId);
}

void BattleCorpsFightNpcScene::fightPrepareToStart() {
    m_afterWin = false;
    m_fightOver = false;
    m_sent = false;
    startImmediately(m_fightTime > 0 ? m_fightTime : kDefaultFightTime);
}

void BattleCorpsFightNpcScene::fightEnd() {
    if (!isCurrentBattle()) return;
    const int result = controller()->getResultType();
    if (result == 1) {
        m_afterWin = false;
        playBossSkill();
        return;
    }
    m_afterWin = result != 2 && controller()->isWin();
    scheduleOnce(schedule_selector(BattleCorpsFightNpcScene::onSendFightOver), 1.0f);
}

engine::Dictionary* BattleCorpsFightNpcScene::getFightOverParam() {
    engine::Dictionary* params = BattleBossScene::getFightOverParam();
    params->setObject(engine::Integer::create(m_sideId), "sideId");
    params->setObject(engine::Integer::create(0 - m_cityId), "WorldBoss");
    return params;
}

void BattleCorpsFightNpcScene::onSendFightOver(float) {
    if (m_sent) return;
    m_sent = true;
    CAsyncSocket::GetInstance()->sendWithType(kFightOverRequest, nullptr, nullptr, getFightOverParam(),
                                              nullptr);
    CloudScene::transToCloudScene(kBattleServiceSceneFortressMap,
                                  BattleCorpsFightPlayerScene::fortressReturn(m_cityId, m_afterWin), false);
}
