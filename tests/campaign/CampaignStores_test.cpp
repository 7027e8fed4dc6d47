// The campaign's requests whose replies write what the server changed (the action points bought from the
// map and from a chapter, an elite chapter's reset, the siege's speed-up and its attempts bought), each
// sent by its panel with the reply held by the loopback peer: the screen takes no touch while the reply
// is out, and once it comes the screen is free and the change is written.
#include "campaign/CampaignTest.h"
#include "campaign/CampaignViewIds.h"
#include "campaign/FightPanel.h"
#include "campaign/FightPanelModel.h"
#include "campaign/PointPurchase.h"
#include "campaign/WorldMapView.h"
#include "campaign/ZhanYiView.h"
#include "city/CityViewIds.h"
#include "core/base/TimerManager.h"
#include "support/HeldScreen.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class CampaignStoresTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        player()->setLevel(30);
        player()->setGuideProcessId(1000);
        player()->setVipLevel(0);
        Singleton<TimerManager>::instance()->setServerTime(1700000000);
        Singleton<TimerManager>::instance()->openTimer();
    }
    static engine::Dictionary* params(int chapter, int kind) {
        return json("{\"mapId\":1,\"storyId\":" + std::to_string(chapter) +
                    ",\"campaignModel\":" + std::to_string(kind) + "}");
    }
    // The battle-modes hub framed as view 349, its entries listed.
    static FightPanel* hub() {
        auto* hub = new FightPanel();
        hub->autorelease();
        panels()->PopUpView(hub, ViewIds::kBattleEntry, {});
        hub->toUpdataEntryState(nullptr);
        return hub;
    }
};

TEST_F(CampaignStoresTest, EachRequestThatWritesTheServersChangeHoldsTheScreenUntilItsReply) {
    const struct Row {
        const char* name;
        int type;
        // Opens the panel and sends the request as the player's confirmation does.
        std::function<engine::RefPtr<BaseView>()> send;
        int gold; // the gold after the reply, from 1000
        std::function<void(BaseView*)> written;
    } rows[] = {
        {"points bought on the map", PointPurchase::kBuyType,
         [] {
             engine::RefPtr<WorldMapView> map(WorldMapView::create(params(1, 1), 1));
             if (map) map->sureBuy();
             return engine::RefPtr<BaseView>(map.get());
         },
         980, [](BaseView*) { EXPECT_EQ(player()->getActionPoint(), 170); }},
        {"points bought in a chapter", PointPurchase::kBuyType,
         [] {
             engine::RefPtr<ZhanYiView> chapter(ZhanYiView::create(params(1, 1)));
             if (chapter) chapter->sureBuy();
             return engine::RefPtr<BaseView>(chapter.get());
         },
         980, [](BaseView*) { EXPECT_EQ(player()->getActionPoint(), 170); }},
        {"an elite chapter reset", ZhanYiView::kResetType,
         [] {
             engine::RefPtr<ZhanYiView> chapter(ZhanYiView::create(params(2, 2)));
             if (chapter) chapter->sureResetTimes(); // the pay-gold prompt's confirmation
             return engine::RefPtr<BaseView>(chapter.get());
         },
         950, [](BaseView*) { EXPECT_EQ(service()->getStory(2)->getResetTimes(), 0); }},
        {"the siege's speed-up", FightPanel::kSpeedUpType,
         [] {
             engine::RefPtr<FightPanel> modes(hub());
             modes->speedUpSiege(); // the pay-gold prompt's confirmation
             return engine::RefPtr<BaseView>(modes.get());
         },
         990,
         [](BaseView*) {
             EXPECT_EQ(global()->getCastleCdValue(), Singleton<TimerManager>::instance()->getServerTime());
         }},
        {"siege attempts bought", FightPanel::kBuySiegeTimesType,
         [] {
             engine::RefPtr<FightPanel> modes(hub());
             modes->toBuySiegeTimes();
             return engine::RefPtr<BaseView>(modes.get());
         },
         980,
         [](BaseView* modes) {
             EXPECT_EQ(static_cast<FightPanel*>(modes)->getFightPanelModel(2)->getRemainTimes(), 5);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::HeldScreen screen;
        ASSERT_TRUE(load({{1, {war(101, 3, 1)}}, {2, {war(201, 3, 1), war(10201, 1, 1)}}},
                         ",\"BuyTimesPrice\":{\"1\":20},\"PerBuyAddPoint\":60,\"CanBuy\":1,"
                         "\"resetInfo\":{\"2\":1},\"resetFee\":50"));
        game.accept(PointPurchase::kBuyType, "{\"RestPoint\":170,\"CanBuy\":0}");
        player()->setGold(1000);
        player()->setActionPoint(50);
        global()->setCastleCdValue(600);
        const std::size_t sent = game.countOf(row.type);
        game.holdReplies(true);
        engine::RefPtr<BaseView> panel = row.send();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(row.type) == sent + 1; }));
        EXPECT_TRUE(testsupport::screenHeld());
        stepSeconds(1);
        EXPECT_TRUE(testsupport::screenHeld()) << "held while the reply is out";
        EXPECT_EQ(player()->getGold(), 1000);
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        settle();
        EXPECT_FALSE(testsupport::screenHeld());
        EXPECT_EQ(player()->getGold(), row.gold);
        row.written(panel.get());
        panels()->removeAllView();
        settle();
    }
}

} // namespace
