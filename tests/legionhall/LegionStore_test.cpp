// The legion stores over the loopback game peer: filler rows to whole screens of six, the common store's
// offer at the stored level sorted by needed level (ties in table order), the locked and sold-out
// overlays, the treasure list's countdown asking once when it runs out, and a purchase that lowers what
// is left and adds a resource at once.
#include "legionhall/LegionStore.h"

#include "config/LegionStoreConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/views/CustomTip.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "legionhall/LegionHallViewIds.h"
#include "legionhall/LegionStoreCell.h"
#include "resources/LanguageManager.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "support/TouchClaim.h"
#include "support/TouchTap.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// Keys are grid positions counted from 1, not sale ids or zero-based indices. An entry of another
// type gives null.
LegionStoreConfig* rowAt(LegionStore* store, int key) {
    return dynamic_cast<LegionStoreConfig*>(store->getRows()->objectForKey(key));
}

// Two ways to get a store are used on top of this fixture: LegionStore::create(2) makes a common
// store that stands alone and is filled by refresh(), while openTreasure() goes through the panel
// and the game peer.
class LegionStoreTest : public PanelNetTest {
protected:
    // The base set-up comes first because the replies are loaded into its peer. A fatal failure
    // here keeps the test body from running.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    // The treasure store, its list in.
    LegionStore* openTreasure() {
        // Counted before the panel opens, since opening is what sends the list request. A count
        // taken afterwards could already include it, and the wait below would then never see it
        // rise.
        const size_t asked = game.countOf(LegionStore::kListType);
        EXPECT_TRUE(panels()->open(ViewIds::kLegionStore, PanelArgs{}));
        auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kLegionStore));
        // The store is the first page of the tab panel, not the panel registered under the id.
        // EXPECT with a null return is used because ASSERT needs a void function, so callers must
        // check the pointer themselves.
        auto* store = tabs ? dynamic_cast<LegionStore*>(tabs->getViewByIndex(0)) : nullptr;
        EXPECT_NE(store, nullptr);
        if (!store) return nullptr;
        // Both conditions are needed: the count says the request reached the peer, the pending
        // flag says its reply has been taken in.
        EXPECT_TRUE(pumpUntil(
            [&] { return game.countOf(LegionStore::kListType) > asked && !store->isRequestPending(); }));
        return store;
    }
};

TEST_F(LegionStoreTest, FillerRowsPadToWholeScreensOfSix) {
    engine::RefPtr<LegionStore> store(LegionStore::create(2));
    ASSERT_NE(store, nullptr);
    // Each case is real rows, rows after padding, grid rows. Seven rows round up to the next
    // multiple of six, 12, and two to a grid row make 6. An empty list stays empty instead of
    // gaining a screen of fillers.
    const int cases[][3] = {{0, 0, 0}, {4, 6, 3}, {6, 6, 3}, {7, 12, 6}};
    for (const auto& c : cases) {
        // The fillers of the previous case live in the same dictionary and would otherwise be
        // counted as rows of this one.
        store->getRows()->removeAllObjects();
        for (int i = 1; i <= c[0]; ++i) {
            auto* row = new LegionStoreConfig();
            row->autorelease();
            row->setPosition(i);
            store->getRows()->setObject(row, i);
        }
        store->onResetShopDic(store->getRows());
        EXPECT_EQ(store->getRows()->count(), static_cast<unsigned int>(c[1])) << c[0];
        EXPECT_EQ(store->getTable()->getRowNumber(), c[2]) << c[0];
        // Three grid rows of two are one full screen, so scrolling starts only with the fourth.
        EXPECT_EQ(store->getTable()->getIsScroll(), c[2] > 3) << c[0];
        // The last key is a filler only when padding took place. Its position of -1 is what tells
        // it from a real row, whose position is 1 or more.
        if (c[1] > c[0]) {
            EXPECT_EQ(rowAt(store.get(), c[1])->getPosition(), -1) << "a filler row";
        }
    }
}

