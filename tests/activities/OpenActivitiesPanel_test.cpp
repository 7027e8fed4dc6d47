// The activities' go-to over the loopback game peer: every jump closes the panels first; ids outside
// 1-15 open nothing; the recharge entrance by the player's recharges; the leaderboards; the star
// platform, whose closing brings the hub back; the rank fight's 24001 (the spinner until the reply, an
// accepted reply opening the window with its rewards page refreshed, a refusal nothing, a reply outliving
// its jump or its owner).
#include "activities/ActivitiesViewIds.h"
#include "activities/OpenActivitiesPanel.h"
#include "activities/RechargeGifts.h"
#include "arena/ArenaViewIds.h"
#include "arena/PlayPorceView.h"
#include "arena/RankRewardView.h"
#include "arena/RankingPanel.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "support/PanelNetTest.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "ui/UiViewIds.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

// Compares the whole text with the toasts still running, so a toast that has already run out, or
// one that merely contains the text, does not count.
bool toastShown(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

class OpenActivitiesPanelTest : public PanelNetTest {
protected:
    // The base set-up comes first because the feature replies are loaded into the game peer it
    // prepares.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        jump = new OpenActivitiesPanel();
        // Gives up the reference that came with new and leaves the one jump holds, so setting jump
        // to nullptr can really destroy the object.
        jump->release();
    }
    // The jump and the open panels go before the base tear-down, while the fixture they were made
    // in is still up.
    void TearDown() override {
        jump = nullptr;
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // Something open that every jump must close first.
    void openSomething() {
        // A failed ASSERT leaves just this helper, not the calling test, which would then run on
        // with nothing open.
        ASSERT_TRUE(panels()->open(ViewIds::kVipGift));
        ASSERT_NE(panels()->getPanelById(ViewIds::kVipGift), nullptr);
    }
    engine::RefPtr<OpenActivitiesPanel> jump;
};

TEST_F(OpenActivitiesPanelTest, AnIdOutsideTheTableOnlyClosesThePanels) {
    // 0 and 16 lie one step outside each end of the table, and -3 stands for negative ids. A panel
    // is opened anew for each id, so a view count of 0 shows that this very call closed it
    // although it returned false.
    for (int id : {0, 16, -3}) {
        openSomething();
        EXPECT_FALSE(jump->OpenPanel(id)) << id;
        EXPECT_EQ(panels()->getViewCount(), 0u) << id;
    }
}

TEST_F(OpenActivitiesPanelTest, TheRechargeEntranceFollowsThePlayersRecharges) {
    PlayerInfo* player = ::player();
    // The recharge count chooses between two contents under one view id: at 0 the gifts with style
    // 6 and an empty title, at 1 another window with style 0 and the "addMoney" title.
    player->setRechargeTimes(0);
    openSomething();
    EXPECT_TRUE(jump->OpenPanel(1));
    EXPECT_EQ(panels()->getPanelById(ViewIds::kVipGift), nullptr);
    EXPECT_NE(dynamic_cast<RechargeGifts*>(panels()->getPanelById(ViewIds::kResourcePurchase)), nullptr);
    EXPECT_EQ(panels()->getStyleById(ViewIds::kResourcePurchase), 6);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kResourcePurchase), "");
    // Both contents share kResourcePurchase, so the first is removed here; otherwise the lookup
    // after the second jump could find the old window.
    panels()->removeAllView();
    player->setRechargeTimes(1);
    EXPECT_TRUE(jump->OpenPanel(1));
    BaseView* window = panels()->getPanelById(ViewIds::kResourcePurchase);
    ASSERT_NE(window, nullptr);
    // The id alone cannot tell the two windows apart, so the failed cast is the proof that the
    // gifts were not opened again.
    EXPECT_EQ(dynamic_cast<RechargeGifts*>(window), nullptr);
    EXPECT_EQ(panels()->getStyleById(ViewIds::kResourcePurchase), 0);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kResourcePurchase), panelText("addMoney"));
}

