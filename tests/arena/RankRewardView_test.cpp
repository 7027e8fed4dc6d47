// The rank-reward page over the loopback game peer: the band texts, the bright box selected first and
// the claim button by selection, claim allowance and an earlier claim; the scrolling from six boxes; the
// contents refilled in place; the claim (24003) accepted, refused, and after the window closed.
#include "arena/RankRewardView.h"

#include "arena/ArenaViewIds.h"
#include "arena/PlayPorceView.h"
#include "arena/RankRewardCell.h"
#include "arena/RewardCell.h"
#include "arena/RewardView.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/RankFightModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

// Gives each item its own amount, 1500 for the first, 1501 for the second and so on, so that a
// check can tell from the number which item a slot shows. With n = 0 the result is an empty list.
std::string items(int n) {
    std::string r;
    for (int i = 0; i < n; ++i)
        r += std::string(i ? "," : "") + R"({"GoodsId":"1","GoodsNum":")" + std::to_string(1500 + i) +
             R"(","RewardType":"3"})";
    return "[" + r + "]";
}

// Boxes of the given bands, the one at bright (from 1; 0 none) bright, each with its item count.
std::string boxes(const std::vector<std::pair<int, int>>& bands, int bright, int canGet,
                  const std::vector<int>& counts = {}) {
    std::string r;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // The box number from 1 serves as key and RewardId alike, and it is what bright is
        // compared with, so bright = 0 matches no box.
        const int id = static_cast<int>(i) + 1;
        // A box without an entry in counts gets one item, so a test that is not about the contents
        // can leave counts out.
        r += std::string(i ? "," : "") + "\"" + std::to_string(id) + R"(":{"Bright":")" +
             (id == bright ? "1" : "0") + R"(","RankFrom":")" + std::to_string(bands[i].first) +
             R"(","RankTo":")" + std::to_string(bands[i].second) + R"(","RewardId":")" + std::to_string(id) +
             R"(","Rewards":)" + items(i < counts.size() ? counts[i] : 1) + "}";
    }
    // This reply has no RankFightInfo, so the record gets no speed-up cost or opponents from it. A
    // test that needs the cost sets it on the record itself.
    return R"({"flag":1,"body":{"RankReward":{"RewardTime":"22:00","RewardRankId":"15","CanGetReward":")" +
           std::to_string(canGet) + R"(","RewardBoxList":{)" + r + "}}}}";
}

class RankRewardViewTest : public PanelNetTest {
protected:
    void load(const std::string& json) {
        engine::RefPtr<engine::Object> r(CJsonReader::CJsonToObject(json.c_str()));
        Singleton<RankFightModel>::instance()->getModelInfo(r.get());
    }
    // The rewards page lives in the same window as the arena page, and the argument picks the page
    // to start on. The arena page exists beside it, which matters when the window closes: it takes
    // the shared record along.
    RankRewardView* open(const std::string& json) {
        load(json);
        EXPECT_TRUE(panels()->open(ViewIds::kPlayPorce, PanelArgs{.first = PlayPorceView::kRewardsPage}));
        auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kPlayPorce));
        return window ? dynamic_cast<RankRewardView*>(window->getViewByIndex(PlayPorceView::kRewardsPage))
                      : nullptr;
    }
    // The table wraps each row in a cell of its own and the reward cell is the child with tag 1.
    // Null comes back for a row that has no cell at the moment.
    static RankRewardCell* row(RankRewardView* page, int r) {
        engine::TableViewCell* cell = page->getTable()->cellAtIndex(static_cast<unsigned>(r));
        return cell ? dynamic_cast<RankRewardCell*>(cell->getChildByTag(1)) : nullptr;
    }
    static bool toastShown(const std::string& key) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == panelText(key)) return true;
        return false;
    }
};

