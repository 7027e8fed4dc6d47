// The honour ranking over the loopback game peer: the way in from the hub and back, the rewards page's
// tiers from the reward table with the player's tier preselected (23020) and the surplus slots cleared,
// and the list page's rows in numeric rank order, loaded page by page (23021) as the last row shows,
// the own rank, portraits and empty legions, and a refused page freeing the list again.
#include "activities/ActivitiesViewIds.h"
#include "activities/TheAresListCell.h"
#include "activities/TheAresListController.h"
#include "activities/TheAresListView.h"
#include "activities/TheAresRewardView.h"
#include "activities/model/TheAresListData.h"
#include "config/TheAresListConfig.h"
#include "config/TheAresRewardData.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "net/CitySocket.h"
#include "support/PanelNetTest.h"
#include "ui/BaseView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

std::string shown(engine::LabelTTF* l) {
    return l ? l->getString() : "<none>";
}

// Builds one ranking reply with its numbers sent as quoted strings. The rows argument goes inside
// the braces of MarsRanking as it is, so callers join several row() results with commas
// themselves. Tests that leave out the last argument get own rank 15.
std::string page(int num, int max, const std::string& rows, const std::string& mine = "15") {
    return R"({"MaxPage":")" + std::to_string(max) + R"(","PageNum":")" + std::to_string(num) +
           R"(","MyRank":")" + mine + R"(","MarsRanking":{)" + rows + "}}";
}

// One ranking entry keyed by its rank. The honour falls as the rank number rises: row(2) gives key
// "2", Honour "998" and NickName "P2".
std::string row(int rank) {
    return "\"" + std::to_string(rank) + R"(":{"ClubId":"1","Honour":")" + std::to_string(1000 - rank) +
           R"(","UserId":"1","UserIcon":"2","UserLevel":"9","NickName":"P)" + std::to_string(rank) +
           R"(","ClubName":"Wu"})";
}

class TheAresListTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // Loads the stored replies, which answer the tests that script nothing themselves. A fatal
        // failure here keeps the test body from running.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. It can therefore
    // hand back null after a failed cast, and the caller has to stop the test itself.
    xTab* open() {
        EXPECT_TRUE(panels()->open(ViewIds::kTheAresList));
        auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kTheAresList));
        EXPECT_NE(tabs, nullptr);
        return tabs;
    }
    // Page 0 holds the rewards and page 1 the list, the same index that switchTo takes. The cast
    // gives null if another kind of view sits there.
    static TheAresRewardView* rewards(xTab* tabs) {
        return dynamic_cast<TheAresRewardView*>(tabs->getViewByIndex(0));
    }
    static TheAresListView* list(xTab* tabs) {
        return dynamic_cast<TheAresListView*>(tabs->getViewByIndex(1));
    }
};

TEST_F(TheAresListTest, TheRewardsPagePreselectsThePlayersTierAndLabelsTheTiers) {
    TheAresListConfig* table = Singleton<TheAresListConfig>::instance();
    ASSERT_GE(table->getRewardDataCount(), 3);
    const struct {
        std::string rank;
        // Ranks 1 and 3 fall into the bands of tiers 0 and 1. Rank 0 and rank 100000 are expected
        // to fall back to tier 0.
        int tier;
    } cases[] = {{"1", 0}, {"3", 1}, {"0", 0}, {"100000", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        // The reply has to be set before open(), because the page asks for its information when
        // the panel opens.
        game.accept(TheAresRewardView::kInfoRequest,
                    R"({"StartTime":"12-01","EndTime":"12-31","MyRank":")" + c.rank + "\"}");
        xTab* tabs = open();
        ASSERT_NE(tabs, nullptr);
        TheAresRewardView* page = rewards(tabs);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        EXPECT_EQ(page->getSelectedTier(), c.tier);
        // The chosen tier's button is the disabled one, so it can't be pressed a second time.
        EXPECT_FALSE(page->getTierButton(c.tier)->getEnabled());
        EXPECT_EQ(shown(page->getTimeLabel()), panelText("TheAresDurationTime", {"12-01", "12-31"}));
        for (int t = 0; t < page->getTierCount(); ++t) {
            TheAresRewardData* band = table->getRewardData(t);
            // A band of a single rank is written as one number, a wider one as start-end: 1 to 1
            // gives "1", 4 to 10 gives "4-10".
            const std::string range =
                band->m_rankStart == band->m_rankEnd
                    ? std::to_string(band->m_rankStart)
                    : std::to_string(band->m_rankStart) + "-" + std::to_string(band->m_rankEnd);
            EXPECT_EQ(shown(page->getTierLabel(t)), panelText("rank", {range})) << t;
        }
        // Closing the panel in each pass lets the next case start with a new request and its own
        // rank.
        panels()->close(ViewIds::kTheAresList);
    }
}

