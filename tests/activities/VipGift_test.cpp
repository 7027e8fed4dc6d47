// The VIP gifts (view 350): the city hub's open by view id shows them under "vipGiftLabel", asking 23033
// once; the reply's tiers, the chosen tier's days left or recharge button, a refusal and a reply without
// tiers.
#include "activities/VipGift.h"

#include "activities/ActivitiesViewIds.h"
#include "activities/VipGiftLists.h"
#include "activities/model/VipGiftModel.h"
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Three tiers; the second is held for 5 more days; the first has two rewards.
constexpr const char* kTiers =
    R"({"WealDays":30,"WealInfo":{"1":{"restday":0,"gold":100,"reward":[[2,1716,3],[1,0,500]]},)"
    R"("2":{"restday":5,"gold":500,"reward":[[2,1717,1]]},"3":{"restday":0,"gold":1000,"reward":[]}}})";

// Opens the panel through a city hub, as the game does, instead of through the panel manager. Each
// test gets its own hub, filed in the shared CityContext.
class VipGiftTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        hub = BuildLayerController::create();
        // The base SetUp has to run first, since the hub is attached to the running scene.
        Director::sharedDirector()->getRunningScene()->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    }
    void TearDown() override {
        // The panels go first, while the hub that opened them is still held, and the base fixture
        // is taken down last.
        panels()->removeAllView();
        hub = nullptr;
        PanelNetTest::TearDown();
    }
    // Gives null when the hub opened nothing or a panel of another type, so callers check the
    // result before using it.
    VipGift* openedByTheHub() {
        hub->openViewByViewId(0, ViewIds::kVipGift, 0, 0, nullptr);
        return dynamic_cast<VipGift*>(panels()->getPanelById(ViewIds::kVipGift));
    }
    // Chooses a tier, counted from 0, by sending the event alone, without touching a row of the
    // list.
    static void choose(int tier) {
        GameEventListener::shareGameEventListener()->dispatcherEvent(VipGift::kTierEvent,
                                                                     Integer::create(tier));
    }
    // Keeps the hub alive for the whole test; TearDown drops this reference.
    RefPtr<BuildLayerController> hub;
};

TEST_F(VipGiftTest, TheHubsOpenByViewIdShowsThePanelAskingItsTiersOnce) {
    // With the replies held back, the request is counted but unanswered, which lets the test look
    // at the panel before its tiers arrive.
    game.holdReplies(true);
    VipGift* gift = openedByTheHub();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(panels()->getStyleById(ViewIds::kVipGift), 0);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kVipGift), gift->text("vipGiftLabel"));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(VipGift::kDataType) == 1; }));
    // Until the reply: no tier, the days and the recharge button hidden.
    ASSERT_NE(gift->getDaysGroup(), nullptr);
    ASSERT_NE(gift->getRechargeButton(), nullptr);
    EXPECT_FALSE(gift->getDaysGroup()->isVisible());
    EXPECT_FALSE(gift->getRechargeButton()->isVisible());
    EXPECT_EQ(gift->getTier(0), nullptr);
    game.holdReplies(false);
    // Lets the held reply through. The count after settling shows that the answer does not set off
    // a second request.
    game.releaseHeld();
    settle();
    EXPECT_EQ(game.countOf(VipGift::kDataType), 1u);
}

