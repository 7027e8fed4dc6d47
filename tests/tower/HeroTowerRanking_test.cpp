// The hero tower window's ranking: the three tabs from the city (the tower, the ranking hub, the
// diamond store), the hub's bands (numeric order, text, the player's band) and their reward strip
// (five slots at least, counts in ten-thousands), the hub asking 91051 only without a kept run, the full
// ranking (5003: rows by rank key, the own line, head numbers) and its way back to the hub's tab.
#include "tower/heroRewardPanel.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "net/base/CJsonReader.h"
#include "shop/HonorStoreController.h"
#include "support/PanelNetTest.h"
#include "support/TouchCounter.h"
#include "tower/HeroTowerPanel.h"
#include "tower/TowerViewIds.h"
#include "tower/heroRank.h"
#include "tower/heroRankCell.h"
#include "tower/heroRankInfo.h"
#include "tower/heroRankInfoCell.h"
#include "tower/heroRankReward.h"
#include "tower/heroRankRewardCell.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

// Builds a JSON array of n equal rewards, with the numbers written as strings. rewards(0) gives
// "[]", and rewards(2) gives two entries whose GoodsNum is "500", so a test can tell bands apart
// only by how many rewards they hold.
std::string rewards(int n, int goodsNum = 500) {
    std::string r;
    for (int i = 0; i < n; ++i)
        r += std::string(i ? "," : "") + R"({"RewardType":"1","GoodsId":"2","GoodsNum":")" +
             std::to_string(goodsNum) + "\"}";
    return "[" + r + "]";
}

// A run of three bands keyed "1", "10" and "9" (ranks 1, 4-10 and 2-3), the player at myRank.
std::string run(int myRank, const std::string& tenRewards = rewards(2)) {
    // The keys are out of numeric order on purpose: rank "2" comes before "1", and band "10"
    // before "9", so neither the order of arrival nor a sort as text can pass. The bands hold 1, 2
    // and 3 rewards for keys 1, 10 and 9, so the strip's count tells which band it shows.
    return R"({"RunWarInfo":{"MyRankNum":")" + std::to_string(myRank) +
           R"(","TodayMaxScore":"90","TodayMaxScoreLevel":"8","RankInfo":{)"
           R"("2":{"UserLevel":"38","NickName":"Qian","TodayMaxScore":"870","TodayMaxScoreLevel":"19","UserIcon":"0"},)"
           R"("1":{"UserLevel":"40","NickName":"Zhao","TodayMaxScore":"980","TodayMaxScoreLevel":"21","UserIcon":"2"}},)"
           R"("RankReward":{"1":{"From":"1","To":"1","Reward":)" +
           rewards(1) + R"(},"10":{"From":"4","To":"10","Reward":)" + tenRewards +
           R"(},"9":{"From":"2","To":"3","Reward":)" + rewards(3) + "}}}}";
}

// Puts a run straight into the global state, where an accepted reply would leave it, so a test can
// skip the network. A body that doesn't parse to a dictionary fails the test, but ASSERT_NE
// returns from this helper only: the caller goes on with whatever run was kept before.
void keep(const std::string& body) {
    engine::RefPtr<engine::Object> parsed(CJsonReader::CJsonToObject(body.c_str()));
    auto* dict = dynamic_cast<engine::Dictionary*>(parsed.get());
    ASSERT_NE(dict, nullptr) << body;
    global()->setHeroTowerByDic(dict);
}

// Every test starts in the city with no run kept, and leaves none behind. The kept run is global
// and outlives a panel, so without this a test could find its bands already filled by the test
// before it.
class HeroTowerRankingTest : public PanelNetTest {
protected:
    // The base is set up first, then the scene and the kept run on top of it.
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setCurrScene(kSceneCity);
        global()->setHeroTowerByDic(nullptr);
    }
    // The reverse of SetUp: the views go first, then the run they read, then the base.
    void TearDown() override {
        panels()->removeAllView();
        global()->setHeroTowerByDic(nullptr);
        PanelNetTest::TearDown();
    }
    // Null both when the window is closed and when the panel under that id is no xTab.
    xTab* window() const { return dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kHeroTower)); }
    // The hub sits at tab index 1. It is looked up anew at each call, because closing and
    // reopening the window makes an earlier pointer stale.
    heroRewardPanel* hub() const {
        xTab* tabs = window();
        return tabs ? dynamic_cast<heroRewardPanel*>(tabs->getViewByIndex(1)) : nullptr;
    }
    static std::string shown(engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }
};

