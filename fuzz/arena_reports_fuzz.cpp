// Arbitrary JSON replies into the arena's remaining readers as the game connection delivers them, in a
// started city: the first byte picks the reader (the battle reports 92009 into the panel and into the
// city's report keeper, a foe made from a report 19019, the rank reward claimed 24003, the matching
// 30001, an arena shop purchase 91063 after a list 91062), the rest is the whole reply's JSON text.
// Whatever the reply, nothing crashes, the reports shown are reports, the kept reports run highest id
// first and the shop shows whole pages.
#include "arena/ArenaShop.h"
#include "arena/BattleReportControl.h"
#include "arena/BattleReportPanel.h"
#include "arena/MatchPannel.h"
#include "arena/RankRewardView.h"
#include "arena/model/BattleReportModel.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "fuzz/PanelReplies.h"
#include "tests/support/StartedCity.h"

namespace {
using fuzzpanels::check;

struct Targets {
    engine::RefPtr<engine::Layer> stage;
    engine::RefPtr<BattleReportPanel> reports;
    engine::RefPtr<RankRewardView> reward;
    engine::RefPtr<ArenaShop> shop;
};

Targets makeTargets() {
    player()->setShugunLevel(1);
    player()->setCurrScene(kSceneCity);
    check(testsupport::startCity() != nullptr);
    Targets t;
    t.stage = fuzzpanels::newStage();
    t.reports = BattleReportPanel::create();
    t.reward = RankRewardView::create();
    t.shop = ArenaShop::create(2);
    fuzzpanels::addAll(t.stage.get(), {t.reports.get(), t.reward.get(), t.shop.get()});
    return t;
}

void pick(const Targets& t, uint8_t first, engine::Object* reply) {
    switch (first % 7) {
    case 0: // 92009 into the panel
        t.reports->getBattleReportFromService(reply);
        break;
    case 1: { // 92009 into the city's keeper of reports: highest report id first
        BattleReportControl* keeper = Singleton<BattleReportControl>::instance();
        keeper->getBattleReportFromService(dynamic_cast<engine::Dictionary*>(reply));
        engine::Array* kept = keeper->getReports();
        for (unsigned int i = 1; kept && i < kept->count(); ++i)
            check(static_cast<BattleReportModel*>(kept->objectAtIndex(i - 1))->getBrBattleReportId() >=
                  static_cast<BattleReportModel*>(kept->objectAtIndex(i))->getBrBattleReportId());
        break;
    }
    case 2: // 19019 answered, then the reports again
        t.reports->updateButtonState(reply);
        break;
    case 3: // 24003
        t.reward->onGetRewardInfo(reply);
        break;
    case 4: { // 30001
        engine::RefPtr<MatchPannel> match(MatchPannel::create(1 + first % 2));
        if (match) match->beginEnterPvpCallBack(reply);
        break;
    }
    case 5: // 91062
        t.shop->getArenaData(reply);
        break;
    default: // 91063
        t.shop->onBuyShopCallBack(reply);
        break;
    }
    if (engine::Array* shown = t.reports->getShownReports())
        for (unsigned int i = 0; i < shown->count(); ++i)
            check(dynamic_cast<BattleReportModel*>(shown->objectAtIndex(i)) != nullptr);
    check(t.shop->getShownGoods().size() % ArenaShop::kPage == 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Targets t;
    // A reply that led out of the city (a match's battle): a new city.
    return fuzzpanels::runReply(
        data, size, t, makeTargets, [](uint8_t first, engine::Object* reply) { pick(t, first, reply); },
        [] { return Singleton<CityContext>::instance()->getCityScene() == nullptr; });
}
