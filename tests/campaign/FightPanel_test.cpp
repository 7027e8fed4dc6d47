// The battle-modes hub over the loopback game peer: its entries and columns from the mode table, the
// cool-down tick, the campaign entry, the siege's speed-up accepted and refused, the rank fight and the
// purchase paths nothing in the hub reaches.
#include "campaign/FightPanel.h"

#include "campaign/CampaignTest.h"
#include "campaign/FightPanelModel.h"
#include "campaign/WorldMapView.h"
#include "core/base/TimerManager.h"
#include "engine/LabelTTF.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

namespace {

class FightPanelTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        player()->setLevel(30);
        player()->setGuideProcessId(1000);
        Singleton<TimerManager>::instance()->setServerTime(1700000000);
        Singleton<TimerManager>::instance()->openTimer();
    }
    // The hub framed as view 349, as the battle window holds it.
    FightPanel* open() {
        auto* hub = new FightPanel();
        hub->autorelease();
        Singleton<PopUpViewManager>::instance()->PopUpView(hub, FightPanel::kViewId, {});
        hub->toUpdataEntryState(nullptr);
        return hub;
    }
    static std::vector<int> modes(FightPanel* hub) {
        std::vector<int> out;
        for (const auto& e : hub->getEntries())
            out.push_back(e->getFightType());
        return out;
    }
};

TEST_F(FightPanelTest, ColumnsAreTwoRowsOfAtLeastFour) {
    const struct { int entries, columns; } cases[] = {{0, 4}, {3, 4}, {8, 4}, {9, 5}, {12, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(FightPanel::columnsFor(c.entries), c.columns) << c.entries;
}

TEST_F(FightPanelTest, TheHubListsTheOpenModesByPositionAndCountsTheSiegeDown) {
    Singleton<Global>::instance()->setCastleCdValue(3);
    Singleton<Global>::instance()->setCastleTimesValue(4);
    FightPanel* hub = open();
    // Modes of the sample table switched on and open at level 30 (hero tower 25, world boss 30), in
    // position order.
    EXPECT_EQ(modes(hub), (std::vector<int>{1, 3, 2, 4, 6, 5, 8}));
    EXPECT_EQ(hub->getColumnCount(), 4);
    EXPECT_STREQ(hub->getActionLabel()->getString(), "37/120");
    FightPanelModel* siege = hub->getFightPanelModel(2);
    ASSERT_NE(siege, nullptr);
    EXPECT_EQ(siege->getCdValue(), 3);
    EXPECT_EQ(siege->getRemainTimes(), 4);
    EXPECT_EQ(hub->getFightPanelModel(1)->getRemainTimes(), -1);
    EXPECT_TRUE(hub->isTicking());
    // One second at a time: it drops by one a tick down to 0 and stays there.
    std::vector<int> seen{siege->getCdValue()};
    for (int i = 0; i < 6; ++i) {
        stepSeconds(1);
        seen.push_back(siege->getCdValue());
    }
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i - 1] - seen[i], 1) << i;
        EXPECT_GE(seen[i - 1] - seen[i], 0) << i;
    }
    EXPECT_EQ(seen.back(), 0);
    EXPECT_NE(std::find(seen.begin(), seen.end(), 1), seen.end());
    Singleton<PopUpViewManager>::instance()->removeViewById(FightPanel::kViewId, false, true, true);
}

TEST_F(FightPanelTest, TheCampaignEntryClosesTheHubForTheWorldMap) {
    FightPanel* hub = open();
    engine::RefPtr<FightPanel> hold(hub);
    hub->toClickEntry(0, 0); // the campaign, first by position
    PopUpViewManager* panels = Singleton<PopUpViewManager>::instance();
    EXPECT_EQ(panels->getPanelById(FightPanel::kViewId), nullptr);
    BaseView* map = panels->getPanelById(WorldMapView::kViewId);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getReturnViewId(), FightPanel::kViewId);
    // An index past the entries does nothing.
    hub->toClickEntry(3, 1);
}

TEST_F(FightPanelTest, TheSiegeCoolDownEndsOnlyOnAnAcceptedSpeedUp) {
    player()->setGold(500);
    player()->setActionPoint(50);
    Singleton<Global>::instance()->setCastleCdValue(600);
    FightPanel* hub = open();
    engine::RefPtr<FightPanel> hold(hub);
    const long endBefore = Singleton<Global>::instance()->getCastleCdValue();
    game.refuse(FightPanel::kSpeedUpType, R"({"-91030001":"No"})");
    hub->speedUpSiege();
    ASSERT_TRUE(pumpUntil([&] { return !hub->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(FightPanel::kSpeedUpType)[0].paraNumber("CdType"), 2);
    EXPECT_EQ(Singleton<Global>::instance()->getCastleCdValue(), endBefore);
    EXPECT_EQ(player()->getGold(), 500);
    EXPECT_GT(hub->getFightPanelModel(2)->getCdValue(), 0);
    game.clearScript(FightPanel::kSpeedUpType);
    hub->speedUpSiege();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(FightPanel::kSpeedUpType) == 2 && !hub->isRequestPending(); }));
    EXPECT_EQ(Singleton<Global>::instance()->getCastleCdValue(), 1700000000);
    EXPECT_LT(player()->getGold(), 500);
    EXPECT_EQ(hub->getFightPanelModel(2)->getCdValue(), 0);
}

TEST_F(FightPanelTest, ARefusedRankFightKeepsTheHubAndThePurchasePathsAreSent) {
    FightPanel* hub = open();
    engine::RefPtr<FightPanel> hold(hub);
    game.refuse(FightPanel::kRankInfoType, R"({"-24001001":"Closed"})");
    hub->toClickEntry(1, 0); // the rank fight, second by position
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(FightPanel::kRankInfoType) == 1 && !hub->isRequestPending(); }));
    EXPECT_EQ(Singleton<PopUpViewManager>::instance()->getPanelById(FightPanel::kViewId), hub);
    hub->toBuySiegeTimes();
    ASSERT_TRUE(pumpUntil([&] { return !hub->isRequestPending(); }));
    hub->speedUpRob();
    ASSERT_TRUE(pumpUntil([&] { return !hub->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(FightPanel::kBuySiegeTimesType)[0].paraNumber("CdType"), 2);
    EXPECT_EQ(game.countOf(FightPanel::kSpeedUpRobType), 1u);
}

} // namespace