TEST_F(HeroTowerRankingTest, FromTheCityTheWindowHoldsTheTowerTheHubAndTheDiamondStore) {
    // The answer is set before the window opens, since the tower page sends its request on
    // opening.
    game.accept(HeroTowerPanel::kDataRequest, run(5));
    ASSERT_TRUE(panels()->open(ViewIds::kHeroTower, PanelArgs{.first = 1}));
    xTab* tabs = window();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->getCurrentIndex(), 0);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kHeroTower), "");
    auto* tower = dynamic_cast<HeroTowerPanel*>(tabs->getViewByIndex(0));
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->isFromCity());
    ASSERT_NE(hub(), nullptr);
    auto* store = dynamic_cast<HonorStoreController*>(tabs->getViewByIndex(2));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getKind(), kHonorStoreDiamond);
    // The flag must be off for a store that is shown as a tab of this window.
    EXPECT_FALSE(store->getFlag()) << "windowed";
    const char* captions[] = {"herobattle", "pmjlTitle", "blacksmithTitle"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(tabs->getTabBtnByIndex(i), nullptr) << i;
        ASSERT_NE(tabs->getTabBtnByIndex(i)->getLabel(), nullptr) << i;
        EXPECT_EQ(tabs->getTabBtnByIndex(i)->getLabel()->getString(), panelText(captions[i])) << i;
    }
    // The count is taken only once the request has been answered. By then the run is kept, which
    // the hub's check below depends on.
    ASSERT_TRUE(pumpUntil([&] { return !tower->isRequestPending(); }));
    const std::size_t asked = game.countOf(HeroTowerPanel::kDataRequest);
    EXPECT_EQ(asked, 1u);
    // The tower's reply is kept: the hub shows its bands without asking again.
    tabs->switchTo(1);
    // Lets a second request, if the hub wrongly sent one, reach the peer before the count is
    // compared.
    settle();
    EXPECT_EQ(game.countOf(HeroTowerPanel::kDataRequest), asked);
    EXPECT_EQ(hub()->getBands()->getBandCount(), 3);
    // Set before the switch, as the store asks for its balance when its tab is shown.
    game.accept(HonorStoreController::kBalanceType, R"({"CoinValue":"12"})");
    tabs->switchTo(2);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(HonorStoreController::kBalanceType) == 1; }));
    EXPECT_EQ(game.messagesOfType(HonorStoreController::kBalanceType)[0].paraNumber("CoinType"), 7);
}

TEST_F(HeroTowerRankingTest, TheBandsSortAsNumbersAndThePlayersBandIsChosen) {
    // Rank 0 means unranked and falls to the first band. Rank 3 is the upper end of 2-3, so index
    // 1. Ranks 4 and 10 are both ends of 4-10, so index 2: the bounds of a band belong to it.
    const struct {
        int myRank;
        int chosen;
    } cases[] = {{0, 0}, {1, 0}, {3, 1}, {4, 2}, {10, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.myRank);
        keep(run(c.myRank));
        engine::RefPtr<heroRewardPanel> panel(heroRewardPanel::create());
        ASSERT_NE(panel, nullptr);
        panel->showInfo();
        heroRankInfo* bands = panel->getBands();
        // Sorted as text, the keys would be 1, 10, 9, and every index below would point to the
        // wrong band.
        ASSERT_EQ(bands->getBandKeys(), (std::vector<int>{1, 9, 10}));
        ASSERT_EQ(bands->getBandTexts().size(), 3u);
        // A band whose From and To are equal reads as one number, "1" and not "1-1".
        EXPECT_EQ(bands->getBandTexts()[0], panelText("rank", {"1"}));
        EXPECT_EQ(bands->getBandTexts()[1], panelText("rank", {"2-3"}));
        EXPECT_EQ(bands->getBandTexts()[2], panelText("rank", {"4-10"}));
        EXPECT_EQ(bands->getChosen(), c.chosen);
        // Reward counts in sorted band order (keys 1, 9, 10), not in the order the reply lists
        // them. For rank 4 the chosen index is 2, so the strip must hold 2 rewards.
        const int counts[] = {1, 3, 2};
        EXPECT_EQ(panel->getStrip()->getRewardCount(), counts[c.chosen]) << "the chosen band's rewards";
        for (int i = 0; i < 3; ++i) {
            heroRankInfoCell* cell = bands->cellAt(i);
            ASSERT_NE(cell, nullptr) << i;
            // The highlight and the plain picture are checked as opposites, so a cell can't show
            // both or neither.
            EXPECT_EQ(cell->isSelected(), i == c.chosen) << i;
            EXPECT_EQ(cell->getUnselected()->isVisible(), i != c.chosen) << i;
            EXPECT_EQ(shown(cell->getLabel()), bands->getBandTexts()[i]) << i;
        }
        EXPECT_FALSE(bands->getList()->getIsScroll()) << "three bands fit";
    }
}

