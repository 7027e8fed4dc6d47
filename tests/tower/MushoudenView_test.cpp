// The team instance tabs over the loopback game peer: opened by id from the keeper's enter, asking
// 91012 once and drawing each difficulty from the keeper; the start and reset buttons by attempts,
// openness and action points; the reset (91014) accepted and refused; a reply after the tabs closed
// reaching nobody.
#include "tower/MushoudenView.h"

#include "battle/BattleViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "guide/TaskIndexController.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "tower/MushoudenController.h"
#include "tower/MushoudenListCell.h"
#include "tower/model/TeamWardInfo.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/XTipsPanel.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

// Builds one instance of a 91012 reply. DefOpen is fixed at 3, the number of attempts an accepted
// reset is expected to bring back, while count is the number left now and may be 0 or negative.
std::string ward(int id, int difficulty, int open, int count, int points = 6, int rewards = 1) {
    std::string r;
    for (int i = 0; i < rewards; ++i)
        r += std::string(i ? "," : "") + R"({"RewardType":"3","GoodsId":"2","GoodsNum":"5"})";
    return R"({"TeamWardId":")" + std::to_string(id) + R"(","IsOpen":")" + std::to_string(open) +
           R"(","GeneralType":"101","ActPointNeed":")" + std::to_string(points) + R"(","Count":")" +
           std::to_string(count) + R"(","DefOpen":"3","Difficult":")" + std::to_string(difficulty) +
           R"(","Rewards":[)" + r + "]}";
}

// Wraps the instances with reset prices for difficulties 1 and 2 only, 20 and 40.
std::string wards(const std::string& list) {
    return R"({"TeamWards":[)" + list + R"(],"ResetCfg":{"1":{"ResetCost":"20"},"2":{"ResetCost":"40"}}})";
}

class MushoudenViewTest : public PanelNetTest {
protected:
    // The city scene and 50 action points are the common ground. An instance costs 6 points by
    // default, so the points block the start only in tests that lower them.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->setCurrScene(kSceneCity);
        player()->setActionPoint(50);
    }
    // The page of difficulty shown in the tabs, once the list is in.
    MushoudenView* open(int back = 0) {
        // Taken before the keeper enters, since a test may open the tabs several times and each
        // opening is expected to ask once more.
        const std::size_t asked = game.countOf(MushoudenView::kInfoRequest);
        Singleton<MushoudenController>::instance()->enter(back);
        // The view is looked for first, so when nothing was opened the cast gets null and the test
        // fails on the check and not inside the lookup.
        auto* tabs = dynamic_cast<xTab*>(panels()->getViewById(ViewIds::kTeamInstanceFirst)
                                             ? panels()->getPanelById(ViewIds::kTeamInstanceFirst)
                                             : nullptr);
        EXPECT_NE(tabs, nullptr);
        if (!tabs) return nullptr;
        // This waits only until the request has reached the peer; settle then gives the reply time
        // to come in. Tests that read the list also wait for isRequestPending to clear.
        EXPECT_TRUE(pumpUntil([&] { return game.countOf(MushoudenView::kInfoRequest) == asked + 1; }));
        settle();
        return page_(tabs, tabs->getCurrentIndex());
    }
    // Gives the page at an index, or null when there is no list, no such index or another type of
    // page. A negative index becomes a huge unsigned number and fails the same range check.
    static MushoudenView* page_(xTab* tabs, int index) {
        engine::Array* pages = tabs->getLayerlist();
        return pages && static_cast<unsigned>(index) < pages->count()
                   ? dynamic_cast<MushoudenView*>(pages->objectAtIndex(static_cast<unsigned>(index)))
                   : nullptr;
    }
};

