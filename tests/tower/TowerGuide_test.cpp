// The task guide's hands on the tower's panels: the siege (on the chosen opponent's portrait, then
// the fight button; the raid clears the guide), the team instances (on the instance "zhanyitag"
// names in the difficulty "tabtag" names, then the start button; nowhere when the guide leads
// elsewhere; the start clears it) and the timed war's spotlight at the new-player guide's step 9.
#include "battle/BattleViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "support/PanelNetTest.h"
#include "tower/LimitTimeWarView.h"
#include "tower/MushoudenController.h"
#include "tower/MushoudenView.h"
#include "tower/SiegeAttack.h"
#include "tower/TowerViewIds.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

// Each test writes the task guide's marks, opens a tower panel against the loopback server's
// scripted replies, waits for its list to arrive and then looks for the hand among the guide
// layer's children. The marks go in before the panel opens, so they are already there when its
// list comes in. The guides, the panel manager and the registered guide layer are shared by the
// whole process, so the fixture puts them back after each test. Replies are held or settled around
// the checks, so that a check sees a known moment: before an answer, or after it was handled.
TaskIndexController* taskGuide() {
    return tasks();
}

// Builds one entry of the TeamWards array; only the id and the count differ between entries.
// Numbers are written as quoted text, so ward(7, 2) holds "TeamWardId":"7" and "Count":"2". All
// entries share Difficult 1, so a test's whole list belongs to one difficulty.
std::string ward(int id, int count) {
    return R"({"TeamWardId":")" + std::to_string(id) +
           R"(","IsOpen":"1","GeneralType":"101","ActPointNeed":"6","Count":")" + std::to_string(count) +
           R"(","DefOpen":"3","Difficult":"1","Rewards":[{"RewardType":"3","GoodsId":"2","GoodsNum":"5"}]})";
}

class TowerGuideTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->setCurrScene(kSceneCity);
        player()->setActionPoint(50);
        player()->setLevel(15);
        guideLayer = global()->getGuideLayer();
        // A layer is made only when none is registered. The RefPtr keeps it alive for the test,
        // and ownLayer records that TearDown has to take it away again.
        if (!guideLayer) {
            guideLayer = engine::Layer::create();
            engine::Director::sharedDirector()->getRunningScene()->addChild(guideLayer.get(), 100);
            global()->setGuideLayer(guideLayer.get());
            ownLayer = true;
        }
    }
    void TearDown() override {
        // The panels go first, while the marks and the guide layer they work with are still in
        // place.
        panels()->removeAllView();
        taskGuide()->updateTaskData(0, 0, 0, 0, 0, 0, 0);
        guide()->updateNewTask(0, 0);
        // A failed ASSERT in SetUp still leads here; ownLayer is then still false unless the layer
        // was made, so a null guideLayer is not touched.
        if (ownLayer) {
            // Unregistered before it leaves the scene, so the global never names a layer that was
            // taken down.
            global()->setGuideLayer(nullptr);
            guideLayer->removeFromParentAndCleanup(true);
        }
        PanelNetTest::TearDown();
    }
    // Looks among the layer's direct children only; null means that no hand is showing.
    engine::Node* hand() const { return guideLayer->getChildByTag(TaskIndexController::kTaskHandTag); }
    engine::RefPtr<engine::Layer> guideLayer;
    bool ownLayer = false;
};

