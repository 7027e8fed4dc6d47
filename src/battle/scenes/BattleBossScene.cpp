/*
 * Runs a boss fight as a loop between a waiting room and repeated challenges. Set-up data fills
 * the corps model and starts a one-second room clock, the room screen is then opened over it, and
 * server pushes change the model first and the screen after. A challenge asks the server once,
 * starts the fight, and its end leads through a delayed damage report back to the room. The flags
 * for fight over, challenging and result shown decide which replies, buttons and summaries still
 * count, so each path has to set them before it hands on control.
 */
#include "battle/scenes/BattleBossScene.h"

#include "battle/model/MemberInfo.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/AttackManageEx.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/PlayerController.h"
#include "battle/rules/PointCalculate.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/AttackEffectParam.h"
#include "battle/view/BattleLayerEx.h"
#include "battle/view/BattleMapLayerEx.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "core/BossRoomPort.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>
#include <climits>

namespace {
// The skill played is this base plus a remainder by 5: a remainder of 3 gives 1001004.
constexpr int kBossSkillBase = 1001001;
constexpr float kFightOverDelay = 1.5f;
} // namespace

BattleBossScene* BattleBossScene::create() {
    return engine::create<BattleBossScene>(&BattleBossScene::init);
}

// The desk is given this scene as its owner, and the model learns who is logged in before
// initBattleData reads any set-up into it.
BattleBossScene::BattleBossScene()
    : m_pModel(engine::RefPtr<CorpsModel>::adopt(new CorpsModel())),
      m_pDesk(engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {
    PlayerInfo* player = ::player();
    m_pModel->setLoggedInPlayer(player->getID(), player->getNickName());
}

BattleBossScene::~BattleBossScene() {
    // Every name recorded by listen is removed here, so events a derived scene adds through listen
    // are covered as well and no event reaches a destroyed scene.
    for (const std::string& event : m_events)
        GameEventListener::shareGameEventListener()->removeEventListener(this, event.c_str());
}

bool BattleBossScene::init() {
    if (!BattleBaseSceneEx::init()) return false;
    // subscribe is virtual and is called from init, not the constructor, so that a derived scene's
    // override is the one that runs.
    subscribe();
    return true;
}

// Registers the handler and remembers the name for the destructor. A listener added without going
// through here would not be removed there.
void BattleBossScene::listen(const char* event, engine::SEL_CallFuncO handler) {
    GameEventListener::shareGameEventListener()->addEventListener(this, handler, event, nullptr);
    m_events.emplace_back(event);
}

void BattleBossScene::subscribe() {
    listen("203", callfuncO_selector(BattleBossScene::onPushJoin));
    listen("204", callfuncO_selector(BattleBossScene::onPushQuit));
    listen("201", callfuncO_selector(BattleBossScene::onPushHurt));
    listen("202", callfuncO_selector(BattleBossScene::onPushFightOver));
    listen("CHALLENGE_TIME_UP", callfuncO_selector(BattleBossScene::onChallengeTimeUp));
    listen("ENTER_BOSS_CHALLENGE_SUMMARY", callfuncO_selector(BattleBossScene::onSummaryClosed));
}

// Resets the state of a room visit, so the first challenge after it asks the server again. The map
// id must come after initWithServiceData, which supplies it.
void BattleBossScene::initBattleData(engine::Dictionary* setup) {
    m_pModel->initWithServiceData(setup);
    m_pModel->setHasInspire(false);
    m_pModel->setHasRevive(false);
    m_challengeNotRequested = true;
    m_hurtListShown = false;
    m_resultShown = false;
    battleController()->getBattleSceneModel()->setMapID(m_pModel->getMapId());
    m_remainingTime = m_pModel->getRestTime();
    // With no time left the room is over from the outset and its clock is never scheduled;
    // challenge then does nothing.
    if (m_remainingTime <= 0)
        m_fightOver = true;
    else
        schedule(schedule_selector(BattleBossScene::onRoomStep), 1.0f);
}

void BattleBossScene::onRoomStep(float dt) {
    // The room's clock is real time: a speed-up does not shorten the room.
    const float scale = engine::Director::sharedDirector()->getScheduler()->getTimeScale();
    // dt is scaled time, so it is divided back: at double speed a tick of 1.0 takes 0.5 from the
    // room. A scale of 0 would divide by zero, so dt is then used as it is.
    m_remainingTime -= scale != 0 ? dt / scale : dt;
    if (m_remainingTime <= 0) {
        // Clamped so that the screen is never given a negative time. Setting the flag blocks new
        // challenges but does not stop a fight already running.
        m_remainingTime = 0;
        m_fightOver = true;
        unschedule(schedule_selector(BattleBossScene::onRoomStep));
    }
    if (m_pRoom) m_pRoom->updateBattleTime(m_remainingTime);
}

void BattleBossScene::fightPrepareToStart() {
    if (m_fightOver && m_pPendingSummary) {
        engine::RefPtr<engine::Dictionary> summary = m_pPendingSummary;
        m_pPendingSummary = nullptr;
        fightResult(summary.get());
        return;
    }
    // The port may give no room, which is why every later use of m_pRoom is guarded. The model has
    // to be handed over before the views are opened.
    m_pRoom = bossRoomPort().createRoom();
    if (m_pRoom) {
        m_pRoom->initWithCropModel(m_pModel.get());
        addChild(m_pRoom->roomNode(), 4);
        m_pRoom->openRoomViews(m_pModel->getFightRestTime(), false);
        m_pRoom->showHurtList(m_hurtListShown);
    }
    Singleton<ChatGlobal>::instance()->init();
    if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController())
        chat->initChatView(false, false);
    // The preview is filled by the scheduler, after this call has returned, and not from inside
    // it.
    scheduleOnce(schedule_selector(BattleBossScene::onPreviewTick), 0);
}

