// The city's purchase panels, whose reply writes what the server charged, by their own OK against the
// loopback game peer with the reply held: while it is out the screen takes no touch (Cancel included,
// so no cancel drops the reply); released, the purchase is written and the screen is free again.
#include "city/BuyActionPoint.h"
#include "city/BuySoldier.h"
#include "core/PlayerInfo.h"
#include "engine/Value.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

using namespace engine;

namespace {

// Holds one player and one held screen for the whole test. The purchases run one after the other
// on that player, so the second starts from what the first left behind.
class CityStoredRepliesTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // Residence level 1: a soldier limit of 500.
        player()->setShugunLevel(1);
        // These starting values differ from what the replies write, so a purchase that wrote
        // nothing cannot pass: 30 action points become 80, and 100 soldiers become 500.
        player()->setVipLevel(0);
        player()->setSoldierNum(100);
        player()->setGold(1000);
        player()->setActionPoint(30);
        player()->setActionPointLimit(100);
        player()->setBuyActionCount(0);
        screen = std::make_unique<testsupport::HeldScreen>();
    }
    void TearDown() override {
        // Let go before the base class takes down the panels and the connection, the reverse of
        // the order in SetUp().
        screen.reset();
        PanelNetTest::TearDown();
    }
    // Null when no purchase panel is open. Both panels use the same tag, so the caller finds out
    // by a cast which one it got.
    Node* shown() const { return popup->getChildByTag(CityModalPanel::kModalTag); }
    std::unique_ptr<testsupport::HeldScreen> screen;
};

} // namespace

TEST_F(CityStoredRepliesTest, APurchaseHoldsTheScreenUntilItsReplyWhichWritesIt) {
    const struct {
        const char* name;
        int type;
        const char* reply;
        // Opens the panel and picks what to buy; gives its OK and Cancel.
        std::function<std::pair<XCustomButton*, XCustomButton*>()> open;
        std::function<bool()> written;
    } rows[] = {
        {"action points (91004)", BuyActionPoint::kBuyType, R"({"RestPoint": 80})",
         [this] {
             BuyActionPoint::showPanel();
             auto* panel = dynamic_cast<BuyActionPoint*>(shown());
             return panel ? std::make_pair(panel->getOkButton(), panel->getCancelButton())
                          : std::make_pair<XCustomButton*, XCustomButton*>(nullptr, nullptr);
         },
         // The first purchase costs 20 gold.
         [] {
             // The reply carries only the new points. The count of purchases and the 20 gold, 1000
             // down to 980, are written by the client when the reply arrives.
             return player()->getActionPoint() == 80 && player()->getBuyActionCount() == 1 &&
                    player()->getGold() == 980;
         }},
        {"soldiers (15146)", BuySoldier::kBuyType, R"({"Soldiers": 500, "Coin1": 600})",
         [this] {
             BuySoldier::showPanel();
             auto* panel = dynamic_cast<BuySoldier*>(shown());
             if (!panel) return std::make_pair<XCustomButton*, XCustomButton*>(nullptr, nullptr);
             int flag = 0;
             RefPtr<SizeValue> value(SizeValue::create(Size(400, 400)));
             // Chooses the amount as the panel's own control would report it: 400 on top of the
             // 100 soldiers held reaches the limit of 500.
             panel->updateConValue(value.get(), &flag);
             return std::make_pair(panel->getOkButton(), panel->getCancelButton());
         },
         [] { return player()->getSoldierNum() == 500 && player()->getGold() == 600; }},
    };
    for (const auto& row : rows) {
        // Declared outside the row because its callbacks share them by reference: the opening step
        // fills them and the later taps read them.
        XCustomButton* ok = nullptr;
        XCustomButton* cancel = nullptr;
        const testsupport::HeldRow held{row.name,
                                        row.type,
                                        [&] {
                                            // The peer is given its answer before the panel opens,
                                            // so the reply is ready to be held once OK sends the
                                            // request.
                                            game.accept(row.type, row.reply);
                                            std::tie(ok, cancel) = row.open();
                                            ASSERT_NE(ok, nullptr);
                                            ASSERT_NE(cancel, nullptr);
                                        },
                                        [&] { testsupport::tap(1, testsupport::centreOf(ok)); },
                                        row.written,
                                        [&] {
                                            // The panel is noted before the tap on Cancel, and the
                                            // step succeeds only if that same panel is still up
                                            // afterwards.
                                            Node* panel = shown();
                                            testsupport::tap(2, testsupport::centreOf(cancel));
                                            return panel && shown() == panel;
                                        }};
        expectHeld(held);
        // A failed assertion inside the opening step leaves only that step, so the loop has to
        // check for itself that the buttons were found.
        if (!cancel) continue;
        settle();
        // The button belongs to the panel, so it is tapped only while a panel is still up. With
        // the reply in, Cancel must work again, and the next row starts with none open.
        if (shown()) testsupport::tap(3, testsupport::centreOf(cancel));
        EXPECT_EQ(shown(), nullptr);
        settle();
    }
}
