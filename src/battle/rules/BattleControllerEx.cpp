/*
 * Drives one battle from set-up to result. init resets the players, flags and shared statics and
 * prepares the scene, armies and towers are registered, startFight sets the clock, and update then
 * advances everything until endFight is reached through the scene's verdict, the time limit or
 * skipFight. m_fighting, m_hasFinish and m_paused decide what update and the buttons may do.
 * Dictionaries hold armies and towers by id, and the flat lists used for looping are rebuilt from
 * them.
 */
#include "battle/rules/BattleControllerEx.h"

#include "battle/hud/BattleCustomTip.h"
#include "battle/hud/InkButton.h"
#include "battle/rules/BattleAssert.h"
#include "battle/rules/KeptList.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/AttackManageEx.h"
#include "battle/rules/BattleNumber.h"
#include "battle/rules/DefenseController.h"
#include "battle/rules/NetworkManage.h"
#include "battle/rules/PlayerController.h"
#include "battle/rules/PointCalculate.h"
#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/view/ArmyView.h"
#include "battle/view/AttackEffectManage.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TipPort.h"
#include "core/views/ExcessiveLayer.h"
#include "engine/ActionManager.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "resources/LanguageManager.h"

namespace {

// The scheduler belongs to the shared director, so a scale of 2 would outlive the battle unless
// put back; endFight and backCity both do so.
void setTimeScale(float scale) {
    engine::Director::sharedDirector()->getScheduler()->setTimeScale(scale);
}

} // namespace

BattleControllerEx::BattleControllerEx()
    : m_pDictArmys(engine::Dictionary::create()), m_pDictDefense(engine::Dictionary::create()),
      m_pLeftPlayer(engine::RefPtr<PlayerController>::adopt(new PlayerController())),
      m_pRightPlayer(engine::RefPtr<PlayerController>::adopt(new PlayerController())),
      m_pBattleSceneModel(std::make_unique<BattleSceneModel>()),
      m_pNetworkManage(engine::RefPtr<NetworkManage>::adopt(new NetworkManage())),
      m_pDictArmyPos(engine::Dictionary::create()),
      m_pBattleResManage(engine::RefPtr<BattleResManage>::adopt(new BattleResManage())) {
    PlayerInfo* player = ::player();
    m_isAutoUsePS = player->getAutoUsePS();
    m_hasSpeedUp = player->getVipLevel() >= 1 && player->getHasSpeed();
}

BattleControllerEx::~BattleControllerEx() = default;

// The lists repeat what the dictionaries hold, so both have to be emptied in the same step.
void BattleControllerEx::clearBattle() {
    m_pDictArmyPos->removeAllObjects();
    m_pDictArmys->removeAllObjects();
    m_pDictDefense->removeAllObjects();
    m_armyList.clear();
    m_defenseList.clear();
}

