// The combat-power packs (356, the shared row beside the month cards) over the loopback peer: 20010's
// packs with discounted prices, the bought state, the level and gold checks on the row's own button, a
// purchase (20011) taking the gold only when accepted, and a refused one.
#include "activities/CombatPackage.h"

#include "activities/CombatPackageCell.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "rewards/RewardsViewIds.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Sets up the pack tests: the canned replies supply the default pack list, and a test that needs
// another list sets it with game.accept or game.refuse before open(), because opening the panel is
// what asks for it.
class CombatPackageTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // Level 10 just meets the first pack's requirement and 1000 gold covers its price, so a
        // purchase goes through unless a test lowers one of them.
        player()->setLevel(10);
        player()->setGold(1000);
    }
    void TearDown() override {
        // The views are removed before the base fixture tears down, the reverse of the order in
        // SetUp.
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // Opens the panel and pumps until its list request is answered, whether accepted or refused.
    // The result is null if no panel of this type is at that id, so callers assert on it before
    // using it.
    CombatPackage* open() {
        panels()->open(ViewIds::kRewardByMonth, {.panel = "CombatPackage"});
        auto* packs = dynamic_cast<CombatPackage*>(panels()->getPanelById(ViewIds::kRewardByMonth));
        if (packs) pumpUntil([&] { return !packs->isRequestPending(); });
        return packs;
    }
    // The pack's own cell is the child with tag 0 inside the table's generic cell. The result is
    // null when the table has no cell at that row or the child is of another type.
    static CombatPackageCell* row(CombatPackage* packs, int r) {
        TableViewCell* cell = packs->getTable()->cellAtIndex(static_cast<unsigned>(r));
        return cell ? dynamic_cast<CombatPackageCell*>(cell->getChildByTag(0)) : nullptr;
    }
    // Counts only exact matches among the running toasts, so a level toast still on screen does
    // not disturb the count for the gold toast.
    static int toastsOf(const std::string& text) {
        int n = 0;
        for (CustomTip* tip : runningToasts())
            n += tip->getText() == text ? 1 : 0;
        return n;
    }
};

TEST_F(CombatPackageTest, PacksShowTheirDiscountedPricesAndBoughtState) {
    CombatPackage* packs = open();
    ASSERT_NE(packs, nullptr);
    ASSERT_NE(packs->getPacks(), nullptr);
    // Two packs are fewer than the three rows in view, so the table takes its row count from the
    // data and has scrolling switched off.
    EXPECT_EQ(packs->getTable()->getRowNumber(), 2);
    EXPECT_FALSE(packs->getTable()->getIsScroll());
    // The expected price goes through the same discount call as the panel's, so the test holds
    // whatever discount is set; 100 is the first pack's full price.
    const unsigned int price = global()->getGoldDiscount(100.0f);
    CombatPackageCell* first = row(packs, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first->getPriceLabel()->getString()), std::to_string(price));
    EXPECT_TRUE(first->getBuyButton()->isVisible());
    EXPECT_TRUE(first->getBuyButton()->getEnabled());
    // Large counts are shown in units of ten thousand: 125000 / 10000 gives 12.5, followed by the
    // unit's text.
    EXPECT_EQ(std::string(first->getCountLabel(0)->getString()), "x12.5" + panelText("TenThousand"));
    EXPECT_EQ(std::string(first->getNameLabel(1)->getString()), "") << "an empty slot";
    EXPECT_EQ(std::string(first->getLevelLabel()->getString()), "10级可购买");
    CombatPackageCell* second = row(packs, 1);
    ASSERT_NE(second, nullptr);
    // The second pack is already bought, so its button is disabled and carries the bought caption
    // in place of a price to pay.
    EXPECT_FALSE(second->getBuyButton()->getEnabled());
    EXPECT_EQ(std::string(second->getBuyButton()->getButtonText()->getString()), panelText("buyLabeled"));
    EXPECT_NE(packs->getRechargeButton(), nullptr);
}

// An accepted list whose body is not a dictionary has no packs, yet the panel is complete.
TEST_F(CombatPackageTest, AnAcceptedListWithoutAPackDictionaryStillAddsTheRechargeButtonAndCaption) {
    // An array, a string and a number are all valid JSON, but none is a dictionary, so getPacks()
    // stays null while the reply still counts as accepted.
    for (const char* body : {"[]", "\"none\"", "7"}) {
        SCOPED_TRACE(body);
        game.accept(CombatPackage::kListType, body);
        CombatPackage* packs = open();
        ASSERT_NE(packs, nullptr);
        EXPECT_EQ(packs->getPacks(), nullptr);
        ASSERT_NE(packs->getTable(), nullptr);
        EXPECT_EQ(packs->getTable()->getRowNumber(), CombatPackage::kRowsInView) << "three empty rows";
        EXPECT_NE(packs->getRechargeButton(), nullptr);
        ASSERT_NE(packs->getCaption(), nullptr);
        EXPECT_EQ(std::string(packs->getCaption()->getString()), "每个礼包限购一次");
        // The panel is closed each round so that the next body is read by a newly opened one.
        panels()->removeAllView();
    }
    // A refused list adds neither.
    game.refuse(CombatPackage::kListType, R"({"-20010001":"no"})");
    // The packs are null here as they were above, so it is the refusal, not the missing data, that
    // keeps the button away.
    CombatPackage* refused = open();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->getRechargeButton(), nullptr);
}