TEST_F(LegionStoreTest, SortingByNeededLevelKeepsTiesInTableOrder) {
    std::vector<engine::RefPtr<LegionStoreConfig>> rows;
    // Each pair is needed level, sale id, with the ids numbered in table order. Level 1 gives 4,
    // level 2 gives 2 then 5, level 5 gives 1 then 3; a sort that did not keep ties could swap 2
    // and 5.
    const int levels[][2] = {{5, 1}, {2, 2}, {5, 3}, {1, 4}, {2, 5}};
    std::vector<LegionStoreConfig*> order;
    // The vector of references keeps the rows alive while the sort moves the bare pointers in the
    // other one.
    for (const auto& l : levels) {
        rows.push_back(engine::RefPtr<LegionStoreConfig>::adopt(new LegionStoreConfig()));
        rows.back()->setNeedClubLevel(l[0]);
        rows.back()->setSaleId(l[1]);
        order.push_back(rows.back().get());
    }
    LegionStore::sortByNeedClubLevel(order);
    std::vector<int> ids;
    for (LegionStoreConfig* r : order)
        ids.push_back(r->getSaleId());
    EXPECT_EQ(ids, (std::vector<int>{4, 2, 5, 1, 3}));
}

TEST_F(LegionStoreTest, TheCommonStoreOffersByTheStoredLevelAndLocksAboveIt) {
    // The level goes in before refresh(), which picks the offered rows by it.
    global()->setNewLegionlevel(5);
    engine::RefPtr<LegionStore> store(LegionStore::create(2));
    ASSERT_NE(store, nullptr);
    store->refresh();
    // The sample table at level 5: sale ids 1-4 (always), 5 (3 to 5); not 6 (6 to 10) nor 7 (never).
    std::vector<int> offered;
    // The count includes fillers, so the position test is needed to leave them out of the offer.
    for (int key = 1; key <= static_cast<int>(store->getRows()->count()); ++key)
        if (LegionStoreConfig* row = rowAt(store.get(), key); row && row->getPosition() >= 1)
            offered.push_back(row->getSaleId());
    for (int id : {1, 2, 3, 4, 5})
        EXPECT_NE(std::find(offered.begin(), offered.end(), id), offered.end()) << id;
    for (int id : {6, 7})
        EXPECT_EQ(std::find(offered.begin(), offered.end(), id), offered.end()) << id;
    // Offered rows take the keys from 1 upwards without gaps, so comparing keys i and i + 1 below
    // the offer's size never meets a filler.
    for (size_t i = 1; i < offered.size(); ++i)
        EXPECT_LE(rowAt(store.get(), static_cast<int>(i))->getNeedClubLevel(),
                  rowAt(store.get(), static_cast<int>(i + 1))->getNeedClubLevel());
    // A row above the level shows locked and cannot be bought.
    auto* locked = new LegionStoreConfig();
    locked->autorelease();
    locked->setPosition(1);
    // One above the stored level of 5. Further down the same row is set to 5 and can be bought, so
    // a needed level equal to the stored one is enough.
    locked->setNeedClubLevel(6);
    locked->setGoodsType(2);
    locked->setGoodsId(1711);
    store->getRows()->setObject(locked, 1);
    // The row was changed behind the store's back; this call makes the button follow position 1
    // again.
    store->updateNameForceProp(1);
    EXPECT_FALSE(store->getBuyButton()->getEnabled());
    engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
    // Drawing into an empty cell adds the store's own row node under kCellTag. Grid row 0 holds
    // positions 1 and 2, so slot 0 shows the locked row.
    store->tableListCellWithShowed(cell.get(), 0, true);
    auto* row = dynamic_cast<LegionStoreCell*>(cell->getChildByTag(LegionStore::kCellTag));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->slot(0).overlayText->isVisible());
    EXPECT_EQ(std::string(row->slot(0).overlayText->getString()), "lv6");
    locked->setNeedClubLevel(5);
    store->updateNameForceProp(1);
    EXPECT_TRUE(store->getBuyButton()->getEnabled());
}