void BattleBossScene::onPreviewTick(float) {
    refreshPreviewLayer();
}

void BattleBossScene::refreshPreviewLayer() {
    // The join and quit pushes also come here during a fight. Without this test they would hide
    // the battle layer and change the map's scale under the running fight.
    if (!m_pRoom || !m_pRoom->isInRoom()) return;
    getPreviewLayer()->setVisible(true);
    getBattleLayer()->setVisible(false);
    // The whole room in view.
    getMapLayer()->setScale(getMapLayer()->getBestScale());
    moveCameraToCenter();
    // The layer is rebuilt from nothing on each refresh, so a member who left disappears and one
    // who stayed is not drawn twice.
    getPreviewLayer()->removeAllChildren();
    for (engine::DictElement* e : *m_pModel->getMemberInfos())
        if (auto* member = dynamic_cast<MemberInfo*>(e->getObject())) getPreviewLayer()->insertMember(member);
    if (BossInfo* boss = m_pModel->getBossInfo()) getPreviewLayer()->insertBoss(boss);
}

ArmyController* BattleBossScene::getBossArmy() const {
    return m_pBoss.get();
}

// Runs after the base has refreshed the layer: finds the boss, gives it the room's HP, turns the
// armies to face each other and updates the HP shown.
void BattleBossScene::refreshBattleLayer() {
    BattleBaseSceneEx::refreshBattleLayer();
    showFightMap();
    PlayerController* left = battleController()->getLeftPlayer();
    // Cleared first, so that a boss from an earlier fight is not kept when the list holds no
    // enemy. With several enemies the last in the list is taken.
    m_pBoss = nullptr;
    for (ArmyController* army : battleController()->armyList()) {
        if (AttackManageEx* attack = army->getAttackManage()) attack->setIgnoreAttackDis(1);
        if (army->isEnemyToPlayer(left)) m_pBoss = army;
    }
    ArmyController* boss = m_pBoss.get();
    if (boss && m_pModel->getBossInfo())
        boss->setCurHP(static_cast<int>(std::min<long long>(m_pModel->getBossInfo()->getCurHp(), INT_MAX)));
    if (boss) {
        // Each other army turns to the boss, and the boss turns to the last of them. The position
        // being faced is the first argument of ppDirection; swapping the two would change the
        // direction.
        ArmyController* last = nullptr;
        for (ArmyController* army : battleController()->armyList()) {
            if (army == boss) continue;
            army->stand(
                Singleton<PointCalculate>::instance()->ppDirection(boss->getWorldPos(), army->getWorldPos()));
            last = army;
        }
        if (last)
            boss->stand(
                Singleton<PointCalculate>::instance()->ppDirection(last->getWorldPos(), boss->getWorldPos()));
    }
    moveCameraToCenter();
    refreshBattleUI();
}