TEST_F(MushoudenViewTest, TheListFillsEveryDifficultyAndSelectsTheFirstInstance) {
    MushoudenView* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getDifficult(), 1);
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(page->getList()->getRowNumber(), 3);
    EXPECT_EQ(page->getSelected(), 0);
    // The first instance is the later id 5 (one attempt left): the start.
    EXPECT_TRUE(page->getStartButton()->isVisible());
    EXPECT_TRUE(page->getStartButton()->getEnabled());
    EXPECT_FALSE(page->getResetButton()->isVisible());
    // The earlier id 5 has none left: the reset at the difficulty's price.
    page->TableListCellWithSelected(nullptr, 1);
    // Row 1 is the instance with no attempts left, so the two buttons and their price labels
    // change places.
    EXPECT_EQ(page->getSelected(), 1);
    EXPECT_FALSE(page->getStartButton()->isVisible());
    EXPECT_TRUE(page->getResetButton()->isVisible());
    EXPECT_TRUE(page->getResetCostLabel()->isVisible());
    EXPECT_FALSE(page->getCostLabel()->isVisible());
    // The price goes through the same discount as the game's, so the check holds whatever discount
    // is in force; 20 is the undiscounted price of difficulty 1.
    const int price = static_cast<int>(global()->getGoldDiscount(20));
    EXPECT_EQ(std::string(page->getResetCostLabel()->getString()),
              page->text("MushoudenResetCost", {std::to_string(price)}));
    panels()->close(ViewIds::kTeamInstanceFirst);
}

TEST_F(MushoudenViewTest, TheStartButtonFollowsAttemptsOpennessAndActionPoints) {
    // Exactly enough points (6 of 6) starts, one fewer does not. With 0 attempts the reset takes
    // the start's place, even for an instance that is not open. With -1 the start stays but is
    // disabled, and no reset is offered, so 0 is not the same as below zero.
    const struct {
        int open, count, points, have;
        bool startShown, startOn, resetShown;
    } cases[] = {
        {1, 2, 6, 6, true, true, false},   {1, 2, 6, 5, true, false, false},
        {0, 2, 6, 50, true, false, false}, {1, 0, 6, 50, false, false, true},
        {0, 0, 6, 50, false, false, true}, {1, -1, 6, 50, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " " + std::to_string(c.count) + " " + std::to_string(c.have));
        // Set before the tabs open, since the buttons are worked out when the list is drawn.
        player()->setActionPoint(c.have);
        game.accept(MushoudenView::kInfoRequest, wards(ward(11, 1, c.open, c.count, c.points)));
        MushoudenView* page = open();
        ASSERT_NE(page, nullptr);
        // The selection is part of the wait because the buttons are those of the selected
        // instance.
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending() && page->getSelected() == 0; }));
        EXPECT_EQ(page->getStartButton()->isVisible(), c.startShown);
        EXPECT_EQ(page->getStartButton()->getEnabled(), c.startOn);
        EXPECT_EQ(page->getResetButton()->isVisible(), c.resetShown);
        panels()->close(ViewIds::kTeamInstanceFirst);
    }
}

// The refusal runs first, so the same page and gold show both that nothing changes and that a
// second try still works.
TEST_F(MushoudenViewTest, AResetRestoresTheDifficultysAttemptsOnlyWhenAccepted) {
    // Difficulty 1 gets one instance without attempts and one with an attempt left, difficulty 2
    // one without. This tells a reset of the whole difficulty from a reset of the selected
    // instance or of everything.
    game.accept(MushoudenView::kInfoRequest,
                wards(ward(11, 1, 1, 0) + "," + ward(12, 1, 1, 1) + "," + ward(21, 2, 1, 0)));
    MushoudenView* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    // The local variable hides the function of the same name already in its own initializer, so
    // the :: is needed to reach the function.
    PlayerInfo* player = ::player();
    const int price = static_cast<int>(global()->getGoldDiscount(20));
    // Three more than the price, so the gold afterwards shows exactly what was taken: untouched
    // after the refusal, 3 after the reset.
    player->setGold(price + 3);
    game.refuse(MushoudenView::kResetRequest, R"({"-91014001":"no"})");
    page->onPanelEnterBuyTeamCount();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(MushoudenView::kResetRequest) == 1 && !page->isRequestPending(); }));
    EXPECT_EQ(player->getGold(), price + 3);
    // The attempts are read from the keeper and not from the page, since the keeper's list is what
    // the pages draw from.
    auto* first = static_cast<TeamWardInfo*>(
        Singleton<MushoudenController>::instance()->getMushoudenViewInfo(1)->objectAtIndex(0));
    EXPECT_EQ(first->m_count, 0);
    game.accept(MushoudenView::kResetRequest, "{}");
    page->onPanelEnterBuyTeamCount();
    // The peer's count includes the refused request, so the second try brings it to 2.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(MushoudenView::kResetRequest) == 2 && !page->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(MushoudenView::kResetRequest).back().paraNumber("Difficult"), 1);
    EXPECT_EQ(player->getGold(), 3);
    // Both instances stand at 3, including the one that had 1 left: the attempts are set to
    // DefOpen and not added to.
    for (engine::Object* o : *Singleton<MushoudenController>::instance()->getMushoudenViewInfo(1))
        EXPECT_EQ(static_cast<TeamWardInfo*>(o)->m_count, 3);
    auto* other = static_cast<TeamWardInfo*>(
        Singleton<MushoudenController>::instance()->getMushoudenViewInfo(2)->objectAtIndex(0));
    EXPECT_EQ(other->m_count, 0) << "another difficulty keeps its attempts";
    // The start is back without a new selection, so the accepted reset also redraws the page's
    // buttons.
    EXPECT_TRUE(page->getStartButton()->isVisible());
    panels()->close(ViewIds::kTeamInstanceFirst);
}

