// Buying soldiers on the sample assets against the loopback game peer: the price formula, the row's
// widths and the row laid out from them, the chosen number kept within the free room, the gold check by the
// formula's price, and 15146 accepted, refused and pressed again while under way.
#include "city/BuySoldier.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "widgets/XCustomButton.h"
#include "widgets/xSlider.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// The player set up here has 100 of 500 soldiers, which leaves room for 400. With a limit of 500
// and no discount one soldier costs one gold, so counts and prices below are the same number.
class BuySoldierTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // Residence level 1: a soldier limit of 500 and a recruiting speed of 10.
        player()->setShugunLevel(1);
        player()->setVipLevel(0);
        // Without a discount table and at VIP level 0 the price is the plain one; a table left in
        // place would change every price expected below.
        global()->setGoldDiscount(nullptr);
        player()->setSoldierNum(100);
        player()->setGold(1000);
    }
    BuySoldier* shown() const {
        return dynamic_cast<BuySoldier*>(popup->getChildByTag(CityModalPanel::kModalTag));
    }
    BuySoldier* open() {
        BuySoldier::showPanel();
        return shown();
    }
    // The slider reporting a value (its update callback).
    static void slide(BuySoldier* panel, double value) {
        int flag = 0;
        RefPtr<SizeValue> v(SizeValue::create(Size(static_cast<float>(value), 400)));
        panel->updateConValue(v.get(), &flag);
        EXPECT_EQ(flag, 1);
    }
    static std::string textOf(LabelTTF* label) { return label ? label->getString() : "<missing>"; }
    // Searches all running toasts, since others may be on screen at the same time.
    bool toastShown(const std::string& text) const {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
};

} // namespace

TEST_F(BuySoldierTest, ThePriceIsTheDiscountedCeilingOfTheShareOf500) {
    const struct {
        double n, room;
        // While there is room the price is 500 * n / limit, rounded up: 3 of 1000 gives 1.5 and so
        // 2. The room itself cancels out, but at zero or below the price must be 0 instead of the
        // result of a division by it.
        int limit, price;
    } cases[] = {
        {500, 500, 500, 500},                                      // filling an empty barracks
        {250, 500, 500, 250}, {1, 500, 500, 1}, {3, 100, 1000, 2}, // ceil(1.5)
        {0, 500, 500, 0},     {10, 0, 500, 0},  {10, -5, 500, 0},  // no room: free
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuySoldier::priceFor(c.n, c.room, c.limit), c.price)
            << c.n << " " << c.room << " " << c.limit;
    // VIP 1 pays 90 %.
    Dictionary* discounts = Dictionary::create();
    // The table is keyed by the VIP level as text and holds the factor as text too: level 1 finds
    // "0.9", and 500 * 0.9 = 450.
    discounts->setObject(String::create("0.9"), "1");
    global()->setGoldDiscount(discounts);
    player()->setVipLevel(1);
    EXPECT_EQ(BuySoldier::priceFor(500, 500, 500), 450);
}

