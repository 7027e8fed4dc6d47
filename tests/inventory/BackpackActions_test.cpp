// Selling, expanding and using from the backpack over the loopback game peer, each followed by the bag
// re-request that shows the peer's changed bag; the quantity pane's bounds.
#include "inventory/BackpackPanel.h"
#include "inventory/InventoryViewIds.h"

#include "barracks/BarracksController.h"
#include "config/GoodsConfig.h"
#include "config/TreasureData.h"
#include "core/base/TimerManager.h"
#include "core/model/EquipListModel.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"
#include "gems/BigTipPanel.h"
#include "generals/model/GeneralListModel.h"
#include "guide/GetFunctionLayer.h"
#include "inventory/BackpackTest.h"
#include "inventory/NumInputPanel.h"
#include "support/HeldRows.h"
#include "ui/Tip.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Drives the backpack panel against the loopback peer and checks player, bag and panel state once
// the replies have been handled. A test fills the peer's bag, opens the panel, which starts with
// the first entry selected, and then sells, uses or expands; where the action ends in a bag
// re-request, act() waits for that bag before anything is checked. The held-reply test lets the
// selection move between a request and its answer. A second fixture shows the quantity pane on its
// own and records what its two callbacks receive.
class BackpackActionsTest : public testsupport::HeldRows<BackpackTest> {
protected:
    // Null means that no pane is up, or that the child under this tag is of another class:
    // BigTipPanel is looked up in popup under the same tag further down.
    NumInputPanel* pane() const {
        return dynamic_cast<NumInputPanel*>(popup->getChildByTag(NumInputPanel::kTag));
    }
    // Tips hang from top, whereas the quantity pane hangs from popup, so both can be looked up
    // independently.
    Tip* tip() const { return dynamic_cast<Tip*>(top->getChildByTag(Tip::kTag)); }
    // Acts, then waits for the action's reply and the bag request that follows it.
    bool act(BackpackPanel* panel, const std::function<void()>& action) {
        // Counted before the action, so the bag request the action leads to is told apart from
        // those already made, such as the one from opening the panel.
        const std::size_t bags = game.countOf(BackpackPanel::kBagType);
        action();
        return waitForBag(panel, bags);
    }
};

TEST_F(BackpackActionsTest, ASingleLowQualityPropSellsAtOnceAndTheNextEntryMovesIntoItsCell) {
    game.bag().set(20, 1, props({{1712, 1}, {1714, 2}, {1713, 1}}));
    player()->setCopper(100);
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->selectGoods(0, 0);
    ASSERT_TRUE(act(panel, [&] { panel->onBtnSell(); }));
    const auto sales = game.messagesOfType(BackpackPanel::kSellType);
    ASSERT_EQ(sales.size(), 1u);
    // Positions in requests count from 1 while rows and columns count from 0, so cell (0, 0) goes
    // out as 1.
    EXPECT_EQ(sales[0].paraNumber("Position"), 1);
    EXPECT_EQ(sales[0].paraNumber("GoodsNum"), 1);
    EXPECT_EQ(player()->getCopper(), 110); // "Gain" ["10"] of copper
    // The single 1712 was sold whole, so its entry disappears instead of staying with a count of
    // zero.
    EXPECT_EQ(bag()->getBackPackListInfo()->count(), 2u);
    EXPECT_EQ(panel->getSelectedRow(), 0);
    EXPECT_EQ(panel->getSelectedCol(), 0);
    // The selection belongs to the cell, not to the item: it stays at (0, 0), where 1714, formerly
    // second, now sits.
    EXPECT_EQ(panel->getSelectedEntry()->getGoodsId(), 1714);
    EXPECT_TRUE(panel->getSellButton()->getEnabled());
}