TEST_F(OpenActivitiesPanelTest, TheLeaderboardsOpenByTheirRankTypesUnderOneIdAndTheirReturnOnlyCloses) {
    struct Case {
        int id, rankType;
        const char* title;
    };
    // The jump's id is not the rank type: id 13 must ask for type 1 and id 14 for type 3. Only at
    // 4 do they agree, so passing the id straight through would fail in the other cases.
    const Case cases[] = {
        {4, 4, "RankType_4"}, {13, 1, "RankType_1"}, {14, 3, "RankType_3"}, {15, 5, "RankType_5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        openSomething();
        // The peer's messages add up over the loop, so the page requests of earlier cases are
        // counted before this jump.
        const std::size_t pagesBefore = game.messagesOfType(RankingPanel::kPageType).size();
        EXPECT_TRUE(jump->OpenPanel(c.id));
        // Comparing the full list of ids checks both halves at once: the panel opened before is
        // gone and the board is the only view.
        EXPECT_EQ(panels()->getViewIds(), std::vector<long>{ViewIds::kPowerBoard});
        auto* board = dynamic_cast<RankingPanel*>(panels()->getPanelById(ViewIds::kPowerBoard));
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getRankType(), c.rankType);
        EXPECT_EQ(board->getSource(), 0);
        EXPECT_EQ(panels()->getTitleById(ViewIds::kPowerBoard), panelText(c.title));
        EXPECT_EQ(panels()->getStyleById(ViewIds::kPowerBoard), 0);
        // The board's first page of its own type, asked at once.
        ASSERT_TRUE(pumpUntil([&] { return !board->isRequestPending(); }));
        const auto pages = game.messagesOfType(RankingPanel::kPageType);
        // Exactly one more page request: a board that asked twice while opening would fail here
        // even though its content looked right.
        ASSERT_EQ(pages.size(), pagesBefore + 1);
        EXPECT_EQ(pages.back().paraNumber("RankType"), c.rankType);
        EXPECT_EQ(pages.back().paraNumber("PageNum"), 1);
        // Nothing to return to: no return button to press, and a return run all the same opens nothing (not
        // the leaderboard entrance); the close button closes the board and leaves nothing open.
        StyleCommon* frame = panels()->getViewById(ViewIds::kPowerBoard);
        ASSERT_NE(frame, nullptr);
        // A missing button and a disabled one are both accepted, since neither can be pressed.
        EXPECT_TRUE(!frame->getReturnBtn() || !frame->getReturnBtn()->getEnabled());
        frame->toClickReturnBtn();
        EXPECT_EQ(panels()->getPanelById(ViewIds::kRankingEntrance), nullptr);
        frame->closePanel(nullptr);
        EXPECT_EQ(panels()->getViewCount(), 0u);
        panels()->removeAllView();
    }
}

TEST_F(OpenActivitiesPanelTest, TheStarPlatformsClosingBringsTheHubBack) {
    openSomething();
    EXPECT_TRUE(jump->OpenPanel(9));
    ASSERT_NE(panels()->getPanelById(ViewIds::kStarPlatform), nullptr);
    // The hub must not be open underneath already, or its presence after the close below would
    // prove nothing.
    EXPECT_EQ(panels()->getViewIds(), std::vector<long>{ViewIds::kStarPlatform});
    settle();
    panels()->close(ViewIds::kStarPlatform);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kStarPlatform), nullptr);
    // No frames are run between the close and these checks, so the hub has to be open again by the
    // time close() returns.
    EXPECT_NE(panels()->getPanelById(ViewIds::kActivities), nullptr);
}

TEST_F(OpenActivitiesPanelTest, TheRankFightOpensOnlyFromAnAcceptedReplyEvenWhenItsOwnerWent) {
    openSomething();
    // With the replies held, the time between the request and its answer can be looked at in the
    // checks below.
    game.holdReplies(true);
    // True says that the jump was taken up, not that a window is open: the view count stays 0
    // until the reply comes.
    EXPECT_TRUE(jump->OpenPanel(12));
    // The owner goes with the closed panels: the jump waits on.
    jump = nullptr;
    EXPECT_EQ(panels()->getViewCount(), 0u);
    // Waits until the peer has the request. Its answer is still held, so the spinner and the
    // pending flag are read in the middle of the exchange.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(OpenActivitiesPanel::kArenaDataType) == 1; }));
    EXPECT_TRUE(Singleton<LoadingView>::instance()->loadingIsShow());
    // The pending state is asked of the class, so it can still be read after the object that
    // started the jump is gone.
    EXPECT_TRUE(OpenActivitiesPanel::isArenaPending());
    // Holding ends before the kept reply is let out, so later requests are answered without
    // waiting.
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kPlayPorce) != nullptr; }));
    EXPECT_EQ(panels()->getStyleById(ViewIds::kPlayPorce), 7);
    // The window being open is not enough: the same reply must also have ended the wait and taken
    // the spinner away.
    EXPECT_FALSE(OpenActivitiesPanel::isArenaPending());
    EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
}