TEST_F(LegionStoreTest, TheTreasureListCountsDownMarksSoldOutAndAsksOnceWhenItRunsOut) {
    // Declared before the panel opens, so that building the panel falls within what it watches.
    engine::AssetMisses misses;
    LegionStore* store = openTreasure();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(global()->getNewLegionLevel(), 3);
    EXPECT_EQ(global()->getNewLegionContr(), 2000);
    // The list gives 3661 seconds: 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(std::string(store->getCountdown()->getString()), "01:01:01");
    EXPECT_EQ(store->getRows()->count(), 6u) << "three offers and three fillers";
    engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
    store->tableListCellWithShowed(cell.get(), 0, true);
    auto* row = dynamic_cast<LegionStoreCell*>(cell->getChildByTag(LegionStore::kCellTag));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->slot(0).overlayText->isVisible()) << "one purchase left";
    EXPECT_TRUE(row->slot(1).overlayText->isVisible()) << "none left: sold out";
    EXPECT_EQ(std::string(row->slot(1).overlayText->getString()),
              texts()->getLanguageByKey("haveSaleOut", nullptr, nullptr));
    EXPECT_TRUE(testsupport::noAssetMisses(misses));

    // With replies held, the new list cannot restart the countdown before the checks below look at
    // it.
    game.holdReplies(true);
    const size_t before = game.countOf(LegionStore::kListType);
    TimerManager* clock = Singleton<TimerManager>::instance();
    // 3700 is 39 seconds past the 3661 of the offer. Stepping two seconds then gives the countdown
    // a further tick in which a second request would show.
    clock->setServerTime(clock->getServerTime() + 3700);
    stepSeconds(2);
    settle();
    EXPECT_EQ(game.countOf(LegionStore::kListType), before + 1);
    EXPECT_FALSE(store->isCounting());
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !store->isRequestPending() && store->isCounting(); }));
    panels()->close(ViewIds::kLegionStore);
}

TEST_F(LegionStoreTest, TheOfferIsAskedForAgainExactlyWhenTheCountdownReachesTheDeadline) {
    LegionStore* store = openTreasure();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->isCounting());
    // The list said 3661 s from the server time its reply brought.
    TimerManager* clock = Singleton<TimerManager>::instance();
    // The remaining time follows the server clock and not the number of ticks, so the test can
    // place itself one second before the end by setting that clock.
    const long deadline = clock->getServerTime() + 3661;
    const size_t asked = game.countOf(LegionStore::kListType);
    game.holdReplies(true);
    clock->setServerTime(deadline - 1);
    stepSeconds(1.5);
    settle();
    // The steps above let the countdown redraw, yet it still shows one second, since they do not
    // use up server time.
    EXPECT_EQ(std::string(store->getCountdown()->getString()), "00:00:01");
    EXPECT_EQ(game.countOf(LegionStore::kListType), asked) << "one second is left";
    EXPECT_TRUE(store->isCounting());
    // Equality already counts as run out; the clock need not pass the deadline.
    clock->setServerTime(deadline);
    stepSeconds(1.5);
    settle();
    EXPECT_EQ(game.countOf(LegionStore::kListType), asked + 1) << "none left";
    EXPECT_FALSE(store->isCounting());
    // The countdown waits for the reply: no second request while it is out.
    stepSeconds(3);
    settle();
    EXPECT_EQ(game.countOf(LegionStore::kListType), asked + 1);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !store->isRequestPending() && store->isCounting(); }));
    panels()->close(ViewIds::kLegionStore);
}