// Two choices are checked together. Equal ends give one number, different ends a range, and an
// upper end of 1000000 leaves the range open. The same upper end picks the "secTion" wording, even
// in the last case, where both ends are equal and a single number is shown.
TEST_F(RankRewardViewTest, BandTexts) {
    const struct {
        int from, to;
        const char* band;
        const char* key;
    } cases[] = {{5, 5, "5", "rank"},
                 {11, 20, "11~20", "rank"},
                 {5001, 1000000, "5001~", "secTion"},
                 {1000000, 1000000, "1000000", "secTion"}};
    std::vector<std::pair<int, int>> bands;
    for (const auto& c : cases)
        bands.emplace_back(c.from, c.to);
    RankRewardView* page = open(boxes(bands, 0, 0));
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        RankFightModel* model = Singleton<RankFightModel>::instance();
        // The band text is checked on its own first and then inside the label, so a failure tells
        // whether the number or the wording around it is wrong.
        EXPECT_EQ(RankRewardCell::bandText(*model->getRankRewardModelByIndex(i + 1)), cases[i].band);
        RankRewardCell* cell = row(page, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(std::string(cell->getBandLabel()->getString()), panelText(cases[i].key, {cases[i].band}));
        // No box is bright in this reply, so no row may carry the mark, not even the one selected
        // by default.
        EXPECT_FALSE(cell->getBrightMark()->isVisible());
    }
    EXPECT_EQ(std::string(page->getRankLabel()->getString()), "15");
    EXPECT_EQ(std::string(page->getTimeLabel()->getString()), "22:00");
    panels()->close(ViewIds::kPlayPorce);
}