TEST_F(BackpackActionsTest, SellingTheLastEntryWholeMovesTheSelectionBackAndTheOnlyOneClearsIt) {
    // The grid has four columns, so five entries fill row 0 and spill one into row 1. Selling the
    // one at (1, 0) leaves four, and the selection falls back to the last of them at (0, 3).
    std::vector<std::pair<int, int>> five(5, {1712, 1});
    game.bag().set(20, 1, props(five));
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->selectGoods(1, 0); // the fifth, last entry
    ASSERT_TRUE(act(panel, [&] { panel->onBtnSell(); }));
    EXPECT_EQ(panel->getSelectedRow(), 0);
    EXPECT_EQ(panel->getSelectedCol(), 3);
    // Changing the peer's bag does not reach the panel by itself; the explicit request on the next
    // line brings the single entry in before it is sold.
    game.bag().set(20, 1, props({{1712, 1}}));
    ASSERT_TRUE(act(panel, [&] { panel->sendMsgGetGoods(false, 0, 0); }));
    ASSERT_TRUE(act(panel, [&] { panel->onBtnSell(); }));
    // A row of -1 stands for no selection, and with nothing selected both action buttons are
    // hidden.
    EXPECT_EQ(panel->getSelectedRow(), -1);
    EXPECT_FALSE(panel->getUseButton()->isVisible());
    EXPECT_FALSE(panel->getSellButton()->isVisible());
}

TEST_F(BackpackActionsTest, AValuablePropAsksFirstAndAStackAsksHowManyWithinItsCount) {
    // 1710: quality 5, decomposed (sale type 2); a stack of 5.
    game.bag().set(20, 1, props({{1710, 5}}));
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // No cell is picked first, because opening the panel already selected the first entry.
    panel->onBtnSell();
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(game.countOf(BackpackPanel::kSellType), 0u);
    panel->sellSuperiorQualityProp(); // the tip's confirmation
    NumInputPanel* number = pane();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getMaximum(), 5);
    EXPECT_STREQ(number->getPromptLabel()->getString(), "分解数量：");
    // The width carries the slider's place and fractions are cut, not rounded: 3.6 becomes 3, so 3
    // of the 5 pieces are sent and 2 remain.
    number->ReleaseFinger(engine::SizeValue::create(engine::Size(3.6f, 5)), nullptr);
    ASSERT_TRUE(act(panel, [&] { number->clickSureBtn(); }));
    EXPECT_EQ(pane(), nullptr);
    EXPECT_EQ(game.messagesOfType(BackpackPanel::kSellType)[0].paraNumber("GoodsNum"), 3);
    EXPECT_EQ(panel->getSelectedEntry()->getGoodsNum(), 2);
    EXPECT_EQ(panel->getSelectedRow(), 0);
}

TEST_F(BackpackActionsTest, ARefusedSaleChangesNothingAndEnablesSellAgain) {
    game.bag().set(20, 1, props({{1712, 1}}));
    player()->setCopper(100);
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // The refusal has to be in place before the sale is sent, since the peer answers from what it
    // has been told so far.
    game.refuse(BackpackPanel::kSellType, R"({"-16004009":"No"})");
    panel->onBtnSell();
    // Waits for the reply alone and not through act(), because a refused sale is followed by no
    // bag request; the count of 1 below is the request made on opening.
    ASSERT_TRUE(waitFor(panel));
    EXPECT_EQ(player()->getCopper(), 100);
    EXPECT_EQ(game.countOf(BackpackPanel::kBagType), 1u);
    EXPECT_TRUE(panel->getSellButton()->getEnabled());
    EXPECT_EQ(bag()->getBackPackListInfo()->count(), 1u);
}