TEST_F(LegionStoreTest, TheChosenPositionsParityPicksTheSlotOfItsGridRow) {
    // Level 5 offers five sample rows, and one filler makes six, which gives the three grid rows
    // drawn below.
    global()->setNewLegionlevel(5);
    engine::RefPtr<LegionStore> store(LegionStore::create(2));
    ASSERT_NE(store, nullptr);
    store->refresh();
    ASSERT_GE(store->getRows()->count(), 6u) << "the sample table offers five rows at level 5";
    // Chosen position, its grid row, the slot lit there (0 left, 1 right).
    const struct {
        // Odd positions are on the left, even ones on the right, and the grid row is (position -
        // 1) / 2. Position 5 gives row 2, left slot.
        int position, row, slot;
    } cases[] = {{1, 0, 0}, {2, 0, 1}, {3, 1, 0}, {4, 1, 1}, {5, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        engine::RefPtr<engine::TableViewCell> touched(engine::TableViewCell::create());
        // A selection takes two calls in this order: the touched row is handed over first, then
        // the table reports the grid row. Without the first call the second selects nothing.
        store->TouchCellCallBack(rowAt(store.get(), c.position));
        store->TableListCellWithSelected(touched.get(), c.row);
        ASSERT_EQ(store->getSelectedPosition(), c.position);
        ASSERT_EQ(store->getSelectedRow(), c.row);
        // All three grid rows are drawn into new cells, so the highlight must come from the stored
        // selection and cannot be left from an earlier drawing. Checking both slots each time
        // proves that just one is lit.
        for (int index = 0; index < 3; ++index) {
            engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
            store->tableListCellWithShowed(cell.get(), index, true);
            auto* shown = dynamic_cast<LegionStoreCell*>(cell->getChildByTag(LegionStore::kCellTag));
            ASSERT_NE(shown, nullptr);
            ASSERT_NE(shown->slot(0).selection, nullptr);
            ASSERT_NE(shown->slot(1).selection, nullptr);
            const bool lit = index == c.row;
            EXPECT_EQ(shown->slot(0).selection->isVisible(), lit && c.slot == 0) << "grid row " << index;
            EXPECT_EQ(shown->slot(1).selection->isVisible(), lit && c.slot == 1) << "grid row " << index;
        }
    }
}

TEST_F(LegionStoreTest, ATouchedRowGoesWithItsTouchSoATapOnAGapSelectsNothing) {
    global()->setNewLegionlevel(5);
    engine::RefPtr<LegionStore> store(LegionStore::create(2));
    ASSERT_NE(store, nullptr);
    store->refresh();
    ASSERT_GE(store->getRows()->count(), 6u);
    engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
    // This touch is used up by the selection that follows it. Were it kept, the later tap on grid
    // row 1 would pair position 2 with the wrong row and light the slot of position 4.
    store->TouchCellCallBack(rowAt(store.get(), 2));
    store->TableListCellWithSelected(cell.get(), 0);
    ASSERT_EQ(store->getSelectedPosition(), 2);
    ASSERT_EQ(store->getSelectedRow(), 0);
    // A tap on grid row 1 that began outside both its slots: no row was touched.
    store->TableListCellWithSelected(cell.get(), 1);
    EXPECT_EQ(store->getSelectedPosition(), 2);
    EXPECT_EQ(store->getSelectedRow(), 0);
}

// A row claims a touch only while it and every node above it are shown.
TEST_F(LegionStoreTest, ARowHiddenOrInAHiddenNodeClaimsNoTouch) {
    global()->setNewLegionlevel(5);
    engine::RefPtr<LegionStore> store(LegionStore::create(2));
    ASSERT_NE(store, nullptr);
    store->refresh();
    engine::TableViewCell* cell = engine::TableViewCell::create();
    // The cell needs a parent in the tree, because the claim depends on the nodes above the row as
    // well as on the row itself.
    popup->addChild(cell);
    store->tableListCellWithShowed(cell, 0, true);
    auto* row = dynamic_cast<LegionStoreCell*>(cell->getChildByTag(LegionStore::kCellTag));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->slot(0).selection, nullptr);
    // The point is taken once while the row is shown and used for all three claims, so that
    // visibility is the only thing that differs.
    const engine::Point at = testsupport::centreOf(row->slot(0).selection);
    EXPECT_TRUE(testsupport::claimsAt(row, at, 1)) << "shown";
    cell->setVisible(false);
    EXPECT_FALSE(testsupport::claimsAt(row, at, 2)) << "inside a hidden node";
    // Shown again first, so that the last claim fails on the row's own flag alone.
    cell->setVisible(true);
    row->setVisible(false);
    EXPECT_FALSE(testsupport::claimsAt(row, at, 3)) << "hidden";
}

