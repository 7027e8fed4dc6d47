/*
 * Checks the gold prices that global() works out and the effect of reward entries on the player's
 * holdings. Many prices end in the VIP discount: setGoldDiscount stores the factors, the player's
 * VIP level picks one, and fractions round up. Tests that set no factors therefore see full
 * prices, and several set them midway to compare both. Where a table matters, a test writes or
 * hides it before asking for the price. Reward entries go through attaptAttachment, whose first
 * argument decides between currency, equipment and no effect.
 */
#include "core/Global.h"

#include "core/PlayerInfo.h"
#include "core/model/EquipListModel.h"
#include "engine/Array.h"
#include "legion/LegionController.h"
#include "support/StateTest.h"

#include <climits>

using engine::Dictionary;
using engine::String;

namespace {

// The login's "VipDiscount": factors for VIP 1, 2, ...
Dictionary* discounts(std::initializer_list<const char*> factors) {
    Dictionary* d = Dictionary::create();
    // Keys start at "1" because VIP 0 has no entry of its own; the stored list puts a factor of
    // 1.0 in front for it.
    int i = 1;
    for (const char* f : factors)
        d->setObject(String::create(f), std::to_string(i++));
    return d;
}

} // namespace

class GlobalPricesTest : public StateTest {};

// --- the VIP discount ------------------------------------------------------------------------------

struct DiscountCase {
    int vip;
    float price;
    unsigned int expected;
};

class GlobalDiscountTest : public GlobalPricesTest, public ::testing::WithParamInterface<DiscountCase> {};

// Both the factors and the VIP level have to be in place before the price is asked for. Keeping
// three decimals before rounding up stops a tiny float error just above a whole number from
// costing one more gold: 10 x 0.9 must stay 9, while 7 x 0.95 = 6.65 becomes 7. A negative price
// gives 0.
TEST_P(GlobalDiscountTest, DiscountKeepsThreeDecimalsThenRoundsUp) {
    global()->setGoldDiscount(discounts({"0.95", "0.9", "0.85"}));
    player()->setVipLevel(GetParam().vip);
    EXPECT_EQ(global()->getGoldDiscount(GetParam().price), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalDiscountTest,
                         ::testing::Values(DiscountCase{0, 10.2f,
                                                        11}, // VIP 0 pays the full price, rounded up
                                           DiscountCase{0, 100, 100}, DiscountCase{1, 100, 95},
                                           DiscountCase{1, 7, 7},    // 6.65 rounds up
                                           DiscountCase{2, 10, 9},   // exactly 9.000
                                           DiscountCase{3, 10, 9},   // 8.5 rounds up
                                           DiscountCase{9, 100, 85}, // beyond the rows: the last row
                                           DiscountCase{1, 0, 0}, DiscountCase{1, -5, 0}));

// With an empty list VIP 4 has no factor to use, so the price stays full and is still rounded up:
// 12.5 becomes 13.
TEST_F(GlobalPricesTest, BeforeTheFirstLoginThePriceIsFull) {
    player()->setVipLevel(4);
    EXPECT_TRUE(global()->getGoldDiscountList().empty());
    EXPECT_EQ(global()->getGoldDiscount(12.5f), 13u);
}

TEST_F(GlobalPricesTest, ASecondLoginReplacesTheDiscountList) {
    global()->setGoldDiscount(discounts({"0.95", "0.9"}));
    global()->setGoldDiscount(discounts({"0.8", "0.7", "0.6"}));
    // The second login starts the list afresh, with 1.0 for VIP 0 in front. If the new factors
    // were added after the old ones, VIP 1 would still pay 95 instead of 80. VIP 5 lies beyond the
    // list and takes its last factor, 0.6.
    const std::vector<float> expected{1.0f, 0.8f, 0.7f, 0.6f};
    EXPECT_EQ(global()->getGoldDiscountList(), expected);
    player()->setVipLevel(1);
    EXPECT_EQ(global()->getGoldDiscount(100), 80u);
    player()->setVipLevel(5);
    EXPECT_EQ(global()->getGoldDiscount(100), 60u);
}

TEST_F(GlobalPricesTest, MissingDiscountRowsReadAsZero) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("0.9"), "1");
    d->setObject(String::create("0.8"), "3"); // "2" missing: two entries, so rows 1 and 2 are read
    global()->setGoldDiscount(d);
    // The gap is stored as 0 rather than skipped, which keeps a factor's index equal to its VIP
    // level. Key "3" lies past the count of two and is not read.
    const std::vector<float> expected{1.0f, 0.9f, 0.0f};
    EXPECT_EQ(global()->getGoldDiscountList(), expected);
}

// --- speed-ups -------------------------------------------------------------------------------------

struct BandCase {
    int seconds;
    int expected;
};