TEST_F(VipGiftTest, ATierHeldShowsItsDaysLeftAndOneNotHeldTheRechargeButton) {
    game.accept(VipGift::kDataType, kTiers);
    VipGift* gift = openedByTheHub();
    ASSERT_NE(gift, nullptr);
    // getTiers() is null until the reply has been read, so it is tested before its count.
    ASSERT_TRUE(pumpUntil([&] { return gift->getTiers() && gift->getTiers()->count() == 3; }));
    EXPECT_EQ(gift->getWealDays(), 30);
    ASSERT_NE(gift->getTier(1), nullptr);
    // The finish flag is set for a tier that is held: restday is 5 here and 0 for its neighbours.
    EXPECT_TRUE(gift->getTier(1)->getFinishFlag());
    EXPECT_EQ(gift->getTier(1)->getRemainDay(), 5);
    // The recharge cost comes from the "gold" value of the tier, 1000 for the third one.
    EXPECT_EQ(gift->getTier(2)->getRechargeCost(), 1000);
    // Three keys a reward, numbered from 1.
    auto* rewards = dynamic_cast<Dictionary*>(gift->getTierRewards()->objectAtIndex(0));
    ASSERT_NE(rewards, nullptr);
    // Tier 0 has two rewards, so 2 x 3 = 6 keys. The first, [2,1716,3], gives GoodsId1 = 1716, and
    // the second, [1,0,500], gives GoodsNum2 = 500.
    EXPECT_EQ(rewards->count(), 6u);
    EXPECT_EQ(rewards->valueForKey("GoodsId1")->intValue(), 1716);
    EXPECT_EQ(rewards->valueForKey("GoodsNum2")->intValue(), 500);

    // Tier 0 is chosen first: not held.
    EXPECT_EQ(std::string(gift->getInfoLabel()->getString()), gift->text("vipGiftInfo", {"100", "30"}));
    EXPECT_TRUE(gift->getRechargeButton()->isVisible());
    EXPECT_FALSE(gift->getDaysGroup()->isVisible());
    // Tier 1 has 5 days left, so the days take the place of the recharge button, and the text
    // changes to its 500 gold.
    choose(1);
    EXPECT_EQ(std::string(gift->getInfoLabel()->getString()), gift->text("vipGiftInfo", {"500", "30"}));
    EXPECT_FALSE(gift->getRechargeButton()->isVisible());
    EXPECT_TRUE(gift->getDaysGroup()->isVisible());
    EXPECT_EQ(std::string(gift->getRemainLabel()->getString()), "5");
    // Not a tier, or not an integer: nothing changes.
    choose(7);
    // A String holding "2" names a tier that exists, so the days still showing proves that the
    // event's type is checked and the text is not parsed.
    GameEventListener::shareGameEventListener()->dispatcherEvent(VipGift::kTierEvent, String::create("2"));
    EXPECT_TRUE(gift->getDaysGroup()->isVisible());
    choose(2);
    EXPECT_TRUE(gift->getRechargeButton()->isVisible());
    EXPECT_FALSE(gift->getDaysGroup()->isVisible());
}

TEST_F(VipGiftTest, ARefusalShowsTheServersMessageAndAReplyWithoutTiersShowsNone) {
    // Set before the panel opens, so the first and only request of this panel is refused.
    game.refuse(VipGift::kDataType, R"({"-23033001":"closed"})");
    VipGift* gift = openedByTheHub();
    ASSERT_NE(gift, nullptr);
    // A refusal brings no tiers to wait for, so the test lets a fixed stretch run instead.
    settle(4);
    EXPECT_EQ(gift->getTiers(), nullptr);
    EXPECT_FALSE(gift->getRechargeButton()->isVisible());
    auto* message = Dictionary::create();
    // The expected text is built from the same code and message as the refusal, through the same
    // language manager, so the test does not depend on its wording.
    message->setObject(String::create("closed"), "-23033001");
    const std::string shown = texts()->getMessageByServerMsg(message, nullptr, nullptr);
    // An empty text would match a blank toast and make the count below meaningless.
    ASSERT_FALSE(shown.empty());
    int toasts = 0;
    for (CustomTip* tip : runningToasts())
        toasts += tip->getText() == shown ? 1 : 0;
    EXPECT_EQ(toasts, 1);
    // The refused panel is removed so that the next open builds a new one, which asks again.
    panels()->removeAllView();

    // The reply is accepted but has no WealInfo. The tiers are then an empty array, unlike the
    // null that a refusal leaves, and the wait below relies on that difference.
    game.accept(VipGift::kDataType, R"({"WealDays":7})");
    gift = openedByTheHub();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return gift->getTiers() != nullptr; }));
    EXPECT_EQ(gift->getWealDays(), 7);
    EXPECT_EQ(gift->getTiers()->count(), 0u);
    // Without tiers there is no list of rewards at all, so callers have to expect null here.
    EXPECT_EQ(gift->getTierRewards(), nullptr);
    EXPECT_FALSE(gift->getRechargeButton()->isVisible());
    EXPECT_FALSE(gift->getDaysGroup()->isVisible());
}

TEST_F(VipGiftTest, TheRechargeButtonClosesThePanel) {
    game.accept(VipGift::kDataType, kTiers);
    VipGift* gift = openedByTheHub();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return gift->getTiers() != nullptr; }));
    // callFuncReward() closes the panel, which may drop the last other reference to it. This hold
    // keeps the object alive until its own method has returned.
    RefPtr<VipGift> hold(gift);
    gift->callFuncReward();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kVipGift), nullptr);
}

