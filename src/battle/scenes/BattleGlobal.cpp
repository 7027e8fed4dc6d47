#include "battle/scenes/BattleGlobal.h"

#include "core/PlayerInfo.h"
#include "core/scenes/CloudScene.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"
#include "net/base/NetReply.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

namespace {
constexpr int kChapterViewId = 251;
}

BattleGlobal::BattleGlobal()
    : m_pService(engine::RefPtr<BattleServiceController>::adopt(new BattleServiceController())),
      m_pStoryPass(engine::Dictionary::create()) {}

BattleGlobal::~BattleGlobal() {
    engine::Director::sharedDirector()->getScheduler()->unscheduleAllForTarget(this);
}

int BattleGlobal::canGetStoryPassReward(int chapter) const {
    if (m_pStoryPass->valueForKey(std::to_string(chapter))->intValue() == 1) return kPassClaimed;
    return m_pService->getStoryStar(chapter) > kPassStars ? kPassClaimable : kPassTooFewStars;
}

void BattleGlobal::loginBattlePVEScene(engine::Object* target, engine::SEL_CallFunc failed, int refund) {
    if (m_pveUnderWay) return;
    m_pveUnderWay = true;
    m_pveRefund = refund;
    m_pveFailed = engine::CallFunc(target, failed);
    engine::Director::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(BattleGlobal::onPveTimeout), this, BaseView::requestTimeout(), 0, 0, false);
    CAsyncSocket::GetInstance()->login(this, callfuncO_selector(BattleGlobal::onPveLogin));
}

void BattleGlobal::onPveLogin(engine::Object* reply) {
    if (!m_pveUnderWay) return;
    if (!NetReply::succeeded(reply)) return failPve("battle login refused");
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_pveWarId), "WarId");
    CAsyncSocket::GetInstance()->sendWithType(kPveRequest, this, callfuncO_selector(BattleGlobal::onPveInfo),
                                              params, nullptr);
}

void BattleGlobal::onPveInfo(engine::Object* reply) {
    if (!m_pveUnderWay) return;
    if (!NetReply::succeeded(reply)) return failPve("campaign set-up refused");
    m_pveUnderWay = false;
    engine::Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(BattleGlobal::onPveTimeout), this);
    CloudScene::transToCloudScene(kBattleServiceScenePVE, dynamic_cast<engine::Dictionary*>(reply), true);
}

void BattleGlobal::onPveTimeout(float) {
    if (m_pveUnderWay) failPve("no answer in time");
}

void BattleGlobal::failPve(const char* why) {
    engine::log("BattleGlobal: the campaign battle %d does not start: %s", m_pveWarId, why);
    m_pveUnderWay = false;
    engine::Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(BattleGlobal::onPveTimeout), this);
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    if (m_pveRefund > 0) player->setActionPoint(player->getActionPoint() + m_pveRefund);
    m_pveRefund = 0;
    Singleton<LoadingView>::instance()->closeLoading();
    engine::CallFunc failed = m_pveFailed;
    m_pveFailed = engine::CallFunc();
    failed.invoke();
}

void BattleGlobal::openPveBattle(int chapter) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(1), "mapId");
    params->setObject(engine::Integer::create(chapter), "storyId");
    params->setObject(engine::Integer::create(1), "campaignModel");
    Singleton<PopUpViewManager>::instance()->open(kChapterViewId, PanelArgs{0, 0, 0, params});
}
