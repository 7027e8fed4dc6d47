// The action-point purchase (91004) that the campaign map and its chapters share, against the loopback
// game peer: its button is off while the purchase is out and on again however it ends.
#include "campaign/PointPurchase.h"

#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "support/PanelNetTest.h"
#include "ui/BaseView.h"
#include "widgets/XButton.h"

#include <gtest/gtest.h>

namespace {
class BuyingPanel : public BaseView {
public:
    static BuyingPanel* create() { return engine::create<BuyingPanel>(&BuyingPanel::init); }
    bool init() override { return BaseView::init(); }
    void onBought(engine::Object* reply) { replies += reply ? 1 : 0; }
    int replies = 0;
};

class PointPurchaseTest : public PanelNetTest {};
} // namespace

TEST_F(PointPurchaseTest, TheBuyButtonIsOffWhileThePurchaseIsOutAndOnAgainAtItsReplyOrTimeOut) {
    player()->setGold(1000000);
    BuyingPanel* panel = BuyingPanel::create();
    ASSERT_NE(panel, nullptr);
    popup->addChild(panel);
    XButton* buy = XButton::create("buy", nullptr, nullptr, 0, 0, 38, 3, 0);
    ASSERT_NE(buy, nullptr);
    panel->addChild(buy);

    // Answered: off while out, on again with the reply.
    game.holdReplies(true);
    PointPurchase::send(panel, buy, callfuncO_selector(BuyingPanel::onBought));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(PointPurchase::kBuyType) == 1; }));
    EXPECT_FALSE(buy->getEnabled());
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return panel->replies == 1; }));
    EXPECT_TRUE(buy->getEnabled());

    // Never answered: on again at the time-out, and the player may buy again.
    game.setSilent(PointPurchase::kBuyType);
    PointPurchase::send(panel, buy, callfuncO_selector(BuyingPanel::onBought));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(PointPurchase::kBuyType) == 2; }));
    stepSeconds(BaseView::requestTimeout() - 1);
    EXPECT_FALSE(buy->getEnabled());
    stepSeconds(2);
    EXPECT_TRUE(buy->getEnabled());
    PointPurchase::send(panel, buy, callfuncO_selector(BuyingPanel::onBought));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(PointPurchase::kBuyType) == 3; }));
    panel->removeFromParent();
}
