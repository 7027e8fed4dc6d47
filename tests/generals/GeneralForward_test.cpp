/*
 * Drives the advancement panel against the loopback peer and checks what it sends, shows and
 * stores. refresh() asks for the candidates, whose reply fills both the panel's strip and the
 * roster singleton; advancBtn() then sends an advance for the chosen general, and its reply
 * changes the candidate, his roster record and his cell. The guide's step lives in shared state
 * outside the panel, so tests that set the guide layer take it back at the end. A peer script must
 * be in place before the request it answers.
 */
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
#include "support/ReplyTimings.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <array>
#include <string>

class GeneralForwardTest : public PanelNetTest {
protected:
    // The replies are loaded before the panel exists. A failed ASSERT here keeps the test body
    // from running, so no test meets a null panel.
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
    // Waits twice, since the peer counts a request before the panel has read its reply. The count
    // of 1 suits the first load only; tests that refresh again compare with the count from before.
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
    // Index 5 is past the one cell, so the choice stays at 0.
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
    // Gives a request sent by mistake time to reach the peer; without the wait the count would be
    // 0 in any case.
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
    // Force goes from 60 by the shown +4 to 64, in the candidate and in the roster record below.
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
    // The count rises when the peer gets the request; the wait lets the refusal reach the panel
    // before the values are checked.
    stepSeconds(0.2);
    EXPECT_EQ(g->getAdvanceNum(), 1);
    EXPECT_EQ(g->getForceValue(), 60);
    // Advance number 9 is the top: the note takes the button's place, and advancBtn() sends
    // nothing even when called directly, so the count stays at the 1 refused request.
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
    // No candidate will ever appear, so there is nothing to pump for but time. advancBtn() must
    // then cope with a null selection.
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
    // Only markflag 101, tag 1 and tabtag 3 together are the advancement step; each further row
    // changes one of the three.
    const struct {
        int markflag, tag, tabtag;
        bool points;
    } cases[] = {{101, 1, 3, true}, {101, 1, 2, false}, {100, 1, 3, false}, {101, 2, 3, false}};
    for (const auto& c : cases) {
        // A hand left by the round before would pass for a new one.
        if (guide->getChildByTag(TaskIndexController::kTaskHandTag))
            guide->removeChildByTag(TaskIndexController::kTaskHandTag, true);
        tasks->updateTaskData(0, 0, c.tag, c.tabtag, c.markflag, 0, 0);
        const std::size_t before = game.countOf(GeneralForward::kDataType);
        panel->refresh();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralForward::kDataType) > before; }));
        // The candidates of the round before may still be listed, so the pending request is
        // watched as well.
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
    // The global would otherwise still point at this test's layer after the popup is gone.
    global()->setGuideLayer(nullptr);
}

namespace {
// Two candidates of quality 3 or more, on two materials: general 3 (level 8, advance 2) and general 2
// (level 20, advance 1).
const char* const kTwoCandidates =
    R"({"GeneralInfos":[)"
    R"({"GeneralId":"2","GeneralType":"102","GeneralLevel":"20","GeneralState":"2","AdvanceNum":"1",)"
    R"("Quality":"3","HGoodsNum":"1","NextGoodsNum":"6","NextGoodsId":"1102","NextCostType":"2",)"
    R"("LevelUp":"20","NextLevelUp":"30","NextPropertyAdd":"4","ForceValue":"60","WitValue":"50",)"
    R"("LeaderValue":"55","SpeedValue":"40"},)"
    R"({"GeneralId":"3","GeneralType":"103","GeneralLevel":"8","GeneralState":"3","AdvanceNum":"2",)"
    R"("Quality":"4","HGoodsNum":"0","NextGoodsNum":"7","NextGoodsId":"1103","NextCostType":"2",)"
    R"("LevelUp":"5","NextLevelUp":"9","NextPropertyAdd":"2","ForceValue":"70","WitValue":"50",)"
    R"("LeaderValue":"55","SpeedValue":"40"}]})";
// The reply to general 3's advance. NextPropertyAdd 5 is for the step after this one; the growth
// applied now is the 2 from the candidates' reply, so his force goes from 70 to 72.
const char* const kAdvanced = R"({"NextPropertyAdd":"5","NextGoodsNum":"8","HGoodsNum":"0","LevelUp":"25",)"
                              R"("AdvanceNum":"3","NextLevelUp":"35","GeneralLevel":"21","NextCostType":"2",)"
                              R"("NextGoodsId":"1103"})";

// Advance number, force, level and material needed.
using Advancement = std::array<int, 4>;
// A copy by value, so a snapshot stays put when the model changes, and std::array's == compares
// all four at once. g must not be null.
Advancement advancementOf(const GeneralModel* g) {
    return {g->getAdvanceNum(), g->getForceValue(), g->getGeneralLevel(), g->getNextGCardNum()};
}
} // namespace