TEST_F(HeroTowerRankingTest, ARankInNoBandKeepsTheChoice) {
    // Rank 3 moves the choice to index 1 first. Starting from index 0 would prove nothing, as that
    // is also where an unranked player lands.
    keep(run(3));
    engine::RefPtr<heroRewardPanel> panel(heroRewardPanel::create());
    panel->showInfo();
    ASSERT_EQ(panel->getBands()->getChosen(), 1);
    // Rank 50 lies past the last band, 4-10. The same panel is shown again, so its earlier choice
    // is there to be kept.
    keep(run(50));
    panel->showInfo();
    EXPECT_EQ(panel->getBands()->getChosen(), 1);
}

TEST_F(HeroTowerRankingTest, TouchingABandMarksItAloneAndShowsItsRewards) {
    keep(run(1));
    engine::RefPtr<heroRewardPanel> panel(heroRewardPanel::create());
    panel->showInfo();
    heroRankInfo* bands = panel->getBands();
    // Rank 1 starts on the first band with its single reward, so the change to 2 below can come
    // only from the touch.
    ASSERT_EQ(panel->getStrip()->getRewardCount(), 1);
    engine::TableViewCell* third = bands->getList()->cellAtIndex(2);
    ASSERT_NE(third, nullptr);
    // Calls the table's selection handler directly, with the cell and its index, instead of
    // playing a touch. Index 2 is band 4-10.
    bands->TableListCellWithSelected(third, 2);
    EXPECT_EQ(bands->getChosen(), 2);
    EXPECT_EQ(panel->getStrip()->getRewardCount(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bands->cellAt(i)->isSelected(), i == 2) << i;
}

TEST_F(HeroTowerRankingTest, TheStripHasFiveSlotsAtLeastAndScrollsPastThem) {
    // Up to five rewards the strip keeps five rows and stands still: 3 rewards give 3 filled slots
    // and 2 empty ones. With 7 there is a row for each, and it scrolls.
    const struct {
        int rewards;
        int rows;
        bool scrolls;
    } cases[] = {{0, 5, false}, {3, 5, false}, {5, 5, false}, {7, 7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        // Rank 5 lies in band 4-10, whose rewards are the ones replaced here, so the strip shows
        // them at once without a touch.
        keep(run(5, rewards(c.rewards)));
        engine::RefPtr<heroRewardPanel> panel(heroRewardPanel::create());
        panel->showInfo();
        ZZ_TableView* strip = panel->getStrip()->getList();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->getRowNumber(), c.rows);
        EXPECT_EQ(strip->getIsScroll(), c.scrolls);
        // The slot past the rewards is empty.
        if (c.rewards < 5) {
            // Slots count from 0, so the index equal to the reward count is the first one without
            // a reward: slot 3 for 3 rewards, slot 0 for none.
            engine::TableViewCell* cell = strip->cellAtIndex(static_cast<unsigned>(c.rewards));
            ASSERT_NE(cell, nullptr);
            auto* slot = dynamic_cast<heroRankRewardCell*>(cell->getChildByTag(0));
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(shown(slot->getCount()), "");
            EXPECT_EQ(shown(slot->getName()), "");
        }
        if (c.rewards > 0) {
            auto* first = dynamic_cast<heroRankRewardCell*>(strip->cellAtIndex(0)->getChildByTag(0));
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(shown(first->getCount()), "x500");
        }
    }
}

TEST_F(HeroTowerRankingTest, CountsFromAHundredThousandAreInTenThousands) {
    // The change comes at exactly 100000: 99999 is still written out, while 100000 / 10000 gives
    // 10. The fraction is neither rounded nor cut, so 123456 becomes 12.3456.
    const struct {
        int goodsNum;
        std::string text;
    } cases[] = {{500, "x500"},
                 {99999, "x99999"},
                 {100000, "x10" + panelText("TenThousand")},
                 {123456, "x12.3456" + panelText("TenThousand")}};
    for (const auto& c : cases)
        EXPECT_EQ(heroRankRewardCell::countText(c.goodsNum), c.text) << c.goodsNum;
}

TEST_F(HeroTowerRankingTest, WithoutAKeptRunTheHubAsksAndOnlyAnAcceptedReplyFillsIt) {
    engine::RefPtr<heroRewardPanel> panel(heroRewardPanel::create());
    popup->addChild(panel.get());
    // The first request is refused, to show that the hub stays empty and can ask again.
    game.refuse(heroRewardPanel::kDataRequest, R"({"-91051001":"closed"})");
    panel->showInfo();
    // Both conditions are needed: the peer counts the request before the panel has dealt with the
    // answer, so the count alone could be met too early.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(heroRewardPanel::kDataRequest) == 1 && !panel->isRequestPending(); }));
    EXPECT_EQ(panel->getBands()->getBandCount(), 0);
    // With no run kept the getter still returns a dictionary, an empty one, so its count can be
    // read without a null check.
    EXPECT_EQ(global()->geHeroTowerByDic()->count(), 0u) << "a refusal keeps nothing";
    // Replaces the refusal for the next request. Rank 2 lies in band 2-3, hence the chosen index 1
    // below.
    game.accept(heroRewardPanel::kDataRequest, run(2));
    panel->showInfo();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(heroRewardPanel::kDataRequest) == 2 && !panel->isRequestPending(); }));
    EXPECT_EQ(panel->getBands()->getBandCount(), 3);
    EXPECT_EQ(panel->getBands()->getChosen(), 1);
    // The third call finds the run kept by the second, so the peer's count must stay at 2.
    panel->showInfo();
    settle();
    EXPECT_EQ(game.countOf(heroRewardPanel::kDataRequest), 2u) << "kept: not asked again";
    panel->removeFromParentAndCleanup(true);
}