TEST_F(OpenActivitiesPanelTest, TheRankFightJumpRefreshesTheRewardsPageAsItsWindowOpens) {
    // Two reward bands, the player's the second.
    game.accept(
        OpenActivitiesPanel::kArenaDataType,
        R"({"RankReward":{"RewardTime":"22:00","RewardRankId":"15","CanGetReward":"1","RewardBoxList":{)"
        R"("1":{"Bright":"0","RankFrom":"1","RankTo":"10","RewardId":"1","Rewards":[]},)"
        R"("2":{"Bright":"1","RankFrom":"11","RankTo":"20","RewardId":"2","Rewards":[]}}}})");
    // Looks the window up by id on each call, because the second half of the test replaces it.
    // Gives null when the window is not open, is no xTab or has no RankRewardView at that page.
    auto rewardsPage = [] {
        auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kPlayPorce));
        return window ? dynamic_cast<RankRewardView*>(window->getViewByIndex(PlayPorceView::kRewardsPage))
                      : nullptr;
    };
    openSomething();
    EXPECT_TRUE(jump->OpenPanel(12));
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kPlayPorce) != nullptr; }));
    auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kPlayPorce));
    ASSERT_NE(window, nullptr);
    // The window stands on the arena page, so the filled table checked below cannot come from the
    // rewards page having been chosen.
    EXPECT_EQ(window->getCurrentIndex(), PlayPorceView::kArenaPage);
    RankRewardView* rewards = rewardsPage();
    ASSERT_NE(rewards, nullptr);
    ASSERT_NE(rewards->getTable(), nullptr) << "the rewards page read the fresh record";
    // Two bands give two rows. The band with "Bright":"1" has reward id 2, hence the bright id 2,
    // and it is the second row, hence the selected row 1 counted from 0.
    EXPECT_EQ(rewards->getTable()->getRowNumber(), 2);
    EXPECT_EQ(rewards->getBrightId(), 2);
    EXPECT_EQ(rewards->getSelectedRow(), 1) << "the player's band chosen";
    // A single 24001 serves both the window and the rewards page; the refresh asks for nothing
    // more.
    EXPECT_EQ(game.countOf(OpenActivitiesPanel::kArenaDataType), 1u);

    // The same window opened from the same record without the jump: the rewards page waits to be chosen.
    panels()->removeAllView();
    ASSERT_TRUE(panels()->open(ViewIds::kPlayPorce));
    rewards = rewardsPage();
    ASSERT_NE(rewards, nullptr);
    // No table, row -1 and bright id 0 are the page's values before any refresh, so the filled
    // page above was the work of the jump.
    EXPECT_EQ(rewards->getTable(), nullptr);
    EXPECT_EQ(rewards->getSelectedRow(), -1);
    EXPECT_EQ(rewards->getBrightId(), 0);
}

TEST_F(OpenActivitiesPanelTest, ARefusedRankFightShowsTheMessageAndOpensNothing) {
    game.refuseWith(OpenActivitiesPanel::kArenaDataType, 2, R"({"-24001001":"arena closed"})");
    openSomething();
    EXPECT_TRUE(jump->OpenPanel(12));
    // Waits on the pending flag because a refused jump has no window to wait for. The settle after
    // it gives a window opened by mistake time to appear before the views are counted.
    ASSERT_TRUE(pumpUntil([&] { return !OpenActivitiesPanel::isArenaPending(); }));
    settle();
    EXPECT_TRUE(toastShown("arena closed"));
    EXPECT_EQ(panels()->getViewCount(), 0u);
}

TEST_F(OpenActivitiesPanelTest, ARankFightReplyThatOutlivesItsJumpReachesNobody) {
    // The replies are held so that the first jump is still waiting when the second one starts.
    game.holdReplies(true);
    EXPECT_TRUE(jump->OpenPanel(12));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(OpenActivitiesPanel::kArenaDataType) == 1; }));
    // A later jump drops the waiting one.
    EXPECT_TRUE(jump->OpenPanel(4));
    // Read before anything is released: the second jump itself ends the waiting, not the late
    // reply.
    EXPECT_FALSE(OpenActivitiesPanel::isArenaPending());
    game.holdReplies(false);
    game.releaseHeld();
    // Nothing is expected to happen, so there is no condition to pump for; settling gives the late
    // reply its chance to do harm.
    settle();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kPlayPorce), nullptr);
    // The late reply must leave the newer jump's board alone as well as open no window of its own.
    EXPECT_NE(panels()->getPanelById(ViewIds::kPowerBoard), nullptr);
}

} // namespace