TEST_F(MushoudenViewTest, BackFromAPreparationOpensTheDifficultyPreparedLast) {
    // The order matters: the constructor writes 1 to the static index, so creating the keeper
    // after the next line would wipe out the 2.
    Singleton<MushoudenController>::instance(); // the keeper starts at 1
    MushoudenController::m_nBackupIndex = 2;
    MushoudenView* page = open(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getDifficult(), 2);
    panels()->close(ViewIds::kTeamInstanceFirst);
    // Entered with 0, the keeper does not go by the index set to 2 above and opens the first
    // difficulty.
    page = open(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getDifficult(), 1);
    panels()->close(ViewIds::kTeamInstanceFirst);
}

TEST_F(MushoudenViewTest, TheTaskGuideChoosesTheFirstOpeningsDifficulty) {
    // The guide counts only with mark 102 and tag 4 together, and its tab must exist: tab 3 opens
    // difficulty 3, tab 4 falls back to 1. When coming back, a prepared difficulty above 1 wins
    // over the guide, as in the last row, where 2 is opened although the guide says 3.
    const struct {
        int markFlag, tag, tabTag, back, backup;
        int difficulty;
    } cases[] = {
        {102, 4, 3, 0, 1, 3}, // the guide leads to the third
        {102, 4, 4, 0, 1, 1}, // no such tab
        {102, 3, 2, 0, 1, 1}, // another guided step
        {101, 4, 2, 0, 1, 1}, // another mark
        {102, 4, 2, 1, 1, 2}, // back on the first: the guide asked too
        {102, 4, 3, 1, 2, 2}, // back on the second: as prepared
    };
    TaskIndexController* guide = tasks();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.markFlag) + "/" + std::to_string(c.tag) + "/" +
                     std::to_string(c.tabTag));
        // The arguments follow another order than the table: the tag and the tab come before the
        // mark.
        guide->updateTaskData(0, 0, c.tag, c.tabTag, c.markFlag, 0, 0);
        MushoudenController::m_nBackupIndex = c.backup;
        MushoudenView* page = open(c.back);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getDifficult(), c.difficulty);
        panels()->close(ViewIds::kTeamInstanceFirst);
        settle();
    }
    // Zeros take the guide off its step, so it does not steer tabs opened after this test.
    guide->updateTaskData(0, 0, 0, 0, 0, 0, 0);
}

TEST_F(MushoudenViewTest, AListArrivingAfterTheTabsClosedReachesNobody) {
    // Held before the tabs open, so the request arrives but its answer waits until they are
    // closed. Without this the reply could come in first.
    game.holdReplies(true);
    Singleton<MushoudenController>::instance()->enter(0);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(MushoudenView::kInfoRequest) == 1; }));
    panels()->close(ViewIds::kTeamInstanceFirst);
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    // The keeper is still empty: a reply whose page has gone is not stored either, and does not
    // merely go undrawn.
    EXPECT_EQ(Singleton<MushoudenController>::instance()->getAllInstances()->count(), 0u);
}