TEST_F(LegionStoreTest, APurchaseLowersWhatIsLeftAndAddsAResourceAtOnce) {
    LegionStore* store = openTreasure();
    ASSERT_NE(store, nullptr);
    // The pointer is kept across the purchase because the sale is written into this same row,
    // where the limit is read afterwards.
    LegionStoreConfig* first = rowAt(store, 1);
    ASSERT_NE(first, nullptr);
    // The first offer made a copper resource of 500.
    first->setGoodsType(3);
    first->setGoodsId(3);
    first->setGoodsNum(500);
    // A known start makes the gain plain: 100 + 500 = 600.
    player()->setCopper(100);
    // Nothing is chosen beforehand. An opened store has position 1 selected, as the id sent with
    // the request confirms.
    store->buyProp();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(LegionStore::kBuyType) == 1 && !store->isRequestPending(); }));
    const auto sent = game.messagesOfType(LegionStore::kBuyType).back();
    EXPECT_EQ(sent.paraNumber("Type"), 1);
    EXPECT_EQ(sent.paraNumber("Id"), first->getTreasureId());
    // The row had one purchase left, so it ends at 0 and not merely lower.
    EXPECT_EQ(first->getLimitNum(), 0);
    EXPECT_EQ(player()->getCopper(), 600);
    // The contribution was 2000 when the list came in. The stored amount and the label must both
    // move to 1500.
    EXPECT_EQ(global()->getNewLegionContr(), 1500);
    EXPECT_EQ(std::string(store->getContribution()->getString()), "1500");
    panels()->close(ViewIds::kLegionStore);
}

TEST_F(LegionStoreTest, ARefusedPurchaseChangesNothing) {
    LegionStore* store = openTreasure();
    ASSERT_NE(store, nullptr);
    // Set once the panel is open and for the buy type only, so the list itself is answered as
    // usual.
    game.refuse(LegionStore::kBuyType, R"({"-24028001":"no contribution"})");
    const int left = rowAt(store, 1)->getLimitNum();
    store->buyProp();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(LegionStore::kBuyType) == 1 && !store->isRequestPending(); }));
    // Gives any delayed effect of the refusal time to land before the test claims that nothing
    // changed.
    settle();
    EXPECT_EQ(rowAt(store, 1)->getLimitNum(), left);
    EXPECT_EQ(global()->getNewLegionContr(), 2000);
    panels()->close(ViewIds::kLegionStore);
}