void BattleControllerEx::init(BattleBaseSceneEx* scene, engine::Dictionary* setup, bool playMusic) {
    m_pBattleScene = scene;
    m_pBattleNewIndex = engine::RefPtr<BattleNewIndex>::adopt(new BattleNewIndex(scene));
    m_pSetup = setup;
    // The battle's draws follow from the clock's milliseconds at this moment.
    m_seed = static_cast<long>(static_cast<int32_t>(engine::wallMillis()));
    engine::Random::shared().seed(m_seed);
    AttackManageEx::resetStatics();
    AttackEffectManage::getShare()->resetRegistry();
    m_pausedActions.clear();
    clearBattle();
    // A missing set-up, or one without a body dictionary, is replaced by an empty dictionary
    // below, so the model and the scene are not handed null.
    engine::Dictionary* body =
        setup ? dynamic_cast<engine::Dictionary*>(setup->objectForKey("body")) : nullptr;
    engine::RefPtr<engine::Dictionary> empty(engine::Dictionary::create());
    m_pBattleSceneModel->initDataWithData(body ? body : empty.get());
    if (!m_pBattleSceneModel->getHasIndexPlayerSkill()) m_pBattleNewIndex->openPlayerSkillIndex();
    PlayerInfo* player = ::player();
    m_isAutoUsePS = m_pBattleSceneModel->getCanAutoBtn() && player->getAutoUsePS();
    m_pLeftPlayer->resetForBattle();
    m_pRightPlayer->resetForBattle();
    m_pLeftPlayer->initPlayerSkills(m_pBattleSceneModel->getMyPlayerSkillModels());
    m_pLeftPlayer->initWithPlayerInfo();
    m_pLeftPlayer->setAutoUsePS(m_isAutoUsePS);
    m_pRightPlayer->initPlayerSkills(m_pBattleSceneModel->getOpPlayerSkillModels());
    m_pRightPlayer->setAutoUsePS(true);
    m_pNetworkManage->setIsScouring(false);
    m_remainingTime = 180;
    m_noTimeLimit = false;
    m_resultType = 0;
    m_won = false;
    m_hasFinish = false;
    if (scene) {
        scene->initBattleData(body ? body : empty.get());
        scene->initWithBattleController(this);
    }
    if (playMusic) {
        // One of the three battle tracks, drawn from the battle's own sequence.
        const int r =
            static_cast<int>(static_cast<double>(engine::Random::shared().nextLong()) / 2147483648.0 * 100);
        // A draw at 0.47 of the range gives 47, and 47 % 3 = 2 picks track 5. The draw is taken
        // only with playMusic on, so the same seed leads to different battle draws without music.
        Singleton<MusicController>::instance()->playBackgroundMusic(3 + r % 3, true);
    }
    m_fighting = false;
    m_paused = false;
    m_hasSpeedUp = player->getVipLevel() >= 1 && player->getHasSpeed();
    // Comes last, so the scene starts its preparation with the players, flags and time already
    // set.
    if (scene) scene->fightPrepareToStart();
}

void BattleControllerEx::insertAdditionInfo(engine::Dictionary* extra) {
    m_pBattleSceneModel->insertAdditionInfo(extra);
    m_pLeftPlayer->initPlayerSkills(m_pBattleSceneModel->getMyPlayerSkillModels());
    m_pLeftPlayer->addPwByPassivityBuff();
    m_pRightPlayer->initPlayerSkills(m_pBattleSceneModel->getOpPlayerSkillModels());
    m_pRightPlayer->addPwByPassivityBuff();
}

// Rebuilds the whole list, so it follows the dictionary's order, which is also the order in which
// update runs the armies. An army without a model is refused here; later loops rely on that and
// use getArmyModel unchecked.
void BattleControllerEx::addArmy(ArmyController* army) {
    if (!army || !army->getArmyModel()) return;
    m_pDictArmys->setObject(army, army->getArmyModel()->getArmyId());
    m_armyList.clear();
    for (const auto* element : *m_pDictArmys)
        if (auto* a = dynamic_cast<ArmyController*>(element->getObject())) m_armyList.push_back(a);
}

void BattleControllerEx::addDefense(DefenseController* tower) {
    if (!tower || !tower->getDefenseModel()) return;
    m_pDictDefense->setObject(tower, tower->getDefenseModel()->getID());
    m_defenseList.clear();
    for (const auto* element : *m_pDictDefense)
        if (auto* d = dynamic_cast<DefenseController*>(element->getObject())) m_defenseList.push_back(d);
}

// A length under 1 is logged but still used: with 0 and a time limit in force, the first update
// already ends the fight.
void BattleControllerEx::startFight(float seconds) {
    BATTLE_ASSERT(seconds >= 1, "error");
    if (seconds < 1)
        engine::logError("BattleControllerEx::startFight with %g s", static_cast<double>(seconds));
    m_remainingTime = seconds;
    m_fighting = true;
    m_hasFinish = false;
    if (BattleBaseSceneEx* scene = getBattleScene()) scene->scheduleUpdate();
    m_pDictArmyPos->removeAllObjects();
    // The position index is filled from the armies present now. One added later is not found by
    // getArmyByTargetPos, while one that dies still is.
    for (ArmyController* army : m_armyList)
        m_pDictArmyPos->setObject(army, army->getArmyModel()->getTargetPos());
    m_pNetworkManage->startVerification(11.0f);
    setTimeScale(m_hasSpeedUp ? 2.0f : 1.0f);
}

