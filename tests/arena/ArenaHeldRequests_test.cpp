// The arena's requests whose reply writes what the server changed hold the screen while they are out,
// and their reply, once let through, still writes it: the foes' paid speed-up (91030), a vassal's release
// (15121, its copper) and a collect of its tribute (15121, copper and coins), the rank reward's claim (24003,
// its gold), an arena shop purchase (91063, the arena coins) and the drill ground's paid speed-up (91030).
// The foes' and the vassals' pages keep such a reply across a tab switch after its time-out: it is written
// once, and the hidden page opens nothing.
#include "arena/ArenaShop.h"
#include "arena/ArenaViewIds.h"
#include "arena/MyVassal.h"
#include "arena/PlayPorceView.h"
#include "arena/RankRewardView.h"
#include "arena/Revenge.h"
#include "arena/model/ArenaShopModel.h"
#include "buildings/BuildingsViewIds.h"
#include "city/CityViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/RankFightModel.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/XmyButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class ArenaHeldRequestsTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    void TearDown() override {
        for (const engine::RefPtr<BaseView>& page : laid)
            page->removeFromParentAndCleanup(true);
        laid.clear();
        PanelNetTest::TearDown();
    }
    // A page laid on the popup layer by hand, its list read; kept until the test ends.
    template <class P> P* lay(P* page) {
        laid.emplace_back(page);
        page->release();
        popup->addChild(page);
        page->refresh();
        EXPECT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        return page;
    }
    // A page of the drill ground's window, on a rank-fight model that may claim its reward.
    template <class P> P* drillGround(int index) {
        engine::RefPtr<engine::Object> info(CJsonReader::CJsonToObject(
            R"({"flag":1,"body":{"RankFightInfo":{"RestTimes":"3","RankId":"57","SpeendCostValue":"20",)"
            R"("Opponent":{},"LogRecord":{},"RankReward":{"RewardTime":"22:00","RewardRankId":"15",)"
            R"("CanGetReward":"1","RewardBoxList":{"1":{"Bright":"1","RankFrom":"1","RankTo":"20",)"
            R"("RewardId":"1","Rewards":[{"GoodsId":"1","GoodsNum":"1","RewardType":"3"}]}}}}}})"));
        Singleton<RankFightModel>::instance()->getModelInfo(info.get());
        EXPECT_TRUE(panels()->open(ViewIds::kPlayPorce, PanelArgs{.first = index}));
        auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kPlayPorce));
        settle();
        return window ? dynamic_cast<P*>(window->getViewByIndex(index)) : nullptr;
    }
    std::vector<engine::RefPtr<BaseView>> laid;
};

TEST_F(ArenaHeldRequestsTest, EachStoringRequestHoldsTheScreenUntilItsReplyWritesItsChange) {
    Revenge* foes = nullptr;
    MyVassal* vassals = nullptr;
    RankRewardView* rewards = nullptr;
    ArenaShop* shop = nullptr;
    PlayPorceView* drill = nullptr;
    const std::vector<testsupport::HeldRow> rows = {
        {"the foes' speed-up", Revenge::kCoolType,
         [&] {
             player()->setGold(100);
             game.accept(Revenge::kCoolType, "{}");
             foes = lay(new Revenge());
         },
         [&] { foes->clickCallOkButton(); }, [&] { return player()->getGold() < 100; }},
        {"a vassal's tribute collected", MyVassal::kTributeType,
         [&] {
             player()->setCopper(1000);
             player()->setJCoin(5);
             vassals = lay(new MyVassal(0));
         },
         [&] { vassals->toPaytribute(engine::Integer::create(0)); },
         [&] { return player()->getCopper() == 1800 && player()->getJCoin() == 15; }},
        {"a vassal released", MyVassal::kTributeType,
         [&] {
             player()->setCopper(1000);
             vassals = lay(new MyVassal(0));
             vassals->toRelease(engine::Integer::create(0));
             Tip::closTip();
         },
         [&] { vassals->clickOkButton(); }, [&] { return player()->getCopper() == 1800; }},
        {"the rank reward claimed", RankRewardView::kClaimRequest,
         [&] {
             player()->setGold(10);
             game.accept(RankRewardView::kClaimRequest,
                         R"({"gainRewardList":[{"RewardType":"3","GoodsId":"1","GoodsNum":"40"}]})");
             rewards = drillGround<RankRewardView>(PlayPorceView::kRewardsPage);
             ASSERT_NE(rewards, nullptr);
         },
         [&] { rewards->onGetReward(); }, [&] { return player()->getGold() == 50; }},
        {"an arena shop purchase", ArenaShop::kBuyType,
         [&] {
             global()->setAcoin(75);
             game.accept(ArenaShop::kListType,
                         R"({"Shop":[{"PvpGrade":"0","Goods":[{"Id":"100","Pos":"1","GoodsType":"2",)"
                         R"("GoodsId":"1710","RestNum":"5","Price":"30","NeedGrade":"0"}]}]})");
             game.accept(ArenaShop::kBuyType, R"({"Mailed":"0","GoodsId":"1710","RestNum":"4","Acoin":"45",)"
                                              R"("RewardType":"2","Gain":[]})");
             ASSERT_TRUE(panels()->open(ViewIds::kArenaShop, {.first = 0}));
             shop = dynamic_cast<ArenaShop*>(panels()->getPanelById(ViewIds::kArenaShop));
             ASSERT_NE(shop, nullptr);
             ASSERT_TRUE(
                 pumpUntil([&] { return !shop->isRequestPending() && !shop->getShownGoods().empty(); }));
             shop->TouchCellCallBack(shop->getShownGoods().front().get());
         },
         [&] { shop->OkButtonCallBack(nullptr); }, [&] { return global()->getAcoin() == 45; }},
        {"the drill ground's speed-up", PlayPorceView::kSpeedUpRequest,
         [&] {
             player()->setGold(100);
             game.accept(PlayPorceView::kSpeedUpRequest, "{}");
             drill = drillGround<PlayPorceView>(PlayPorceView::kArenaPage);
             ASSERT_NE(drill, nullptr);
         },
         [&] { drill->sureSpeedUp(); }, [&] { return player()->getGold() == 80; }},
    };
    checkHeldRows(rows);
}