TEST_F(TowerGuideTest, TheSiegeHandGoesFromThePortraitToTheFightButtonAndTheRaidClearsIt) {
    // The third value is the mode the guide leads to and the fifth is "markflag". Mode 2 with mark
    // 102 brings the hand to the siege; the next test changes only the mode.
    taskGuide()->updateTaskData(0, 0, 2, 0, 102, 0, 0);
    ASSERT_TRUE(panels()->open(ViewIds::kSiegeAttack));
    auto* siege = dynamic_cast<SiegeAttack*>(panels()->getPanelById(ViewIds::kSiegeAttack));
    ASSERT_NE(siege, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return siege->getOpponents()->count() > 0 && !siege->isRequestPending(); }));
    ASSERT_NE(hand(), nullptr) << "on the chosen opponent";
    EXPECT_EQ(taskGuide()->getHandKind(), 2);
    // Choosing the row that is already chosen is enough to move the hand on, from kind 2 on the
    // portrait to kind 5.
    siege->TableListCellWithSelected(nullptr, siege->getSelected());
    // Whether the button is enabled depends on the loaded replies, so both outcomes are checked:
    // an enabled button gets the hand, a disabled one leaves no hand at all.
    if (siege->getFightButton()->getEnabled()) {
        ASSERT_NE(hand(), nullptr);
        EXPECT_EQ(taskGuide()->getHandKind(), 5) << "on the fight button";
    } else {
        EXPECT_EQ(hand(), nullptr);
    }
    player()->setProtectEndTime(0);
    // With the answers held, the checks below see what gotoFighting() does by itself: the hand and
    // the marks go when the raid is asked for, not when its reply comes.
    game.holdReplies(true);
    siege->gotoFighting();
    EXPECT_EQ(hand(), nullptr);
    EXPECT_EQ(taskGuide()->getNumbyTag("markflag"), 0) << "the raid clears the guide";
    // Holding ends before the release, so requests sent from now on are answered as usual.
    game.holdReplies(false);
    game.releaseHeld();
}

TEST_F(TowerGuideTest, ASiegeTheGuideDoesNotLeadToGetsNoHand) {
    taskGuide()->updateTaskData(0, 0, 4, 0, 102, 0, 0);
    ASSERT_TRUE(panels()->open(ViewIds::kSiegeAttack));
    auto* siege = dynamic_cast<SiegeAttack*>(panels()->getPanelById(ViewIds::kSiegeAttack));
    ASSERT_NE(siege, nullptr);
    // The wait matters for a test of absence: before the list is in there would be no hand in
    // either mode.
    ASSERT_TRUE(pumpUntil([&] { return siege->getOpponents()->count() > 0 && !siege->isRequestPending(); }));
    EXPECT_EQ(hand(), nullptr);
}

TEST_F(TowerGuideTest, TheTeamInstanceHandLandsOnTheNamedInstance) {
    // zhanyi counts from 1 and the rows from 0, so 2 chooses row 1 of the three wards. 0 names no
    // instance, and 5 lies past the last row, so the choice stays at row 0.
    const struct {
        int zhanyi, markflag, tTag;
        bool hand;         // a hand once the list is in
        int selected;      // the row chosen
        bool guideCleared; // the marks gone
    } cases[] = {
        {2, 102, 4, true, 1, false},  // the second instance of the first difficulty
        {0, 102, 4, false, 0, false}, // no instance named: nothing
        {5, 102, 4, true, 0, false},  // beyond the list: the hand at (0, 0), the first row stays
        {1, 102, 3, false, 0, true},  // the guide leads to another mode: its marks go
        {1, 100, 4, false, 0, true},  // no campaign mark: the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zhanyi << "/" << c.markflag << "/" << c.tTag);
        game.accept(MushoudenView::kInfoRequest, R"({"TeamWards":[)" + ward(7, 2) + "," + ward(5, 1) + "," +
                                                     ward(9, 3) +
                                                     R"(],"ResetCfg":{"1":{"ResetCost":"20"}}})");
        taskGuide()->updateTaskData(0, 0, c.tTag, 1, c.markflag, 0, c.zhanyi);
        // The peer's count runs on through all the cases, so each case waits for one more than it
        // found.
        const std::size_t asked = game.countOf(MushoudenView::kInfoRequest);
        Singleton<MushoudenController>::instance()->enter(false);
        // The id belongs to the tab window, not to the page; the page is taken from the tab that
        // is open.
        auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kTeamInstanceFirst));
        ASSERT_NE(tabs, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(MushoudenView::kInfoRequest) == asked + 1; }));
        // The count above only proves that the request reached the peer; settling lets the panel
        // handle the answer before the hand is looked for.
        settle();
        auto* page = dynamic_cast<MushoudenView*>(tabs->getViewByIndex(tabs->getCurrentIndex()));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getDifficult(), 1);
        EXPECT_EQ(hand() != nullptr, c.hand);
        if (c.hand) {
            EXPECT_EQ(taskGuide()->getHandKind(), 1);
        }
        EXPECT_EQ(page->getSelected(), c.selected);
        // Each case starts with a non-zero markflag (102 or 100), so 0 here can only mean that it
        // was cleared on the way.
        EXPECT_EQ(taskGuide()->getNumbyTag("markflag") == 0, c.guideCleared);
        // Closed so that the next case opens a new page, with no row or hand left from this one.
        panels()->removeAllView();
        game.clearScript(MushoudenView::kInfoRequest);
    }
}