// The claim button needs two things at once, the bright box selected and the claim allowed. Each
// case after the first takes one of them away.
TEST_F(RankRewardViewTest, TheClaimButtonFollowsTheSelectedBox) {
    const struct {
        const char* name;
        int bright, canGet;
        int selected;   // the row refresh selects
        bool shownThen; // the claim button after refresh
    } cases[] = {
        {"bright box 2, claim allowed", 2, 1, 1, true},
        {"bright box 2, no claim", 2, 0, 1, false},
        {"no bright box", 0, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RankRewardView* page = open(boxes({{1, 1}, {11, 20}, {21, 50}}, c.bright, c.canGet));
        ASSERT_NE(page, nullptr);
        // With a bright box the page starts on its row, one less than its number because rows
        // count from 0. Without one it falls back to row 0.
        EXPECT_EQ(page->getSelectedRow(), c.selected);
        EXPECT_EQ(page->getClaimButton()->isVisible(), c.shownThen);
        EXPECT_EQ(page->getClaimButton()->getEnabled(), c.shownThen);
        ASSERT_NE(row(page, c.selected), nullptr);
        EXPECT_TRUE(row(page, c.selected)->isSelected());
        if (c.bright) {
            // The mark depends on the box alone and shows in the second case too, where no claim
            // is allowed.
            EXPECT_TRUE(row(page, c.bright - 1)->getBrightMark()->isVisible());
        }
        // Another box: no claim; the bright one again: as before.
        page->TableListCellWithSelected(nullptr, 2);
        EXPECT_FALSE(page->getClaimButton()->isVisible());
        EXPECT_TRUE(row(page, 2)->isSelected());
        EXPECT_FALSE(row(page, c.selected)->isSelected());
        page->TableListCellWithSelected(nullptr, c.selected);
        // Coming back has to give the same button as the first display, which shows that it is
        // worked out again at each selection.
        EXPECT_EQ(page->getClaimButton()->isVisible(), c.shownThen);
        panels()->close(ViewIds::kPlayPorce);
        settle();
    }
}

// Takes the counts on both sides of the limit: five boxes stand still, six and seven scroll.
TEST_F(RankRewardViewTest, SixBoxesScroll) {
    for (int n : {5, 6, 7}) {
        SCOPED_TRACE(n);
        std::vector<std::pair<int, int>> bands;
        for (int i = 1; i <= n; ++i)
            bands.emplace_back(i * 10, i * 10 + 9);
        RankRewardView* page = open(boxes(bands, 0, 0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getTable()->getRowNumber(), n);
        EXPECT_EQ(page->getTable()->getIsScroll(), n >= 6);
        panels()->close(ViewIds::kPlayPorce);
        settle();
    }
}

// The table takes its touches in one place and draws its rows through a grid child, so the two
// could drift apart and taps would land on the wrong box.
TEST_F(RankRewardViewTest, TheBoxListIsDrawnWhereItTakesTouches) {
    RankRewardView* page = open(boxes({{1, 1}, {11, 20}, {21, 50}}, 0, 0));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getTable(), nullptr);
    ZZ_TableGrid* grid = nullptr;
    for (engine::Object* child : *page->getTable()->getChildren())
        if (auto* g = dynamic_cast<ZZ_TableGrid*>(child)) grid = g;
    ASSERT_NE(grid, nullptr);
    // Drawn over the box container, wherever the page stands.
    engine::Node* container = page->getContainer();
    ASSERT_NE(container, nullptr);
    // At the origin the comparison below could hold by accident, for a grid that was never moved
    // as well.
    ASSERT_NE(container->getPosition(), engine::Point(0, 0));
    // Both positions go through their own parent into world space, as the two nodes need not share
    // one. The qualified call reads the position stored in the node itself, whatever getPosition
    // the grid class may declare.
    EXPECT_EQ(grid->getParent()->convertToWorldSpace(grid->Node::getPosition()),
              container->getParent()->convertToWorldSpace(container->getPosition()));
}

TEST_F(RankRewardViewTest, TheContentsShowTenAndRefillInPlace) {
    // Twelve items are more than the ten slots, and the two of the next box are fewer, so going
    // from the first to the second has to clear eight slots.
    RankRewardView* page = open(boxes({{1, 1}, {2, 2}, {3, 3}}, 0, 0, {12, 2, 3}));
    ASSERT_NE(page, nullptr);
    auto* contents = dynamic_cast<RewardView*>(page->getContents());
    ASSERT_NE(contents, nullptr);
    // Slots count from 1 and items from 0, hence the - 1: slot 1 shows x1500 and slot 10 shows
    // x1509. Items eleven and twelve are not shown.
    for (int n = 1; n <= 10; ++n) {
        RewardCell* slot = contents->slot(n);
        ASSERT_NE(slot, nullptr) << n;
        EXPECT_EQ(std::string(slot->getCountLabel()->getString()), "x" + std::to_string(1500 + n - 1)) << n;
    }
    // Box 2 has two items: slots 3 on lose their icon and texts, their frame the empty one.
    page->TableListCellWithSelected(nullptr, 1);
    EXPECT_EQ(page->getContents(), contents) << "refilled in place";
    EXPECT_EQ(std::string(contents->slot(2)->getCountLabel()->getString()), "x1501");
    // The frame may be missing from the cache, so it is compared just when it was found; the icon
    // and the texts are checked either way.
    engine::SpriteFrame* empty =
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("e_BlueUnselected.png");
    for (int n = 3; n <= 10; ++n) {
        SCOPED_TRACE(n);
        RewardCell* slot = contents->slot(n);
        EXPECT_FALSE(slot->getIcon()->isVisible());
        EXPECT_EQ(std::string(slot->getCountLabel()->getString()), "");
        EXPECT_EQ(std::string(slot->getNameLabel()->getString()), "");
        if (empty) {
            EXPECT_TRUE(slot->getFrame()->isFrameDisplayed(empty));
        }
    }
    panels()->close(ViewIds::kPlayPorce);
}

// Goes through a refusal first and an acceptance second on the same page, so it also shows that a
// refused claim can be tried again.
TEST_F(RankRewardViewTest, OnlyAnAcceptedClaimClaimsAndOnce) {
    RankRewardView* page = open(boxes({{1, 1}, {11, 20}}, 2, 1));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->getClaimButton()->isVisible());
    // Refused: the message, the button back, nothing claimed.
    game.refuse(RankRewardView::kClaimRequest, R"({"-24003001":"not yet"})");
    page->onGetReward();
    // Disabling the button at once keeps a second tap from sending another claim while the first
    // is still out.
    EXPECT_FALSE(page->getClaimButton()->getEnabled()) << "off until the reply";
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(RankRewardView::kClaimRequest) == 1 && !page->isRequestPending(); }));
    EXPECT_TRUE(page->getClaimButton()->isVisible());
    EXPECT_TRUE(page->getClaimButton()->getEnabled());
    EXPECT_FALSE(page->isClaimed());
    // Accepted: the gains (40 gold), the toast, the button hidden for good.
    player()->setGold(10);
    game.accept(RankRewardView::kClaimRequest,
                R"({"gainRewardList":[{"RewardType":"3","GoodsId":"1","GoodsNum":"40"}]})");
    page->onGetReward();
    ASSERT_TRUE(pumpUntil([&] { return page->isClaimed(); }));
    EXPECT_TRUE(toastShown("achievementTip"));
    EXPECT_FALSE(page->getClaimButton()->isVisible());
    // The allowance is cleared in the record too, not just on this page.
    EXPECT_EQ(Singleton<RankFightModel>::instance()->getCanGetReward(), 0);
    EXPECT_EQ(player()->getGold(), 50);
    // Selecting another box and then the bright one makes the page decide about the button again,
    // which would bring it back if the claim were not remembered.
    page->TableListCellWithSelected(nullptr, 0);
    page->TableListCellWithSelected(nullptr, 1);
    EXPECT_FALSE(page->getClaimButton()->isVisible()) << "claimed: the bright box offers nothing more";
    panels()->close(ViewIds::kPlayPorce);
}

