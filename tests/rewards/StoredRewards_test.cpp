// The reward games' requests that pay or take gold hold the screen from their send until their reply,
// which writes the change: a prayer, a bet, a draw, a day's claim, an invitation code and a box opened
// from its icon, each through its panel's own action over the loopback game peer's sample bodies.
#include "activities/PanelID.h"
#include "core/PlayerInfo.h"
#include "engine/Node.h"
#include "engine/TableViewCell.h"
#include "rewards/Fortune.h"
#include "rewards/Gallery.h"
#include "rewards/GalleryCell.h"
#include "rewards/GoodLuck.h"
#include "rewards/Invited.h"
#include "rewards/LoginReward.h"
#include "rewards/LotteryOL.h"
#include "rewards/RewardsViewIds.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "ui/CellRow.h"
#include "ui/PopUpViewManager.h"
#include "ui/xTextField.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class StoredRewardsTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        screen = std::make_unique<testsupport::HeldScreen>();
        g_PanelID.m_useCode = 0;
    }
    void TearDown() override {
        panels()->removeAllView();
        screen.reset();
        g_PanelID.m_useCode = -1;
        PanelNetTest::TearDown();
    }
    // The panel of viewId opened, its opening answered; gold at 1000.
    template <class P> P* open(int viewId) {
        panels()->removeAllView();
        player()->setGold(1000);
        EXPECT_TRUE(panels()->open(viewId));
        auto* panel = dynamic_cast<P*>(panels()->getPanelById(viewId));
        EXPECT_NE(panel, nullptr);
        if (panel) {
            EXPECT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        }
        return panel;
    }
    static bool gold(int amount) { return player()->getGold() == amount; }

    std::unique_ptr<testsupport::HeldScreen> screen;
    engine::RefPtr<engine::Node> owner{engine::Node::create()};
};

} // namespace

TEST_F(StoredRewardsTest, EachPaidGameAndClaimHoldsTheScreenUntilItsReplyWritesItsChange) {
    Fortune* fortune = nullptr;
    GoodLuck* luck = nullptr;
    LotteryOL* lottery = nullptr;
    LoginReward* login = nullptr;
    Invited* invited = nullptr;
    Gallery* gallery = nullptr;
    const auto firstBox = [&]() -> GalleryCell* {
        engine::TableViewCell* cell = gallery->getRow() ? gallery->getRow()->cellAtIndex(0) : nullptr;
        return cell ? dynamic_cast<GalleryCell*>(cell->getChildByTag(kCellRowTag)) : nullptr;
    };
    // The sample bodies: a prayer at 20 wins cell 5 (50); a bet at 20 (the roll's gain comes later); a
    // draw sets the total 2050; the first day and the code pay 100 and 50 gold; box 1 then waits.
    const testsupport::HeldRow rows[] = {
        {"a prayer (23038)", Fortune::kPrayRequest, [&] { fortune = open<Fortune>(ViewIds::kFortune); },
         [&] { fortune->callFuncBtn(); }, [] { return gold(1030); }},
        {"a bet (23008)", GoodLuck::kBetRequest, [&] { luck = open<GoodLuck>(ViewIds::kGoodLuck); },
         [&] { luck->onBetButton(); }, [] { return gold(980); }},
        {"a draw (23011)", LotteryOL::kDrawRequest, [&] { lottery = open<LotteryOL>(ViewIds::kLotteryOL); },
         [&] { lottery->callLotteryBut(); }, [] { return gold(2050); }},
        {"a day's claim (23015)", LoginReward::kClaimRequest,
         [&] { login = open<LoginReward>(ViewIds::kLoginReward); }, [&] { login->callReward(); },
         [] { return gold(1100); }},
        {"an invitation code (23023)", Invited::kCodeType,
         [&] {
             panels()->removeAllView();
             player()->setGold(1000);
             panels()->open(ViewIds::kInviteTabs, {.obj = owner.get()});
             settle();
             auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kInviteTabs));
             invited = tabs ? dynamic_cast<Invited*>(tabs->getViewByIndex(2)) : nullptr;
             ASSERT_NE(invited, nullptr);
             invited->getCodeField()->setContentText("Fr1end_7");
         },
         [&] { invited->getReward(); }, [] { return gold(1050); }},
        {"a box opened from its icon (23019)", Gallery::kOpenRequest,
         [&] {
             gallery = open<Gallery>(ViewIds::kGallery);
             ASSERT_NE(gallery, nullptr);
             ASSERT_NE(firstBox(), nullptr);
             ASSERT_TRUE(firstBox()->canOpenNow());
         },
         [&] { gallery->callFuncServer(1, false); },
         [&] { return firstBox() != nullptr && !firstBox()->canOpenNow(); }},
    };
    for (const testsupport::HeldRow& row : rows)
        expectHeld(row);
}