TEST(BuySoldierRowTest, TheCountTakesAtLeastItsMinimumAndThePriceAtLeast30) {
    const struct {
        // A label wider than its minimum gets 10 extra: a count of 170 takes 180 and a price of 40
        // takes 50. One that just reaches the minimum gets nothing extra, so 160 stays 160 and 30
        // stays 30. On a tablet the count's minimum is 120 instead of 160, while the price keeps
        // its 30.
        float count, price;
        bool tablet;
        int width;
    } cases[] = {
        {150, 20, false, 160 + 30}, {170, 20, false, 180 + 30}, {160, 40, false, 160 + 50},
        {110, 20, true, 120 + 30},  {130, 30, true, 140 + 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuySoldier::rowWidthFor(c.count, c.price, 0, 0, c.tablet), c.width) << c.count;
    // The two middle arguments are further widths added to the row. The fraction is dropped, not
    // rounded up: 64 + 30 + 48.5 + 160 gives 302.
    EXPECT_EQ(BuySoldier::rowWidthFor(150, 20, 64, 48.5f, false), 64 + 30 + 48 + 160);
}

TEST_F(BuySoldierTest, ShowsTheRoomSpeedAndSoldiers) {
    BuySoldier* panel = open();
    ASSERT_NE(panel, nullptr);
    // The room is the limit less the soldiers already there: 500 - 100 = 400. It also becomes the
    // slider's maximum.
    EXPECT_EQ(panel->getRoom(), 400);
    EXPECT_EQ(textOf(panel->getCountLabel()), "0/400");
    EXPECT_EQ(textOf(panel->getPriceLabel()), "0");
    EXPECT_EQ(textOf(panel->getSpeedLabel()), "每小时10");
    EXPECT_EQ(textOf(panel->getSoldiersLabel()), "100/500");
    ASSERT_NE(panel->getSlider(), nullptr);
    EXPECT_EQ(panel->getSlider()->getRealMaxValue(), 400);
    EXPECT_EQ(assertionCount(), 0);
}

// The row of "BuySoldierView.ccbi" (a 500-wide panel), its labels at nominal size 16, which the phone
// shows at 23: an ASCII character 11.5 wide, any other 23, widths rounded up. The captions "购买数量" and
// "需要花费" are 92 each; "0/400" (58) and "400/400" (81) stay under the count's 160; "0" (12) under the
// price's 30, "400" (35) over it, taking 35 + 10. Left to right: caption at 0, count at 92, caption at
// 92 + 160 = 252, price at 252 + 92 = 344; the row is 92 + 160 + 92 + 30 = 374 wide (centred at 63) or
// with "400" 389 (at 55.5).
TEST_F(BuySoldierTest, TheRowIsLaidOutFromTheLabelWidths) {
    BuySoldier* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getRow(), nullptr);
    LabelTTF* countCaption = dynamic_cast<LabelTTF*>(panel->getRow()->getChildByTag(3));
    LabelTTF* priceCaption = dynamic_cast<LabelTTF*>(panel->getRow()->getChildByTag(1));
    ASSERT_NE(countCaption, nullptr);
    ASSERT_NE(priceCaption, nullptr);
    EXPECT_EQ(panel->getContentSize().width, 500);
    // The second position keeps its half: (500 - 389) / 2 = 55.5, where whole-number division
    // would give 55.
    const struct {
        double chosen;
        int width;
        float rowX;
    } cases[] = {{0, 374, 63}, {400, 389, 55.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Both values go through one panel, so the second round checks that an existing row is
        // laid out again. Only the price at its right end grows; the row moves, while the
        // positions inside it stay the same.
        slide(panel, c.chosen);
        EXPECT_EQ(panel->getRowWidth(), c.width);
        EXPECT_EQ(panel->getRow()->getPositionX(), c.rowX);
        EXPECT_EQ(countCaption->getPositionX(), 0);
        EXPECT_EQ(panel->getCountLabel()->getPositionX(), 92);
        EXPECT_EQ(priceCaption->getPositionX(), 252);
        EXPECT_EQ(panel->getPriceLabel()->getPositionX(), 344);
    }
}

TEST_F(BuySoldierTest, AtTheLimitTheRoomAndPriceAreZero) {
    // More soldiers than the limit of 500 would make the room -100; it has to be held at 0, or the
    // count label would show a negative maximum.
    player()->setSoldierNum(600);
    BuySoldier* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getRoom(), 0);
    // With no room any slider value is cut to 0, so the price is 0 as well.
    slide(panel, 50);
    EXPECT_EQ(panel->getChosen(), 0);
    EXPECT_EQ(textOf(panel->getCountLabel()), "0/0");
    EXPECT_EQ(textOf(panel->getPriceLabel()), "0");
}

TEST_F(BuySoldierTest, TheChosenNumberStaysWithinTheRoomOnEveryUpdate) {
    BuySoldier* panel = open();
    ASSERT_NE(panel, nullptr);
    // Far beyond the room of 400, to show that the panel limits the value itself and doesn't rely
    // on the slider's range.
    slide(panel, 1000);
    EXPECT_EQ(panel->getChosen(), 400);
    EXPECT_EQ(textOf(panel->getCountLabel()), "400/400");
    EXPECT_EQ(textOf(panel->getPriceLabel()), "400");
    // More soldiers arrive: the room shrinks, and so does what is chosen.
    player()->setSoldierNum(300);
    EXPECT_EQ(panel->getRoom(), 200);
    // No slider callback ran in between: the change of the player's soldiers alone cuts the choice
    // from 400 to the new room of 500 - 300 = 200, and labels and cost follow.
    EXPECT_EQ(panel->getChosen(), 200);
    EXPECT_EQ(textOf(panel->getCountLabel()), "200/200");
    EXPECT_EQ(panel->getCost(), 200);
    EXPECT_EQ(textOf(panel->getSoldiersLabel()), "300/500");
    // The finished-change callback is held to the room as well.
    RefPtr<SizeValue> v(SizeValue::create(Size(900, 900)));
    // This callback is also called without a flag to write to, so it has to cope with null there.
    panel->changeConValue(v.get(), nullptr);
    EXPECT_EQ(panel->getChosen(), 200);
    // The lower end is held too: a negative value becomes 0, not a negative purchase.
    slide(panel, -20);
    EXPECT_EQ(panel->getChosen(), 0);
}

TEST_F(BuySoldierTest, NothingChosenToastsAndSendsNothing) {
    BuySoldier* panel = open();
    ASSERT_NE(panel, nullptr);
    // The slider hasn't been moved, so the chosen number is still its initial 0.
    testsupport::tap(1, testsupport::centreOf(panel->getOkButton()));
    EXPECT_TRUE(toastShown("购买数量不能为零"));
    settle();
    EXPECT_EQ(game.countOf(BuySoldier::kBuyType), 0u);
}

