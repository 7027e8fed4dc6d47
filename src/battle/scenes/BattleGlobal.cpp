/*
 * Takes the player from the city's screens into battles and from a battle's result back out,
 * keeping what has to outlive a single scene. A campaign entry runs loginBattlePVEScene,
 * enterBattlePVEScene, onGetPVEinfo and then the cloud scene; refusals and time-outs on the way
 * end in failPve. m_pveUnderWay tells these steps whether the entry still counts, because an
 * answer can arrive after its time-out. setPveWarId has to come before the login succeeds, since
 * the set-up request reads the id at that moment. The other entries and ways on are single
 * requests or panel calls.
 */
#include "battle/scenes/BattleGlobal.h"

#include "arena/ArenaViewIds.h"
#include "campaign/CampaignViewIds.h"
#include "city/CityViewIds.h"
#include "config/base/TableFile.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/TowerPort.h"
#include "core/base/GameEventListener.h"
#include "core/model/RankFightModel.h"
#include "core/scenes/CloudScene.h"
#include "core/views/CommonFunc.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "tower/TowerViewIds.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelRequest.h"
#include "ui/PopUpViewManager.h"

#include <cstdlib>

namespace {
constexpr int kLastChapter = 10;
constexpr int kBattlesPerChapter = 5;
constexpr const char* kSoldierPosFile = "config/battle/soldierPositionCfg.plist";
} // namespace

BattleGlobal::BattleGlobal()
    : m_pService(engine::RefPtr<BattleServiceController>::adopt(new BattleServiceController())),
      m_pStoryPass(engine::Dictionary::create()), m_pMushouden(engine::Dictionary::create()),
      m_pDesk(engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {}

// The set-up's time-out is scheduled on this object, so its timers go before it does.
BattleGlobal::~BattleGlobal() {
    engine::Director::sharedDirector()->getScheduler()->unscheduleAllForTarget(this);
}

// The object is owned here: a pointer from this call should not be kept across
// removeBattleInfoInCity or setBattleServiceController, which both drop this reference.
BattleServiceController* BattleGlobal::getBattleServiceController() {
    if (!m_pService)
        m_pService = engine::RefPtr<BattleServiceController>::adopt(new BattleServiceController());
    return m_pService.get();
}

void BattleGlobal::setBattleServiceController(BattleServiceController* controller) {
    m_pService = controller;
}

void BattleGlobal::removeBattleInfoInCity() {
    m_pService = nullptr;
}

// The claimed mark, stored under the chapter number as text, is tested first and wins whatever the
// stars. The star limit is exclusive: 14 stars give kPassTooFewStars, 15 give kPassClaimable.
int BattleGlobal::canGetStoryPassReward(int chapter) {
    if (ReplyNumber::intOf(m_pStoryPass.get(), std::to_string(chapter)) == 1) return kPassClaimed;
    return getBattleServiceController()->getStoryStar(chapter) > kPassStars ? kPassClaimable
                                                                            : kPassTooFewStars;
}

void BattleGlobal::loginBattlePVEScene(engine::Object* target, engine::SEL_CallFunc failed, int refund) {
    // A call during an entry changes nothing, so the refund and the handler of the first call stay
    // in force.
    if (m_pveUnderWay) return;
    // The flag, the refund and the handler are stored before the login goes out, because failPve
    // reads them and is called directly below when the login cannot be sent.
    m_pveUnderWay = true;
    m_pveRefund = refund;
    m_pveFailed = engine::CallFunc(target, failed);
    // A refused or unanswered login gives the points back; a battle server out of reach at once.
    if (!m_pDesk->battleLogin(
            callfuncO_selector(BattleGlobal::enterBattlePVEScene),
            {.refused = callfuncO_selector(BattleGlobal::onPveLoginRefused), .spinner = true}))
        failPve("battle server out of reach");
}

// A null reply means the login timed out. The flag test keeps an entry that has already failed
// from paying its points back a second time.
void BattleGlobal::onPveLoginRefused(engine::Object* reply) {
    if (m_pveUnderWay) failPve(reply ? "battle login refused" : "no answer in time");
}

void BattleGlobal::enterBattlePVEScene(engine::Object*) {
    // A login that succeeds after its time-out has given the points back starts no battle on them.
    if (!m_pveUnderWay) return;
    // From here on the entry waits for the second answer, with a time-out of its own that starts
    // now and not at the login.
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_pveWarId), "WarId");
    player()->setCampaignId(m_pveWarId);
    // The set-up keeps the spinner up until the battle starts or the points go back.
    engine::Director::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(BattleGlobal::onPveTimeout), this, BaseView::requestTimeout(), 0, 0, false);
    PanelRequest::holdSpinner();
    // The set-up carries the points its failure gives back: a success after its time-out finds them
    // given back already, and the set-up under way is the one whose carried object is m_pPveSetUp.
    m_pPveSetUp = engine::Integer::create(m_pveRefund);
    CAsyncSocket::GetInstance()->sendWithType(
        kPveRequest, this, callfuncO_selector(BattleGlobal::onGetPVEinfo), params, m_pPveSetUp.get());
}

