#include "boss/CorpsRoomLayer.h"

#include "battle/rules/BattleControllerEx.h"
#include "boss/BossViewIds.h"
#include "boss/CorpsBossFinish.h"
#include "boss/CorpsChallengeCounter.h"
#include "boss/CorpsHurtList.h"
#include "boss/CorpsHurtListDetail.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "resources/LanguageManager.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"

namespace {
constexpr int kTranscriptZ = 9999999;
} // namespace

CorpsRoomLayer* CorpsRoomLayer::create() {
    return engine::create<CorpsRoomLayer>(&CorpsRoomLayer::init);
}

bool CorpsRoomLayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size window = engine::Director::sharedDirector()->getWinSize();
    const auto centre = [&](engine::Node* node) {
        const engine::Size size = node->getContentSize();
        node->setPosition(engine::Point((window.width - size.width) / 2, (window.height - size.height) / 2));
        addChild(node);
    };
    if ((m_pHurtList = CorpsHurtList::create())) {
        m_pHurtList->setPosition(
            engine::Point(window.width / 100, (window.height - m_pHurtList->getContentSize().height) / 2));
        m_pHurtList->setVisible(m_hurtListShown);
        addChild(m_pHurtList);
    }
    if ((m_pHitLog = CorpsHurtListDetail::create())) addChild(m_pHitLog);
    if ((m_pCounter = CorpsChallengeCounter::create())) centre(m_pCounter);
    if ((m_pFinishView = CorpsBossFinish::create())) {
        centre(m_pFinishView);
        m_pFinishView->setVisible(false);
    }
    m_firstStart = true;
    return true;
}

void CorpsRoomLayer::initWithCropModel(CorpsModel* model) {
    refreshByCropModel(model, true);
}

void CorpsRoomLayer::refreshByCropModel(CorpsModel* model, bool firstEntry) {
    if (!model) return;
    m_bossHp = model->getBossInfo() ? model->getBossInfo()->getCurHp() : 0;
    listMembers(model);
    if (m_pHurtList) m_pHurtList->refreshInfo(model);
    if (m_pHitLog) m_pHitLog->refreshInfo(model);
    restartCounter(model, firstEntry ? model->getFightRestTime() : model->getWaitTime());
}

void CorpsRoomLayer::restartCounter(CorpsModel* model, int seconds) {
    // The very first countdown never challenges by itself.
    const bool automatic = !m_firstStart && model->getAutoFight();
    InspireInfoModel* offer = model->getInspireInfo();
    const int cost = offer ? static_cast<int>(Singleton<Global>::instance()->getGoldDiscount(
                                 static_cast<float>(offer->getNextReliveFee())))
                           : 0;
    if (m_pCounter) m_pCounter->startTimer(seconds, model->getHasRevive(), cost, automatic);
    m_firstStart = false;
}

void CorpsRoomLayer::listMembers(CorpsModel* model) {
    m_memberMarkup.clear();
    for (engine::DictElement* e : *model->getMemberInfos())
        if (auto* m = dynamic_cast<MemberInfo*>(e->getObject()))
            m_memberMarkup += "<font>" + LanguageManager::escapeMarkup(m->getNickName()) + "</font>";
}

void CorpsRoomLayer::openRoomViews(int, bool) {
    m_inRoom = true;
    m_rewardShown = false;
    if (m_pHitLog) m_pHitLog->setVisible(true);
    if (m_pCounter) m_pCounter->setVisible(true);
    if (m_pFinishView) m_pFinishView->setVisible(false);
}

void CorpsRoomLayer::closeRoomViews() {
    m_inRoom = false;
    if (m_pHurtList) m_pHurtList->setVisible(false);
    if (m_pHitLog) m_pHitLog->setVisible(false);
    if (m_pCounter) {
        m_pCounter->setVisible(false);
        m_pCounter->closeAllButtons();
    }
}

void CorpsRoomLayer::closeAll() {
    closeRoomViews();
    m_rewardShown = false;
    if (m_pFinishView) {
        m_pFinishView->unscheduleAllSelectors();
        m_pFinishView->setVisible(false);
    }
}

void CorpsRoomLayer::updateHurt(CorpsModel* model) {
    if (!model) return;
    if (model->getBossInfo()) m_bossHp = model->getBossInfo()->getCurHp();
    if (m_pHurtList) m_pHurtList->refreshInfo(model);
    if (m_pHitLog) m_pHitLog->refreshInfo(model);
}

void CorpsRoomLayer::showHurtList(bool shown) {
    m_hurtListShown = shown;
    if (m_pHurtList) m_pHurtList->setVisible(shown);
}

void CorpsRoomLayer::setBossUiHp(long long hp, CorpsModel*) {
    m_bossHp = hp;
}

void CorpsRoomLayer::showHurtReward(CorpsModel* model) {
    m_rewardShown = true;
    if (!m_pFinishView) return;
    m_pFinishView->show(m_hasEnterBtn);
    m_pFinishView->refreshInfo(model);
}

void CorpsRoomLayer::showBossFinishView(engine::Dictionary* summary, int kind) {
    m_pFinish = summary;
    m_finishKind = kind;
    closeRoomViews();
    if (m_pFinishView) m_pFinishView->setVisible(false);
    // The transcript opens over the battle, into a pop-up layer of the room's own.
    engine::Layer* popups = engine::Layer::create();
    addChild(popups, kTranscriptZ);
    Singleton<Global>::instance()->setPopupLayer(popups);
    PopUpViewManager* panels = Singleton<PopUpViewManager>::instance();
    panels->addCloseViewCallBack(ViewIds::kBossTranscript, this,
                                 callfuncO_selector(CorpsRoomLayer::onFuncCloseView), nullptr);
    m_transcriptOpen = panels->open(
        ViewIds::kBossTranscript,
        PanelArgs{.obj = summary, .title = panelText(kind == 1 ? "worldBossTitle" : "legionBossTile")});
}

void CorpsRoomLayer::onFuncCloseView(engine::Object*) {
    Singleton<BattleControllerEx>::instance()->backCity();
}

void CorpsRoomLayer::updateInspire(CorpsModel*) {
    ++m_inspireUpdates;
}

void CorpsRoomLayer::startNow(CorpsModel* model) {
    ++m_startNow;
    if (model) restartCounter(model, 0);
}