TEST_F(TheAresListTest, ChoosingAnotherTierGivesThePreviousOneBackAndClearsTheSurplusSlots) {
    xTab* tabs = open();
    ASSERT_NE(tabs, nullptr);
    TheAresRewardView* page = rewards(tabs);
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    // The sample rank 3 is tier 1; tier 0 has two rewards in the sample table.
    ASSERT_EQ(page->getSelectedTier(), 1);
    const int slots = page->getSlotCount();
    // With two rewards in tier 0, a third slot is needed for the loop below to meet a surplus slot
    // at all.
    ASSERT_GE(slots, 3);
    // The handler is called directly with the button as its sender, and the page works out the
    // tier from that button.
    page->onBtnRanking(page->getTierButton(0));
    EXPECT_EQ(page->getSelectedTier(), 0);
    EXPECT_TRUE(page->getTierButton(1)->getEnabled());
    EXPECT_FALSE(page->getTierButton(0)->getEnabled());
    const int rewardsOfTier0 =
        static_cast<int>(Singleton<TheAresListConfig>::instance()->getRewardData(0)->m_rewards->count());
    for (int j = 0; j < slots; ++j) {
        // With two rewards, slots 0 and 1 show an icon and a name, while slot 2 onwards must be
        // hidden and have an empty name left from tier 1.
        EXPECT_EQ(page->getRewardIcon(j)->isVisible(), j < rewardsOfTier0) << j;
        EXPECT_EQ(shown(page->getRewardName(j)).empty(), j >= rewardsOfTier0) << j;
    }
    panels()->close(ViewIds::kTheAresList);
}

TEST(TheAresListRules, RankKeysSortAsNumbers) {
    // Sorted as text these keys would come out as 1, 10, 100, 2, 9. The static sortList works in
    // place and needs no panel, hence the plain TEST.
    std::vector<std::string> keys = {"10", "2", "1", "100", "9"};
    TheAresListView::sortList(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"1", "2", "9", "10", "100"}));
}