// The carried object is compared by address, not by its number, so two set-ups of 6 points each
// are still told apart. Example: 10 points left, 6 refunded at the time-out makes 16; the late
// success finds another or no set-up under way and takes the 6 off again, back to 10. A late
// refusal changes nothing, as the refund was right.
void BattleGlobal::onGetPVEinfo(engine::Object* reply) {
    if (!m_pveUnderWay || NetReply::data(reply) != m_pPveSetUp.get()) {
        // Answered after its time-out: no battle on points given back; a success means the server took
        // them after all.
        if (NetReply::succeeded(reply)) takeBackRefund(NetReply::dataInt(reply));
        return;
    }
    m_pPveSetUp = nullptr;
    engine::log("onGetBattleInfo.........");
    if (!NetReply::succeeded(reply)) {
        engine::log("返回数据失败!");
        return failPve("campaign set-up refused");
    }
    m_pveUnderWay = false;
    // The lowered flag would silence the timer for this entry, but a timer left running could fail
    // a later one before its time.
    engine::Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(BattleGlobal::onPveTimeout), this);
    CloudScene::transToCloudScene(kBattleServiceScenePVE, dynamic_cast<engine::Dictionary*>(reply), true);
}

void BattleGlobal::onPveTimeout(float) {
    if (m_pveUnderWay) failPve("no answer in time");
}

// The common end of a failed entry: it clears the state, stops the timer, gives the points back,
// closes the spinner and calls the caller's handler last. Callers check m_pveUnderWay first, or
// have just set it, so it runs once per entry.
void BattleGlobal::failPve(const char* why) {
    engine::log("BattleGlobal: the campaign battle %d does not start: %s", m_pveWarId, why);
    m_pveUnderWay = false;
    m_pPveSetUp = nullptr;
    engine::Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(BattleGlobal::onPveTimeout), this);
    PlayerInfo* player = ::player();
    if (m_pveRefund > 0) player->setActionPoint(ReplyNumber::add(player->getActionPoint(), m_pveRefund));
    // Zeroed once paid, so the same points cannot be given back again.
    m_pveRefund = 0;
    Singleton<LoadingView>::instance()->closeLoading();
    // The handler is copied out and the member emptied before the call: a handler that starts a
    // new entry then finds the state free, and the handler it stores is not wiped afterwards.
    engine::CallFunc failed = m_pveFailed;
    m_pveFailed = engine::CallFunc();
    failed.invoke();
}

void BattleGlobal::takeBackRefund(int refund) {
    if (refund <= 0) return;
    PlayerInfo* player = ::player();
    // The points may have been spent since the refund: with 3 left and 5 to take, the difference
    // of -2 is stored as 0.
    const int left = ReplyNumber::subtract(player->getActionPoint(), refund);
    engine::log("BattleGlobal: a campaign set-up accepted after its time-out takes back %d points", refund);
    player->setActionPoint(left > 0 ? left : 0);
}

void BattleGlobal::openPveBattle(int chapter) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(1), "mapId");
    params->setObject(engine::Integer::create(chapter), "storyId");
    params->setObject(engine::Integer::create(1), "campaignModel");
    panels()->open(ViewIds::kZhanYi, PanelArgs{0, 0, 0, params});
}

// The last two digits of the war id are the battle's number in its chapter. War 305 in chapter 3
// gives 5, so chapter 4 follows; war 304 stays in chapter 3, and chapter 10 stays 10 after its
// fifth battle.
int BattleGlobal::chapterAfter(int warId, int chapter) {
    return warId % 100 >= kBattlesPerChapter && chapter < kLastChapter ? chapter + 1 : chapter;
}

void BattleGlobal::openPveBattle() {
    BattleServiceController* service = getBattleServiceController();
    openPveBattle(chapterAfter(service->getCurWarID(), service->getCurStory()));
}

void BattleGlobal::enterBattlePVMScene(engine::Dictionary* params) {
    CAsyncSocket::GetInstance()->sendWithType(
        kPvmRequest, this, callfuncO_selector(BattleGlobal::onGetPVMinfo), params, nullptr);
}

void BattleGlobal::onGetPVMinfo(engine::Object* reply) {
    engine::log("onGetBattleInfo.........");
    if (!NetReply::succeeded(reply)) {
        engine::log("返回数据失败!");
        m_operationing = false;
        Singleton<LoadingView>::instance()->closeLoading();
        return;
    }
    CloudScene::transToCloudScene(kBattleServiceSceneTeamInstance, dynamic_cast<engine::Dictionary*>(reply),
                                  true);
}