ArmyController* BattleControllerEx::getArmyByTargetPos(int pos) const {
    return dynamic_cast<ArmyController*>(m_pDictArmyPos->objectForKey(pos));
}

// Projects the world offset on two perpendicular axes, (-43, 30) for x and (30, 43) for y, each
// divided by n. An offset of (30, 43) gives x = (-1290 + 1290) / n = 0 and y = (900 + 1849) / n =
// 2749 / n. A null army yields a default point.
engine::Point BattleControllerEx::transToArmyCoord(const ArmyController* from,
                                                   const ArmyController* to) const {
    if (!from || !to) return {};
    const engine::Point d = to->getWorldPos() - from->getWorldPos();
    const float n = PointCalculate::axisLength();
    return {(-43.0f * d.x + 30.0f * d.y) / n, (30.0f * d.x + 43.0f * d.y) / n};
}

// Uses the same matrix as transToArmyCoord. It is symmetric with perpendicular axes, so applying
// it twice gives 2749 / (n * n) times the offset, which restores the offset when n is the length
// of (30, 43). Changing the numbers in one method means changing both.
engine::Point BattleControllerEx::transToWorldCoord(const ArmyController* army, const engine::Point& p) {
    const float n = PointCalculate::axisLength();
    const engine::Point origin = army ? army->getWorldPos() : engine::Point();
    return origin + engine::Point((-43.0f * p.x + 30.0f * p.y) / n, (30.0f * p.x + 43.0f * p.y) / n);
}

void BattleControllerEx::update(float dt) {
    if (m_paused) return;
    engine::RefPtr<BattleControllerEx> keep(this);
    static std::vector<engine::RefPtr<ArmyController>> s_armies;
    // The loops work on their own references, so an army dropped from m_armyList during the frame
    // stays alive to its end, and one added waits for the next frame.
    const KeptList<engine::RefPtr<ArmyController>> armies(s_armies, m_armyList);
    // After the end only the views move on, so animations can play while rules and clock stand
    // still.
    if (m_hasFinish) {
        for (const auto& army : armies)
            if (ArmyView* view = army->getArmyView()) view->update(dt);
        return;
    }
    BattleBaseSceneEx* scene = getBattleScene();
    // Judged before the clock is lowered, so a verdict reached on the last frame goes ahead of the
    // time limit.
    const int judged = scene ? scene->fightJudgeOver() : 0;
    if (judged >= 1) {
        endFight(judged);
        return;
    }
    // Advanced once per update for all armies together; each attack sets it back to 0 in
    // AttackManageEx::update.
    AttackManageEx::g_fAttackInterval += dt;
    m_remainingTime -= dt;
    if (scene) scene->refreshBattleUI();
    if (!m_noTimeLimit && m_remainingTime <= 0) {
        endFight(1);
        return;
    }
    m_pNetworkManage->update(dt);
    m_pLeftPlayer->update(dt);
    m_pRightPlayer->update(dt);
    for (const auto& army : armies) {
        if (army->getIsDead()) {
            if (ArmyView* view = army->getArmyView()) view->update(dt);
        } else {
            army->checkUpdate(dt);
        }
    }
    // Taken after the armies have acted, so it reflects the towers registered at that point, not
    // those at the start of the frame.
    static std::vector<engine::RefPtr<DefenseController>> s_towers;
    const KeptList<engine::RefPtr<DefenseController>> towers(s_towers, m_defenseList);
    for (const auto& tower : towers)
        tower->checkUpdate(dt);
}