// n tiers; tier k (from 1) has rewards[k - 1] rewards and is held for held[k - 1] days.
std::string tiersOf(const std::vector<int>& rewards, const std::vector<int>& held) {
    // For rewards {3, 9, 8} and held {0, 5}, the tiers get the keys "1" to "3", gold 100, 200 and
    // 300, and restday 0, 5 and 0.
    std::string info;
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        std::string items;
        // Reward r gets goods number 1700 + r, so the rewards within a tier differ from each
        // other.
        for (int r = 0; r < rewards[k]; ++r)
            items += std::string(r ? "," : "") + "[2," + std::to_string(1700 + r) + ",1]";
        // A held list shorter than the rewards is allowed; the tiers beyond its end get 0 days.
        info += std::string(k ? "," : "") + "\"" + std::to_string(k + 1) +
                "\":{\"restday\":" + std::to_string(k < held.size() ? held[k] : 0) +
                ",\"gold\":" + std::to_string(100 * (k + 1)) + ",\"reward\":[" + items + "]}";
    }
    return "{\"WealDays\":30,\"WealInfo\":{" + info + "}}";
}

TEST_F(VipGiftTest, TheTierListScrollsPastSixAndMarksTheHeldTiers) {
    struct Case {
        std::vector<int> rewards, held;
        bool scrolls;
    };
    // Six tiers still fit and seven scroll. The third case gives fewer held values than tiers, so
    // its last tier counts as not held.
    const Case cases[] = {{{1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, false},
                          {{1, 1, 1, 1, 1, 1, 1}, {0, 5, 0, 0, 0, 0, 0}, true},
                          {{1, 1, 1}, {0, 5}, false}};
    for (const Case& c : cases) {
        game.accept(VipGift::kDataType, tiersOf(c.rewards, c.held));
        VipGift* gift = openedByTheHub();
        ASSERT_NE(gift, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return gift->getTierList() != nullptr; }));
        VipGiftType* list = gift->getTierList();
        SCOPED_TRACE(std::to_string(c.rewards.size()) + " tiers");
        EXPECT_EQ(list->getTable()->getRowNumber(), static_cast<int>(c.rewards.size()));
        EXPECT_EQ(list->getTable()->getIsScroll(), c.scrolls);
        // Goes through the row widgets, not the tiers, and asks each one which tier it shows,
        // because a scrolling table need not have a widget for every tier.
        for (engine::Object* o : *list->getRowCells()) {
            auto* row = static_cast<VipGiftTypeCell*>(o);
            const std::size_t k = static_cast<std::size_t>(row->getRow());
            EXPECT_EQ(row->getHeldMark()->isVisible(), k < c.held.size() && c.held[k] > 0) << k;
            EXPECT_EQ(std::string(row->getCostLabel()->getString()),
                      gift->text("rechargeCostLabel", {std::to_string(100 * (k + 1))}));
        }
        // The panel is removed so that the next case loads its own reply.
        panels()->removeAllView();
    }
}

TEST_F(VipGiftTest, TheChosenRowIsHighlightedAndTheGridFollowsItsRewards) {
    game.accept(VipGift::kDataType, tiersOf({3, 9, 8}, {0, 5}));
    VipGift* gift = openedByTheHub();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return gift->getRewardGrid() != nullptr; }));
    VipGiftType* list = gift->getTierList();
    VipGiftRightInfo* grid = gift->getRewardGrid();
    // The leading :: is needed because the new variable already hides the function of the same
    // name within its own initializer.
    SystemStyle* style = ::style();
    // Returns the selected rows and, on the way, checks that highlight and text colour agree with
    // the selection in each row. A call therefore also tests the rows that are not chosen.
    auto selectedRows = [&] {
        std::vector<int> rows;
        for (engine::Object* o : *list->getRowCells()) {
            auto* row = static_cast<VipGiftTypeCell*>(o);
            const bool selected = row->isSelected();
            EXPECT_EQ(row->getHighlight()->isVisible(), selected);
            const Color3B want = style->getColorValue(selected ? 1002 : 28);
            const Color3B got = row->getCostLabel()->getFontFillColor();
            EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << row->getRow();
            if (selected) rows.push_back(row->getRow());
        }
        return rows;
    };
    // Tier 0 first: three rewards in one row.
    EXPECT_EQ(selectedRows(), std::vector<int>{0});
    EXPECT_EQ(grid->getTable()->getRowNumber(), 1);
    EXPECT_FALSE(grid->getTable()->getIsScroll());
    struct Case {
        int tier, rows;
        bool scrolls, held;
    };
    // The grid puts four rewards in a row, rounding up: 9 rewards take 3 rows and scroll, 8 take 2
    // and 3 take 1, both without scrolling. Only tier 1 is held.
    const Case cases[] = {{1, 3, true, true}, {2, 2, false, false}, {0, 1, false, false}};
    for (const Case& c : cases) {
        engine::TableViewCell* cell = list->getTable()->cellAtIndex(static_cast<unsigned>(c.tier));
        ASSERT_NE(cell, nullptr);
        // Calls the list's selection handler as a touch on the row would. The grid, the days and
        // the button must all follow from it.
        list->TableListCellWithSelected(cell, c.tier);
        SCOPED_TRACE("tier " + std::to_string(c.tier));
        EXPECT_EQ(selectedRows(), std::vector<int>{c.tier});
        EXPECT_EQ(grid->getShownTier(), c.tier);
        EXPECT_EQ(grid->getTable()->getRowNumber(), c.rows);
        EXPECT_EQ(grid->getTable()->getIsScroll(), c.scrolls);
        EXPECT_EQ(gift->getDaysGroup()->isVisible(), c.held);
        EXPECT_EQ(gift->getRechargeButton()->isVisible(), !c.held);
    }
}