// The spinner closes on either outcome, before the reply is judged. A reply that is not a
// dictionary has no message to show and is only logged.
bool BattleGlobal::enterBattleOnReply(BattleServiceSceneType type, engine::Object* reply, const char* what) {
    Singleton<LoadingView>::instance()->closeLoading();
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    if (!NetReply::succeeded(reply)) {
        engine::log("BattleGlobal: %s refused (flag %d)", what, NetReply::flagOf(reply));
        if (dict) CommonFunc::showErrorMessage(dict);
        return false;
    }
    CloudScene::transToCloudScene(type, dict, true);
    return true;
}

// The first filling wins: fresh data is ignored until removeMushoudenViewInfo has emptied the
// cache. Entries are copied into the existing dictionary, so pointers from getMushoudenViewInfo
// stay valid through both calls.
void BattleGlobal::setMushoudenViewInfo(engine::Dictionary* info) {
    if (!info || m_pMushouden->count() > 0) return;
    for (engine::DictElement* e : *info)
        m_pMushouden->setObject(e->getObject(), e->getStrKey());
}

void BattleGlobal::removeMushoudenViewInfo() {
    m_pMushouden->removeAllObjects();
}

// Changes the cached ward in place and returns the whole cache, not the ward. The search ends at
// the first match or at the first entry that is not a dictionary; when the id is not found, the
// cache comes back unchanged.
engine::Dictionary* BattleGlobal::getUpadateMushoudenViewInfo(int wardId, int count) {
    auto* body = dynamic_cast<engine::Dictionary*>(m_pMushouden->objectForKey("body"));
    if (!body) return nullptr;
    if (auto* wards = dynamic_cast<engine::Array*>(body->objectForKey("TeamWards")))
        for (engine::Object* o : *wards) {
            auto* ward = dynamic_cast<engine::Dictionary*>(o);
            if (!ward) break;
            if (ReplyNumber::intOf(ward, "TeamWardId") != wardId) continue;
            ward->setObject(engine::String::createWithFormat("%d", count), "Count");
            break;
        }
    return m_pMushouden.get();
}

void BattleGlobal::openMengJianZhuan() {
    panels()->close(ViewIds::kBattleEntry);
    towerPort().enterMushouden(0);
}

void BattleGlobal::openSiegeAttack() {
    panels()->open(ViewIds::kSiegeAttack);
}

// Has no failure handler, unlike openFieldOrLeave: when the request fails, no step here moves the
// player from the current screen.
void BattleGlobal::openField() {
    m_pDesk->request(kRankFightRequest, nullptr, callfuncO_selector(BattleGlobal::onGetRankFightInfo),
                     {.spinner = true});
}

void BattleGlobal::openFieldOrLeave() {
    m_pDesk->request(kRankFightRequest, nullptr, callfuncO_selector(BattleGlobal::onGetRankFightInfo),
                     {.spinner = true, .failed = callfuncO_selector(BattleGlobal::onFieldNotOpened)});
}

void BattleGlobal::onFieldNotOpened(engine::Object*) {
    // No drill ground will open, so its close never leads away: the battle screen leaves now.
    panels()->removeCloseViewCallBack(ViewIds::kPlayPorce);
    gotoCity(nullptr);
}

// The reply goes into the shared model before the panel opens, as the panel itself is given no
// arguments.
void BattleGlobal::onGetRankFightInfo(engine::Object* reply) {
    Singleton<RankFightModel>::instance()->getModelInfo(reply);
    panels()->open(ViewIds::kPlayPorce);
}

void BattleGlobal::leaveForCityOnClose(int viewId) {
    panels()->addCloseViewCallBack(viewId, this, callfuncO_selector(BattleGlobal::gotoCity), nullptr);
}

void BattleGlobal::gotoCity(engine::Object*) {
    engine::log("gotoCity");
    // leaveForCityOnClose may have made this very method the close record of these views; a record
    // left in place could bring a later close back here and ask for the city again.
    panels()->removeCloseViewCallBack(ViewIds::kReturnWorldMap);
    panels()->removeCloseViewCallBack(ViewIds::kZhanYi);
    restoreMusic();
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}

// The volume is stored as text, such as "0.5". Without a stored value the current volume stays;
// text that does not start with a number reads as 0.
void BattleGlobal::restoreMusic() {
    const std::string volume = engine::UserDefault::sharedUserDefault()->getStringForKey("musicVolume");
    if (!volume.empty())
        Singleton<MusicController>::instance()->setBackgroundMusicVolume(
            std::strtof(volume.c_str(), nullptr));
}

engine::Dictionary* BattleGlobal::getSoldierPosConfig() {
    if (!m_pSoldierPos) {
        m_pSoldierPos = TableFile::readRelative(kSoldierPosFile);
        // A failed read is replaced by an empty dictionary, which is kept: callers get a non-null
        // result, and the file is not tried again on later calls.
        if (!m_pSoldierPos || m_pSoldierPos->count() == 0) {
            engine::log("BattleGlobal: %s does not read", kSoldierPosFile);
            m_pSoldierPos = engine::Dictionary::create();
        }
    }
    return m_pSoldierPos.get();
}