void BattleControllerEx::endFight(int code) {
    PlayerInfo* player = ::player();
    if (m_hasSpeedUp != player->getHasSpeed()) {
        player->setHasSpeed(m_hasSpeedUp);
        engine::UserDefault::sharedUserDefault()->setBoolForKey("battleHasSpeed", m_hasSpeedUp);
        engine::UserDefault::sharedUserDefault()->flush();
    }
    if (m_isAutoUsePS != player->getAutoUsePS()) {
        player->setAutoUsePS(m_isAutoUsePS);
        engine::UserDefault::sharedUserDefault()->setBoolForKey("autoUsePS", m_isAutoUsePS);
        engine::UserDefault::sharedUserDefault()->flush();
    }
    // update and skipFight may hold lists of their own when they call this. Each function has its
    // own static vector, so filling this one does not disturb theirs.
    static std::vector<engine::RefPtr<ArmyController>> s_armies;
    const KeptList<engine::RefPtr<ArmyController>> armies(s_armies, m_armyList);
    for (const auto& army : armies)
        army->stand(army->getFace());
    // Only code 3 is a victory; the time limit passes 1 and a lost skip passes 2.
    m_won = code == 3;
    m_resultType = code;
    m_fighting = false;
    // From here on AttackManageEx::handleEffectCB ignores effects still in flight, so no late hit
    // changes the result.
    m_hasFinish = true;
    setTimeScale(1.0f);
    if (BattleBaseSceneEx* scene = getBattleScene()) scene->fightEndByDelay();
}

// Settles the fight by estimate. Each side's power is weighted by its remaining share of starting
// HP, and k is the ratio of the two products. Own power 2000 against 1000 with 0.8 left on both
// sides gives k = 2, and the winners keep 0.8 - 0.8 / 4 = 0.6. With k at 1 or less the player
// loses.
void BattleControllerEx::skipFight() {
    float ownMax = 0, ownCur = 0, enemyMax = 0, enemyCur = 0;
    for (ArmyController* army : m_armyList) {
        const float init = static_cast<float>(army->getArmyModel()->getInitBloodNum());
        const float cur = army->getIsDead() ? 0.0f : static_cast<float>(army->getCurHP());
        if (army->isEnemyToPlayer(m_pLeftPlayer.get())) {
            enemyMax += init;
            enemyCur += cur;
        } else {
            ownMax += init;
            ownCur += cur;
        }
    }
    // A side without starting HP has ratio 0: the skip ends instead of comparing NaN.
    BATTLE_ASSERT(ownMax > 0, "error");
    BATTLE_ASSERT(enemyMax > 0, "error");
    const float ownRatio = ownMax > 0 ? ownCur / ownMax : 0.0f;
    // Tested before the enemy's share, so the player loses when neither side has anything left.
    if (!(ownRatio > 0)) {
        endFight(2);
        return;
    }
    const float enemyRatio = enemyMax > 0 ? enemyCur / enemyMax : 0.0f;
    if (!(enemyRatio > 0)) {
        endFight(3);
        return;
    }
    // Called while the armies still hold the HP they fought down to; the loops below overwrite it.
    m_pNetworkManage->createSynDataNow();
    const float k = static_cast<float>(m_pBattleSceneModel->getMyPower()) * ownRatio /
                    (static_cast<float>(m_pBattleSceneModel->getNpcPower()) * enemyRatio);
    static std::vector<engine::RefPtr<ArmyController>> s_armies;
    const KeptList<engine::RefPtr<ArmyController>> armies(s_armies, m_armyList);
    // Negated so that NaN, as from 0 / 0 when both powers are 0, counts as a loss.
    if (!(k > 1)) {
        for (const auto& army : armies) {
            if (army->isEnemyToPlayer(m_pLeftPlayer.get())) continue;
            army->setCurHP(0);
            army->setIsDead(true);
        }
        endFight(2);
        return;
    }
    const float newRatio = ownRatio - ownRatio / k / k;
    for (const auto& army : armies) {
        if (army->isEnemyToPlayer(m_pLeftPlayer.get())) {
            army->setCurHP(0);
            army->setIsDead(true);
        } else if (!army->getIsDead()) {
            // Each survivor gets the same share of its own starting HP, whatever it had before:
            // 1000 at 0.6 becomes 600.
            army->setCurHP(
                BattleNumber::toInt(static_cast<float>(army->getArmyModel()->getInitBloodNum()) * newRatio));
        }
    }
    endFight(3);
}