void BattleBossScene::showFightMap() {
    // The fight fills the window: a map smaller than it is enlarged, a larger one is seen at full size.
    const float best = getMapLayer()->getBestScale();
    // A best scale of 1.25 is used as it is, while 0.8 gives 1. The camera is centred after the
    // scale is set, not before.
    getMapLayer()->setScale(best > 1.0f ? best : 1.0f);
    moveCameraToCenter();
}

void BattleBossScene::fightStart() {
    // The first challenge keeps the armies built with the set-up, which the room's preview has hidden
    // since: the fight shows them, at its own scale.
    getPreviewLayer()->setVisible(false);
    getBattleLayer()->setVisible(true);
    showFightMap();
}

void BattleBossScene::refreshBattleUI() {
    ArmyController* boss = m_pBoss.get();
    // A dead boss is shown with 0 whatever HP it still holds. Without a boss or a room there is
    // nothing to update, so this can be called at any time.
    if (boss && m_pRoom) m_pRoom->setBossUiHp(boss->getIsDead() ? 0 : boss->getCurHP(), m_pModel.get());
}

// The plain boss room sends its challenge without parameters; a derived scene overrides this to
// add its own.
engine::Dictionary* BattleBossScene::getChallengeParam() {
    return nullptr;
}

engine::Dictionary* BattleBossScene::getFightOverParam() {
    engine::Dictionary* params = engine::Dictionary::create();
    ArmyController* boss = m_pBoss.get();
    // The damage is read from the boss, as the total it took in this fight, and is 0 when the boss
    // no longer exists.
    params->setObject(engine::Integer::create(boss ? boss->getTotalFightHurt() : 0), "ThisTimeHurt");
    return params;
}

// Entered from button 8 and from the time-up event. Until a challenge request has succeeded it
// asks the server; after that each challenge starts directly.
void BattleBossScene::challenge() {
    if (m_fightOver) return;
    if (m_challengeNotRequested) {
        // One ask at a time, and asked again after a time-out: the fight starts only with the server's
        // additions.
        if (m_pDesk->isPending()) return;
        // The same handler takes success and refusal, and tells them apart itself.
        m_pDesk->request(
            kChallengeRequest, getChallengeParam(), callfuncO_selector(BattleBossScene::onRequestChallenge),
            {.refused = callfuncO_selector(BattleBossScene::onRequestChallenge), .battle = true});
        return;
    }
    startChallenge();
}

void BattleBossScene::startChallenge() {
    // Set before the fight starts, so that a late challenge reply is dropped by onRequestChallenge
    // and cannot start a second fight.
    m_challenging = true;
    startImmediately(m_pModel->getFightTime());
    if (m_pRoom) m_pRoom->closeRoomViews();
}

void BattleBossScene::onRequestChallenge(engine::Object* reply) {
    // A reply after its time-out finds the fight another ask started, or the room over: it changes
    // neither.
    if (m_challenging || m_fightOver) {
        engine::log("BattleBossScene: a challenge reply after the fight began, dropped");
        return;
    }
    if (!NetReply::succeeded(reply)) {
        battleController()->backCity();
        return;
    }
    // Cleared only on success: a request that timed out leaves it set, and the next challenge asks
    // again.
    m_challengeNotRequested = false;
    auto* body =
        dynamic_cast<engine::Dictionary*>(static_cast<engine::Dictionary*>(reply)->objectForKey("body"));
    // The additions must be in the controller before the fight starts. A reply without a body
    // gives an empty dictionary, not null.
    battleController()->insertAdditionInfo(body ? body : engine::Dictionary::create());
    startChallenge();
}

void BattleBossScene::onChallengeTimeUp(engine::Object*) {
    if (!m_fightOver) challenge();
}

void BattleBossScene::fightEnd() {
    if (!isCurrentBattle()) return;
    // For result type 1 the boss first plays a skill that finishes the remaining own armies, and
    // the report follows from its callback. Other results report after the delay alone.
    if (battleController()->getResultType() == 1) {
        playBossSkill();
        return;
    }
    scheduleOnce(schedule_selector(BattleBossScene::onSendFightOver), kFightOverDelay);
}