// Eight tiers, tier 1 chosen, then scrolled to the end and back: the rows the table reuses are lit
// exactly when they show tier 1.
TEST_F(VipGiftTest, AReusedRowIsLitOnlyWhileItShowsTheChosenTier) {
    game.accept(VipGift::kDataType, tiersOf({1, 1, 1, 1, 1, 1, 1, 1}, {}));
    VipGift* gift = openedByTheHub();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return gift->getTierList() != nullptr; }));
    VipGiftType* list = gift->getTierList();
    ZZ_TableView* table = list->getTable();
    // Rows are reused only when the list scrolls, so without this the test would prove nothing.
    ASSERT_TRUE(table->getIsScroll());
    engine::TableViewCell* cell = table->cellAtIndex(1);
    ASSERT_NE(cell, nullptr);
    list->TableListCellWithSelected(cell, 1);
    // The rows on show: their tiers and the lit ones.
    auto shown = [&] {
        std::vector<int> tiers, lit;
        // Asks for a cell at every index; the table gives null for rows that are off the screen,
        // and these are skipped.
        for (int i = 0; i < table->getRowNumber(); ++i)
            if (engine::TableViewCell* c = table->cellAtIndex(static_cast<unsigned>(i)))
                if (auto* row = dynamic_cast<VipGiftTypeCell*>(c->getChildByTag(VipGiftType::kCellTag))) {
                    // A reused widget must have been given its new row number, or its selection
                    // would belong to another tier.
                    EXPECT_EQ(row->getRow(), i);
                    tiers.push_back(i);
                    if (row->isSelected()) lit.push_back(i);
                }
        return std::make_pair(tiers, lit);
    };
    table->offsetByIndex(7, false);
    // One frame without elapsed time lets the table rearrange its cells after the jump.
    stepFrames(1, 0);
    auto [endTiers, endLit] = shown();
    ASSERT_FALSE(endTiers.empty());
    ASSERT_EQ(std::count(endTiers.begin(), endTiers.end(), 0), 0) << "scrolled far enough to reuse rows";
    // Builds a list with as many 1s as tier 1 has rows on show: {1} if it is still visible at the
    // end, empty if it has scrolled away.
    EXPECT_EQ(endLit, std::vector<int>(std::count(endTiers.begin(), endTiers.end(), 1), 1));
    table->offsetByIndex(0, false);
    stepFrames(1, 0);
    auto [backTiers, backLit] = shown();
    // Tier 1 must be back on screen before its highlight can be judged.
    ASSERT_EQ(std::count(backTiers.begin(), backTiers.end(), 1), 1);
    EXPECT_EQ(backLit, std::vector<int>{1});
}

TEST_F(VipGiftTest, AnEmptyTierListShowsAnEmptyListAndGrid) {
    // WealInfo is present but empty, so the list and the grid are still created, each with no
    // rows, and no tier can be chosen.
    game.accept(VipGift::kDataType, R"({"WealDays":7,"WealInfo":{}})");
    VipGift* gift = openedByTheHub();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return gift->getTierList() != nullptr; }));
    EXPECT_EQ(gift->getTierList()->getTable()->getRowNumber(), 0);
    ASSERT_NE(gift->getRewardGrid(), nullptr);
    EXPECT_EQ(gift->getRewardGrid()->getTable()->getRowNumber(), 0);
    EXPECT_FALSE(gift->getRechargeButton()->isVisible());
    EXPECT_FALSE(gift->getDaysGroup()->isVisible());
}

} // namespace
