// Buying action points on the sample assets against the loopback game peer: the panel's texts, the
// gold check, and 91004 accepted, accepted without "RestPoint", refused, and pressed again while under
// way.
#include "city/BuyActionPoint.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "support/PanelNetTest.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Every test starts from the same player, so the expected numbers can be worked out by hand: 1000
// gold covers the 20 gold price and leaves 980, and 30 of 100 points shows as "30/100".
class BuyActionPointTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setGold(1000);
        player()->setActionPoint(30);
        player()->setActionPointLimit(100);
        player()->setActionSpeed(2.0f);
        // The purchase count picks the price: at 0 the panel asks 20 gold, at 1 it asks 40. A
        // count carried over from another test would shift every price expected below.
        player()->setBuyActionCount(0);
    }
    // Looks the panel up afresh on each call, so null means it is closed. The tests wait on this
    // rather than touch an old pointer, which may dangle once the panel has gone.
    BuyActionPoint* shown() const {
        return dynamic_cast<BuyActionPoint*>(popup->getChildByTag(CityModalPanel::kModalTag));
    }
    BuyActionPoint* open() {
        BuyActionPoint::showPanel();
        return shown();
    }
    // A missing label yields a marker text, so the comparison fails with a readable message
    // instead of dereferencing null.
    static std::string text(BuyActionPoint* panel, int tag) {
        LabelTTF* label = panel->getLabel(tag);
        return label ? label->getString() : "<missing>";
    }
    static void press(XCustomButton* button) {
        // A failed ASSERT returns from this helper alone, not from the calling test: the failure
        // is recorded, no tap is sent, and the test carries on.
        ASSERT_NE(button, nullptr);
        testsupport::tap(1, testsupport::centreOf(button));
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (CustomTip* tip : runningToasts())
            out.push_back(tip->getText());
        return out;
    }
};

} // namespace

TEST(BuyActionPointTextTest, SpeedHasNoDecimalsWhenWholeAndOneOtherwise) {
    // 3.75 has to be rounded, to 3.8, not cut to 3.7; 10 shows that dropping the decimals of a
    // whole number must not take its own zero along.
    const struct {
        float speed;
        const char* text;
    } cases[] = {{2.0f, "2"}, {2.5f, "2.5"}, {0.0f, "0"}, {10.0f, "10"}, {3.75f, "3.8"}};
    for (const auto& c : cases)
        EXPECT_EQ(BuyActionPoint::speedText(c.speed), c.text) << c.speed;
}

TEST_F(BuyActionPointTest, ShowsItsTextsCentredOnThePopupLayer) {
    player()->setActionSpeed(2.5f);
    BuyActionPoint* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, 1), "行动力恢复");
    EXPECT_EQ(text(panel, 2), "每2.5分钟恢复1点");
    EXPECT_EQ(text(panel, 3), "当前行动力");
    EXPECT_EQ(text(panel, 4), "30/100");
    // The first purchase of the table (20 gold) brings the default 50 points.
    EXPECT_EQ(text(panel, 5), "花费20金币购买50点行动力");
    const Size win = Director::sharedDirector()->getWinSize();
    const Size size = panel->getContentSize();
    EXPECT_GT(size.width, 0);
    // The position is the panel's lower left corner, so centring leaves half of the spare width
    // and height on either side.
    EXPECT_EQ(panel->getPosition(), Point((win.width - size.width) / 2, (win.height - size.height) / 2));
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_EQ(assertionCount(), 0);
}

TEST_F(BuyActionPointTest, WithoutAPopupLayerNothingIsShown) {
    global()->setPopupLayer(nullptr);
    BuyActionPoint::showPanel();
    EXPECT_EQ(popup->getChildByTag(CityModalPanel::kModalTag), nullptr);
}

TEST_F(BuyActionPointTest, TooLittleGoldShowsTheShortagePromptAndSendsNothing) {
    // One below the price of 20. The accepted purchase further down starts with exactly 20, so the
    // two tests together pin both sides of the check.
    player()->setGold(19);
    BuyActionPoint* panel = open();
    ASSERT_NE(panel, nullptr);
    press(panel->getOkButton());
    EXPECT_NE(panels()->getPanelById(ViewIds::kGoldNotEnough), nullptr);
    // The count is read only after settling; a request sent by mistake might not have reached the
    // peer right after the press.
    settle();
    EXPECT_EQ(game.countOf(BuyActionPoint::kBuyType), 0u);
    EXPECT_EQ(shown(), panel);
}

TEST_F(BuyActionPointTest, AnAcceptedPurchaseTakesThePriceSetsThePointsAndCloses) {
    player()->setGold(20); // exactly the price: enough
    // "RestPoint" is the new total, not an amount to add: 30 points become 80, not 110.
    game.accept(BuyActionPoint::kBuyType, R"({"RestPoint": 80})");
    BuyActionPoint* panel = open();
    ASSERT_NE(panel, nullptr);
    press(panel->getOkButton());
    // The panel closes when the reply is handled, so its absence is the signal to wait for. From
    // here on the old pointer must not be used.
    ASSERT_TRUE(pumpUntil([&] { return !shown(); }));
    EXPECT_EQ(game.countOf(BuyActionPoint::kBuyType), 1u);
    EXPECT_EQ(player()->getActionPoint(), 80);
    EXPECT_EQ(player()->getBuyActionCount(), 1);
    // The reply carries no gold, so the client takes the price off itself: 20 - 20 = 0.
    EXPECT_EQ(player()->getGold(), 0);
    // The next panel asks the price of the second purchase.
    BuyActionPoint* next = open();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(text(next, 5), "花费40金币购买50点行动力");
}

