// The campaign's requests whose replies write what the server changed (the action points bought from the
// map and from a chapter, an elite chapter's reset, the siege's speed-up and its attempts bought), each
// sent by its panel with the reply held by the loopback peer (testsupport::HeldRows).
#include "campaign/CampaignTest.h"
#include "campaign/CampaignViewIds.h"
#include "campaign/FightPanel.h"
#include "campaign/FightPanelModel.h"
#include "campaign/PointPurchase.h"
#include "campaign/WorldMapView.h"
#include "campaign/ZhanYiView.h"
#include "city/CityViewIds.h"
#include "core/base/TimerManager.h"
#include "support/HeldRows.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class CampaignStoresTest : public testsupport::HeldRows<CampaignTest> {
protected:
    void SetUp() override {
        HeldRows::SetUp();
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
    // Chapter 1 and the elite chapter 2 (one reset left, 50 gold), the points on sale at 20 gold, 1000
    // gold, 50 action points and the siege cooling down.
    static void start() {
        ASSERT_TRUE(load({{1, {war(101, 3, 1)}}, {2, {war(201, 3, 1), war(10201, 1, 1)}}},
                         ",\"BuyTimesPrice\":{\"1\":20},\"PerBuyAddPoint\":60,\"CanBuy\":1,"
                         "\"resetInfo\":{\"2\":1},\"resetFee\":50"));
        player()->setGold(1000);
        player()->setActionPoint(50);
        global()->setCastleCdValue(600);
    }
    // The battle-modes hub framed as view 349, its entries listed.
    void showHub() {
        start();
        auto* hub = new FightPanel();
        hub->autorelease();
        panels()->PopUpView(hub, ViewIds::kBattleEntry, {});
        hub->toUpdataEntryState(nullptr);
        m_hub = hub;
    }
    engine::RefPtr<WorldMapView> m_map;
    engine::RefPtr<ZhanYiView> m_chapter;
    engine::RefPtr<FightPanel> m_hub;
};

TEST_F(CampaignStoresTest, EachRequestThatWritesTheServersChangeHoldsTheScreenUntilItsReply) {
    game.accept(PointPurchase::kBuyType, "{\"RestPoint\":170,\"CanBuy\":0}");
    const auto bought = [] { return player()->getGold() == 980 && player()->getActionPoint() == 170; };
    checkHeldRows({
        {"points bought on the map", PointPurchase::kBuyType,
         [this] {
             start();
             m_map = WorldMapView::create(params(1, 1), 1);
         },
         [this] { m_map->sureBuy(); }, bought},
        {"points bought in a chapter", PointPurchase::kBuyType,
         [this] {
             start();
             m_chapter = ZhanYiView::create(params(1, 1));
         },
         [this] { m_chapter->sureBuy(); }, bought},
        {"an elite chapter reset", ZhanYiView::kResetType,
         [this] {
             start();
             m_chapter = ZhanYiView::create(params(2, 2));
         },
         [this] { m_chapter->sureResetTimes(); }, // the pay-gold prompt's confirmation
         [] { return player()->getGold() == 950 && service()->getStory(2)->getResetTimes() == 0; }},
        {"the siege's speed-up", FightPanel::kSpeedUpType, [this] { showHub(); },
         [this] { m_hub->speedUpSiege(); }, // the pay-gold prompt's confirmation
         [] {
             return player()->getGold() == 990 &&
                    global()->getCastleCdValue() == Singleton<TimerManager>::instance()->getServerTime();
         }},
        {"siege attempts bought", FightPanel::kBuySiegeTimesType, [this] { showHub(); },
         [this] { m_hub->toBuySiegeTimes(); },
         [this] {
             return player()->getGold() == 980 && m_hub->getFightPanelModel(2)->getRemainTimes() == 5;
         }},
    });
}

} // namespace