TEST_F(TheAresListTest, TheListLoadsPageByPageAsTheLastRowShowsAndStartsOverOnTheTab) {
    game.setScript(TheAresListView::kPageRequest, [](const WirePeer::Message& m) {
        // Page n carries ranks 2n-1 and 2n, so page 2 holds ranks 3 and 4, and the three pages
        // together give ranks 1 to 6.
        const long long n = m.paraNumber("PageNum");
        std::string rows;
        for (int i = 1; i <= 2; ++i)
            rows += std::string(i > 1 ? "," : "") + row(static_cast<int>(2 * (n - 1) + i));
        return std::vector<std::string>{WirePeer::replyJson(m, 1, page(static_cast<int>(n), 3, rows))};
    });
    xTab* tabs = open();
    ASSERT_NE(tabs, nullptr);
    // Choosing the tab is what asks for page 1; opening the panel alone leaves the list unloaded.
    tabs->switchTo(1);
    TheAresListView* view = list(tabs);
    ASSERT_NE(view, nullptr);
    // Two rows a page: the table shows them all, so each last row pulls the next page, up to page 3.
    ASSERT_TRUE(pumpUntil([&] { return view->getPageNum() == 3 && !view->isRequestPending(); }));
    // Gives a surplus fourth request time to reach the peer, so that the count below would reveal
    // it.
    settle();
    EXPECT_EQ(game.countOf(TheAresListView::kPageRequest), 3u);
    ASSERT_EQ(view->getRows()->count(), 6u);
    // Object i must carry rank i + 1, which shows that later pages are added behind the earlier
    // ones.
    for (unsigned int i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<TheAresListData*>(view->getRows()->objectAtIndex(i))->m_rank,
                  static_cast<int>(i + 1));
    // Scrolling is switched off while a next page loads, so it must be on again after the last
    // page.
    EXPECT_TRUE(view->getTable()->getIsScroll());
    EXPECT_EQ(shown(view->getMyRankingLabel()), panelText("MyRanking", {"15"}));
    // Choosing the tab again starts over from page 1.
    tabs->switchTo(1);
    // Checked without pumping: the old rows go during switchTo itself, before a reply can arrive.
    EXPECT_EQ(view->getRows()->count(), 0u);
    ASSERT_TRUE(pumpUntil([&] { return view->getPageNum() == 3 && !view->isRequestPending(); }));
    // Messages count from 0, so index 3 is the fourth request, the first one after the restart.
    EXPECT_EQ(game.messagesOfType(TheAresListView::kPageRequest)[3].paraNumber("PageNum"), 1);
    panels()->close(ViewIds::kTheAresList);
}

TEST_F(TheAresListTest, ChoosingTheTabEmptiesTheListAtOnceSoARefusedFirstPageShowsNoRows) {
    // The script captures this flag by reference, so setting it later turns the answers into
    // refusals without a new script.
    bool refuse = false;
    game.setScript(TheAresListView::kPageRequest, [&refuse](const WirePeer::Message& m) {
        if (refuse) return std::vector<std::string>{WirePeer::replyJson(m, 0, "{}", R"({"-23021001":"no"})")};
        // MaxPage is 1 here, so the last row asks for nothing more and the request count stays
        // predictable.
        return std::vector<std::string>{WirePeer::replyJson(m, 1, page(1, 1, row(1) + "," + row(2)))};
    });
    xTab* tabs = open();
    ASSERT_NE(tabs, nullptr);
    tabs->switchTo(1);
    TheAresListView* view = list(tabs);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return view->getPageNum() == 1 && !view->isRequestPending(); }));
    ASSERT_EQ(view->getTable()->getRowNumber(), 2);
    refuse = true;
    // Remembers the count before the tab is chosen again, to tell the new request from the earlier
    // ones.
    const std::size_t asked = game.countOf(TheAresListView::kPageRequest);
    tabs->switchTo(1);
    // The rows of before are gone from the list before any answer.
    EXPECT_EQ(view->getTable()->getRowNumber(), 0);
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(TheAresListView::kPageRequest) > asked && !view->isRequestPending(); }));
    settle();
    EXPECT_EQ(view->getRows()->count(), 0u);
    EXPECT_EQ(view->getTable()->getRowNumber(), 0);
    // The page number went back to 0 when the list was emptied, and the refusal leaves it there.
    // That is what stops nextPage() below.
    EXPECT_EQ(view->getPageNum(), 0);
    // No next page is asked behind a first page that never came.
    view->nextPage();
    settle();
    // The one extra request is the refused first page; nextPage() added none.
    EXPECT_EQ(game.countOf(TheAresListView::kPageRequest), asked + 1);
    EXPECT_TRUE(view->getTable()->getIsScroll());
    panels()->close(ViewIds::kTheAresList);
}