TEST_F(TowerGuideTest, ChoosingTheNamedInstancePointsAtStartAndStartingClearsTheGuide) {
    game.accept(MushoudenView::kInfoRequest, R"({"TeamWards":[)" + ward(7, 2) + "," + ward(5, 1) +
                                                 R"(],"ResetCfg":{"1":{"ResetCost":"20"}}})");
    // Instance 1 is named, which is row 0 of the two wards.
    taskGuide()->updateTaskData(0, 0, 4, 1, 102, 0, 1);
    Singleton<MushoudenController>::instance()->enter(false);
    auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kTeamInstanceFirst));
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(MushoudenView::kInfoRequest) == 1; }));
    settle();
    auto* page = dynamic_cast<MushoudenView*>(tabs->getViewByIndex(0));
    ASSERT_NE(page, nullptr);
    // Row 1 comes first to show that the hand leaves when the choice moves off the named instance
    // and comes back, on the start button, with row 0.
    page->TableListCellWithSelected(nullptr, 1);
    EXPECT_EQ(hand(), nullptr) << "not the named instance";
    page->TableListCellWithSelected(nullptr, 0);
    ASSERT_TRUE(page->getStartButton()->getEnabled());
    ASSERT_NE(hand(), nullptr);
    EXPECT_EQ(taskGuide()->getHandKind(), 5);
    // Nothing is pumped between the start and the checks, so the marks and the hand must go within
    // the call itself.
    page->onBtnStart();
    EXPECT_EQ(taskGuide()->getNumbyTag("markflag"), 0);
    EXPECT_EQ(hand(), nullptr);
}

TEST_F(TowerGuideTest, TheTimedWarSpotlightsItsButtonOnlyAtGuideStepNine) {
    for (int step : {9, 8}) {
        SCOPED_TRACE(step);
        guide()->updateNewTask(step, 0);
        // Emptied in each round, so a mask or pointer drawn at step 9 cannot be taken for one
        // drawn at step 8.
        guideLayer->removeAllChildrenWithCleanup(true);
        const std::size_t asked = game.countOf(LimitTimeWarView::kInfoRequest);
        ASSERT_TRUE(panels()->open(ViewIds::kLimitTimeWar));
        auto* view = dynamic_cast<LimitTimeWarView*>(panels()->getPanelById(ViewIds::kLimitTimeWar));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(pumpUntil([&] {
            return game.countOf(LimitTimeWarView::kInfoRequest) == asked + 1 && !view->isRequestPending();
        }));
        // Comparing with step == 9 checks both ways: the mask must be there at 9 and must be
        // missing at 8.
        EXPECT_EQ(guideLayer->getChildByTag(NewIndexController::kGuideMaskTag) != nullptr, step == 9);
        EXPECT_EQ(guideLayer->getChildByTag(NewIndexController::kGuidePointerTag) != nullptr, step == 9);
        panels()->removeAllView();
    }
}

} // namespace
