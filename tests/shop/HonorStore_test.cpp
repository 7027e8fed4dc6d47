// The exchange store over the loopback game peer: its grid of three-goods columns, the choice and the
// purchase tip, the balance (15113) and the exchange (15114), accepted and refused.
#include "shop/HonorStore.h"
#include "shop/HonorStoreCell.h"
#include "shop/HonorStoreController.h"
#include "shop/HonorStoreTipInfo.h"

#include "buildings/BuildLayerController.h"
#include "buildings/BuildingsViewIds.h"
#include "core/PlayerInfo.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "ui/BaseView.h"
#include "ui/PanelRequest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// The fixture puts a store controller into the running scene with 1000 honour, and the tests work
// through the store it holds. A purchase runs in a fixed order: choose() touches a slot and
// reports its cell, which opens the tip; callFuncBackExchange() sends the exchange; an accepted
// exchange is followed by a balance request, whose reply sets the honour and the balance label.
// The tests script the game's answers before the step that asks for them, and read the player's
// honour, the labels and the counts of messages sent. A test may put another controller in the
// member, and the helpers then act on that one's store.
class HonorStoreTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setHonor(1000);
        controller =
            RefPtr<HonorStoreController>::adopt(new HonorStoreController(kHonorStoreDrillGround, false));
        Director::sharedDirector()->getRunningScene()->addChild(controller.get());
    }
    void TearDown() override {
        // The member may hold a panel that the view manager also has, as in the city hub's
        // exchange test, so the fixture's reference goes before the views are removed.
        controller = nullptr;
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    HonorStore* store() const { return controller->getStore(); }
    // The column's own node is the child with tag 0 of the table's cell. The result is null when
    // the table has no cell at that index, so a test that is not sure of the column checks it
    // first.
    HonorStoreCell* column(int index) const {
        TableViewCell* cell = store()->getTable()->cellAtIndex(static_cast<unsigned int>(index));
        return cell ? dynamic_cast<HonorStoreCell*>(cell->getChildByTag(0)) : nullptr;
    }
    // A touch on the slot of the column, ended where it began, then the grid's report of the cell.
    void choose(int index, int slot) {
        // The column must exist: the result is used without a check.
        HonorStoreCell* on = column(index);
        Node* area = on->getArea(slot);
        // The slot's centre in its parent's space is the position plus half the size less the
        // anchor's offset. With x 100, width 60 and an anchor offset of 0 that is 130; with an
        // offset of 30 it is 100. The parent then converts it to world space.
        const Point at = area->getParent()->convertToWorldSpace(Point(
            area->getPositionX() + area->getContentSize().width / 2 - area->getAnchorPointInPoints().x,
            area->getPositionY() + area->getContentSize().height / 2 - area->getAnchorPointInPoints().y));
        const Size win = Director::sharedDirector()->getWinSize();
        RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch());
        // Touches count y from the top of the window and world space from the bottom, so y is
        // turned over: in a window 768 high, a world y of 200 is given as 568.
        touch->setTouchInfo(1, Point(at.x, win.height - at.y), win.height);
        // The end is passed on only when the column claimed the touch at its start, as the touch
        // dispatcher does. The column has to see the touch before the grid reports the cell,
        // because the report names the column and not the slot.
        if (on->ccTouchBegan(touch.get(), nullptr)) on->ccTouchEnded(touch.get(), nullptr);
        store()->TableListCellWithSelected(store()->getTable()->cellAtIndex(static_cast<unsigned int>(index)),
                                           index);
    }
    // A missing label gives a text that no expectation uses, so the comparison fails with a
    // readable message and no null is followed.
    static std::string textOf(LabelTTF* label) { return label ? label->getString() : "<none>"; }
    RefPtr<HonorStoreController> controller;
};