// A sale or a use of the entry in the first cell is sent with its reply held; meanwhile the player
// selects the second cell (and sells or uses that entry, or selects again), then the server answers.
// The replies land on their own entries, both when they are handled and once the bag is asked again.
TEST_F(BackpackActionsTest, ASaleOrAUseActsOnTheEntryItsRequestWasFor) {
    enum class Ask { SellGem, UseProp };
    // A case combines what is asked, whether the first request is refused, and the step the player
    // takes while its reply is held.
    for (const HeldCase<Ask>& c : heldCases({Ask::SellGem, Ask::UseProp})) {
        SCOPED_TRACE(c.name(c.ask == Ask::SellGem ? "sale" : "use"));
        const bool sale = c.ask == Ask::SellGem;
        // A sale: gems 61 and 62 (one each, registered). A use: 2001 (one, 100 gold) and 2003 (two,
        // 100 copper a use).
        const int kind = sale ? 10 : 2;
        const int first = sale ? 61 : 2001;
        const int second = sale ? 62 : 2003;
        // The second gem is a single piece and vanishes when sold, while the second prop is a
        // stack of two and keeps one piece when used, so both outcomes are covered.
        const int secondCount = sale ? 1 : 2;
        if (sale) {
            // The third field is the kind used for the lookups below, the fourth the goods id and
            // the fifth the count.
            game.bag().set(20, 1, {{1, 1, 10, 61, 1, 5}, {2, 2, 10, 62, 1, 1}});
            for (auto [id, type] : {std::pair{61, 5}, std::pair{62, 1}}) {
                // Cleared before being set, because an earlier case may have left the gem
                // registered or sold it; each sale case starts with one registration per gem.
                goods()->removeTreasureByGemId(id);
                goods()->setTreasureGemIdAndType(id, type);
            }
        } else {
            game.bag().set(20, 1, {{1, 1, 2, 2001, 1, 0}, {2, 2, 2, 2003, 2, 0}});
        }
        // Reset for each case, since the expectations below are absolute amounts and earlier cases
        // have already paid out.
        player()->setGold(1000);
        player()->setCopper(1000);
        BackpackPanel* panel = open();
        ASSERT_NE(panel, nullptr);
        panel->selectGoods(0, 0);
        ASSERT_EQ(panel->getSelectedEntry()->getGoodsId(), first);
        const long long type = sale ? BackpackPanel::kSellType : BackpackPanel::kUseType;
        // Acts on whatever is selected when it is called, so the same lambda asks for the first
        // entry now and for the second after the selection has moved.
        const auto ask = [&] {
            if (sale)
                panel->onBtnSell();
            else
                panel->useItem(1);
        };
        ASSERT_TRUE(sendHeld(type, c.firstRefused, ask));
        // The first request is still unanswered here. The result tells whether the second entry's
        // own request went through; when it is false, the checks below expect that entry
        // untouched.
        const bool secondAccepted = whileOut(
            c.step, type, c.firstRefused,
            [&] {
                panel->selectGoods(0, 1);
                ASSERT_EQ(panel->getSelectedEntry()->getGoodsId(), second);
            },
            ask,
            [&] {
                // Moves away and back, so the selection ends on the second cell although no second
                // request is made.
                panel->selectGoods(0, 0);
                panel->selectGoods(0, 1);
            });
        // Run twice, before and after the bag is loaded again. An ASSERT inside a lambda leaves
        // just the lambda, so a failure in the first run does not stop the second.
        const auto expectEntries = [&] {
            BackPackModel* one = bag()->getModelByGoodsId(first, kind);
            BackPackModel* two = bag()->getModelByGoodsId(second, kind);
            EXPECT_EQ(one != nullptr, c.firstRefused);
            // An accepted sale of the single gem removes the entry, while an accepted use of the
            // stack of two leaves it with 2 - 1 = 1.
            ASSERT_EQ(two != nullptr, !secondAccepted || secondCount > 1);
            if (two) {
                EXPECT_EQ(two->getGoodsNum(), secondAccepted ? secondCount - 1 : secondCount);
            }
            if (sale) {
                // Selling a gem also drops its registration, so a refused sale must leave it
                // findable by its id.
                EXPECT_EQ(goods()->getNewTreasureDataByGemId(first) != nullptr, c.firstRefused);
                EXPECT_EQ(goods()->getNewTreasureDataByGemId(second) != nullptr, !secondAccepted);
                // Each accepted sale pays 10: both accepted gives 1020, one accepted 1010, none
                // 1000.
                EXPECT_EQ(player()->getCopper(),
                          1000 + (c.firstRefused ? 0 : 10) + (secondAccepted ? 10 : 0));
            } else {
                // The two props pay in different currencies, so a reply credited to the wrong
                // entry shows up as gold and copper being swapped.
                EXPECT_EQ(player()->getGold(), c.firstRefused ? 1000 : 1100);
                EXPECT_EQ(player()->getCopper(), secondAccepted ? 1100 : 1000);
            }
        };
        // The replies go; the bag they ask for again waits.
        game.releaseHeld();
        // Lets the action replies be handled while the new bag is still outstanding, so the first
        // check sees the changes they made locally; a fresh bag would cover up a wrong one.
        settle();
        {
            SCOPED_TRACE("as the replies are handled");
            expectEntries();
        }
        // Now the bag arrives and replaces the local entries, which the second check compares with
        // the same expectations.
        ASSERT_TRUE(answerHeld(panel));
        {
            SCOPED_TRACE("with the bag asked again");
            expectEntries();
        }
        EXPECT_TRUE(panel->getUseButton()->getEnabled());
        EXPECT_TRUE(panel->getSellButton()->getEnabled());
        panels()->close(180);
    }
}

