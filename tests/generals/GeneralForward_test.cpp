#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "generals/GeneralForward.h"
#include "generals/GeneralStrip.h"
#include "generals/model/GeneralListModel.h"
#include "support/PanelNetTest.h"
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