TEST_F(HonorStoreTest, SevenEntriesMakeThreeColumnsFilledLineByLineWithoutScrolling) {
    ASSERT_NE(store(), nullptr);
    // Seven entries at three to a column need 7 / 3 rounded up, which is 3 columns. All three fit,
    // so the table does not scroll and its marker stays hidden.
    EXPECT_EQ(store()->getColumns(), 3);
    EXPECT_FALSE(store()->getTable()->getIsScroll());
    EXPECT_FALSE(store()->getScrollMarker(0)->isVisible());
    // The position shown follows from the place: column + 1 + 3 * slot. Column 2, slot 1 gives 2 +
    // 1 + 3 = 6, and column 2, slot 2 would be entry 9, which the seven entries do not reach.
    struct SlotCase {
        int column;
        int slot;
        int position; // 0: hidden
    };
    // Column 0 shows entries 1, 4, 7; column 1 entries 2 and 5 (5 is of award class 0: hidden); column
    // 2 entries 3 and 6 and nothing.
    for (const SlotCase& c : {SlotCase{0, 0, 1}, SlotCase{0, 1, 4}, SlotCase{0, 2, 7}, SlotCase{1, 0, 2},
                              SlotCase{1, 1, 0}, SlotCase{2, 1, 6}, SlotCase{2, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.column << "/" << c.slot);
        HonorStoreCell* on = column(c.column);
        ASSERT_NE(on, nullptr);
        EXPECT_EQ(on->getPrice(c.slot)->isVisible(), c.position != 0);
        if (c.position) {
            EXPECT_EQ(textOf(on->getPrice(c.slot)), std::to_string(100 * c.position));
        }
    }
    // Units from 2 follow the name.
    EXPECT_NE(textOf(column(1)->getName(0)).find("x2"), std::string::npos);
    // A single unit carries no count after the name.
    EXPECT_EQ(textOf(column(0)->getName(0)).find("x"), std::string::npos);
    // The first column's first slot is marked before any choice.
    EXPECT_FALSE(column(0)->getMark(0)->isVisible());
    // The mark works in reverse: it is hidden on the chosen slot and visible on the others.
    EXPECT_TRUE(column(0)->getMark(1)->isVisible());
    EXPECT_TRUE(column(1)->getMark(0)->isVisible());
}

TEST_F(HonorStoreTest, AChoiceOpensTheTipAndMarksItsSlotAndASecondChoiceClosesIt) {
    choose(0, 1); // entry 4: Position 4 marks the first slot
    ASSERT_NE(store()->getTip(), nullptr);
    EXPECT_EQ(store()->getMarkedSlot(), 1);
    EXPECT_EQ(textOf(store()->getTip()->getPriceLabel()), "400");
    choose(2, 1); // entry 6 while the tip is open: the tip closes and every slot is unmarked
    EXPECT_EQ(store()->getTip(), nullptr);
    // Slots run from 0 to 2, so 3 stands for no marked slot, and the loop below finds all nine
    // marks visible.
    EXPECT_EQ(store()->getMarkedSlot(), 3);
    for (int c = 0; c < 3; ++c)
        for (int s = 0; s < 3; ++s)
            EXPECT_TRUE(column(c)->getMark(s)->isVisible()) << c << "/" << s;
    // The hidden slot of award class 0 chooses nothing.
    choose(1, 1);
    // The touch lands where entry 5 would be. No tip opens and the column's position stays 0, so a
    // hidden slot cannot lead to a purchase.
    EXPECT_EQ(store()->getTip(), nullptr);
    EXPECT_EQ(column(1)->getPos(), 0);
}

TEST_F(HonorStoreTest, AnExchangeNeedsTheBalanceAndTakesTheServersBalanceAfterAnAcceptedReply) {
    game.accept(HonorStoreController::kExchangeType, R"({"Result":[]})");
    game.accept(HonorStoreController::kBalanceType, R"({"CoinValue":"640"})");
    choose(0, 2); // entry 7: 700 honour
    ASSERT_NE(store()->getTip(), nullptr);
    struct HonourCase {
        int honour;
        std::size_t sent;
    };
    // The two rows stand on either side of the price: 699 is one short and sends nothing, 700 is
    // just enough and sends one. The counts are running totals, so the order of the rows matters.
    for (const HonourCase& c : {HonourCase{699, 0}, HonourCase{700, 1}}) {
        player()->setHonor(c.honour);
        store()->callFuncBackExchange();
        settle(4);
        EXPECT_EQ(game.countOf(HonorStoreController::kExchangeType), c.sent) << c.honour;
    }
    EXPECT_NE(store()->getTip(), nullptr);
    auto sent = game.messagesOfType(HonorStoreController::kExchangeType);
    ASSERT_EQ(sent.size(), 1u);
    cJSON* para = cJSON_GetObjectItem(sent[0].root.get(), "para");
    EXPECT_EQ(cJSON_GetObjectItem(para, "IeSaleId")->valuedouble, 607);
    EXPECT_EQ(cJSON_GetObjectItem(para, "CoinType")->valuedouble, 5);
    // The player holds 700 at the time of the exchange, and taking the price off locally would
    // leave 0. The 640 can only come from the balance reply.
    ASSERT_TRUE(pumpUntil([&] { return player()->getHonor() == 640; }));
    EXPECT_EQ(textOf(store()->getBalanceLabel()), "640");
    EXPECT_EQ(game.countOf(HonorStoreController::kBalanceType), 1u);
}

TEST_F(HonorStoreTest, ARefusedExchangeOrBalanceChangesNothing) {
    game.refuse(HonorStoreController::kExchangeType, R"({"-15114001":"no"})");
    game.refuse(HonorStoreController::kBalanceType, R"({"-15113001":"no"})");
    choose(0, 0);
    store()->callFuncBackExchange();
    // This balance request is made by hand, so both refusals are exercised: neither the exchange
    // nor the balance may move the 1000.
    controller->callServer();
    settle(6);
    EXPECT_EQ(player()->getHonor(), 1000);
    EXPECT_EQ(game.countOf(HonorStoreController::kExchangeType), 1u);
    game.accept(HonorStoreController::kBalanceType, R"({"CoinValue":"77"})");
    controller->callServer();
    ASSERT_TRUE(pumpUntil([&] { return player()->getHonor() == 77; }));
    EXPECT_EQ(textOf(store()->getBalanceLabel()), "77");
    // In a store built on its own, an accepted balance also writes the title. The store opened by
    // the city hub behaves otherwise, as its own test shows.
    EXPECT_EQ(textOf(store()->getTitleLabel()), controller->text("myCoinTyoe5"));
}

TEST_F(HonorStoreTest, ARefreshShowsTheHonourHeldAndTheCityHubOpensTheStoreUnder172) {
    // The refresh copies the honour the player already holds into the label; no balance reply is
    // scripted here.
    controller->refreshCoinValue();
    EXPECT_EQ(textOf(store()->getBalanceLabel()), "1000");
    EXPECT_EQ(controller->getCoinRefreshes(), 1);

    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    Dictionary* params = Dictionary::create();
    params->setObject(String::create("44"), "operateType");
    hub->openView(params, 0, 0, nullptr);
    auto* opened = dynamic_cast<HonorStoreController*>(panels()->getPanelById(ViewIds::kAchievement));
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->getFlag());
    EXPECT_EQ(panels()->getTitleById(ViewIds::kAchievement), opened->text("HonorStore"));
}