TEST_F(TheAresListTest, RowsShowInNumericOrderWithPortraitsClampedAndEmptyLegionsNamedNothing) {
    xTab* tabs = open();
    ASSERT_NE(tabs, nullptr);
    tabs->switchTo(1);
    TheAresListView* view = list(tabs);
    ASSERT_TRUE(pumpUntil([&] { return view->getPageNum() == 1 && !view->isRequestPending(); }));
    // The sample page: keys "10", "2", "1"; rank 2 has portrait 9, rank 10 an empty legion.
    ASSERT_EQ(view->getRows()->count(), 3u);
    const int ranks[] = {1, 2, 10};
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<TheAresListData*>(view->getRows()->objectAtIndex(i))->m_rank, ranks[i]);
    // Finds the row widget inside the table's cell by its tag. It gives null when the table has no
    // cell at that index or the cell holds no such row, so the first use is checked.
    auto cellOf = [&](int i) {
        engine::TableViewCell* cell = view->getTable()->cellAtIndex(static_cast<unsigned int>(i));
        return cell ? dynamic_cast<TheAresListCell*>(cell->getChildByTag(TheAresListView::kRowTag)) : nullptr;
    };
    ASSERT_NE(cellOf(1), nullptr);
    // Index 1 is rank 2, whose portrait number 9 is clamped to picture 1.
    EXPECT_NE(cellOf(1)->getLogoPath().find("playerLogo_1.jpg"), std::string::npos);
    EXPECT_EQ(shown(cellOf(2)->getGroupLabel()), panelText("nothing"));
    EXPECT_EQ(shown(cellOf(0)->getGroupLabel()), "Shu");
    EXPECT_EQ(std::string(cellOf(2)->getRankingLabel()->getString()), "10");
    EXPECT_EQ(shown(view->getMyRankingLabel()), panelText("MyRanking", {"15"}));
    panels()->close(ViewIds::kTheAresList);
}

TEST_F(TheAresListTest, ARefusedNextPageFreesTheListAndARankBelowOneShowsDashes) {
    game.setScript(TheAresListView::kPageRequest, [](const WirePeer::Message& m) {
        if (m.paraNumber("PageNum") > 1)
            return std::vector<std::string>{WirePeer::replyJson(m, 0, "{}", R"({"-23021001":"no"})")};
        // Page 1 announces two pages, so its last row asks for page 2 and meets the refusal. The
        // own rank is sent as 0, which has to show as dashes.
        return std::vector<std::string>{WirePeer::replyJson(m, 1, page(1, 2, row(1) + "," + row(2), "0"))};
    });
    xTab* tabs = open();
    tabs->switchTo(1);
    TheAresListView* view = list(tabs);
    // Waiting for the second request matters: after page 1 alone nothing may be pending for a
    // moment, and the refusal would not have been tested yet.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(TheAresListView::kPageRequest) >= 2 && !view->isRequestPending(); }));
    settle();
    EXPECT_FALSE(view->isLoadingNextPage());
    EXPECT_TRUE(view->getTable()->getIsScroll());
    // A refused next page leaves the rows already loaded in place.
    EXPECT_EQ(view->getRows()->count(), 2u);
    EXPECT_EQ(shown(view->getMyRankingLabel()), panelText("MyRanking", {"--"}));
    panels()->close(ViewIds::kTheAresList);
}

TEST_F(TheAresListTest, ANextPageThatCannotBeSentLeavesTheListScrolling) {
    // Refusing page 2 leaves the view at page 1 of 2 with nothing pending, a state in which
    // nextPage() still has a page to ask for.
    game.setScript(TheAresListView::kPageRequest, [](const WirePeer::Message& m) {
        if (m.paraNumber("PageNum") > 1)
            return std::vector<std::string>{WirePeer::replyJson(m, 0, "{}", R"({"-23021001":"no"})")};
        return std::vector<std::string>{WirePeer::replyJson(m, 1, page(1, 2, row(1) + "," + row(2)))};
    });
    xTab* tabs = open();
    tabs->switchTo(1);
    TheAresListView* view = list(tabs);
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(TheAresListView::kPageRequest) >= 2 && !view->isRequestPending(); }));
    settle();
    ASSERT_EQ(view->getPageNum(), 1);
    ASSERT_EQ(view->getLastPage(), 2);
    // The connection is gone: page 2 cannot leave, so there is no answer to wait for.
    CitySocket* socket = Singleton<CitySocket>::instance();
    socket->OnConnectFail();
    view->nextPage();
    // No pumping comes before these checks, so the wait must already be over when nextPage()
    // returns.
    EXPECT_FALSE(view->isLoadingNextPage());
    EXPECT_FALSE(view->isRequestPending());
    EXPECT_TRUE(view->getTable()->getIsScroll());
    EXPECT_EQ(game.countOf(TheAresListView::kPageRequest), 2u);
    // The socket is a singleton, so its connected state is put back before the panel closes and
    // later tests run.
    socket->OnConnectSuccessed();
    panels()->close(ViewIds::kTheAresList);
}