TEST_F(BuySoldierTest, TheGoldCheckUsesTheFormulasPriceNotTheLabel) {
    // One gold short of the 400 that 400 soldiers cost.
    player()->setGold(399);
    BuySoldier* panel = open();
    ASSERT_NE(panel, nullptr);
    slide(panel, 400);
    // The label is overwritten so that the two sources of the price disagree: a check that read
    // the label would see 0, find 399 gold enough and send the purchase.
    panel->getPriceLabel()->setString("0");
    panel->buyTip();
    EXPECT_NE(panels()->getPanelById(ViewIds::kGoldNotEnough), nullptr);
    settle();
    EXPECT_EQ(game.countOf(BuySoldier::kBuyType), 0u);
}

TEST_F(BuySoldierTest, AnAcceptedPurchaseSetsSoldiersAndGoldAndStaysOpen) {
    // Both values are new totals: 100 + 400 soldiers and 1000 - 400 gold. They replace the
    // player's numbers and are not added to them.
    game.accept(BuySoldier::kBuyType, R"({"Soldiers": 500, "Coin1": 600})");
    BuySoldier* panel = open();
    ASSERT_NE(panel, nullptr);
    slide(panel, 400);
    testsupport::tap(1, testsupport::centreOf(panel->getOkButton()));
    // The panel stays open after a purchase, so the wait is for the player's soldiers to change
    // and not for the panel to go.
    ASSERT_TRUE(pumpUntil([&] { return player()->getSoldierNum() == 500; }));
    const auto sent = game.messagesOfType(BuySoldier::kBuyType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("BuyNum"), 400);
    EXPECT_EQ(player()->getGold(), 600);
    EXPECT_EQ(shown(), panel);
    // The choice is cleared after the purchase, so another press can't buy the same number again
    // by accident.
    EXPECT_EQ(panel->getChosen(), 0);
    EXPECT_EQ(panel->getRoom(), 0);
    EXPECT_EQ(textOf(panel->getCountLabel()), "0/0");
    EXPECT_EQ(textOf(panel->getSoldiersLabel()), "500/500");
    EXPECT_TRUE(toastShown("购买成功"));
    EXPECT_TRUE(panel->getOkButton()->getEnabled());
}

TEST_F(BuySoldierTest, AnAcceptedReplyWithoutValuesKeepsThem) {
    game.accept(BuySoldier::kBuyType, "{}");
    BuySoldier* panel = open();
    ASSERT_NE(panel, nullptr);
    slide(panel, 100);
    panel->buyTip();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    // The gold stays at 1000 although 100 soldiers cost 100: this panel takes the new gold from
    // the reply and doesn't subtract the price itself. The choice is cleared all the same, because
    // the purchase was accepted.
    EXPECT_EQ(player()->getSoldierNum(), 100);
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_EQ(panel->getChosen(), 0);
}

TEST_F(BuySoldierTest, ARefusedPurchaseChangesNothing) {
    game.refuse(BuySoldier::kBuyType, R"({"noRoom": "兵营已满"})");
    BuySoldier* panel = open();
    ASSERT_NE(panel, nullptr);
    slide(panel, 100);
    panel->buyTip();
    EXPECT_FALSE(panel->getOkButton()->getEnabled());
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(player()->getSoldierNum(), 100);
    EXPECT_EQ(player()->getGold(), 1000);
    // Unlike an accepted purchase, a refused one keeps the choice, so the player can try again
    // without moving the slider.
    EXPECT_EQ(panel->getChosen(), 100);
    EXPECT_TRUE(panel->getOkButton()->getEnabled());
    EXPECT_FALSE(toastShown("购买成功"));
}

TEST_F(BuySoldierTest, ASecondPressWhileUnderWaySendsNothingUntilTheTimeOut) {
    game.setSilent(BuySoldier::kBuyType);
    BuySoldier* panel = open();
    ASSERT_NE(panel, nullptr);
    slide(panel, 100);
    panel->buyTip();
    // The second call follows with no frame in between, so the guard must already be set when the
    // first call returns.
    panel->buyTip();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BuySoldier::kBuyType) == 1; }));
    settle();
    EXPECT_EQ(game.countOf(BuySoldier::kBuyType), 1u);
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_TRUE(panel->getOkButton()->getEnabled());
    // This press sends only because the 100 chosen before survived the time-out; with 0 chosen it
    // would end in the toast about an empty purchase.
    panel->buyTip();
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(BuySoldier::kBuyType) == 2; }));
}

TEST_F(BuySoldierTest, CancelRemovesThePanelAndItStopsFollowingTheSoldiers) {
    // Held weakly, so that the test itself doesn't keep the panel alive and the check after
    // draining the pool means something.
    WeakPtr<BuySoldier> panel(open());
    ASSERT_NE(panel.get(), nullptr);
    testsupport::tap(1, testsupport::centreOf(panel.get()->getCancelButton()));
    EXPECT_EQ(shown(), nullptr);
    AutoreleasePool::current().drain();
    EXPECT_EQ(panel.get(), nullptr);
    // An open panel follows this value, so a registration left behind by the destroyed one would
    // be called here with a dangling pointer.
    player()->setSoldierNum(10);
    EXPECT_EQ(assertionCount(), 0);
}