// The discount works on floats, and 2147483647 as a float rounds to 2147483648, one past the
// largest int. The label must still read 2147483647 rather than a wrapped or negative number.
TEST_F(CombatPackageTest, APriceAtTheTopOfIntShowsTheLargestInt) {
    global()->setGoldDiscount(nullptr); // the full price
    game.accept(
        CombatPackage::kListType,
        R"({"1":{"PowItemId":"101","Level":"10","Price":"2147483647","AlreadyBuy":"0","Rewards":{}}})");
    CombatPackage* packs = open();
    ASSERT_NE(packs, nullptr);
    CombatPackageCell* first = row(packs, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first->getPriceLabel()->getString()), "2147483647");
}

TEST_F(CombatPackageTest, ARowsLabelsTakeTheirOwnOutlinesAndShadows) {
    // The cell is created without a pack or an owner, so the label styles must be set at creation
    // and not when data arrives. RefPtr keeps it alive, as no parent holds it.
    RefPtr<CombatPackageCell> cell(CombatPackageCell::create(nullptr, nullptr));
    ASSERT_NE(cell, nullptr);
    const Color3B green(0, 32, 1), brown(44, 20, 0);
    struct Case {
        const char* name;
        LabelTTF* label;
        // These are style ids, not points or colour values; the loop resolves them through
        // getFontSizeOf and getColorValue.
        int size, colour;
        Color3B outline;
        // The shadow's vertical offset and blur. Its horizontal offset is 0 for every label, so
        // that is checked in the loop and not listed here.
        float dy, blur;
    };
    // Count slots 0 and 3 are both listed to show that the first and last slot are styled alike.
    // The name label alone has the deeper shadow, -2 with a blur of 2.
    const Case cases[] = {
        {"count", cell->getCountLabel(0), 14, 41, green, -1, 1},
        {"last count", cell->getCountLabel(3), 14, 41, green, -1, 1},
        {"name", cell->getNameLabel(0), 16, 41, green, -2, 2},
        {"level", cell->getLevelLabel(), 20, 45, brown, -1, 1},
        {"description", cell->getDescLabel(), 20, 41, green, -1, 1},
        {"price", cell->getPriceLabel(), 18, 41, green, -1, 1},
    };
    // The leading :: is needed because the new variable hides the function of the same name within
    // its own initializer.
    SystemStyle* style = ::style();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.label, nullptr);
        EXPECT_EQ(c.label->getFontSize(), static_cast<float>(style->getFontSizeOf(c.size)));
        EXPECT_EQ(c.label->getFontFillColor(), style->getColorValue(c.colour));
        EXPECT_TRUE(c.label->isStrokeEnabled());
        EXPECT_EQ(c.label->getStrokeColor(), c.outline);
        EXPECT_EQ(c.label->getStrokeSize(), 1.0f) << "not the colour's usual outline";
        EXPECT_TRUE(c.label->isShadowEnabled());
        EXPECT_EQ(c.label->getShadowOffset().width, 0.0f);
        EXPECT_EQ(c.label->getShadowOffset().height, c.dy);
        EXPECT_EQ(c.label->getShadowBlur(), c.blur);
    }
}

// Each check is made to fail alone: level 9 with plenty of gold, then level 10 with one gold too
// few. The level is changed after opening, so the check has to read the player when the button is
// pressed.
TEST_F(CombatPackageTest, TheLevelAndGoldChecksSendNothing) {
    CombatPackage* packs = open();
    ASSERT_NE(packs, nullptr);
    player()->setLevel(9);
    row(packs, 0)->callFuncReward();
    EXPECT_EQ(toastsOf(panelText("LevelNotEnough")), 1);
    player()->setLevel(10);
    const int price = static_cast<int>(global()->getGoldDiscount(100.0f));
    player()->setGold(price - 1);
    row(packs, 0)->callFuncReward();
    EXPECT_EQ(toastsOf(panelText("noenoughgold")), 1);
    // Lets any request still on its way arrive, since a count of zero taken at once would prove
    // nothing.
    settle();
    EXPECT_EQ(game.countOf(CombatPackage::kBuyType), 0u);
}