// A tab switch only leaves a page: a reply that comes after it still reaches the page it was for. On the
// rewards page the claim (its gains, its toast); on the arena page the speed-up (its gold).
TEST_F(RankRewardViewTest, AReplyAfterATabSwitchStillReachesItsPage) {
    RankRewardView* page = open(boxes({{1, 1}, {11, 20}}, 2, 1));
    ASSERT_NE(page, nullptr);
    auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kPlayPorce));
    ASSERT_NE(window, nullptr);
    auto* arena = dynamic_cast<PlayPorceView*>(window->getViewByIndex(PlayPorceView::kArenaPage));
    ASSERT_NE(arena, nullptr);
    player()->setGold(10);
    game.accept(RankRewardView::kClaimRequest,
                R"({"gainRewardList":[{"RewardType":"3","GoodsId":"1","GoodsNum":"40"}]})");
    game.accept(PlayPorceView::kSpeedUpRequest, "{}");
    // The reply used here brings no speed-up cost, so it is set by hand. The 5 leads from the 50
    // gold after the claim to the 45 checked at the end.
    Singleton<RankFightModel>::instance()->setSpeendCostValue(5);

    // The order matters: replies are held before the request goes out and released after the
    // switch, so that the reply surely finds its page in the background.
    game.holdReplies(true);
    page->onGetReward();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(RankRewardView::kClaimRequest) == 1; }));
    window->switchTo(PlayPorceView::kArenaPage);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return page->isClaimed(); }));
    EXPECT_EQ(player()->getGold(), 50);
    EXPECT_TRUE(toastShown("achievementTip"));

    // The same again the other way round, with the arena page asking and the rewards page in front
    // when the answer comes.
    game.holdReplies(true);
    arena->sureSpeedUp();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(PlayPorceView::kSpeedUpRequest) == 1; }));
    window->switchTo(PlayPorceView::kRewardsPage);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return player()->getGold() == 45; }));
    panels()->close(ViewIds::kPlayPorce);
}

TEST_F(RankRewardViewTest, AClaimReplyAfterTheWindowClosedReachesNobody) {
    RankRewardView* page = open(boxes({{1, 1}, {11, 20}}, 2, 1));
    ASSERT_NE(page, nullptr);
    player()->setGold(10);
    game.accept(RankRewardView::kClaimRequest,
                R"({"gainRewardList":[{"RewardType":"3","GoodsId":"1","GoodsNum":"40"}]})");
    game.holdReplies(true);
    page->onGetReward();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(RankRewardView::kClaimRequest) == 1; }));
    // Closes while the claim's reply is still held on the peer, so the reply comes when its page
    // is no longer there.
    panels()->close(ViewIds::kPlayPorce);
    // Without this wait the record might still exist at the next check, and the reply could be
    // released before the close is complete.
    settle();
    // The window's arena page took the record with it.
    ASSERT_FALSE(Singleton<RankFightModel>::hasInstance());
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    // Fetching the record creates it when there is none, so a handler that had run and touched it
    // would have left a new one behind.
    EXPECT_FALSE(Singleton<RankFightModel>::hasInstance()) << "no handler reached for the record";
    // The gold stands at the 10 set before, although the peer accepted the claim with a gain of
    // 40.
    EXPECT_EQ(player()->getGold(), 10) << "nothing gained";
    EXPECT_FALSE(toastShown("achievementTip"));
}

} // namespace