// The player advances general 3, then chooses general 2 before the reply (while it is out, or after its
// time-out): the reply lands on general 3 and his roster record, general 2 stays as he was and stays
// shown. A refusal leaves both as they were and the panel ready.
TEST_F(GeneralForwardTest, AnAdvanceLandsOnTheCandidateItWasSentForWhoeverIsChosenSince) {
    game.accept(GeneralForward::kDataType, kTwoCandidates);
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    for (const auto& c : testsupport::kReplyTimings) {
        SCOPED_TRACE(c.name);
        if (!c.refused)
            game.accept(GeneralForward::kAdvanceType, kAdvanced);
        else
            game.refuseWith(GeneralForward::kAdvanceType, 2, R"({"-15098001":"No"})");
        // Each round loads the candidates afresh, so an advance accepted in one round does not
        // raise the starting values of the next.
        const std::size_t before = game.countOf(GeneralForward::kDataType);
        panel->refresh();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralForward::kDataType) > before; }));
        ASSERT_TRUE(
            pumpUntil([&] { return panel->getCandidates()->count() == 2 && !panel->isRequestPending(); }));
        engine::Array* candidates = panel->getCandidates();
        // The strip need not keep the reply's order, so the cells are found by general id; -1
        // means not listed and is stopped by the ASSERTs below.
        const auto indexOf = [&](int id) {
            for (unsigned int i = 0; i < candidates->count(); ++i)
                if (static_cast<GeneralModel*>(candidates->objectAtIndex(i))->getGeneralId() == id)
                    return static_cast<int>(i);
            return -1;
        };
        const int advanced = indexOf(3);
        const int other = indexOf(2);
        ASSERT_GE(advanced, 0);
        ASSERT_GE(other, 0);
        panel->getStrip()->choose(advanced);
        GeneralModel* a = panel->selected();
        ASSERT_EQ(a->getGeneralId(), 3);
        // The reply gives him 0 of the 7 needed, and with too little the button sends nothing.
        a->setHGCardNum(7);
        GeneralModel* b = panel->getStrip()->generalAt(other);
        const Advancement aBefore = advancementOf(a), bBefore = advancementOf(b);
        const Advancement heldBBefore = advancementOf(roster->getGeneralFromID(2));
        const std::size_t sent = game.countOf(GeneralForward::kAdvanceType);
        // Replies are held before the button is pressed, so this one cannot land before the choice
        // moves on.
        game.holdReplies(true);
        panel->advancBtn();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralForward::kAdvanceType) == sent + 1; }));
        EXPECT_EQ(game.messagesOfType(GeneralForward::kAdvanceType).back().paraNumber("GeneralId"), 3);
        // Past the time-out the panel counts as free again while the peer still holds the reply,
        // which then comes in late.
        if (c.afterTimeOut) {
            stepSeconds(BaseView::requestTimeout() + 1);
            EXPECT_FALSE(panel->isRequestPending());
        }
        panel->getStrip()->choose(other);
        ASSERT_EQ(panel->selected(), b);
        game.holdReplies(false);
        // Exactly one reply was held, the advance's, so the changes checked below come from it.
        EXPECT_EQ(game.releaseHeld(), 1u);
        settle();
        EXPECT_FALSE(panel->isRequestPending());
        EXPECT_EQ(panel->selected(), b);
        EXPECT_EQ(advancementOf(b), bBefore);
        EXPECT_EQ(advancementOf(roster->getGeneralFromID(2)), heldBBefore);
        // The detail area still shows general 2.
        EXPECT_EQ(panel->getValue(1)->getString(), std::to_string(bBefore[1]));
        EXPECT_TRUE(panel->getButton()->getEnabled());
        GeneralModel* heldA = roster->getGeneralFromID(3);
        ASSERT_NE(heldA, nullptr);
        TrGeneral* cellA = panel->getStrip()->cellAt(advanced);
        ASSERT_NE(cellA, nullptr);
        if (!c.refused) {
            // Advance 2 to 3, force 70 + 2, level 8 to 21 and material needed 7 to 8. His cell
            // shows the new level too, though general 2 is chosen.
            EXPECT_EQ(advancementOf(a), (Advancement{3, aBefore[1] + 2, 21, 8}));
            EXPECT_EQ(heldA->getAdvanceNum(), 3);
            EXPECT_EQ(heldA->getForceValue(), aBefore[1] + 2);
            EXPECT_EQ(heldA->getGeneralLevel(), 21);
            EXPECT_STREQ(cellA->getgenerallevel()->getString(), "21");
        } else {
            EXPECT_EQ(advancementOf(a), aBefore);
            EXPECT_EQ(heldA->getAdvanceNum(), aBefore[0]);
            EXPECT_EQ(heldA->getForceValue(), aBefore[1]);
        }
    }
}