// A tab tap during the list's round trip drops the first page's 91012: the page shown asks again, and
// once a list is held, no page asks.
TEST_F(MushoudenViewTest, ATabSwitchBeforeTheListCameAsksAgainOnThePageShown) {
    // One instance each for difficulties 1 and 2 and none for 3, which the last tab relies on.
    game.accept(MushoudenView::kInfoRequest, wards(ward(3, 1, 1, 1) + "," + ward(8, 2, 1, 2)));
    game.holdReplies(true);
    Singleton<MushoudenController>::instance()->enter(0);
    auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kTeamInstanceFirst));
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(MushoudenView::kInfoRequest) == 1; }));
    // Gives a second request time to show up, so the count of 1 below means something.
    settle();
    EXPECT_EQ(game.countOf(MushoudenView::kInfoRequest), 1u) << "the opening asks once";
    // Tabs count from 0 and difficulties from 1, so tab 1 is difficulty 2.
    tabs->clickLabelHadler(tabs->getTabBtnByIndex(1));
    MushoudenView* second = page_(tabs, 1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(MushoudenView::kInfoRequest) == 2; }))
        << "the page shown asks again";
    EXPECT_TRUE(second->isRequestPending());
    game.holdReplies(false);
    // Two answers were held, one for the dropped request and one for the new. Both are sent, and
    // the page shown must take its list once.
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return !second->isRequestPending(); }));
    settle();
    EXPECT_EQ(second->getList()->getRowNumber(), 1);
    EXPECT_EQ(second->getSelected(), 0);
    tabs->clickLabelHadler(tabs->getTabBtnByIndex(0));
    EXPECT_EQ(page_(tabs, 0)->getList()->getRowNumber(), 1) << "drawn from the list held";
    // Difficulty 3 has no instances in the list held. It still asks nothing, so an empty
    // difficulty is not taken for a list that has not come.
    tabs->clickLabelHadler(tabs->getTabBtnByIndex(2));
    settle();
    EXPECT_EQ(game.countOf(MushoudenView::kInfoRequest), 2u) << "a list held asks nothing";
    game.clearScript(MushoudenView::kInfoRequest);
    panels()->close(ViewIds::kTeamInstanceFirst);
}

TEST_F(MushoudenViewTest, ATouchedRewardShowsItsItemTipByItsIconAndTheNextTouchHidesIt) {
    // Two pieces of equipment, then a currency (which the tip has no card for).
    game.accept(
        MushoudenView::kInfoRequest,
        wards(
            R"({"TeamWardId":"11","IsOpen":"1","GeneralType":"101","ActPointNeed":"6","Count":"2",)"
            R"("DefOpen":"3","Difficult":"1","Rewards":[{"RewardType":"1","GoodsId":"1001","GoodsNum":"1"},)"
            R"({"RewardType":"1","GoodsId":"1007","GoodsNum":"1"},)"
            R"({"RewardType":"3","GoodsId":"1","GoodsNum":"50"}]})"));
    // The single instance is selected when the list arrives, and its three rewards fill the strip
    // that is tapped below.
    MushoudenView* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending() && page->getSelected() == 0; }));
    settle(2);
    XTipsPanel* tips = page->getTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getParent(), page);
    EXPECT_EQ(tips->getZOrder(), 50);
    EXPECT_FALSE(tips->isVisible()) << "hidden until a reward is touched";
    ZZ_TableView* strip = page->getRewardStrip();
    ASSERT_EQ(strip->getRowNumber(), 3);
    // Finds the icon in a row by its child tag 1, or gives null when the row has no cell at the
    // moment.
    const auto iconOf = [&](int row) -> XItemIcon* {
        engine::TableViewCell* cell = strip->cellAtIndex(row);
        return cell ? dynamic_cast<XItemIcon*>(cell->getChildByTag(1)) : nullptr;
    };
    std::string shown[2];
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        XItemIcon* icon = iconOf(row);
        ASSERT_NE(icon, nullptr);
        // A name is required, since two empty names would pass the comparison with the tip's icon.
        ASSERT_FALSE(icon->getName().empty());
        testsupport::tap(1, testsupport::centreOf(icon));
        ASSERT_TRUE(tips->isVisible());
        EXPECT_EQ(tips->getIcon()->getName(), icon->getName()) << "the touched reward";
        // Its top edge at the icon's origin.
        const engine::Point origin = page->convertToNodeSpace(icon->convertToWorldSpace(engine::Point(0, 0)));
        // The tip is a child of the page, so the icon's origin was brought into the page's space
        // first; in world coordinates the two could not be compared.
        EXPECT_NEAR(tips->getPositionX(), origin.x, 1e-3);
        EXPECT_NEAR(tips->getPositionY(), origin.y + tips->getContentSize().height, 1e-3);
        shown[row] = tips->getIcon()->getName();
    }
    EXPECT_NE(shown[0], shown[1]) << "each touch fills the tip anew";
    // A point in the corner, away from the rewards. The tip is hidden before the currency is
    // touched, so the last check shows that this touch did not open it.
    testsupport::tap(2, engine::Point(2, 2));
    EXPECT_FALSE(tips->isVisible()) << "any touch hides it";
    XItemIcon* coin = iconOf(2);
    ASSERT_NE(coin, nullptr);
    testsupport::tap(3, testsupport::centreOf(coin));
    EXPECT_FALSE(tips->isVisible()) << "no card for a currency";
    panels()->close(ViewIds::kTeamInstanceFirst);
}

