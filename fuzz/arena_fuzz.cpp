// Arbitrary JSON replies into the arena's and the leaderboards' readers, as the game connection
// delivers them: the first byte picks the reader (the standing 91061, the shop 91062, the ranking
// 91065, the rewards 91064, a leaderboard page 13020, the contact form's 23029, the city hub's
// push "901", and the own vassals' list 15123 with its tribute and release 15121), the rest is the whole
// reply's JSON text. Whatever the reply, nothing crashes and every list stays within itself: the shop
// shows whole pages of nine, the ranking is in rank order, a board's rows are its places 1 to n and its
// list shows at most 999 of them, and a tribute never takes a vassal's stores below 0.
#include "arena/ArenaPanel.h"
#include "arena/ArenaRank.h"
#include "arena/ArenaShop.h"
#include "arena/ContactReception.h"
#include "arena/MyVassal.h"
#include "arena/PeriodReward.h"
#include "arena/RankingPanel.h"
#include "arena/WeekReward.h"
#include "arena/model/ArenaShopModel.h"
#include "arena/model/MyVassalModel.h"
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "core/PlayerInfo.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "legion/model/RevengeModel.h"
#include "net/base/CJsonReader.h"
#include "tests/support/StartedCity.h"
#include "widgets/ZZ_TableView.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Targets {
    bool started = false;
    engine::RefPtr<ArenaPanel> arena;
    engine::RefPtr<ArenaShop> shop;
    engine::RefPtr<ArenaRank> rank;
    engine::RefPtr<PeriodReward> period;
    engine::RefPtr<WeekReward> week;
    engine::RefPtr<RankingPanel> board;
    engine::RefPtr<ContactReception> contact;
    engine::RefPtr<MyVassal> vassals;
};

Targets makeTargets() {
    Targets t;
    player()->setShugunLevel(1);
    player()->setCurrScene(kSceneCity);
    CityScene* scene = testsupport::startCity();
    check(scene != nullptr);
    t.arena = ArenaPanel::create();
    t.shop = ArenaShop::create(2);
    t.rank = ArenaRank::create(1);
    t.period = PeriodReward::create(0);
    t.week = WeekReward::create(0);
    t.board = RankingPanel::create(0, 1);
    t.contact = ContactReception::create();
    t.vassals = engine::RefPtr<MyVassal>::adopt(new MyVassal(0));
    check(t.arena && t.shop && t.rank && t.period && t.week && t.board && t.contact);
    t.started = true;
    return t;
}

void checkLists(const Targets& t) {
    check(t.shop->getShownGoods().size() % ArenaShop::kPage == 0);
    check(t.rank->getRow(t.rank->getRowCount()) == nullptr);
    RankingDataList* store = t.board->getStore();
    for (unsigned int i = 0; i < store->getRowCount(); ++i)
        check(store->getInfo(static_cast<int>(i))->getRank() == static_cast<int>(i) + 1);
    check(store->getInfo(static_cast<int>(store->getRowCount())) == nullptr);
    if (ZZ_TableView* list = t.board->getList()) check(list->getRowNumber() <= RankingPanel::kMaxRows);
    check(t.period->getShown().size() % 8 == 0);
    check(t.week->getShown().size() % 8 == 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    static bool ready = false;
    static Targets t;
    if (!ready) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        ready = true;
    }
    if (!t.started) t = makeTargets();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
    switch (data[0] % 12) {
    case 0:
        t.arena->getArenaData(reply.get());
        break;
    case 1:
        t.shop->getArenaData(reply.get());
        break;
    case 2:
        t.shop->onBuyShopCallBack(reply.get());
        break;
    case 3: {
        const std::size_t before = t.rank->getRowCount();
        if (data[0] & 0x80)
            t.rank->requestMember(reply.get());
        else
            t.rank->onGetArenaNoticeCallBack(reply.get());
        // A page's own rows are in ascending rank.
        const std::size_t first = (data[0] & 0x80) ? before : 0;
        for (std::size_t i = first + 1; i < t.rank->getRowCount(); ++i)
            check(t.rank->getRow(i - 1)->getRank() <= t.rank->getRow(i)->getRank());
        break;
    }
    case 4:
        t.period->getAwardList(reply.get());
        break;
    case 5:
        t.week->getAwardList(reply.get());
        break;
    case 6:
        // A board that grew past a few thousand rows starts again, so the store stays small.
        if (t.board->getStore()->getRowCount() > 4000) t.board = RankingPanel::create(0, 1 + data[0] % 5);
        t.board->BindData(reply.get());
        break;
    case 7:
        t.contact->getcallFuncSend(reply.get());
        break;
    case 9: // 15123
        t.vassals->getVassalCellNm(reply.get());
        break;
    case 10: { // 15121, typ 1: the first row's tribute, which takes a row's stores down to 0 at most
        MyVassalModel* row = t.vassals->rowAt(0);
        const bool whole = row && row->getGcoin() >= 0 && row->getJcoin() >= 0;
        t.vassals->paytribyteCallback(reply.get());
        if (whole) check(row->getGcoin() >= 0 && row->getJcoin() >= 0);
        break;
    }
    case 11: // 15121, typ 2: the first row released
        t.vassals->releaseCallback(reply.get());
        break;
    default:
        if (BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController())
            hub->MatchPushCallBack(reply.get());
        break;
    }
    checkLists(t);
    engine::AutoreleasePool::current().drain();
    return 0;
}