TEST_F(HeroTowerRankingTest, TheFullRankingReadsRowsByTheirRankKey) {
    keep(run(5));
    ASSERT_TRUE(panels()->open(ViewIds::kHeroTowerRanking));
    auto* ranking = dynamic_cast<heroRank*>(panels()->getPanelById(ViewIds::kHeroTowerRanking));
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kHeroTowerRanking), panelText("HeroRankList"));
    ASSERT_NE(ranking->getList(), nullptr);
    EXPECT_EQ(ranking->getList()->getRowNumber(), 2);
    // The player's own line comes from MyRankNum and not from the list: rank 5 has no row among
    // the two entries.
    EXPECT_EQ(shown(ranking->getRankLabel()), panelText("rankingLabel", {"5"}));
    // The level goes first and the score second, so 8 and then 90 from the run.
    EXPECT_EQ(shown(ranking->getResultLabel()), panelText("heroTowerResults", {"8", "90"}));
    EXPECT_TRUE(ranking->getSeparator()->isVisible());
    // The entries came "2" first: row 0 still reads "1".
    const char* names[] = {"Zhao", "Qian"};
    for (int row = 0; row < 2; ++row) {
        engine::TableViewCell* cell = ranking->getList()->cellAtIndex(static_cast<unsigned>(row));
        ASSERT_NE(cell, nullptr) << row;
        auto* line = dynamic_cast<heroRankCell*>(cell->getChildByTag(0));
        ASSERT_NE(line, nullptr) << row;
        EXPECT_EQ(shown(line->getRank()), std::to_string(row + 1));
        EXPECT_EQ(shown(line->getName()), names[row]);
    }
    // The list is drawn within the page where its touches are read: over its area, not at the corner.
    engine::Node* grid = nullptr;
    // The grid is found by its type among the list's children, as the list is asked for no pointer
    // to it.
    for (engine::Object* child : *ranking->getList()->getChildren())
        if (auto* g = dynamic_cast<ZZ_TableGrid*>(child)) grid = g;
    ASSERT_NE(grid, nullptr);
    // Where the grid is drawn, as seen from the page's own origin: the difference between the two
    // world positions removes the page's place on the screen.
    const engine::Point drawn =
        grid->convertToWorldSpace(engine::Point(0, 0)) - ranking->convertToWorldSpace(engine::Point(0, 0));
    // Where touches are read: the grid's position less the offset the manager gives for a page of
    // this size. If the two places drift apart, a tap lands on a row other than the one under the
    // finger.
    const engine::Point read =
        grid->getPosition() - panels()->getTargetRelativeViewOffset(ranking->getContentSize());
    EXPECT_NEAR(drawn.x, read.x, 0.5f);
    EXPECT_NEAR(drawn.y, read.y, 0.5f);
    // Two positions both at (0, 0) would agree as well, so the grid must also lie away from the
    // corner.
    EXPECT_GT(read.x + read.y, 0.0f);
}