// The store of view 172 keeps its layout's title: the balance asked after an exchange fills the
// balance label alone.
TEST_F(HonorStoreTest, AfterAnExchangeInTheCityHubsStoreTheTitleKeepsItsLayoutText) {
    game.accept(HonorStoreController::kExchangeType, R"({"Result":[]})");
    game.accept(HonorStoreController::kBalanceType, R"({"CoinValue":"640"})");
    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    Dictionary* params = Dictionary::create();
    params->setObject(String::create("44"), "operateType");
    hub->openView(params, 0, 0, nullptr);
    // The panel's controller replaces the fixture's, so store() and choose() below act on the
    // store under view 172.
    controller = dynamic_cast<HonorStoreController*>(panels()->getPanelById(ViewIds::kAchievement));
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(store(), nullptr);
    const std::string layoutTitle = textOf(store()->getTitleLabel());
    // The two texts must differ from the start, or the last check could not tell a kept title from
    // one overwritten by the balance.
    ASSERT_NE(layoutTitle, controller->text("myCoinTyoe5"));
    choose(0, 2); // entry 7: 700 honour
    store()->callFuncBackExchange();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(HonorStoreController::kBalanceType) == 1; }));
    // The 640 alone does not show that the exchange has ended, so the wait also asks for no
    // pending request before the labels are read.
    ASSERT_TRUE(pumpUntil([&] { return player()->getHonor() == 640 && !controller->isRequestPending(); }));
    EXPECT_EQ(textOf(store()->getBalanceLabel()), "640");
    EXPECT_EQ(textOf(store()->getTitleLabel()), layoutTitle);
}