class GlobalBandTest : public GlobalPricesTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(GlobalBandTest, BuildingSpeedUpFollowsTheFirstMatchingBand) {
    EXPECT_EQ(global()->countBuildingMakeCost(GetParam().seconds), GetParam().expected);
}

// Bands: [0, 60] at 0.5 gold a second, [61, 3600] at 0.0167.
INSTANTIATE_TEST_SUITE_P(Cases, GlobalBandTest,
                         ::testing::Values(BandCase{0, 0}, BandCase{1, 1}, BandCase{31, 16}, BandCase{60, 30},
                                           BandCase{61, 2}, BandCase{3600, 61}, BandCase{3601, 0},
                                           BandCase{-1, 0}));

// An empty band list is valid input: the direct price and the one that passes through
// getQuickenCostGold are both 0.
TEST_F(GlobalPricesTest, WithoutSpeedUpBandsTheBuildingPriceIsZero) {
    writeTable("config/city/commonCfg.plist", "<dict><key>SpeedUpCost</key><array/></dict>");
    EXPECT_EQ(global()->countBuildingMakeCost(30), 0);
    EXPECT_EQ(global()->getQuickenCostGold(30, kQuickenBuilding), 0);
}

TEST_F(GlobalPricesTest, BuildingAndAcademySpeedUpsPassTheDiscount) {
    global()->setGoldDiscount(discounts({"0.5"}));
    player()->setVipLevel(1);
    // The time is cut to whole seconds before the band is looked up. 59 x 0.5 = 29.5 rounds up to
    // 30, and the discount then halves it.
    EXPECT_EQ(global()->getQuickenCostGold(59.9f, kQuickenBuilding), 15); // 59 s -> 30 -> 15
    EXPECT_EQ(global()->getQuickenCostGold(3600, kQuickenAcademy), 31);   // 61 -> 30.5 -> 31
}

TEST_F(GlobalPricesTest, TrainingSpeedUpUsesTheSpeedTable) {
    // k1 2, k2 1, k3 0, k4 1: 1 + 2 x (t - 1).
    EXPECT_EQ(global()->getQuickenCostGold(10, kQuickenTrain), 19);
    // Fractions of time count here, unlike for buildings: 1 + 2 x 1.5 = 4, where a time cut to 2
    // would give 3.
    EXPECT_EQ(global()->getQuickenCostGold(2.5f, kQuickenTrain), 4);
    global()->setGoldDiscount(discounts({"0.5"}));
    player()->setVipLevel(1);
    EXPECT_EQ(global()->getQuickenCostGold(10, kQuickenTrain), 10); // 9.5 rounds up
}

// Zero and negative times need their own answer, as the formula would give 1 + 2 x (0 - 1) = -1 at
// 0 and -61 at -30.
TEST_F(GlobalPricesTest, TrainingSpeedUpOfNoTimeIsFree) {
    EXPECT_EQ(global()->getQuickenCostGold(0, kQuickenTrain), 0);
    EXPECT_EQ(global()->getQuickenCostGold(-30, kQuickenTrain), 0);
}

TEST_F(GlobalPricesTest, SpeedUpOfAKindWithoutARowIsFree) {
    // The cast makes a kind for which the speed table has no row; the price is then 0.
    EXPECT_EQ(global()->getQuickenCostGold(100, static_cast<QuickenType>(7)), 0);
}

// --- resources, action points, pots ----------------------------------------------------------------

TEST_F(GlobalPricesTest, ResourcePriceFromTheLoginFormula) {
    // The factors sit one level down, in a dictionary stored under the key "1", which is the shape
    // setFormulaElement is given.
    Dictionary* formula = Dictionary::create();
    formula->setObject(texts({{"k1", "2"}, {"k2", "0"}, {"k3", "1"}}), "1");
    global()->setFormulaElement(formula);
    // With k2 at 0 the divisor is 1, which leaves 10 x 2 = 20.
    EXPECT_EQ(global()->countGoldBuyResources(10, 3), 20);
    // k2 1, k3 10: 10 x 2 / (10 / 20 + 1) = 13.33 -> 14.
    formula->setObject(texts({{"k1", "2"}, {"k2", "1"}, {"k3", "10"}}), "1");
    global()->setFormulaElement(formula);
    EXPECT_EQ(global()->countGoldBuyResources(10, 2), 14);
    global()->setGoldDiscount(discounts({"0.5"}));
    player()->setVipLevel(1);
    // The formula's 14 passes through the discount: 14 x 0.5 = 7.
    EXPECT_EQ(global()->countGoldBuyResources(10, 2), 7);
}