void BattleBossScene::playBossSkill() {
    ArmyController* boss = m_pBoss.get();
    if (!boss) {
        // Without a boss there is no effect to wait for, so the callback is called directly;
        // otherwise the report would never be sent.
        onCBBossSkill(nullptr);
        return;
    }
    engine::RefPtr<AttackEffectParam> param =
        engine::RefPtr<AttackEffectParam>::adopt(new AttackEffectParam());
    param->m_pAttacker = boss;
    PlayerController* left = battleController()->getLeftPlayer();
    for (ArmyController* army : battleController()->armyList())
        if (!army->isEnemyToPlayer(left) && !army->getIsDead()) param->m_hurtArmies.emplace_back(army);
    param->m_pCallbackTarget = this;
    param->m_pfnCallback = callfuncO_selector(BattleBossScene::onCBBossSkill);
    param->m_nKind = 2;
    param->m_nSkillId = kBossSkillBase + static_cast<int>(engine::Random::shared().nextLong() % 5);
    AttackEffectManage::getShare()->playAttack(param.get());
}

// The armies are checked again, as some may have died while the skill played. The argument is not
// used, so null is accepted.
void BattleBossScene::onCBBossSkill(engine::Object*) {
    PlayerController* left = battleController()->getLeftPlayer();
    for (ArmyController* army : battleController()->armyList())
        if (!army->isEnemyToPlayer(left) && !army->getIsDead()) army->dead();
    // onSendFightOver is virtual, so a derived scene that shares this skill sends its own report
    // from here.
    scheduleOnce(schedule_selector(BattleBossScene::onSendFightOver), kFightOverDelay);
}

void BattleBossScene::onSendFightOver(float) {
    // Only this report's reply opens the finish panel, the one way back to the room: it goes with the
    // time-out, and each report carries its own mark, so that a reply after the time-out (the room is
    // back, or the next fight under way) finds another mark or none and opens nothing.
    m_pFightOverReport = engine::Integer::create(0);
    m_pDesk->request(kFightOverRequest, getFightOverParam(),
                     callfuncO_selector(BattleBossScene::onReceiveFightOver),
                     {.data = m_pFightOverReport.get(),
                      .alongside = true,
                      .battle = true,
                      .failed = callfuncO_selector(BattleBossScene::onFightOverFailed)});
}

bool BattleBossScene::endsFightOverReport(engine::Object* reply) {
    if (!m_pFightOverReport || NetReply::data(reply) != m_pFightOverReport.get()) {
        engine::log("BattleBossScene: a fight-over reply after its time-out, dropped");
        return false;
    }
    // The mark is used up by the first reply that matches, so a second one for the same report is
    // dropped.
    m_pFightOverReport = nullptr;
    return true;
}

void BattleBossScene::onFightOverFailed(engine::Object* reply) {
    if (!endsFightOverReport(reply)) return;
    // Refused (the server keeps the room; the battle connection shows its message) or unanswered: the
    // player goes back to the room.
    engine::log("BattleBossScene: the fight-over report %s",
                RequestDesk::isStandIn(reply) ? "had no answer" : "was refused");
    fightReprepare();
}

void BattleBossScene::onReceiveFightOver(engine::Object* reply) {
    engine::Dictionary* dict = NetReply::accepted(reply);
    // The order matters: a reply that is not accepted leaves the mark in place, because
    // endsFightOverReport is not reached.
    if (!dict || !endsFightOverReport(reply)) return;
    m_pModel->handlePerHurtReward(dict);
    if (m_pRoom) m_pRoom->showHurtReward(m_pModel.get());
    auto* body = dynamic_cast<engine::Dictionary*>(dict->objectForKey("body"));
    // The server's rest time corrects both the model and the local clock. When it is absent the
    // clock keeps its own count.
    if (body && body->objectForKey("RestTime")) {
        m_pModel->setRestTime(ReplyNumber::intOf(body, "RestTime"));
        m_remainingTime = static_cast<float>(m_pModel->getRestTime());
    }
}

// Success and refusal both reach the one handler, so it must check the reply before granting
// anything.
void BattleBossScene::requestPaid(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler) {
    m_pDesk->request(type, params, handler,
                     {.refused = handler, .alongside = true, .battle = true, .stores = true});
}

void BattleBossScene::onSummaryClosed(engine::Object*) {
    fightReprepare();
}