TEST_F(BuyActionPointTest, AnAcceptedReplyWithoutRestPointKeepsThePoints) {
    game.accept(BuyActionPoint::kBuyType, "{}");
    BuyActionPoint* panel = open();
    ASSERT_NE(panel, nullptr);
    press(panel->getOkButton());
    ASSERT_TRUE(pumpUntil([&] { return !shown(); }));
    EXPECT_EQ(player()->getActionPoint(), 30);
    EXPECT_EQ(player()->getBuyActionCount(), 1);
    // The price is taken and the purchase counted even with an empty body: 1000 - 20 = 980.
    EXPECT_EQ(player()->getGold(), 980);
}

TEST_F(BuyActionPointTest, ARefusedPurchaseChangesNothingAndKeepsThePanel) {
    const struct {
        const char* name;
        int flag;
    } cases[] = {{"flag 0", 0}, {"flag 2", 2}};
    // Both rounds use the same panel, because a refusal leaves it open; that is why message and
    // toast counts are compared with those taken at the start of the round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is copied into the script, which stays installed at the peer after this round's
        // loop variable has gone.
        game.setScript(BuyActionPoint::kBuyType, [flag = c.flag](const WirePeer::Message& m) {
            // The refused reply carries a "RestPoint" of 0 on purpose: a panel that read the body
            // without looking at the flag would drop the points from 30 to 0 and fail below.
            return std::vector<std::string>{
                WirePeer::replyJson(m, flag, R"({"RestPoint": 0})", R"({"noGold": "金币不足"})")};
        });
        BuyActionPoint* panel = shown() ? shown() : open();
        ASSERT_NE(panel, nullptr);
        const std::size_t before = game.countOf(BuyActionPoint::kBuyType);
        const auto toastsBefore = toasts();
        press(panel->getOkButton());
        // Checked before any frame is pumped: the button is disabled by the press itself, not by
        // the reply.
        EXPECT_FALSE(panel->getOkButton()->getEnabled());
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        EXPECT_EQ(game.countOf(BuyActionPoint::kBuyType), before + 1);
        EXPECT_EQ(player()->getActionPoint(), 30);
        EXPECT_EQ(player()->getGold(), 1000);
        EXPECT_EQ(player()->getBuyActionCount(), 0);
        EXPECT_EQ(shown(), panel);
        EXPECT_TRUE(panel->getOkButton()->getEnabled());
        // The server's message, shown once.
        const auto shownToasts = toasts();
        // The toast of the previous round may still be running, so one more than before is
        // expected rather than exactly one.
        EXPECT_EQ(std::count(shownToasts.begin(), shownToasts.end(), "金币不足"),
                  std::count(toastsBefore.begin(), toastsBefore.end(), "金币不足") + 1);
    }
}

TEST_F(BuyActionPointTest, ASecondPressWhileUnderWaySendsNothingUntilTheTimeOut) {
    game.setSilent(BuyActionPoint::kBuyType);
    BuyActionPoint* panel = open();
    ASSERT_NE(panel, nullptr);
    press(panel->getOkButton());
    // The handler is called directly because the button is already disabled; this tests the
    // handler's own guard and not just the button's state.
    panel->clickOKHandler();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BuyActionPoint::kBuyType) == 1; }));
    settle();
    EXPECT_EQ(game.countOf(BuyActionPoint::kBuyType), 1u);
    EXPECT_FALSE(panel->getOkButton()->getEnabled());
    // One second past the time-out, with no reply at all, the panel must give up waiting and
    // accept a new press.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_TRUE(panel->getOkButton()->getEnabled());
    panel->clickOKHandler();
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(BuyActionPoint::kBuyType) == 2; }));
}

TEST_F(BuyActionPointTest, CancelRemovesThePanel) {
    BuyActionPoint* panel = open();
    ASSERT_NE(panel, nullptr);
    WeakPtr<BuyActionPoint> weak(panel);
    press(panel->getCancelButton());
    EXPECT_EQ(shown(), nullptr);
    // Autoreleased references can keep the removed panel alive until the pool is drained, so the
    // weak pointer is checked only afterwards.
    AutoreleasePool::current().drain();
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(BuyActionPointTest, ItSwallowsEveryTouchAtTheMenuPriorityWhileShown) {
    BuyActionPoint* panel = open();
    ASSERT_NE(panel, nullptr);
    // Registered once it entered: one panel on the popup layer gives -300.
    const int priority = PanelTouch::priority();
    EXPECT_EQ(priority, -300);
    // -299 comes directly after the panel's -300, so this counter would be the next to get a touch
    // the panel let through.
    testsupport::TouchCounter* behind = testsupport::TouchCounter::make(priority + 1);
    Director::sharedDirector()->getRunningScene()->addChild(behind);
    testsupport::tap(2, Point(3, 3)); // outside the panel
    EXPECT_EQ(behind->began, 0);
    panel->clickCancelHandler();
    stepFrames(1, 0);
    testsupport::tap(3, Point(3, 3));
    // The same point now reaches the counter, which proves that the earlier 0 was due to the panel
    // and not to a counter that never receives touches.
    EXPECT_EQ(behind->began, 1);
}
