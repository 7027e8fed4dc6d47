// The recharge entrance and the first-recharge gifts: the entrance by the recharge count (the gifts in
// their frame, or the recharge window), the gifts' list from the stored first-recharge rewards (five
// across, more scroll), the counts' text, the sprite turning a degree a frame and the recharge-now
// button closing every panel for the recharge window.
#include "activities/RechargeGifts.h"
#include "activities/RechargeGiftsCell.h"
#include "activities/RechargeMgr.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "net/base/CJsonReader.h"
#include "rewards/RewardsViewIds.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "ui/UiViewIds.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

// Builds a JSON array of count rewards. The first is 25000, large enough for the short form, and
// the later ones are 100 times their place: a count of 3 gives 25000, 200 and 300.
void storeFirstRewards(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += std::string(i ? "," : "") + R"({"AwardType":"3","GoodsId":"1","GoodsNum":")" +
                std::to_string(i == 0 ? 25000 : 100 * (i + 1)) + "\"}";
    engine::RefPtr<engine::Object> array(CJsonReader::CJsonToObject(("[" + rows + "]").c_str()));
    global()->setFirstReward(array.get());
}

class RechargeGiftsTest : public PanelNetTest {
protected:
    // Names the panel in the arguments because the view id is shared with the recharge window.
    // Returns null if something other than the gifts came up under that id.
    RechargeGifts* openGifts() {
        EXPECT_TRUE(panels()->open(ViewIds::kResourcePurchase, {.panel = "RechargeGifts"}));
        return dynamic_cast<RechargeGifts*>(panels()->getPanelById(ViewIds::kResourcePurchase));
    }
};

TEST(RechargeGiftsRules, CountsAboveTenThousandAreWrittenInTenThousands) {
    // The limit is strict: 10000 stays a whole number and 10001 is the first to be divided.
    // 1234567 / 10000 is 123.4567, written with six significant digits as 123.457.
    const struct {
        float count;
        std::string text;
        bool tens;
    } cases[] = {{10000, "10000", false},
                 {10001, "1.0001", true},
                 {25000, "2.5", true},
                 {1234567, "123.457", true},
                 {15, "15", false}};
    // The unit comes from the panel texts and is added to the expected text only for the divided
    // counts.
    for (const auto& c : cases)
        EXPECT_EQ(RechargeGiftsCell::countText(c.count), c.text + (c.tens ? panelText("TenThousand") : ""))
            << c.count;
}

TEST_F(RechargeGiftsTest, TheEntranceShowsTheGiftsBeforeAFirstRechargeAndTheRechargeWindowAfter) {
    const struct {
        int recharges;
        bool gifts;
    } cases[] = {{0, true}, {1, false}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recharges);
        // The rewards are stored in every case, so the recharge count alone decides which window
        // comes up.
        storeFirstRewards(3);
        player()->setRechargeTimes(c.recharges);
        engine::RefPtr<RechargeMgr> entrance(new RechargeMgr());
        entrance->release();
        // The entrance returns the same id for both windows, so the casts below have to tell which
        // one was opened.
        EXPECT_EQ(entrance->setEntrance(0, 0), ViewIds::kResourcePurchase);
        BaseView* shown = panels()->getPanelById(ViewIds::kResourcePurchase);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(dynamic_cast<RechargeGifts*>(shown) != nullptr, c.gifts);
        EXPECT_EQ(dynamic_cast<xTab*>(shown) != nullptr, !c.gifts);
        // Clears the shared id so that the next case cannot find this case's window.
        panels()->removeAllView();
    }
}

TEST_F(RechargeGiftsTest, TheStoredRewardsFillTheListFiveAcrossAndMoreScroll) {
    // 5 and 6 lie on the two sides of the limit: five rewards fit across without scrolling, the
    // sixth turns it on.
    for (int count : {5, 6}) {
        SCOPED_TRACE(count);
        storeFirstRewards(count);
        RechargeGifts* gifts = openGifts();
        ASSERT_NE(gifts, nullptr);
        ASSERT_NE(gifts->getList(), nullptr);
        EXPECT_EQ(gifts->getList()->getRowNumber(), count);
        EXPECT_EQ(gifts->getList()->getIsScroll(), count > 5);
        engine::TableViewCell* first = gifts->getList()->cellAtIndex(0);
        ASSERT_NE(first, nullptr);
        // The gift cell is a child of the table's own cell and is found by its tag.
        auto* cell = dynamic_cast<RechargeGiftsCell*>(first->getChildByTag(RechargeGifts::kCellTag));
        ASSERT_NE(cell, nullptr);
        // The first reward's 25000 appears as x2.5 with the unit. A search is used so that other
        // text in the label does not matter.
        EXPECT_NE(std::string(cell->getNameLabel()->getString()).find("x2.5" + panelText("TenThousand")),
                  std::string::npos);
        EXPECT_EQ(cell->getAwardType(), 3);
        EXPECT_EQ(std::string(gifts->getTitle()->getString()), panelText("888Spree"));
        panels()->removeAllView();
    }
}

TEST_F(RechargeGiftsTest, TheSpriteTurnsADegreeAFrameWhateverTheFrameTime) {
    storeFirstRewards(2);
    RechargeGifts* gifts = openGifts();
    ASSERT_NE(gifts, nullptr);
    // A few frames run first and the angle is read afterwards, so the check rests on the
    // difference and not on a start at 0.
    stepFrames(3, 0.05f);
    const float before = gifts->getAngle();
    // 200 short and 160 long frames make 360 frames but 2 + 16 = 18 seconds, so a turn reckoned
    // from the frame time would not come to 360 degrees here.
    stepFrames(200, 0.01f);
    stepFrames(160, 0.1f);
    // The angle is not brought back to 0 after a full turn; it keeps growing past 360.
    EXPECT_FLOAT_EQ(gifts->getAngle(), before + 360);
    EXPECT_FLOAT_EQ(gifts->getTurningSprite()->getRotation(), gifts->getAngle());
    panels()->removeAllView();
}

TEST_F(RechargeGiftsTest, RechargeNowClosesEveryPanelAndOpensTheRechargeWindow) {
    storeFirstRewards(2);
    // A panel under another id is open too, which tells closing every panel from merely replacing
    // the gifts.
    ASSERT_TRUE(panels()->open(ViewIds::kGrowUpReward));
    RechargeGifts* gifts = openGifts();
    ASSERT_NE(gifts, nullptr);
    // The gifts' own panel is among those closed, so the pointer must not be used after this call.
    gifts->NowRecharge();
    EXPECT_EQ(panels()->getViewById(ViewIds::kGrowUpReward), nullptr);
    // The same id is in use again, now by the tabbed recharge window.
    EXPECT_NE(dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kResourcePurchase)), nullptr);
    panels()->removeAllView();
}

} // namespace