void BattleBossScene::onPushJoin(engine::Object* push) {
    m_pModel->joinPlayerByInfo(dynamic_cast<engine::Dictionary*>(push));
    if (m_pRoom) m_pRoom->refreshByCropModel(m_pModel.get(), false);
    refreshPreviewLayer();
}

void BattleBossScene::onPushQuit(engine::Object* push) {
    m_pModel->quitPlayer(dynamic_cast<engine::Dictionary*>(push));
    if (m_pRoom) m_pRoom->refreshByCropModel(m_pModel.get(), false);
    refreshPreviewLayer();
}

void BattleBossScene::onPushHurt(engine::Object* push) {
    // The model takes the hit before the screen reads it. The preview is left alone, since a hit
    // does not change who stands in the room.
    m_pModel->handelBossHurtedDatas(dynamic_cast<engine::Dictionary*>(push));
    if (m_pRoom) m_pRoom->updateHurt(m_pModel.get());
}

void BattleBossScene::onPushFightOver(engine::Object* push) {
    auto* dict = dynamic_cast<engine::Dictionary*>(push);
    m_pModel->handelCorpsFighOverDatas(dict);
    m_fightOver = true;
    unschedule(schedule_selector(BattleBossScene::onRoomStep));
    auto* body = dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey("body")) : nullptr;
    // Falls back from the body to the whole push and then to an empty dictionary, so the summary
    // is never null. A held summary waits for fightReprepare.
    engine::Dictionary* summary = body ? body : (dict ? dict : engine::Dictionary::create());
    if (m_pRoom && m_pRoom->isInRoom())
        fightResult(summary);
    else
        m_pPendingSummary = summary;
}

void BattleBossScene::fightResult(engine::Dictionary* summary) {
    // Returning before the flag is set matters: m_resultShown makes handelBtn swallow the buttons,
    // which must not happen with no finish view open.
    if (!m_pRoom) return;
    m_pRoom->showBossFinishView(summary, 0);
    m_resultShown = true;
}

// The way back to the room, shared by the buttons, the closed summary and a failed report. A held
// summary takes precedence: the room's views are closed and the finish view is shown instead of
// the waiting room.
void BattleBossScene::fightReprepare() {
    m_challenging = false;
    if (m_fightOver && m_pPendingSummary) {
        // The local reference keeps the summary alive after the member is cleared; clearing it
        // first means it is shown only once.
        engine::RefPtr<engine::Dictionary> summary = m_pPendingSummary;
        m_pPendingSummary = nullptr;
        if (m_pRoom) m_pRoom->closeAll();
        fightResult(summary.get());
        return;
    }
    if (!m_pRoom) return;
    m_pRoom->refreshByCropModel(m_pModel.get(), false);
    m_pRoom->openRoomViews(m_pModel->getFightRestTime(), false);
    m_pRoom->showHurtList(m_hurtListShown);
    refreshPreviewLayer();
}

bool BattleBossScene::handelBtn(int tag) {
    // Tested before the swallowing below. Once the fight is over outside the room, that test would
    // eat this press too, and the player could not return to see the summary.
    if (m_fightOver && tag == 13) {
        fightReprepare();
        return true;
    }
    ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
    if ((chat && chat->getIsOpen()) || m_resultShown || (m_fightOver && !(m_pRoom && m_pRoom->isInRoom())))
        return true;
    switch (tag) {
    case 8:
        challenge();
        return true;
    case 10:
        m_hurtListShown = !m_hurtListShown;
        if (m_pRoom) m_pRoom->showHurtList(m_hurtListShown);
        return true;
    case 11:
        if (m_pRoom) m_pRoom->setCharPoint(0);
        if (chat) chat->showChat();
        return true;
    case 12:
        battleController()->backCity();
        return true;
    case 13:
        fightReprepare();
        return true;
    default:
        return false;
    }
}

// Takes a plain function pointer, so a lambda passed here cannot capture; what it needs has to
// come through value. Dead armies are skipped.
void BattleBossScene::ownSideEach(void (*apply)(ArmyController*, float), float value) {
    PlayerController* left = battleController()->getLeftPlayer();
    for (ArmyController* army : battleController()->armyList())
        if (!army->isEnemyToPlayer(left) && !army->getIsDead()) apply(army, value);
}
