#include "boss/CorpsRoomLayer.h"

#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "resources/LanguageManager.h"

CorpsRoomLayer* CorpsRoomLayer::create() {
    return engine::create<CorpsRoomLayer>(&CorpsRoomLayer::init);
}

void CorpsRoomLayer::initWithCropModel(CorpsModel* model) {
    refreshByCropModel(model, false);
}

void CorpsRoomLayer::refreshByCropModel(CorpsModel* model, bool) {
    if (!model) return;
    m_bossHp = model->getBossCurHp();
    listMembers(model);
}

void CorpsRoomLayer::listMembers(CorpsModel* model) {
    m_memberMarkup.clear();
    for (const CorpsModel::Member& m : model->getMembers())
        m_memberMarkup += "<font>" + LanguageManager::escapeMarkup(m.nickName) + "</font>";
}

void CorpsRoomLayer::openRoomViews(int challengeSeconds, bool) {
    m_inRoom = true;
    m_challengeLeft = challengeSeconds > 0 ? challengeSeconds : 0;
    unschedule(schedule_selector(CorpsRoomLayer::onChallengeTick));
    if (m_challengeLeft > 0) schedule(schedule_selector(CorpsRoomLayer::onChallengeTick), 1.0f);
}

void CorpsRoomLayer::closeRoomViews() {
    m_inRoom = false;
    unschedule(schedule_selector(CorpsRoomLayer::onChallengeTick));
}

void CorpsRoomLayer::closeAll() {
    closeRoomViews();
    m_rewardShown = false;
    unschedule(schedule_selector(CorpsRoomLayer::onRewardClosed));
}

void CorpsRoomLayer::onChallengeTick(float) {
    if (--m_challengeLeft > 0) return;
    unschedule(schedule_selector(CorpsRoomLayer::onChallengeTick));
    engine::RefPtr<CorpsRoomLayer> keep(this);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHALLENGE_TIME_UP", nullptr);
}

void CorpsRoomLayer::updateHurt(CorpsModel* model) {
    if (model) m_bossHp = model->getBossCurHp();
}

void CorpsRoomLayer::setBossUiHp(int hp, CorpsModel*) {
    m_bossHp = hp;
}

void CorpsRoomLayer::showHurtReward(CorpsModel*) {
    m_rewardShown = true;
    scheduleOnce(schedule_selector(CorpsRoomLayer::onRewardClosed), kRewardSeconds);
}

void CorpsRoomLayer::onRewardClosed(float) {
    m_rewardShown = false;
    engine::RefPtr<CorpsRoomLayer> keep(this);
    GameEventListener::shareGameEventListener()->dispatcherEvent("ENTER_BOSS_CHALLENGE_SUMMARY", nullptr);
}

void CorpsRoomLayer::showBossFinishView(engine::Dictionary* summary, int kind) {
    m_pFinish = summary;
    m_finishKind = kind;
    closeRoomViews();
}

void CorpsRoomLayer::updateInspire(CorpsModel*) {
    ++m_inspireUpdates;
}

void CorpsRoomLayer::startNow(CorpsModel*) {
    ++m_startNow;
}
