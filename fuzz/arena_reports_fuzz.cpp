// Arbitrary JSON replies into the arena's remaining readers as the game connection delivers them, in a
// started city: the first byte picks the reader (the battle reports 92009 into the panel and into the
// city's report keeper, a foe made from a report 19019, the rank reward claimed 24003, the matching
// 30001, an arena shop purchase 91063 after a list 91062, the rank fight's information 24001 into its
// model with the window's arena and reward pages built and refreshed from it), the rest is the whole
// reply's JSON text. Whatever the reply, nothing crashes, the reports shown are reports, the kept reports
// run highest id first, the shop shows whole pages and each rank-fight page lists what the model holds.
#include "arena/ArenaShop.h"
#include "arena/BattleReportControl.h"
#include "arena/BattleReportPanel.h"
#include "arena/MatchPannel.h"
#include "arena/PlayPorceView.h"
#include "arena/RankRewardView.h"
#include "arena/model/BattleReportModel.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "core/PlayerInfo.h"
#include "core/model/RankFightModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "fuzz/PanelReplies.h"
#include "tests/support/StartedCity.h"
#include "widgets/ZZ_TableView.h"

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
    switch (first % 8) {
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
    case 6: // 91063
        t.shop->onBuyShopCallBack(reply);
        break;
    default: { // 24001, then the pages that read the model, new ones as the window makes them
        RankFightModel* fight = Singleton<RankFightModel>::instance();
        fight->getModelInfo(reply);
        engine::RefPtr<PlayPorceView> arena(PlayPorceView::create());
        engine::RefPtr<RankRewardView> rewards(RankRewardView::create());
        fuzzpanels::addAll(t.stage.get(), {arena.get(), rewards.get()});
        arena->refresh();
        rewards->refresh();
        if (ZZ_TableView* list = arena->getTable())
            check(list->getRowNumber() == static_cast<int>(fight->getOpponentModels().size()));
        if (ZZ_TableView* list = rewards->getTable())
            check(list->getRowNumber() == static_cast<int>(fight->getRankRewardModels().size()));
        arena->removeFromParentAndCleanup(true);
        rewards->removeFromParentAndCleanup(true);
        break;
    }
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
