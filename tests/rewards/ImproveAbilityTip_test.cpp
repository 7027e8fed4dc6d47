// The ways to grow stronger (353) over the loopback peer: the six tips in three columns of two, the
// check box's 91056 (0 ticked, 1 not) one at a time and kept only when accepted, a tip whose building
// is not open staying put with its toast, the treasure tip asking no building, and touches taken only
// when they begin on a picture.
#include "rewards/ImproveAbilityTip.h"

#include "core/views/CustomTip.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "rewards/ImproveAbilityTipCell.h"
#include "rewards/RewardsViewIds.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xCheckBox.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

class ImproveAbilityTipTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    ImproveAbilityTip* open() {
        panels()->open(ViewIds::kImproveAbilityTip);
        return dynamic_cast<ImproveAbilityTip*>(panels()->getPanelById(ViewIds::kImproveAbilityTip));
    }
    static ImproveAbilityTipCell* column(ImproveAbilityTip* panel, int c) {
        TableViewCell* cell = panel->getTable()->cellAtIndex(static_cast<unsigned>(c));
        return cell ? dynamic_cast<ImproveAbilityTipCell*>(cell->getChildByTag(0)) : nullptr;
    }
    static int toastsOf(const std::string& text) {
        int n = 0;
        for (CustomTip* tip : runningToasts())
            n += tip->getText() == text ? 1 : 0;
        return n;
    }
};

TEST_F(ImproveAbilityTipTest, ThreeColumnsShowTipsTopAndBottom) {
    ImproveAbilityTip* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getTable()->getRowNumber(), 3);
    EXPECT_FALSE(panel->getTable()->getIsScroll());
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        ImproveAbilityTipCell* col = column(panel, c);
        ASSERT_NE(col, nullptr);
        EXPECT_EQ(col->getUpperId(), c);
        EXPECT_EQ(col->getLowerId(), c + 3);
        EXPECT_EQ(std::string(col->getUpperTitle()->getString()),
                  panelText("ImpAbility_" + std::to_string(c) + "_title"));
        EXPECT_EQ(std::string(col->getLowerText()->getString()),
                  panelText("ImpAbility_" + std::to_string(c + 3) + "_conts"));
    }
    EXPECT_EQ(game.countOf(ImproveAbilityTip::kGuideType), 0u) << "opening sends nothing";
}

TEST_F(ImproveAbilityTipTest, TheBoxSendsItsNewStateAndKeepsItWhenAccepted) {
    ImproveAbilityTip* panel = open();
    ASSERT_NE(panel, nullptr);
    xCheckBox* box = panel->getNoTipBox();
    ASSERT_NE(box, nullptr);
    box->clickHandler(); // ticked
    box->clickHandler(); // the box is locked while its request is under way
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_TRUE(box->isSelected());
    box->clickHandler(); // unticked
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    settle();
    const auto sent = game.messagesOfType(ImproveAbilityTip::kGuideType);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].paraNumber("IsGuideAbility"), 0);
    EXPECT_EQ(sent[1].paraNumber("IsGuideAbility"), 1);
    EXPECT_FALSE(box->isSelected());
}

TEST_F(ImproveAbilityTipTest, ARefusedFlagPutsTheBoxBack) {
    game.refuse(ImproveAbilityTip::kGuideType, R"({"-91056001":"busy"})");
    ImproveAbilityTip* panel = open();
    ASSERT_NE(panel, nullptr);
    xCheckBox* box = panel->getNoTipBox();
    box->clickHandler();
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(game.countOf(ImproveAbilityTip::kGuideType), 1u);
    EXPECT_FALSE(box->isSelected());
}

// The box shows only what the server took: an unanswered change goes back at its time-out (and the box
// can be pressed again), a late acceptance sets it again, and a change that cannot leave goes back at once.
TEST_F(ImproveAbilityTipTest, AnUnansweredOrUnsentChangeLeavesTheBoxAsTheServerHasIt) {
    ImproveAbilityTip* panel = open();
    ASSERT_NE(panel, nullptr);
    xCheckBox* box = panel->getNoTipBox();
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->isSelected());
    game.holdReplies(true);
    box->clickHandler(); // ticked
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(ImproveAbilityTip::kGuideType) == 1; }));
    EXPECT_TRUE(box->isSelected());
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(box->isSelected()) << "never confirmed";
    EXPECT_TRUE(box->getHitButton()->getEnabled());
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return box->isSelected(); })) << "the late acceptance";

    ASSERT_TRUE(dropGameConnection());
    box->clickHandler(); // unticked, but nothing leaves
    settle();
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(game.countOf(ImproveAbilityTip::kGuideType), 1u);
}

TEST_F(ImproveAbilityTipTest, ATipWhoseBuildingIsNotThereStaysWithItsToast) {
    ImproveAbilityTip* panel = open();
    ASSERT_NE(panel, nullptr);
    column(panel, 0)->showPanelById_Event(0); // the training ground: no city map here
    EXPECT_EQ(toastsOf(panelText("notBuildingYet")), 1);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kImproveAbilityTip), panel);
    // The treasures ask no building: every panel closes on the way.
    column(panel, 2)->showPanelById_Event(5);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kImproveAbilityTip), nullptr);
}

TEST_F(ImproveAbilityTipTest, OnlyATouchThatBeginsOnAPictureIsTaken) {
    ImproveAbilityTip* panel = open();
    ASSERT_NE(panel, nullptr);
    ImproveAbilityTipCell* col = column(panel, 0);
    ASSERT_NE(col, nullptr);
    ASSERT_GT(col->getUpperIcon()->getContentSize().width, 0);
    // Begun off the pictures, ended on one: not taken, nothing happens.
    const Point off = col->convertToWorldSpace(Point(2, 2));
    testsupport::touchBegan(1, off);
    testsupport::touchEnded(1, testsupport::centreOf(col->getUpperIcon()));
    EXPECT_EQ(toastsOf(panelText("notBuildingYet")), 0);
    // Begun on the lower picture, ended on the upper: the upper tip's target (no building: its toast).
    testsupport::touchBegan(2, testsupport::centreOf(col->getLowerIcon()));
    testsupport::touchEnded(2, testsupport::centreOf(col->getUpperIcon()));
    EXPECT_EQ(toastsOf(panelText("notBuildingYet")), 1);
}

} // namespace