void BattleControllerEx::pauseFight() {
    // A second pause would overwrite the saved nodes with a new list, and resumeFight could no
    // longer wake the first ones.
    if (m_paused) return;
    m_paused = true;
    m_pausedActions.clear();
    for (engine::Node* node :
         engine::Director::sharedDirector()->getActionManager()->pauseAllRunningActions())
        m_pausedActions.emplace_back(node);
}

void BattleControllerEx::resumeFight() {
    if (!m_paused) return;
    m_paused = false;
    std::vector<engine::Node*> targets;
    for (const auto& node : m_pausedActions)
        targets.push_back(node.get());
    engine::Director::sharedDirector()->getActionManager()->resumeTargets(targets);
    m_pausedActions.clear();
}

bool BattleControllerEx::isShowBtnAuto() const {
    return m_bShowBtnAuto && !m_pBattleSceneModel->getMyPlayerSkillModels().empty();
}

void BattleControllerEx::showTip(const char* key) {
    tipPort().showCentreTip(texts()->getLanguageByKey(key, nullptr, nullptr), 0.2f);
}

void BattleControllerEx::showButtonTip(const char* key) {
    BattleCustomTip::showCentreTip(texts()->getLanguageByKey(key, nullptr, nullptr));
}

void BattleControllerEx::handleBtn(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // A pressed ink button loses its glow; speed and auto light it again when their mode is on.
    auto* ink = dynamic_cast<InkButton*>(node);
    if (ink) ink->showBtnEff(false);
    const int tag = node->getTag();
    handleTag(tag);
    // Read after handleTag, which may have changed the mode; when the press was refused, the light
    // of the unchanged mode comes back.
    if (ink && tag == 2) ink->showBtnEff(m_hasSpeedUp);
    if (ink && (tag == 3 || tag == 4)) ink->showBtnEff(m_isAutoUsePS);
}

void BattleControllerEx::handleTag(int tag) {
    BattleBaseSceneEx* scene = getBattleScene();
    // The scene is asked first and can take a button over entirely by returning true.
    if (scene && scene->handelBtn(tag)) return;
    // Once the final report is out, the exit leaves the finished battle: a result that does not show
    // must not hold the player there.
    if (!m_fighting && m_hasFinish && tag == 1 && m_pNetworkManage->hasSentFinal()) {
        backCity();
        return;
    }
    if (!m_fighting) return;
    switch (tag) {
    case 0:
        if (m_pBattleSceneModel->getCanSkipBtn()) {
            if (scene) scene->skipFight();
        } else {
            showButtonTip("func_btn_skip_tips");
        }
        break;
    case 1:
        if (scene) scene->finishAtOnce();
        break;
    case 2:
        if (m_pBattleSceneModel->getCanSpeedBtn()) {
            m_hasSpeedUp = !m_hasSpeedUp;
            setTimeScale(m_hasSpeedUp ? 2.0f : 1.0f);
        } else {
            showButtonTip("func_btn_speed_tips");
        }
        break;
    case 3:
    case 4:
        if (m_pBattleSceneModel->getCanAutoBtn()) {
            // Tag 4 switches auto on and tag 3 switches it off, so pressing the same one twice
            // changes nothing.
            m_isAutoUsePS = tag == 4;
            m_pLeftPlayer->setAutoUsePS(m_isAutoUsePS);
        } else {
            showButtonTip("func_btn_auto_tips");
        }
        break;
    case 1001:
    case 1002:
    case 1003:
        // Tags 1001 to 1003 become skill indexes 0 to 2.
        m_pLeftPlayer->usePlayerSkill(tag - 1001);
        break;
    default:
        break;
    }
}

void BattleControllerEx::backCity() {
    // A result still on its way has nobody to show it to.
    m_pNetworkManage->stopAwaitingResult();
    setTimeScale(1.0f);
    // Added before the scene-change event goes out, so the layer is already in the scene when
    // listeners react.
    if (BattleBaseSceneEx* scene = getBattleScene()) scene->addChild(ExcessiveLayer::create());
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}