// No login formula is set here, so the price comes from the shop table. The row is picked by its
// CoinType, which matches the second argument, and not by its key: 3 finds row 1 with 10 x 3 = 30,
// and 2 finds row 2 with 10 x 5 = 50.
TEST_F(GlobalPricesTest, ResourcePriceFallsBackToTheShopSaleRows) {
    writeTable(
        "config/city/shopSale.plist",
        "<dict><key>Res</key><dict>"
        "<key>1</key><dict><key>AddPercent</key><string>5000</string><key>CoinType</key><string>3</string>"
        "<key>kPrice1</key><string>3</string><key>kPrice2</key><string>0</string></dict>"
        "<key>2</key><dict><key>AddPercent</key><string>5000</string><key>CoinType</key><string>2</string>"
        "<key>kPrice1</key><string>5</string><key>kPrice2</key><string>0</string></dict>"
        "</dict></dict>");
    EXPECT_EQ(global()->countGoldBuyResources(10, 3), 30);
    EXPECT_EQ(global()->countGoldBuyResources(10, 2), 50);
    // A factor of 2^31 is the dearest price int holds, never a negative one.
    writeTable(
        "config/city/shopSale.plist",
        "<dict><key>Res</key><dict>"
        "<key>1</key><dict><key>AddPercent</key><string>5000</string><key>CoinType</key><string>3</string>"
        "<key>kPrice1</key><string>2147483648</string><key>kPrice2</key><string>0</string></dict>"
        "</dict></dict>");
    EXPECT_EQ(global()->countGoldBuyResources(10, 3), INT_MAX);
}

TEST_F(GlobalPricesTest, ActionPointPriceByPurchaseNumber) {
    EXPECT_EQ(global()->getBuyActionCost(1), 10);
    EXPECT_EQ(global()->getBuyActionCost(3), 40);
    EXPECT_EQ(global()->getBuyActionCost(5), 40); // beyond the three entries: the third
    // Purchases are counted from 1, so 0 names no purchase and costs nothing.
    EXPECT_EQ(global()->getBuyActionCost(0), 0);
    global()->setGoldDiscount(discounts({"0.75"}));
    player()->setVipLevel(1);
    // The price by purchase number is subject to the VIP discount as well.
    EXPECT_EQ(global()->getBuyActionCost(2), 15);
}

TEST_F(GlobalPricesTest, ActionPointPriceWithoutTheTableIsZero) {
    hideTable("config/city/commonCfg.plist");
    EXPECT_EQ(global()->getBuyActionCost(1), 0);
}

// Pot 1 is free and a number past 3 gives 0. Pots 2 and 3 follow the discount: 150 x 0.9 = 135 and
// 300 x 0.9 = 270.
TEST_F(GlobalPricesTest, PotOpeningPrices) {
    EXPECT_EQ(global()->getJubaoOpenCost(1), 0);
    EXPECT_EQ(global()->getJubaoOpenCost(2), 150);
    EXPECT_EQ(global()->getJubaoOpenCost(3), 300);
    EXPECT_EQ(global()->getJubaoOpenCost(4), 0);
    global()->setGoldDiscount(discounts({"0.9"}));
    player()->setVipLevel(1);
    EXPECT_EQ(global()->getJubaoOpenCost(2), 135);
    EXPECT_EQ(global()->getJubaoOpenCost(3), 270);
}

// These four values need no table and no player state, so the test sets nothing up.
TEST_F(GlobalPricesTest, FriendValuesAreFixed) {
    EXPECT_EQ(global()->getFriendGivingAct(), 3);
    EXPECT_EQ(global()->getFriendGivingCost(), 10000);
    EXPECT_EQ(global()->getFriendInReturnAward(), 5);
    EXPECT_EQ(global()->getFriendInReturnMaxTimes(), 20);
}

// --- reward and payment entries --------------------------------------------------------------------

struct AttachmentCase {
    int kind;
    // Signed: a negative value takes from the currency, as the rows for kinds 1 and 5 do.
    int value;
    const char* event; // announced, or null
};

class GlobalAttachmentTest : public GlobalPricesTest, public ::testing::WithParamInterface<AttachmentCase> {};