// After an exchange the balance is asked beside it (15113) with the spinner up: unanswered, the spinner
// goes at its time-out and the price the exchange carried comes off the balance; a late balance still
// shows.
TEST_F(HonorStoreTest, TheBalanceAskedAfterAnExchangeHoldsTheSpinnerOnlyUntilItsTimeOut) {
    game.accept(HonorStoreController::kExchangeType, R"({"Result":[]})");
    game.setSilent(HonorStoreController::kBalanceType);
    choose(0, 2); // entry 7: 700 honour
    ASSERT_NE(store()->getTip(), nullptr);
    store()->callFuncBackExchange();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(HonorStoreController::kBalanceType) == 1; }));
    settle();
    // Two waits overlap here: the exchange's own request has ended, while the balance request
    // still counts as one holder of the spinner.
    EXPECT_FALSE(controller->isRequestPending()) << "the exchange is over";
    EXPECT_EQ(PanelRequest::spinnerHolders(), 1) << "the balance holds the spinner";
    // One second short of the time-out the spinner must still be held. The two seconds that follow
    // step past the limit, so the release is pinned to the time-out itself.
    stepSeconds(BaseView::requestTimeout() - 1);
    EXPECT_EQ(PanelRequest::spinnerHolders(), 1);
    stepSeconds(2);
    EXPECT_EQ(PanelRequest::spinnerHolders(), 0);
    EXPECT_EQ(player()->getHonor(), 300) << "entry 7's 700 taken off";
    EXPECT_EQ(textOf(store()->getBalanceLabel()), "300");
    // The reply is addressed to the request that timed out. Its 280 replaces the 300 worked out
    // locally, so the server's figure wins even when it comes late.
    const auto asked = game.messagesOfType(HonorStoreController::kBalanceType).back();
    ASSERT_TRUE(game.sendJson(game.asReplyTo(asked, R"({"flag":1,"body":{"CoinValue":"280"}})")));
    ASSERT_TRUE(pumpUntil([&] { return player()->getHonor() == 280; }));
    EXPECT_EQ(textOf(store()->getBalanceLabel()), "280");
    EXPECT_EQ(PanelRequest::spinnerHolders(), 0);
}

// The balance asked after an accepted exchange ends without a success: the price that exchange carried
// comes off once, though another entry was chosen and its exchange refused while the balance was out.
TEST_F(HonorStoreTest, AFailedBalanceAfterAnExchangeTakesOffThePriceThatExchangeCarried) {
    game.setSilent(HonorStoreController::kBalanceType);
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "unanswered");
        player()->setHonor(1000);
        game.accept(HonorStoreController::kExchangeType, R"({"Result":[]})");
        // The game's counts run on through both rounds, so each round measures from its own start.
        const std::size_t balances = game.countOf(HonorStoreController::kBalanceType);
        const std::size_t exchanges = game.countOf(HonorStoreController::kExchangeType);
        choose(0, 2); // entry 7: 700 honour
        store()->callFuncBackExchange();
        ASSERT_TRUE(
            pumpUntil([&] { return game.countOf(HonorStoreController::kBalanceType) == balances + 1; }));
        // The refusal may be scripted only now: the balance request just seen follows an accepted
        // exchange, so the first exchange has already had its answer.
        game.refuse(HonorStoreController::kExchangeType, R"({"-15114001":"no"})");
        choose(0, 2); // the tip closes
        choose(0, 1); // entry 4: 400 honour
        store()->callFuncBackExchange();
        ASSERT_TRUE(pumpUntil([&] {
            return game.countOf(HonorStoreController::kExchangeType) == exchanges + 2 &&
                   !controller->isRequestPending();
        }));
        // The controller's current price is now entry 4's 400. Taking that off would leave 600, so
        // the 300 expected below proves that the balance request kept the 700 of its own exchange.
        ASSERT_EQ(controller->getPrice(), 400);
        EXPECT_EQ(player()->getHonor(), 1000) << "nothing taken while the balance is out";
        if (refused) {
            const auto asked = game.messagesOfType(HonorStoreController::kBalanceType).back();
            ASSERT_TRUE(game.sendJson(game.asReplyTo(asked, R"({"flag":0,"message":{"-15113001":"no"}})")));
            ASSERT_TRUE(pumpUntil([&] { return player()->getHonor() != 1000; }));
        } else {
            stepSeconds(BaseView::requestTimeout() + 1);
        }
        EXPECT_EQ(player()->getHonor(), 300);
        EXPECT_EQ(textOf(store()->getBalanceLabel()), "300");
        // More pumping gives a second deduction the chance to show; taking 700 twice from 1000
        // would not leave 300.
        settle();
        EXPECT_EQ(player()->getHonor(), 300) << "taken once";
    }
    game.clearScript(HonorStoreController::kBalanceType);
}

TEST_F(HonorStoreTest, AReplyAfterTheStoreIsGoneReachesNobody) {
    game.accept(HonorStoreController::kBalanceType, R"({"CoinValue":"5"})");
    game.holdReplies(true);
    controller->callServer();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(HonorStoreController::kBalanceType) == 1; }));
    // The controller leaves the scene and the fixture drops its reference while the reply is still
    // held. The reply is then released with its asker gone, and the honour must stay 1000 and not
    // become the 5 it carries.
    controller->removeFromParent();
    controller = nullptr;
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    EXPECT_EQ(player()->getHonor(), 1000);
    controller = RefPtr<HonorStoreController>::adopt(new HonorStoreController(kHonorStoreDrillGround, false));
}

} // namespace