TEST_F(TheAresListTest, AnUnansweredNextPageLetsTheListScrollAtTheTimeOutAndItsLateReplyIsAddedOnce) {
    // Page 1 is answered; later pages are answered below, by hand and late.
    auto pageOf = [](long long n) {
        return page(static_cast<int>(n), 2,
                    row(static_cast<int>(2 * n - 1)) + "," + row(static_cast<int>(2 * n)));
    };
    game.setScript(TheAresListView::kPageRequest, [pageOf](const WirePeer::Message& m) {
        const long long n = m.paraNumber("PageNum");
        // An empty list of replies leaves the request unanswered, so the view keeps waiting until
        // the time-out.
        if (n > 1) return std::vector<std::string>{};
        return std::vector<std::string>{WirePeer::replyJson(m, 1, pageOf(n))};
    });
    xTab* tabs = open();
    tabs->switchTo(1);
    TheAresListView* view = list(tabs);
    // Page 1's last row asks for page 2 at once.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TheAresListView::kPageRequest) == 2; }));
    settle();
    ASSERT_EQ(view->getPageNum(), 1);
    EXPECT_TRUE(view->isLoadingNextPage());
    // The table is locked while the next page is awaited, which is why a lost answer has to
    // release it.
    EXPECT_FALSE(view->getTable()->getIsScroll());
    // One second beyond the limit, so the time-out has surely passed.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(view->isLoadingNextPage()) << "the time-out ended the wait";
    EXPECT_TRUE(view->getTable()->getIsScroll());
    // Asked again; both answers come late and page 2 is added once.
    view->nextPage();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TheAresListView::kPageRequest) == 3; }));
    // Two requests for page 2 match, the timed-out one and the repeat. Each is answered from its
    // own message, so the view receives the same page twice.
    for (const WirePeer::Message& m : game.messagesOfType(TheAresListView::kPageRequest))
        if (m.paraNumber("PageNum") == 2) {
            ASSERT_TRUE(game.sendJson(WirePeer::replyJson(m, 1, pageOf(2))));
        }
    ASSERT_TRUE(pumpUntil([&] { return view->getPageNum() == 2 && !view->isRequestPending(); }));
    settle();
    // Two pages of two rows make 4; adding page 2 twice would give 6.
    EXPECT_EQ(view->getRows()->count(), 4u);
    EXPECT_FALSE(view->isLoadingNextPage());
    EXPECT_TRUE(view->getTable()->getIsScroll());
    panels()->close(ViewIds::kTheAresList);
}

TEST_F(TheAresListTest, TheWayInClosesTheHubAndClosingTheRankingBringsItBack) {
    ASSERT_TRUE(panels()->open(ViewIds::kActivities));
    // enter() must both close the hub and open the ranking, which the two checks below take in
    // turn.
    Singleton<TheAresListController>::instance()->enter();
    EXPECT_EQ(panels()->getViewById(ViewIds::kActivities), nullptr);
    ASSERT_NE(panels()->getViewById(ViewIds::kTheAresList), nullptr);
    panels()->close(ViewIds::kTheAresList);
    EXPECT_NE(panels()->getViewById(ViewIds::kActivities), nullptr);
    // Closing the ranking opened the hub again, so it still has to be removed here.
    panels()->removeAllView();
}

} // namespace