// Applies one entry and then looks at all eight currencies. They start from the same 100, so an
// amount added to the wrong one is noticed as well as one that is missing.
TEST_P(GlobalAttachmentTest, CurrencyEntriesAddToTheirCurrency) {
    PlayerInfo* p = player();
    p->setGold(100);
    p->setJCoin(100);
    p->setCopper(100);
    p->setMcoin(100);
    p->setHonor(100);
    p->setPcoin(100);
    p->setScoin(100);
    Singleton<LegionController>::instance()->setCurContribution(100);
    // The log is set up after the starting values and before the entry, so the total below covers
    // what the entry itself announces.
    EventLog events{"BROADCAST_PLAYER_GOLD_CHANGE",  "BROADCAST_PLAYER_JCOIN_CHANGE",
                    "BROADCAST_PLAYER_COPPER_CHAGE", "BROADCAST_PLAYER_UPDATE_MINE",
                    "BROADCAST_PLAYER_HONOR_EVENT",  "UPDATA_PLAYER_GENERAL_SOUL"};

    const AttachmentCase& c = GetParam();
    global()->attaptAttachment(3, c.kind, c.value);

    // The order follows the kind numbers, so kind k is found at index k - 1. Kind 6 is held by the
    // LegionController, not by the player.
    const int values[] = {p->getGold(),   p->getJCoin(),
                          p->getCopper(), p->getMcoin(),
                          p->getHonor(),  Singleton<LegionController>::instance()->getCurContribution(),
                          p->getPcoin(),  p->getScoin()};
    // For the row with kind 9 no index matches, so the eight values must all still be 100.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(values[k - 1], k == c.kind ? 100 + c.value : 100) << "kind " << k;
    if (c.event) {
        EXPECT_EQ(events.total(), 1);
        // The event carries the new total and not the change: an entry of -50 announces 50.
        EXPECT_EQ(events.lastInt(c.event), 100 + c.value);
    } else {
        EXPECT_EQ(events.total(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalAttachmentTest,
                         ::testing::Values(AttachmentCase{1, -50, "BROADCAST_PLAYER_GOLD_CHANGE"},
                                           AttachmentCase{2, 30, "BROADCAST_PLAYER_JCOIN_CHANGE"},
                                           AttachmentCase{3, 500, "BROADCAST_PLAYER_COPPER_CHAGE"},
                                           AttachmentCase{4, 7, "BROADCAST_PLAYER_UPDATE_MINE"},
                                           AttachmentCase{5, -20, "BROADCAST_PLAYER_HONOR_EVENT"},
                                           AttachmentCase{6, 40, nullptr}, AttachmentCase{7, 12, nullptr},
                                           AttachmentCase{8, 9, "UPDATA_PLAYER_GENERAL_SOUL"},
                                           AttachmentCase{9, 5, nullptr}));

// For entry type 1 the second argument is the equipment type and the third its id. The count of 1
// shows that the entry with id 0 added nothing.
TEST_F(GlobalPricesTest, EquipmentEntriesGoToTheInventory) {
    global()->attaptAttachment(1, 7, 1001);
    global()->attaptAttachment(1, 7, 0); // no id, no equipment
    EquipListModel* equips = Singleton<EquipListModel>::instance();
    EXPECT_EQ(equips->getEquipCount(), 1);
    EXPECT_EQ(equips->getEquipTypeById(1001), 7);
}

// Types 2 and 4 carry the same kind and value that would pay gold under type 3, yet neither gold,
// events nor inventory move.
TEST_F(GlobalPricesTest, OtherEntryTypesChangeNothing) {
    player()->setGold(10);
    EventLog events{"BROADCAST_PLAYER_GOLD_CHANGE"};
    global()->attaptAttachment(2, 1, 50);
    global()->attaptAttachment(4, 1, 50);
    EXPECT_EQ(player()->getGold(), 10);
    EXPECT_EQ(events.total(), 0);
    EXPECT_EQ(Singleton<EquipListModel>::instance()->getEquipCount(), 0);
}

// Both ends of int are tried. INT_MIN + 5 less 50 would pass the lower end and INT_MAX - 1 plus 10
// the upper; the balance stops at the limit, since wrapping would turn a debt into a fortune or
// the reverse.
TEST_F(GlobalPricesTest, PaymentsSaturateInsteadOfOverflowing) {
    player()->setGold(INT_MIN + 5);
    global()->attaptAttachment(3, 1, -50);
    EXPECT_EQ(player()->getGold(), INT_MIN);
    player()->setPcoin(INT_MAX - 1);
    global()->attaptAttachment(3, 7, 10);
    EXPECT_EQ(player()->getPcoin(), INT_MAX);
}

TEST_F(GlobalPricesTest, AttachmentIconsOfTheCurrencies) {
    // Kinds 2 and 7 have no icon and give empty text, while 5 and 6 share one picture.
    const std::pair<int, const char*> icons[] = {
        {1, "iconGold.png"},  {2, ""}, {3, "iconCopper.png"}, {4, "gWine.png"}, {5, "honorIcon.png"},
        {6, "honorIcon.png"}, {7, ""}, {8, "soul.png"}};
    for (auto [kind, icon] : icons)
        EXPECT_EQ(global()->getAttachmentIcon(3, kind), icon) << kind;
    // The kind is a currency under type 3 alone: kind 1 has an icon there, but under type 1 the
    // answer is empty.
    EXPECT_EQ(global()->getAttachmentIcon(1, 1), "");
}