TEST_F(BackpackActionsTest, ExpansionNeedsTheGoldAndGrowsTheGridFromTheReply) {
    game.bag().set(20, 0, props({{1712, 1}}));
    player()->setVipLevel(0);
    player()->setGold(150);
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->onPanelCBExtensionOK();
    // Nothing is expected to be sent, so there is no reply to wait for; settling gives a wrongly
    // sent request time to reach the peer.
    settle();
    EXPECT_EQ(game.countOf(BackpackPanel::kExpandType), 0u);
    player()->setGold(250);
    panel->onPanelCBExtensionOK();
    ASSERT_TRUE(waitFor(panel));
    EXPECT_EQ(game.countOf(BackpackPanel::kExpandType), 1u);
    // The expansion costs 200: 150 was too little to send the request, and 250 leaves 50.
    EXPECT_EQ(player()->getGold(), 50);
    EXPECT_EQ(bag()->getSize(), 24);
    // 24 places in rows of four make 6 rows, plus the locked one.
    EXPECT_EQ(panel->getRowCount(), 7); // six rows and the locked row
    EXPECT_EQ(panel->getCapacityLabel()->getString(), std::string("容量：1/24"));
}

// The expansion's reply is what takes the gold and grows the bag (testsupport::HeldRows).
TEST_F(BackpackActionsTest, AnExpansionHoldsTheScreenUntilItsReplyTakesTheGold) {
    const testsupport::HeldScreen screen;
    // Declared outside the lambdas because the setup step assigns it and the action step uses it
    // later.
    BackpackPanel* panel = nullptr;
    expectHeld({"the expansion", BackpackPanel::kExpandType,
                [&] {
                    game.bag().set(20, 0, props({{1712, 1}}));
                    player()->setVipLevel(0);
                    player()->setGold(250);
                    panel = open();
                },
                [&] { panel->onPanelCBExtensionOK(); },
                [] { return player()->getGold() == 50 && bag()->getSize() == 24; }});
}

// The gold spent is never below zero, and what is left is never below zero either: no wrapped gold.
TEST_F(BackpackActionsTest, AnExpansionCostPastTheRangeLeavesTheGoldInRange) {
    // The costs are spliced into the reply as raw JSON, so the rows cover bare integers at both
    // ends of the int range and quoted numbers far beyond it. A negative cost counts as nothing
    // spent and leaves 250; one above 250 takes what is there and leaves 0.
    const struct {
        const char* cost;
        int goldAfter;
    } rows[] = {{"-2147483648", 250}, {"\"-1e300\"", 250}, {"2147483647", 0}, {"\"1e300\"", 0}};
    game.bag().set(20, 0, props({{1712, 1}}));
    player()->setVipLevel(0);
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cost);
        // Refilled for each row, as a row that ends at 0 would leave too little gold for the next
        // request to be sent at all.
        player()->setGold(250);
        game.accept(BackpackPanel::kExpandType,
                    std::string(R"({"Full":0,"Size":24,"Cost":)") + row.cost + "}");
        const std::size_t before = game.countOf(BackpackPanel::kExpandType);
        panel->onPanelCBExtensionOK();
        ASSERT_TRUE(waitFor(panel));
        EXPECT_EQ(game.countOf(BackpackPanel::kExpandType), before + 1);
        EXPECT_EQ(player()->getGold(), row.goldAfter);
    }
}