TEST_F(MushoudenViewTest, TheSelectedInstanceRunsItsAnimationFromTheFirstFrameEachTime) {
    // The platform is global, so it is kept here and put back at the end for the tests that
    // follow.
    const int platform = engine::Application::getTargetPlatform();
    const struct {
        int platform;
        float scale;
    } cases[] = {{3, 1.0f}, {4, 1.0f}, {5, 0.77f}};
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        // Set before the cell is created, because the scale is read from the new cell straight
        // away.
        engine::Application::setTargetPlatform(c.platform);
        MushoudenListCell* cell = MushoudenListCell::create();
        ASSERT_NE(cell, nullptr);
        engine::Sprite* effect = cell->getEffect();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getParent(), cell);
        EXPECT_EQ(effect->getZOrder(), 10);
        EXPECT_FLOAT_EQ(effect->getScale(), c.scale);
        ASSERT_NE(cell->getBoss(), nullptr);
        EXPECT_EQ(effect->getPosition(), cell->getBoss()->getPosition());
        EXPECT_FALSE(effect->isVisible()) << "not selected";
        auto* animate = dynamic_cast<engine::Animate*>(cell->getEffectAction()->getInnerAction());
        ASSERT_NE(animate, nullptr);
        engine::Animation* animation = animate->getAnimation();
        // 24 frames at 0.08 s make a round of 1.92 s, which the times stepped below are measured
        // against.
        ASSERT_EQ(animation->getFrameCount(), 24u);
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.08f);
        engine::SpriteFrame* first = cache->spriteFrameByName("GeneralsSelectedEffect_1.png");
        ASSERT_NE(first, nullptr);
        // The frames are compared by address with those in the cache, so the animation must use
        // the shared frames and not copies.
        EXPECT_EQ(animation->getFrames().front().get(), first);
        EXPECT_EQ(animation->getFrames().back().get(),
                  cache->spriteFrameByName("GeneralsSelectedEffect_24.png"));
        // The actions advance only in the running scene, so the cell is added to it before it is
        // selected.
        engine::Director::sharedDirector()->getRunningScene()->addChild(cell);
        cell->setSelected(true);
        EXPECT_TRUE(effect->isVisible());
        stepFrames(10, 0.1f);
        // 0.9 s or 1 s in (the first step may start the clock) at 0.08 s a frame.
        EXPECT_GE(animate->getCurrentFrameIndex(), 11);
        EXPECT_LE(animate->getCurrentFrameIndex(), 12);
        EXPECT_EQ(effect->numberOfRunningActions(), 1u);
        // Selecting a selected cell starts the animation over. The count of running actions stays
        // at 1, so the old run is replaced; one left running would show as 2.
        cell->setSelected(true);
        stepFrames(1, 0.01f);
        EXPECT_EQ(animate->getCurrentFrameIndex(), 0) << "selected again: from the first frame";
        EXPECT_TRUE(effect->isFrameDisplayed(first));
        EXPECT_EQ(effect->numberOfRunningActions(), 1u);
        // Three seconds are more than one round of 1.92 s, so an action that ran only once would
        // have ended by now.
        stepFrames(30, 0.1f);
        EXPECT_EQ(effect->numberOfRunningActions(), 1u) << "for ever";
        cell->setSelected(false);
        EXPECT_FALSE(effect->isVisible());
        // Each case takes its cell out of the scene, so no effect from an earlier platform goes on
        // running beside the next.
        cell->removeFromParentAndCleanup(true);
    }
    engine::Application::setTargetPlatform(platform);
}

} // namespace