TEST_F(CombatPackageTest, APurchaseOnItsOwnRowTakesTheDiscountedGoldOnceAccepted) {
    CombatPackage* packs = open();
    ASSERT_NE(packs, nullptr);
    const int price = static_cast<int>(global()->getGoldDiscount(100.0f));
    // Gold equal to the price must pass, so the check may refuse only when gold is below it; the
    // balance then ends at exactly 0.
    player()->setGold(price); // exactly enough
    CombatPackageCell* first = row(packs, 0);
    first->callFuncReward();
    ASSERT_TRUE(pumpUntil([&] { return !packs->isRequestPending(); }));
    const auto sent = game.messagesOfType(CombatPackage::kBuyType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("PowItemId"), 101);
    EXPECT_EQ(player()->getGold(), 0);
    // The cell obtained before the purchase is the one checked, so the accepted reply must update
    // the row already on show.
    EXPECT_FALSE(first->getBuyButton()->getEnabled());
    auto* pack = dynamic_cast<Dictionary*>(packs->getPacks()->objectForKey("1"));
    // The bought mark must also be in the pack's data, since a row rebuilt from that data would
    // otherwise offer the pack again.
    EXPECT_EQ(pack->valueForKey("AlreadyBuy")->intValue(), 1);
}

TEST_F(CombatPackageTest, ARefusedPurchaseKeepsTheGoldAndTheRow) {
    game.refuse(CombatPackage::kBuyType, R"({"-20011001":"sold out"})");
    CombatPackage* packs = open();
    ASSERT_NE(packs, nullptr);
    row(packs, 0)->callFuncReward();
    settle();
    // One request sent shows that the local checks passed and that it was the server's refusal
    // that left gold and row alone.
    EXPECT_EQ(game.countOf(CombatPackage::kBuyType), 1u);
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_TRUE(row(packs, 0)->getBuyButton()->getEnabled());
}

// Another pack's button pressed while the first purchase is out (turned away), and again after its
// time-out (sent), then the answers: each accepted reply marks the pack its purchase was for and takes
// that pack's price; a refused one leaves its pack, its row and the gold as they were.
TEST_F(CombatPackageTest, EachPurchaseReplyLandsOnThePackItWasFor) {
    const int first = static_cast<int>(global()->getGoldDiscount(100.0f));
    const int second = static_cast<int>(global()->getGoldDiscount(300.0f));
    // With equal prices, gold taken for the wrong pack would go unnoticed.
    ASSERT_NE(first, second);
    for (const TwoAsks& c : kTwoAsks) {
        SCOPED_TRACE(c.name);
        player()->setGold(1000);
        game.accept(CombatPackage::kListType,
                    R"({"1":{"PowItemId":"101","Level":"10","Price":"100","AlreadyBuy":"0","Rewards":{}},)"
                    R"("2":{"PowItemId":"102","Level":"10","Price":"300","AlreadyBuy":"0","Rewards":{}}})");
        const bool secondAccepted = c.secondAccepted;
        // The answer depends on the PowItemId in the message and not on the order of arrival: only
        // 102 can be refused, 101 is accepted in each case.
        game.setScript(CombatPackage::kBuyType, [secondAccepted](const WirePeer::Message& m) {
            if (m.paraNumber("PowItemId") == 102 && !secondAccepted)
                return std::vector<std::string>{
                    WirePeer::replyJson(m, 0, "{}", R"({"-20011001":"sold out"})")};
            return std::vector<std::string>{WirePeer::replyJson(m, 1, R"({"GetGoods":[]})")};
        });
        CombatPackage* packs = open();
        ASSERT_NE(packs, nullptr);
        ASSERT_TRUE(askTwice(
            game, CombatPackage::kBuyType, [&] { row(packs, 0)->callFuncReward(); },
            [&] { row(packs, 1)->callFuncReward(); }, c.afterTimeOut));
        // The first price is always taken, the second only if its purchase was both sent and
        // accepted. At full prices that leaves 1000 - 100 - 300 = 600, or 900 without the second.
        EXPECT_EQ(player()->getGold(), 1000 - first - (c.secondTaken() ? second : 0));
        for (int r : {0, 1}) {
            SCOPED_TRACE(r);
            const bool bought = r == 0 || c.secondTaken();
            // Rows count from 0 but pack keys from "1", so row 0 is pack "1".
            auto* pack = dynamic_cast<Dictionary*>(packs->getPacks()->objectForKey(std::to_string(r + 1)));
            ASSERT_NE(pack, nullptr);
            EXPECT_EQ(pack->valueForKey("AlreadyBuy")->intValue(), bought ? 1 : 0);
            EXPECT_EQ(row(packs, r)->getBuyButton()->getEnabled(), !bought);
        }
        // The script and the panel are dropped so that the next case starts from its own script
        // and a newly read list.
        game.clearScript(CombatPackage::kBuyType);
        panels()->removeAllView();
    }
}

TEST_F(CombatPackageTest, ARefusedListKeepsThreeEmptyRows) {
    game.refuse(CombatPackage::kListType, R"({"-20010001":"closed"})");
    CombatPackage* packs = open();
    ASSERT_NE(packs, nullptr);
    settle();
    EXPECT_EQ(packs->getPacks(), nullptr);
    // Without packs the table falls back to its three rows in view instead of shrinking to none.
    EXPECT_EQ(packs->getTable()->getRowNumber(), 3);
    EXPECT_EQ(packs->getRechargeButton(), nullptr);
}

} // namespace