TEST_F(BackpackActionsTest, EveryUseResultKindChangesItsStateOnceAndAsksForTheBag) {
    // One row names an item, a getter for the state it should change, and the expected difference.
    // Item 2009 appears twice because its soldiers must show up in both the player and the
    // barracks, and 2002 must leave the gold alone.
    struct Case {
        int item;
        std::function<long long()> read;
        long long change;
    } cases[] = {
        {2001, [] { return player()->getGold(); }, 100},
        {2003, [] { return player()->getCopper(); }, 100},
        {2004, [] { return player()->getMcoin(); }, 100},
        {2006, [] { return player()->getHonor(); }, 100},
        {2009, [] { return player()->getSoldierNum(); }, 50},
        {2009, [] { return Singleton<BarracksController>::instance()->getAllSoldierNum(); }, 50},
        {2010, [] { return bag()->getSize(); }, 4},
        {2012, [] { return player()->getScoin(); }, 100},
        {2013, [] { return player()->getActionPoint(); }, 100},
        {2002, [] { return player()->getGold(); }, 0},
    };
    player()->setGold(1000);
    player()->setCopper(1000);
    for (const Case& c : cases) {
        // Two pieces are given so that one use leaves the entry in place and selected, with a
        // count of 1 to check.
        game.bag().set(20, 1, props({{c.item, 2}, {1712, 1}}));
        BackpackPanel* panel = open();
        ASSERT_NE(panel, nullptr);
        // Read after opening, so whatever the first bag reply sets is part of the baseline: item
        // 2010 is measured from the 20 places given above to 24.
        const long long before = c.read();
        ASSERT_TRUE(act(panel, [&] { panel->useItem(1); })) << c.item;
        EXPECT_EQ(c.read() - before, c.change) << c.item;
        const auto uses = game.messagesOfType(BackpackPanel::kUseType);
        // Requests pile up across the cases, so the last one is the one this case sent.
        EXPECT_EQ(uses.back().paraNumber("ItemId"), c.item);
        EXPECT_EQ(uses.back().paraNumber("Position"), 1);
        EXPECT_EQ(panel->getSelectedEntry()->getGoodsNum(), 1) << c.item; // from the bag asked again
        EXPECT_TRUE(panel->getUseButton()->getEnabled());
        panels()->close(180);
    }
}

TEST_F(BackpackActionsTest, GainedEquipmentIsRecordedFromItsIdsAndARewardListShowsItsTip) {
    EquipListModel* equips = Singleton<EquipListModel>::instance();
    // The layer presenting a gained general is added to the guide layer, so one must exist in the
    // running scene and be registered before the item is used.
    engine::Layer* guide = engine::Layer::create();
    engine::Director::sharedDirector()->getRunningScene()->addChild(guide);
    global()->setGuideLayer(guide);
    game.bag().set(20, 1, props({{2008, 1}, {2011, 1}}));
    player()->setGold(0);
    // The reference keeps the panel object alive: the bag reply closes it, yet it is still queried
    // afterwards.
    engine::RefPtr<BackpackPanel> first(open());
    ASSERT_NE(first, nullptr);
    const int generals = Singleton<GeneralListModel>::instance()->getGeneralSum();
    ASSERT_TRUE(act(first.get(), [&] { first->useItem(1); }));
    EXPECT_EQ(Singleton<GeneralListModel>::instance()->getGeneralSum(), generals + 1);
    EXPECT_EQ(equips->getEquipTypeById(7001), 1001);
    EXPECT_EQ(equips->getEquipTypeById(7003), 1003);
    // The bag reply after it closes every panel and presents the general, once.
    EXPECT_EQ(first->getGainedGeneral(), 0);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kBackpack), nullptr);
    auto* shown = dynamic_cast<GetFunctionLayer*>(guide->getChildByTag(GetFunctionLayer::kTag));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getKind(), 1);
    EXPECT_EQ(shown->getGeneralType(), 101);
    // Opened again: the used-up first entry is gone and the reward list leads.
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getSelectedEntry()->getGoodsId(), 2011);
    ASSERT_TRUE(act(panel, [&] { panel->useItem(1); }));
    EXPECT_EQ(equips->getEquipTypeById(7005), 1005);
    EXPECT_EQ(player()->getGold(), 30);
    EXPECT_NE(dynamic_cast<BigTipPanel*>(popup->getChildByTag(NumInputPanel::kTag)), nullptr);
    // The reward list was the last entry and a single piece, so using it empties the bag and
    // clears the selection.
    EXPECT_EQ(panel->getSelectedRow(), -1);
}

