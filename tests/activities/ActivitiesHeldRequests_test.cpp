// The activities' requests whose reply writes what the server changed hold the screen while they are out,
// and their reply, once let through, still writes it: an activation code's awards (23028), a combat pack's
// gold (20011), a star pick's gold (23017), a target's claimed copper (22003) and a timed gift's rewards
// (23003).
#include "activities/ActivationPacks.h"
#include "activities/ActivitiesViewIds.h"
#include "activities/ActivityRewardType_New.h"
#include "activities/ActivityReward_New.h"
#include "activities/CombatPackage.h"
#include "activities/CombatPackageCell.h"
#include "activities/StarPlatformView.h"
#include "activities/TargetSysMgr.h"
#include "activities/TargetSystemView.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/TableViewCell.h"
#include "net/base/CJsonReader.h"
#include "rewards/RewardsViewIds.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "ui/xTextField.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A HeldRow carries a label, the request type to hold, a step that opens the view, a step that
// sends the request, and a check that turns true once the reply is stored. Each check names an
// exact balance, so a lost, doubled or wrongly sized change fails it.
class ActivitiesHeldRequestsTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // reply data.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->setLevel(10);
    }
    // The panel under the id, once pred holds of it.
    template <class Panel>
    Panel* shown(int viewId, const std::function<bool(Panel*)>& pred, PanelArgs args = {}) {
        // These are EXPECTs because ASSERT needs a function returning void. A failed opening
        // therefore goes on, and the result can be null.
        EXPECT_TRUE(panels()->open(viewId, args));
        auto* panel = dynamic_cast<Panel*>(panels()->getPanelById(viewId));
        EXPECT_NE(panel, nullptr);
        // The view's own opening request has to be over before a row sends the request under test.
        // The null check comes first, so a failed opening makes the condition false instead of
        // dereferencing null.
        EXPECT_TRUE(pumpUntil([&] { return panel && !panel->isRequestPending() && pred(panel); }));
        return panel;
    }
};

TEST_F(ActivitiesHeldRequestsTest, EachStoringRequestHoldsTheScreenUntilItsReplyWritesItsChange) {
    // Filled by a row's opening step and read by its sending step. The lambdas capture them by
    // reference, so they must outlive checkHeldRows.
    ActivationPacks* codes = nullptr;
    CombatPackage* packs = nullptr;
    StarPlatformView* stars = nullptr;
    TargetSystemView* targets = nullptr;
    const auto any = [](auto*) { return true; };
    int price = 0;
    engine::RefPtr<ActivityReward_New> gifts;
    const std::vector<testsupport::HeldRow> rows = {
        {"an activation code", ActivationPacks::kCodeType,
         [&] {
             player()->setCopper(0);
             codes = shown<ActivationPacks>(ViewIds::kActivationPacks, any);
         },
         [&] {
             codes->getCodeField()->setContentText("GIFT_2026");
             codes->callFuncReward();
         },
         [&] { return player()->getCopper() == 1000; }},
        {"a combat pack", CombatPackage::kBuyType,
         [&] {
             // The gold is set to the discounted price plus 5, so a balance of exactly 5 shows
             // that this price was taken, once.
             price = static_cast<int>(global()->getGoldDiscount(100.0f));
             player()->setGold(price + 5);
             packs = shown<CombatPackage>(ViewIds::kRewardByMonth, any, {.panel = "CombatPackage"});
         },
         [&] {
             engine::TableViewCell* cell = packs->getTable()->cellAtIndex(0);
             dynamic_cast<CombatPackageCell*>(cell->getChildByTag(0))->callFuncReward();
         },
         [&] { return player()->getGold() == 5; }},
        {"a star pick", StarPlatformView::kPickRequest,
         [&] {
             player()->setGold(1000);
             // The sending step reads the selected star, so the opening waits until the view has
             // its state.
             stars = shown<StarPlatformView>(ViewIds::kStarPlatform,
                                             [](StarPlatformView* p) { return p->hasState(); });
         },
         [&] { stars->onBtnClickStar(stars->getSelectedStar()); },
         [&] { return player()->getGold() == 980; }},
        {"a target's claim", TargetSystemView::kClaimType,
         [&] {
             // The claim is worth 8000 here: 1000 before, 9000 after.
             player()->setCopper(1000);
             targets = shown<TargetSystemView>(ViewIds::kTargetSystem, [](TargetSystemView* p) {
                 return p->getMgr()->getCurrentDayInfoModel() != nullptr;
             });
         },
         [&] { targets->RecvReward_Btn_Event(); }, [&] { return player()->getCopper() == 9000; }},
        {"a timed gift's claim", ActivityRewardType_New::kClaimType,
         [&] {
             player()->setCopper(1000);
             // This page is built straight from a reply and hung on the popup, not opened by a
             // view id.
             gifts = ActivityReward_New::create(dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(
                 R"({"flag":1,"body":{"GL":{"1":{"GiftId":12,"ActivityId":3,"RewardId":1}}}})")));
             ASSERT_NE(gifts, nullptr);
             popup->addChild(gifts.get());
         },
         [&] { gifts->getTypeList()->callFuncReward(); }, [&] { return player()->getCopper() == 1500; }},
    };
    checkHeldRows(rows);
    // The page was added by hand, so it is taken out by hand. It is null if its creation failed,
    // since the ASSERT there leaves only its own lambda.
    if (gifts) gifts->removeFromParent();
}

} // namespace