TEST_F(HeroTowerRankingTest, AnUnrankedPlayerAndAnEmptyRanking) {
    // The run has no RankReward at all and an empty RankInfo. The page must still build its list,
    // with no rows, and fill the own line.
    keep(R"({"RunWarInfo":{"MyRankNum":"0","TodayMaxScore":"0","TodayMaxScoreLevel":"0","RankInfo":{}}})");
    engine::RefPtr<heroRank> ranking(heroRank::create());
    ASSERT_NE(ranking, nullptr);
    // The page is made without the panel manager here, so the test itself asks it to fill its
    // labels and list.
    ranking->updateCell();
    EXPECT_EQ(shown(ranking->getRankLabel()), panelText("noRankingComma"));
    EXPECT_EQ(shown(ranking->getResultLabel()), panelText("heroTowerResults", {"0", "0"}));
    ASSERT_NE(ranking->getList(), nullptr);
    EXPECT_EQ(ranking->getList()->getRowNumber(), 0);
}

TEST_F(HeroTowerRankingTest, HeadNumbersOutsideOneToFiveShowHeadOne) {
    // 1 and 5 are the ends of the range and keep their own picture. 0, 6 and -3 fall outside it
    // and take picture 1.
    const struct {
        int number;
        const char* file;
    } cases[] = {{0, "playerLogo_1.jpg"}, {6, "playerLogo_1.jpg"},  {1, "playerLogo_1.jpg"},
                 {5, "playerLogo_5.jpg"}, {-3, "playerLogo_1.jpg"}, {3, "playerLogo_3.jpg"}};
    for (const auto& c : cases) {
        const std::string path = heroRankCell::getHead(c.number);
        EXPECT_NE(path.find("logo/player/"), std::string::npos) << c.number;
        // Only the end of the path is compared, so the folder in front of "logo/player/" may
        // differ between setups.
        EXPECT_EQ(path.substr(path.size() - std::string(c.file).size()), c.file) << c.number;
    }
}

TEST_F(HeroTowerRankingTest, TheLookButtonOpensTheRankingAndItsReturnLandsOnTheHubsTab) {
    game.accept(HeroTowerPanel::kDataRequest, run(5));
    ASSERT_TRUE(panels()->open(ViewIds::kHeroTower, PanelArgs{.first = 1}));
    ASSERT_NE(hub(), nullptr);
    // The tower's run has to arrive before the look button is used, since the ranking fills its
    // two rows from the kept run.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(HeroTowerPanel::kDataRequest) == 1; }));
    settle();
    testsupport::EventCounter left;
    GameEventListener::shareGameEventListener()->addEventListener(
        &left, callfuncO_selector(testsupport::EventCounter::onEvent), "CHANGE_SCENE_EX", nullptr);
    // Opening the ranking closes the window, and the hub with it, so the hub must be fetched again
    // afterwards.
    hub()->openRankView();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kHeroTower), nullptr);
    auto* ranking = dynamic_cast<heroRank*>(panels()->getPanelById(ViewIds::kHeroTowerRanking));
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->getList()->getRowNumber(), 2);
    ranking->returnToHreoTower();
    settle();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kHeroTowerRanking), nullptr);
    // This is a newly opened window, so its tab index shows what the return asked for and not what
    // was left from before.
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->getCurrentIndex(), 1) << "back on the hub, never the tower page";
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(hub()->getBands()->getBandCount(), 3);
    EXPECT_EQ(left.count, 0) << "the tower page put aside in the city is no way to the city";
    // The counter lives on the stack, so it is taken off the listener before it goes out of scope.
    GameEventListener::shareGameEventListener()->removeEventListener(&left, "CHANGE_SCENE_EX");
}

} // namespace