// A page of a tab window whose stored reply comes after its time-out, once the player has switched to
// another tab: the page keeps it, writes the change once and opens nothing over the other tab; shown
// again, the page reads its list anew and the change stays written once.
TEST_F(ArenaHeldRequestsTest, APageKeepsALateStoredReplyAcrossATabSwitch) {
    struct Window {
        int viewId;
        PanelArgs args;
        int page, other;    // the page's tab and the tab switched to
        long long listType; // what the page asks when its tab is chosen
    };
    struct Row {
        const char* name;
        long long type;
        Window window;
        std::function<void(BaseView*)> act; // sends type (its replies held)
        std::function<bool()> written;      // the change, written once
    };
    const Window foesTab{ViewIds::kBattleEntry, {}, 2, 0, Revenge::kListType};
    const Window vassalsTab{ViewIds::kMyVassal, {.first = 0, .second = 0}, 0, 1, MyVassal::kListType};
    const int cost = static_cast<int>(global()->getGoldDiscount(10));
    const std::vector<Row> rows = {
        {"the foes' speed-up of a siege", Revenge::kCoolType, foesTab,
         [&](BaseView* page) {
             auto* foes = dynamic_cast<Revenge*>(page);
             ASSERT_NE(foes, nullptr);
             foes->becomePoe(); // during the cool-down: the speed-up first
             ASSERT_TRUE(foes->isSiegePending());
             Tip::closTip();
             foes->clickCallOkButton();
         },
         [&] { return player()->getGold() == 100 - cost; }},
        {"a vassal's tribute collected", MyVassal::kTributeType, vassalsTab,
         [&](BaseView* page) { dynamic_cast<MyVassal*>(page)->toPaytribute(engine::Integer::create(0)); },
         [&] { return player()->getCopper() == 1800 && player()->getJCoin() == 15; }},
        {"a vassal released", MyVassal::kTributeType, vassalsTab,
         [&](BaseView* page) {
             auto* vassals = dynamic_cast<MyVassal*>(page);
             vassals->toRelease(engine::Integer::create(0));
             Tip::closTip();
             vassals->clickOkButton();
         },
         [&] { return player()->getCopper() == 1800; }},
    };
    const testsupport::HeldScreen screen;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Window& tabs = row.window;
        player()->setGold(100);
        player()->setCopper(1000);
        player()->setJCoin(5);
        player()->setProtectEndTime(0);
        game.accept(Revenge::kCoolType, "{}");
        ASSERT_TRUE(panels()->open(tabs.viewId, tabs.args));
        auto* window = dynamic_cast<xTab*>(panels()->getPanelById(tabs.viewId));
        ASSERT_NE(window, nullptr);
        if (window->getCurrentIndex() != tabs.page)
            window->clickLabelHadler(window->getTabBtnByIndex(tabs.page));
        auto* page = dynamic_cast<BaseView*>(window->getViewByIndex(tabs.page));
        ASSERT_NE(page, nullptr);
        engine::RefPtr<BaseView> hold(page);
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        settle();
        const std::size_t sent = game.countOf(row.type);
        const std::size_t logins = battle.countOf(10008);
        game.holdReplies(true);
        row.act(page);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(row.type) == sent + 1; }));
        stepSeconds(BaseView::requestTimeout() + 1);
        ASSERT_FALSE(page->isRequestPending()) << "timed out";
        ASSERT_FALSE(testsupport::screenHeld());
        window->clickLabelHadler(window->getTabBtnByIndex(tabs.other));
        ASSERT_EQ(window->getCurrentIndex(), tabs.other);
        EXPECT_FALSE(row.written());
        game.holdReplies(false);
        EXPECT_GE(game.releaseHeld(), 1u);
        settle();
        EXPECT_TRUE(row.written()) << "the late reply is kept";
        EXPECT_FALSE(Tip::isOpen()) << "the hidden page opens nothing";
        EXPECT_EQ(battle.countOf(10008), logins) << "nor a siege";
        ASSERT_EQ(panels()->getPanelById(tabs.viewId), window);
        const std::size_t lists = game.countOf(tabs.listType);
        window->clickLabelHadler(window->getTabBtnByIndex(tabs.page));
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(tabs.listType) == lists + 1; }));
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        settle();
        EXPECT_TRUE(row.written()) << "written once";
        EXPECT_EQ(game.countOf(row.type), sent + 1);
        panels()->removeAllView();
        settle();
    }
}

} // namespace
