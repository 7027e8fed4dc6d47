// Arbitrary JSON into the reward games' readers as the connection delivers them: the first byte picks the
// reader (the online lottery's info 23010 and draw 23011, the gallery's box info 23018 and opening 23019,
// the fortune's data 23037 and prayer 23038, the good-luck record 23009 and bet 23008, the login days
// 23014 and claim 23015, the target system's data 22101, the VIP gifts 23033, the star platform's state
// 23016 and pick 23017, the honour ranking's page 23021; with the high bit over the VIP gifts' pick, the
// own invitation 23022 and, with 0x40 too, the invitation rewards' status 23030), the rest is the whole
// reply's JSON text.
// Whatever the reply, nothing crashes, the reel stops stay on the strip, the won cell is one of the
// eight, the gallery's row holds one cell a box, the login days' rows stay inside their lists, the
// target system's current day is one of its days, the VIP gifts' list holds one row a tier, the star
// platform's current star is one of its seven (the only one taking taps) and a refused reply leaves it
// as it stood, the ranking's list holds one row a ranked player, and the invitation tiers' list holds one
// row a tier with the selected one among them.
#include "activities/StarPlatformView.h"
#include "activities/TargetSysMgr.h"
#include "activities/TheAresListView.h"
#include "activities/VipGift.h"
#include "activities/VipGiftLists.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "net/base/NetReply.h"
#include "rewards/Fortune.h"
#include "rewards/Gallery.h"
#include "rewards/GoodLuck.h"
#include "rewards/InvitePanel.h"
#include "rewards/InviteReward.h"
#include "rewards/InviteRewardLeft.h"
#include "rewards/LoginReward.h"
#include "rewards/LoginReward_Bottom.h"
#include "rewards/LoginReward_Top.h"
#include "rewards/LotteryOL.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Targets {
    engine::RefPtr<engine::Layer> stage;
    engine::RefPtr<LotteryOL> lottery;
    engine::RefPtr<Gallery> gallery;
    engine::RefPtr<Fortune> fortune;
    engine::RefPtr<GoodLuck> luck;
    engine::RefPtr<LoginReward> login;
    engine::RefPtr<StarPlatformView> stars;
    engine::RefPtr<TheAresListView> ranking;
    engine::RefPtr<InvitePanel> invitation;
    engine::RefPtr<InviteReward> inviteRewards;
};

Targets makeTargets() {
    Targets t;
    engine::Director* director = engine::Director::sharedDirector();
    if (!director->getRunningScene()) {
        director->runWithScene(engine::Scene::create());
        director->step(0);
    }
    t.stage = engine::Layer::create();
    director->getRunningScene()->addChild(t.stage.get());
    t.lottery = LotteryOL::create();
    t.gallery = Gallery::create();
    t.fortune = Fortune::create();
    t.luck = GoodLuck::create();
    t.login = LoginReward::create();
    t.stars = StarPlatformView::create();
    t.ranking = TheAresListView::create();
    t.invitation = InvitePanel::create(nullptr);
    t.inviteRewards = InviteReward::create();
    check(t.lottery && t.gallery && t.fortune && t.luck && t.login && t.stars && t.ranking && t.invitation &&
          t.inviteRewards && t.inviteRewards->getTierList());
    for (BaseView* panel :
         {static_cast<BaseView*>(t.lottery.get()), static_cast<BaseView*>(t.gallery.get()),
          static_cast<BaseView*>(t.fortune.get()), static_cast<BaseView*>(t.luck.get()),
          static_cast<BaseView*>(t.login.get()), static_cast<BaseView*>(t.stars.get()),
          static_cast<BaseView*>(t.ranking.get()), static_cast<BaseView*>(t.invitation.get()),
          static_cast<BaseView*>(t.inviteRewards.get())})
        t.stage->addChild(panel);
    t.ranking->onPanelCBRefresh(nullptr);
    return t;
}

void checkStops(const std::vector<int>& stops) {
    check(stops.empty() || stops.size() == 3);
    for (int s : stops)
        check(s >= 0 && s <= 8);
}

struct StarState {
    int current, score, picks, cost;
    bool shown;
    bool operator==(const StarState&) const = default;
};

StarState starState(const StarPlatformView& stars) {
    return {stars.getCurrentStar(), stars.getScore(), stars.getPicksLeft(), stars.getNextCost(),
            stars.hasState()};
}