// The reply has to be applied to the row remembered when the request was sent. Reading the current
// selection instead would credit row 2, since the selection is moved while the answer is out.
TEST_F(LegionStoreTest, APurchaseLandsOnTheRowItWasForWhereverTheSelectionMovesMeanwhile) {
    global()->setNewLegionlevel(5);
    const struct {
        const char* name;
        int kind;  // 1 the treasure store (a tab page), 2 the common store
        bool late; // answered after its time-out
    } cases[] = {
        {"treasure", 1, false}, {"treasure, late", 1, true}, {"common", 2, false}, {"common, late", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the branch so that the common store lives to the end of the case; the
        // plain pointer below does not keep it.
        engine::RefPtr<LegionStore> common;
        LegionStore* store = nullptr;
        if (c.kind == 1) {
            store = openTreasure();
        } else {
            common = LegionStore::create(2);
            store = common.get();
            store->refresh();
        }
        ASSERT_NE(store, nullptr);
        LegionStoreConfig* bought = rowAt(store, 1);
        LegionStoreConfig* other = rowAt(store, 2);
        ASSERT_NE(bought, nullptr);
        ASSERT_NE(other, nullptr);
        // Both make copper, in amounts and at prices of their own.
        for (LegionStoreConfig* row : {bought, other}) {
            row->setGoodsType(3);
            row->setGoodsId(3);
            row->setNeedClubLevel(1);
        }
        // Distinct numbers reveal which row was applied: copper ends at 600 for the bought row but
        // would be 107 for the other, and the message carries 111 or 222.
        bought->setGoodsNum(500);
        bought->setPrice(111);
        other->setGoodsNum(7);
        other->setPrice(222);
        const int boughtLeft = bought->getLimitNum();
        const int otherLeft = other->getLimitNum();
        player()->setCopper(100);
        // Positions 1 and 2 share grid row 0, which is why the row passed on is fixed.
        auto choose = [&](int position) {
            engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
            store->TouchCellCallBack(rowAt(store, position));
            store->TableListCellWithSelected(cell.get(), 0);
            ASSERT_EQ(store->getSelectedPosition(), position);
        };
        choose(1);
        // Earlier cases leave their purchases in the peer's count, so each case measures from its
        // own start.
        const std::size_t sent = game.countOf(LegionStore::kBuyType);
        game.holdReplies(true);
        store->buyProp();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionStore::kBuyType) == sent + 1; }));
        // The time-out has to pass after the request has gone out and before the selection moves.
        // The store then treats the request as ended, although its answer is still to come.
        if (c.late) stepSeconds(BaseView::requestTimeout() + 1);
        choose(2);
        // While the purchase is out its button stays off, whatever row is shown.
        EXPECT_EQ(store->getBuyButton()->getEnabled(), c.late);
        game.holdReplies(false);
        // Exactly one held reply also shows that the time-out did not send the purchase again.
        EXPECT_EQ(game.releaseHeld(), 1u);
        // Waits on the copper and not on the pending flag, which in the late cases is already down
        // before the answer arrives.
        ASSERT_TRUE(pumpUntil([&] { return player()->getCopper() != 100; }));
        settle();
        EXPECT_EQ(player()->getCopper(), 600) << "the bought row's copper";
        // With no message at all the text is empty and the search for 111 fails, so a missing
        // message is caught as well.
        const std::string said = runningToasts().empty() ? "" : runningToasts().back()->getText();
        EXPECT_NE(said.find("111"), std::string::npos) << said;
        EXPECT_EQ(said.find("222"), std::string::npos) << said;
        if (c.kind == 1) {
            EXPECT_EQ(bought->getLimitNum(), boughtLeft - 1);
            EXPECT_EQ(other->getLimitNum(), otherLeft);
        }
        EXPECT_TRUE(store->getBuyButton()->getEnabled()) << "the row shown can be bought";
        if (c.kind == 1) panels()->close(ViewIds::kLegionStore);
        settle();
    }
}

// The countdown's ask at the deadline when it cannot go or is not answered.
class LegionStoreDeadlineTest : public LegionStoreTest {
protected:
    // The server clock past the offer's deadline, and two ticks of the countdown.
    void passTheDeadline() {
        TimerManager* clock = Singleton<TimerManager>::instance();
        // Lies beyond the 3661 seconds of the list, so it relies on a treasure store whose list
        // has just come in.
        clock->setServerTime(clock->getServerTime() + 3700);
        stepSeconds(2);
        settle();
    }
};

TEST_F(LegionStoreDeadlineTest, AnOfferThatMustWaitForAPurchaseIsAskedForOnceThePurchaseHasEnded) {
    LegionStore* store = openTreasure();
    ASSERT_NE(store, nullptr);
    const size_t asked = game.countOf(LegionStore::kListType);
    // The held answer keeps the purchase pending, and while it is pending the store sends no list
    // request.
    game.holdReplies(true);
    store->buyProp();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionStore::kBuyType) == 1; }));
    passTheDeadline();
    EXPECT_EQ(game.countOf(LegionStore::kListType), asked) << "the purchase is under way";
    // The countdown must stay on here: its next tick is what sends the request that could not go.
    EXPECT_TRUE(store->isCounting()) << "the countdown waits to ask again";
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !store->isRequestPending(); }));
    // A tick has to run after the purchase has ended, since the end of the purchase does not ask
    // for the list by itself.
    stepSeconds(1.5);
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(LegionStore::kListType) == asked + 1 && !store->isRequestPending(); }));
    settle();
    EXPECT_TRUE(store->isCounting());
    EXPECT_EQ(std::string(store->getCountdown()->getString()), "01:01:01") << "the new offer's countdown";
    panels()->close(ViewIds::kLegionStore);
}