// A request that gets no answer ends the guide's step as a refusal does: after the candidates' request
// the hand over the advance button and the step cleared, after an advance the hands taken away.
TEST_F(GeneralForwardTest, AnUnansweredRequestEndsTheGuidesStepAsARefusalDoes) {
    engine::Layer* guide = engine::Layer::create();
    popup->addChild(guide);
    global()->setGuideLayer(guide);
    TaskIndexController* tasks = ::tasks();
    // Looked up anew at each call, since the panel may remove the hand and a kept pointer would
    // dangle.
    const auto hand = [&] { return guide->getChildByTag(TaskIndexController::kTaskHandTag); };
    ASSERT_TRUE(loaded());
    const struct {
        const char* name;
        int type;
        bool answered;
    } cases[] = {
        {"the candidates refused", GeneralForward::kDataType, true},
        {"the candidates unanswered", GeneralForward::kDataType, false},
        {"an advance refused", GeneralForward::kAdvanceType, true},
        {"an advance unanswered", GeneralForward::kAdvanceType, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (hand()) guide->removeChildByTag(TaskIndexController::kTaskHandTag, true);
        // Both kinds of case are scripted as refusals; setSilent then keeps the peer from
        // answering at all.
        game.refuseWith(c.type, 2, R"({"-1":"No"})");
        if (!c.answered) game.setSilent(c.type);
        const std::size_t before = game.countOf(c.type);
        if (c.type == GeneralForward::kDataType) {
            tasks->updateTaskData(0, 0, 1, 3, 101, 0, 0);
            panel->refresh();
        } else {
            // The advancement step's hand stands over the button as the player advances.
            tasks->updateTaskData(0, 0, 1, 3, 101, 0, 0);
            panel->pointAdvanceBtn();
            // Set again after the hand is placed, so that the 0 checked below can come only from
            // the end of the advance.
            tasks->updateTaskData(0, 0, 1, 3, 101, 0, 0);
            ASSERT_NE(hand(), nullptr);
            // The two failed refreshes before have kept the candidates from loaded(), so there is
            // still a chosen general; 6 is the material he needs.
            panel->selected()->setHGCardNum(6);
            panel->advancBtn();
        }
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(c.type) == before + 1; }));
        if (c.answered) {
            ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        } else {
            stepSeconds(BaseView::requestTimeout() + 1);
        }
        ASSERT_FALSE(panel->isRequestPending());
        EXPECT_EQ(tasks->getNumbyTag("markflag"), 0);
        EXPECT_EQ(hand() != nullptr, c.type == GeneralForward::kDataType);
        game.clearScript(c.type);
    }
    global()->setGuideLayer(nullptr);
}
