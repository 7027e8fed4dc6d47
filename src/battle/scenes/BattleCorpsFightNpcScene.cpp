/*
 * Plays a single fight against a city's NPC on top of the boss scene, without its waiting room.
 * The set-up gives the side, city, NPC and duration, and the fight starts at once. Its end sends
 * one damage report without waiting for an answer, plays the end effect and then leaves for the
 * fortress map with the outcome. The sent and left flags keep the report and the departure to one
 * each per fight.
 */
#include "battle/scenes/BattleCorpsFightNpcScene.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/PlayerController.h"
#include "battle/scenes/BattleCorpsFightPlayerScene.h"
#include "battle/view/DisplayEffectManage.h"
#include "core/scenes/CloudScene.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"
#include "net/base/ReplyNumber.h"

namespace {
constexpr int kDefaultFightTime = 180;
} // namespace

BattleCorpsFightNpcScene* BattleCorpsFightNpcScene::create() {
    return engine::create<BattleCorpsFightNpcScene>(&BattleCorpsFightNpcScene::init);
}

void BattleCorpsFightNpcScene::initBattleData(engine::Dictionary* setup) {
    // The base has to run first: it schedules the room clock that is stopped next, and sets a map
    // id that the set-up's own mapId, when present, replaces below.
    BattleBossScene::initBattleData(setup);
    // No room here: the boss room's clock does not run.
    unscheduleAllSelectors();
    m_sideId = ReplyNumber::intOf(setup, "sideId");
    m_cityId = ReplyNumber::intOf(setup, "CityId");
    m_showNpcId = ReplyNumber::intOf(setup, "ShowNpcId");
    m_fightTime = ReplyNumber::intOf(setup, "FightTime");
    if (setup && setup->objectForKey("mapId"))
        battleController()->getBattleSceneModel()->setMapID(ReplyNumber::intOf(setup, "mapId"));
    battleController()->getRightPlayer()->initWithPveNPC(m_showNpcId);
}

void BattleCorpsFightNpcScene::fightPrepareToStart() {
    m_afterWin = false;
    // The base marks the fight as over when the set-up has no rest time, so the mark is taken back
    // here.
    m_fightOver = false;
    m_sent = false;
    m_left = false;
    // A missing or non-positive duration falls back to 180, while a FightTime of 90 is used as
    // given.
    startImmediately(m_fightTime > 0 ? m_fightTime : kDefaultFightTime);
}

void BattleCorpsFightNpcScene::fightStart() {
    // The bars must be built before the refresh that fills them.
    m_bars.build(this, m_showNpcId, 1);
    refreshBattleUI();
}

void BattleCorpsFightNpcScene::refreshBattleLayer() {
    BattleBossScene::refreshBattleLayer();
    m_bars.showPower();
    m_bars.updateAuto();
}

void BattleCorpsFightNpcScene::refreshBattleUI() {
    if (ArmyController* boss = getBossArmy(); boss && m_pModel)
        m_bars.showBossHp(boss->getIsDead() ? 0 : boss->getCurHP(), boss->getMaxHp());
    m_bars.showPower();
    // Kept current on every refresh: a press must always name the switch it makes.
    m_bars.updateAuto();
}

void BattleCorpsFightNpcScene::hideBattleUI() {
    m_bars.hide();
    m_bars.updateAuto();
}

void BattleCorpsFightNpcScene::fightEnd() {
    if (!isCurrentBattle()) return;
    if (battleController()->getResultType() == 1) {
        m_afterWin = false;
        // The skill's callback in the base schedules the virtual onSendFightOver, so the override
        // below sends the report on this path too.
        playBossSkill();
        return;
    }
    // Only a won fight takes the city; a retreat (6) is a loss like a defeat (2).
    m_afterWin = battleController()->isWin();
    scheduleOnce(schedule_selector(BattleCorpsFightNpcScene::onSendFightOver), 1.0f);
}

engine::Dictionary* BattleCorpsFightNpcScene::getFightOverParam() {
    engine::Dictionary* params = BattleBossScene::getFightOverParam();
    params->setObject(engine::Integer::create(m_sideId), "sideId");
    // The city goes out as a negative number: city 12 is sent as -12.
    params->setObject(engine::Integer::create(ReplyNumber::subtract(0, m_cityId)), "WorldBoss");
    return params;
}

void BattleCorpsFightNpcScene::onSendFightOver(float) {
    if (m_sent) return;
    m_sent = true;
    // The report has no reply handler: the way back does not wait for the server.
    CAsyncSocket::GetInstance()->sendWithType(kFightOverRequest, nullptr, nullptr, getFightOverParam(),
                                              nullptr);
    DisplayEffectManage* effects = DisplayEffectManage::getShare();
    if (effects && effects->getScreenEffectLayer())
        effects->showBattleEndEffect(this, callfuncO_selector(BattleCorpsFightNpcScene::onFuncFightEndEffect),
                                     nullptr, m_afterWin);
    else
        onFuncFightEndEffect(nullptr);
}

void BattleCorpsFightNpcScene::onFuncFightEndEffect(engine::Object*) {
    // Guards against a second callback starting the transition again.
    if (m_left) return;
    m_left = true;
    CloudScene::transToCloudScene(kBattleServiceSceneFortressMap,
                                  BattleCorpsFightPlayerScene::fortressReturn(m_cityId, m_afterWin), false);
}
