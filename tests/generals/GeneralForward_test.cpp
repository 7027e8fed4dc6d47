#include "core/Global.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "generals/GeneralForward.h"
#include "generals/GeneralStrip.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "support/PanelNetTest.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <string>

class GeneralForwardTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        panel = GeneralForward::create();
        popup->addChild(panel.get());
    }
    void TearDown() override {
        panel = nullptr;
        PanelNetTest::TearDown();
    }
    bool loaded() {
        panel->refresh();
        return pumpUntil([&] { return game.countOf(GeneralForward::kDataType) >= 1; }) &&
               pumpUntil([&] { return panel->getCandidates()->count() > 0; });
    }
    engine::RefPtr<GeneralForward> panel;
};

TEST_F(GeneralForwardTest, CandidatesOfQualityThreeOrMoreAndTheRosterFromTheSameReply) {
    ASSERT_TRUE(loaded());
    ASSERT_EQ(panel->getCandidates()->count(), 1u); // general 1 has quality 2
    EXPECT_EQ(panel->selected()->getGeneralId(), 2);
    EXPECT_EQ(Singleton<GeneralListModel>::instance()->getGeneralSum(), 2);
    EXPECT_EQ(panel->getIncrease(1)->getString(), std::string("+4"));
    EXPECT_EQ(panel->getIncrease(5)->getString(), std::string("+10")); // 30 - 20
    panel->getStrip()->setSelectedIndex(5);
    EXPECT_EQ(panel->getStrip()->getSelectedIndex(), 0);
}

// A strip cell stands at int(strip width) / 3 - int(cell width) - 5: the sample strip is 380 wide and a
// portrait cell 90, so at 126 - 90 - 5 = 31.
TEST_F(GeneralForwardTest, AStripCellStandsAThirdOfTheStripInLessItsWidthAndFive) {
    ASSERT_TRUE(loaded());
    TrGeneral* cell = panel->getStrip()->cellAt(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_FLOAT_EQ(cell->getContentSize().width, 90);
    EXPECT_FLOAT_EQ(cell->getPositionX(), 31);
}

TEST_F(GeneralForwardTest, TooLittleMaterialSendsNothing) {
    ASSERT_TRUE(loaded());
    panel->advancBtn(); // 1 held of 6
    stepSeconds(0.2);
    EXPECT_EQ(game.countOf(GeneralForward::kAdvanceType), 0u);
}

TEST_F(GeneralForwardTest, AnAcceptedAdvanceGrowsTheStatsAndTheRosterFollows) {
    ASSERT_TRUE(loaded());
    GeneralModel* g = panel->selected();
    g->setHGCardNum(6); // exactly what is needed
    panel->advancBtn();
    ASSERT_TRUE(pumpUntil([&] { return g->getAdvanceNum() == 2; }));
    EXPECT_EQ(game.messagesOfType(GeneralForward::kAdvanceType)[0].paraNumber("GeneralId"), 2);
    EXPECT_EQ(g->getForceValue(), 64);
    EXPECT_EQ(g->getNextGCardNum(), 8);
    EXPECT_EQ(g->getGeneralLevel(), 20);
    GeneralModel* held = Singleton<GeneralListModel>::instance()->getGeneralFromID(2);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getForceValue(), 64);
    EXPECT_EQ(held->getAdvanceNum(), 2);
}

TEST_F(GeneralForwardTest, ARefusedAdvanceChangesNothingAndTheFullyAdvancedAreStopped) {
    game.refuseWith(GeneralForward::kAdvanceType, 2, R"({"-15098001":"No"})");
    ASSERT_TRUE(loaded());
    GeneralModel* g = panel->selected();
    g->setHGCardNum(6);
    panel->advancBtn();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralForward::kAdvanceType) == 1; }));
    stepSeconds(0.2);
    EXPECT_EQ(g->getAdvanceNum(), 1);
    EXPECT_EQ(g->getForceValue(), 60);
    g->setAdvanceNum(9);
    panel->updateprop(0);
    EXPECT_TRUE(panel->getMaxNote()->isVisible());
    EXPECT_FALSE(panel->getButton()->isVisible());
    panel->advancBtn();
    stepSeconds(0.2);
    EXPECT_EQ(game.countOf(GeneralForward::kAdvanceType), 1u);
}

TEST_F(GeneralForwardTest, AnEmptyListShowsAnEmptyPanel) {
    game.accept(GeneralForward::kDataType, R"({"GeneralInfos":[]})");
    panel->refresh();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralForward::kDataType) >= 1; }));
    stepSeconds(0.2);
    EXPECT_EQ(panel->selected(), nullptr);
    panel->advancBtn();
    stepSeconds(0.2);
    EXPECT_EQ(game.countOf(GeneralForward::kAdvanceType), 0u);
}

TEST_F(GeneralForwardTest, TheAdvancementStepPointsAtTheEnabledButtonAndClearsTheGuide) {
    engine::Layer* guide = engine::Layer::create();
    popup->addChild(guide);
    global()->setGuideLayer(guide);
    TaskIndexController* tasks = ::tasks();
    const struct {
        int markflag, tag, tabtag;
        bool points;
    } cases[] = {{101, 1, 3, true}, {101, 1, 2, false}, {100, 1, 3, false}, {101, 2, 3, false}};
    for (const auto& c : cases) {
        if (guide->getChildByTag(TaskIndexController::kTaskHandTag))
            guide->removeChildByTag(TaskIndexController::kTaskHandTag, true);
        tasks->updateTaskData(0, 0, c.tag, c.tabtag, c.markflag, 0, 0);
        const std::size_t before = game.countOf(GeneralForward::kDataType);
        panel->refresh();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralForward::kDataType) > before; }));
        ASSERT_TRUE(
            pumpUntil([&] { return panel->getCandidates()->count() > 0 && !panel->isRequestPending(); }));
        stepSeconds(0.2);
        engine::Node* hand = guide->getChildByTag(TaskIndexController::kTaskHandTag);
        EXPECT_EQ(hand != nullptr, c.points) << c.markflag << " " << c.tabtag;
        if (hand) {
            EXPECT_EQ(tasks->getHandKind(), 5);
            // The button's anchor in the world (it is a layer: its position is its corner).
            const engine::Point anchor = panel->getButton()->convertToWorldSpaceAR(engine::Point());
            EXPECT_FLOAT_EQ(hand->getPositionY(), anchor.y + panel->getButton()->getContentSize().height / 3);
        }
        // The step's state is cleared only when it was the advancement step.
        EXPECT_EQ(tasks->getNumbyTag("markflag"), c.points ? 0 : c.markflag);
    }
    global()->setGuideLayer(nullptr);
}