TEST_F(LegionStoreDeadlineTest, AnUnansweredOfferIsAskedForAgainAfterTheTimeOutAndALateOneStillCounts) {
    LegionStore* store = openTreasure();
    ASSERT_NE(store, nullptr);
    const size_t asked = game.countOf(LegionStore::kListType);
    game.holdReplies(true);
    passTheDeadline();
    EXPECT_EQ(game.countOf(LegionStore::kListType), asked + 1);
    EXPECT_FALSE(store->isCounting());
    // An unanswered request turns the countdown back on once it times out. The deadline is still
    // past, so the next tick asks a second time, which makes asked + 2.
    stepSeconds(BaseView::requestTimeout() + 1);
    settle();
    EXPECT_TRUE(store->isCounting()) << "the time-out gave the countdown back";
    stepSeconds(1.5);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionStore::kListType) == asked + 2; }))
        << "asked again";
    // Both answers come late; each is taken as the offer.
    game.holdReplies(false);
    // Lets both answers go, the one given up on and the one still awaited. The second must replace
    // the first: six rows are three offers and three fillers, not two lists added together.
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !store->isRequestPending() && store->isCounting(); }));
    settle();
    EXPECT_EQ(std::string(store->getCountdown()->getString()), "01:01:01");
    EXPECT_EQ(store->getRows()->count(), 6u);
    panels()->close(ViewIds::kLegionStore);
}

TEST_F(LegionStoreDeadlineTest, ARefusedOfferIsNotAskedForEverySecondAndTheNextShowingAsksAgain) {
    LegionStore* store = openTreasure();
    ASSERT_NE(store, nullptr);
    const size_t asked = game.countOf(LegionStore::kListType);
    // A refusal is an answer, unlike a time-out, so it leaves the countdown off. Otherwise each
    // tick past the deadline would send another request.
    game.refuse(LegionStore::kListType, R"({"-24027001":"closed"})");
    passTheDeadline();
    ASSERT_TRUE(pumpUntil([&] { return !store->isRequestPending(); }));
    // Long enough for several ticks, so repeated asking would push the count past asked + 1.
    stepSeconds(3);
    settle();
    EXPECT_EQ(game.countOf(LegionStore::kListType), asked + 1);
    EXPECT_FALSE(store->isCounting());
    // Removes the refusal so that the peer answers with the sample list again; refresh() then
    // stands for the next showing.
    game.clearScript(LegionStore::kListType);
    store->refresh();
    ASSERT_TRUE(pumpUntil([&] { return !store->isRequestPending() && store->isCounting(); }));
    EXPECT_EQ(game.countOf(LegionStore::kListType), asked + 2);
    panels()->close(ViewIds::kLegionStore);
}

TEST_F(LegionStoreDeadlineTest, AnOfferThatCannotLeaveTheConnectionDoesNotAskAgainAndAgain) {
    LegionStore* store = openTreasure();
    ASSERT_NE(store, nullptr);
    // The connection goes down after the list has come in, so the countdown is running when the
    // deadline passes.
    ASSERT_TRUE(dropGameConnection());
    const size_t asked = game.countOf(LegionStore::kListType);
    passTheDeadline();
    stepSeconds(3);
    settle();
    EXPECT_EQ(game.countOf(LegionStore::kListType), asked);
    // The peer cannot count a request that never reaches it, so these two flags carry the proof:
    // the countdown has stopped trying and no request is left marked as pending.
    EXPECT_FALSE(store->isCounting());
    EXPECT_FALSE(store->isRequestPending());
}

} // namespace