TEST_F(BackpackActionsTest, AProtectionItemAsksFirstOnlyWhenItWouldPassEightHours) {
    const int now = 1700000000;
    // The server clock is set to a known moment, so the protection time left is exactly the chosen
    // number of hours.
    Singleton<TimerManager>::instance()->setServerTime(now);
    // With three hours left the item still fits within the eight-hour limit and is used at once;
    // with five it would go past, so the tip comes first and nothing is sent.
    for (int hoursLeft : {3, 5}) {
        game.bag().set(20, 1, {{1, 1, 2, 902, 2, 0}});
        player()->setProtectEndTime(now + hoursLeft * 3600);
        BackpackPanel* panel = open();
        ASSERT_NE(panel, nullptr);
        // Both rounds share one peer, so the uses are compared as a difference and not as a total.
        const std::size_t uses = game.countOf(BackpackPanel::kUseType);
        panel->onBtnUse();
        settle();
        EXPECT_EQ(tip() != nullptr, hoursLeft == 5) << hoursLeft;
        // Closes the tip without confirming, so the five-hour round sends no use.
        Tip::closTip();
        // The peer counts a request when it has read it: wait for the reply before counting.
        ASSERT_TRUE(waitFor(panel));
        EXPECT_EQ(game.countOf(BackpackPanel::kUseType) - uses, hoursLeft == 3 ? 1u : 0u) << hoursLeft;
        panels()->close(180);
    }
}

TEST_F(BackpackActionsTest, ARefusedUseChangesNothingAndEnablesUseAgain) {
    game.bag().set(20, 1, props({{2001, 1}}));
    player()->setGold(10);
    BackpackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    game.refuse(BackpackPanel::kUseType, R"({"-20004009":"No"})");
    panel->useItem(1);
    ASSERT_TRUE(waitFor(panel));
    // Item 2001 would have added 100; a refusal must leave the 10 as it was.
    EXPECT_EQ(player()->getGold(), 10);
    EXPECT_EQ(bag()->getBackPackListInfo()->count(), 1u);
    EXPECT_TRUE(panel->getUseButton()->getEnabled());
}

class NumInputPanelTest : public BackpackTest {
protected:
    // Derives from engine::Object so that it can be the target of the pane's callbacks. Storing
    // the values in lists also reveals a callback fired twice.
    struct Receiver : engine::Object {
        std::vector<int> confirmed, cancelled;
        void onConfirm(engine::Object* n) {
            // The pane passes its number boxed in an engine::Integer. The cast is unchecked, so a
            // change to the argument's type must be matched here.
            confirmed.push_back(static_cast<engine::Integer*>(n)->getValue());
        }
        void onCancel(engine::Object* n) {
            cancelled.push_back(static_cast<engine::Integer*>(n)->getValue());
        }
    };
    // Fixes the arguments these tests do not vary and returns the pane, which is already attached
    // to popup.
    NumInputPanel* show(Receiver* r, int kind, int max, int variant = 0) {
        return NumInputPanel::showPanel(kind, r, callfuncO_selector(Receiver::onConfirm),
                                        callfuncO_selector(Receiver::onCancel), 1, max, 7, variant);
    }
};