// The current star is one of the seven with a number each, and the only one taking taps.
void checkStars(const StarPlatformView& stars) {
    if (!stars.hasState()) return;
    check(stars.getCurrentStar() >= 0 && stars.getCurrentStar() < StarPlatformView::kStars);
    check(stars.getRewards() && stars.getRewards()->count() >= StarPlatformView::kStars);
    for (int i = 0; i < StarPlatformView::kStars; ++i)
        if (XCustomButton* button = stars.getStarButton(i))
            check(button->getEnabled() == (i == stars.getCurrentStar()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    static bool ready = false;
    static Targets t;
    static int runs = 0;
    if (!ready) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        player()->setGold(100000);
        ready = true;
    }
    if (!t.lottery) t = makeTargets();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObject(text.c_str(), text.size()));
    switch (data[0] % 14) {
    case 0:
        t.lottery->getServerInfo(reply.get());
        checkStops(t.lottery->getReelStops());
        break;
    case 1:
        t.lottery->getLotteryInfo(reply.get());
        checkStops(t.lottery->getReelStops());
        break;
    case 2:
        t.gallery->getServerInfo(reply.get());
        if (t.gallery->getRow() && t.gallery->getBoxInfo())
            check(t.gallery->getRow()->getRowNumber() == static_cast<int>(t.gallery->getBoxInfo()->count()));
        break;
    case 3:
        t.gallery->getcallFuncServerInfo(reply.get());
        break;
    case 4:
        t.fortune->getPanelData(reply.get());
        check(t.fortune->getAmounts().empty() || t.fortune->getAmounts().size() == Fortune::kCells);
        break;
    case 5:
        t.fortune->getRewardData(reply.get());
        check(t.fortune->getTargetPos() >= -1 && t.fortune->getTargetPos() < Fortune::kCells);
        break;
    case 6:
        t.luck->getRecord(reply.get());
        break;
    case 7:
        t.luck->call(reply.get());
        break;
    case 8: {
        t.login->getServerInfo(reply.get());
        if (LoginReward_Top* days = t.login->getDayList()) {
            days->TableListCellWithSelected(nullptr, data[0] % 7);
            days->callFuncGetReward();
        }
        break;
    }
    case 9:
        t.login->getReward(reply.get());
        break;
    case 10: {
        TargetSysMgr mgr;
        mgr.loadData(reply.get());
        TargetSysBaseClass::DayMap& days = mgr.getDayInfoModel_Map();
        if (DayInfoModel* current = mgr.getCurrentDayInfoModel()) {
            check(days.count(current->getId()) && days[current->getId()].get() == current);
            check(mgr.getCurrentTargetInfoModel() != nullptr);
        }
        for (auto& [index, day] : days)
            check(day->getDayStatus() >= -1 && day->getDayStatus() <= 1 && day->target());
        mgr.day_Click_Event(data[0] % 9);
        mgr.target_Click_Event(data[0] % 5);
        break;
    }
    case 12: {
        const StarState before = starState(*t.stars);
        if (data[0] & 0x80)
            t.stars->onMsgClickStar(reply.get());
        else
            t.stars->onMsgGetInfo(reply.get());
        if (!NetReply::succeeded(reply.get())) check(starState(*t.stars) == before);
        checkStars(*t.stars);
        break;
    }
    case 13: {
        if (data[0] & 0x80) t.ranking->onPanelCBRefresh(nullptr);
        t.ranking->onMsgGetInfo(reply.get());
        check(!t.ranking->isLoadingNextPage());
        if (ZZ_TableView* table = t.ranking->getTable())
            check(table->getRowNumber() == static_cast<int>(t.ranking->getRows()->count()));
        break;
    }
    default: {
        if (data[0] & 0x80) {
            if (!(data[0] & 0x40)) {
                t.invitation->getReturnData(reply.get());
                break;
            }
            InviteRewardLeft* tiers = t.inviteRewards->getTierList();
            tiers->getRequestServer(reply.get());
            check(tiers->getCompletion().size() <= static_cast<std::size_t>(tiers->getTierCount()));
            if (ZZ_TableView* list = tiers->getList()) {
                check(list->getRowNumber() == tiers->getTierCount());
                check(tiers->getSelectedTier() >= 0 &&
                      tiers->getSelectedTier() < std::max(tiers->getTierCount(), 1));
            }
            break;
        }
        engine::RefPtr<VipGift> gift(VipGift::create());
        check(gift != nullptr);
        gift->onGetData(reply.get());
        if (VipGiftType* list = gift->getTierList())
            check(list->getTable()->getRowNumber() == static_cast<int>(gift->getTiers()->count()));
        GameEventListener::shareGameEventListener()->dispatcherEvent(VipGift::kTierEvent,
                                                                     engine::Integer::create(data[0] % 9));
        break;
    }
    }
    engine::Director::sharedDirector()->step(1.0f / 60);
    if (++runs % 256 == 0) {
        t.stage->removeFromParentAndCleanup(true);
        t = makeTargets();
    }
    quiet.clear();
    engine::AutoreleasePool::current().drain();
    return 0;
}