TEST_F(NumInputPanelTest, PromptsByKindAndVariant) {
    engine::RefPtr<Receiver> r(engine::create<Receiver>());
    // Kinds 1 and 2 have their own wording and the other kinds tried, 0 and 5, fall back to
    // selling; variant 99 overrides the kind with the plain prompt.
    const struct {
        int kind, variant;
        const char* prompt;
    } cases[] = {{1, 0, "使用数量："},
                 {2, 0, "分解数量："},
                 {0, 0, "出售数量："},
                 {5, 0, "出售数量："},
                 {1, 99, "数量："}};
    for (const auto& c : cases) {
        NumInputPanel* p = show(r.get(), c.kind, 4, c.variant);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->getPromptLabel()->getString(), c.prompt);
        EXPECT_EQ(p->getParent(), popup);
        // Removed by hand, as neither button is pressed, so the next pane is shown with no earlier
        // one left in popup.
        p->removeFromParentAndCleanup(true);
    }
}

TEST_F(NumInputPanelTest, TheNumberStaysWithinOneAndTheMaximumAndCloseHandsTheCurrentOne) {
    engine::RefPtr<Receiver> r(engine::create<Receiver>());
    NumInputPanel* p = show(r.get(), 1, 6);
    p->clickSureBtn(); // unmoved: the start number
    // Confirming took the first pane down, so a new one is needed for the bounds.
    p = show(r.get(), 1, 6);
    // A place of 0 is raised to 1, and the 99 below is lowered to the maximum of 6.
    p->ReleaseFinger(engine::SizeValue::create(engine::Size(0, 6)), nullptr);
    EXPECT_EQ(p->getNumber(), 1);
    EXPECT_STREQ(p->getNumberLabel()->getString(), "1");
    p->ReleaseFinger(engine::SizeValue::create(engine::Size(99, 6)), nullptr);
    EXPECT_EQ(p->getNumber(), 6);
    // 4.9 is cut to 4, and closing hands over that current number through the cancel callback, not
    // a zero or the start value.
    p->ReleaseFinger(engine::SizeValue::create(engine::Size(4.9f, 6)), nullptr);
    p->clickCloseBtn();
    EXPECT_EQ(r->confirmed, (std::vector<int>{1}));
    EXPECT_EQ(r->cancelled, (std::vector<int>{4}));
    EXPECT_EQ(popup->getChildByTag(NumInputPanel::kTag), nullptr);
}

TEST_F(NumInputPanelTest, AMaximumOfZeroShowsZeroAndConfirmsNothing) {
    engine::RefPtr<Receiver> r(engine::create<Receiver>());
    NumInputPanel* p = show(r.get(), 1, 0);
    ASSERT_NE(p, nullptr);
    // With a maximum of 0 the usual lower bound of 1 does not apply: the maximum wins and 0 is
    // shown.
    EXPECT_STREQ(p->getNumberLabel()->getString(), "0");
    EXPECT_FALSE(p->getSureButton()->getEnabled());
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse a
    // zero.
    p->clickSureBtn();
    EXPECT_TRUE(r->confirmed.empty());
    EXPECT_EQ(popup->getChildByTag(NumInputPanel::kTag), p); // still up until closed
    p->clickCloseBtn();
    EXPECT_EQ(r->cancelled, (std::vector<int>{0}));
}

TEST_F(NumInputPanelTest, WithoutATargetEitherButtonOnlyRemovesThePane) {
    // Without a target and selectors there is nobody to tell, so the confirmation must skip the
    // callback and still take the pane down.
    NumInputPanel* p = NumInputPanel::showPanel(0, nullptr, nullptr, nullptr, 1, 3, 0, 0);
    ASSERT_NE(p, nullptr);
    p->clickSureBtn();
    EXPECT_EQ(popup->getChildByTag(NumInputPanel::kTag), nullptr);
}

} // namespace
