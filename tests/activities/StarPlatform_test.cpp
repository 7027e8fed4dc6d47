// The star platform over the loopback game peer: the stars' states and numbers from the state reply
// (23016), a pick (23017) accepted (the score gained, the cost shown before taken from the gold, the new
// Scoin) and refused (the guided pick's step run all the same), the pick's conditions (picks left, gold, the
// current star, one at a time), replies not of the state's form, and the way in from the hub and back.
#include "activities/ActivitiesViewIds.h"
#include "activities/StarPlatformController.h"
#include "activities/StarPlatformView.h"
#include "activities/model/RewardCfgT.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// Null is turned into a text that no label is expected to have, so a missing label fails the
// comparison without a crash.
std::string shown(engine::LabelTTF* l) {
    return l ? l->getString() : "<none>";
}

// Looks through the running toasts for exactly this text; a toast left from an earlier case counts
// as well while it runs.
bool toastShown(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

// Builds the body of a state or pick reply, its numbers written as strings. A smaller entries
// value cuts the reward list short to make a malformed reply; the table of ids below allows at
// most eight.
std::string state(int star, int picks, int cost, int score, int entries = 7) {
    std::string cfg;
    // Arriving as star ids 3, 1, 2, 4, ...: the numbers are ten times the star id.
    const int order[] = {3, 1, 2, 4, 5, 6, 7, 8};
    // The first entry is star 3 with 30, the second star 1 with 10: a panel that filled its stars
    // in order of arrival would show 30 on the first.
    for (int i = 0; i < entries; ++i)
        cfg += std::string(i ? "," : "") + R"({"StarId":")" + std::to_string(order[i]) +
               R"(","Ratio":"1","RewardNum":")" + std::to_string(10 * order[i]) + "\"}";
    return R"({"Scoin":")" + std::to_string(score) + R"(","StarId":")" + std::to_string(star) +
           R"(","UseableNum":")" + std::to_string(picks) + R"(","NextCost":")" + std::to_string(cost) +
           R"(","RewardCfg":[)" + cfg + "]}";
}

class StarPlatformTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // Enough gold for the picks, so a test about something else is not stopped by the price.
        gold(1000);
    }
    static void gold(int amount) { player()->setGold(amount); }
    static int gold() { return player()->getGold(); }
    // Opening asks for the state, and the panel is returned once that request is over, with the
    // reply already handled. EXPECT is used because an ASSERT cannot stand in a function that
    // returns a value.
    StarPlatformView* open() {
        EXPECT_TRUE(panels()->open(ViewIds::kStarPlatform));
        auto* panel = dynamic_cast<StarPlatformView*>(panels()->getPanelById(ViewIds::kStarPlatform));
        EXPECT_NE(panel, nullptr);
        if (panel) {
            EXPECT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        }
        return panel;
    }
    // Presses the current star and waits for the answer. When a condition stops the pick, no
    // request is pending and the wait ends at once, so it serves for refused taps too.
    void pick(StarPlatformView* panel) {
        panel->onBtnClickStar(panel->getSelectedStar());
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    }
};

TEST_F(StarPlatformTest, TheStarsShowPickedCurrentAndAheadWithTheirNumbersInStarOrder) {
    // The first star has none picked before it, the second has both kinds around it, and the
    // seventh has none ahead.
    for (int star : {1, 2, 7}) {
        SCOPED_TRACE(star);
        game.accept(StarPlatformView::kStateRequest, state(star, 3, 20, 100));
        StarPlatformView* panel = open();
        ASSERT_NE(panel, nullptr);
        // The server counts stars from 1 and the panel from 0, so star 2 is index 1.
        EXPECT_EQ(panel->getCurrentStar(), star - 1);
        for (int i = 0; i < StarPlatformView::kStars; ++i) {
            ASSERT_NE(panel->getStarButton(i), nullptr) << i;
            EXPECT_EQ(panel->getStarButton(i)->getEnabled(), i == star - 1) << i;
            // For star 2, index 0 shows the picked frame, index 1 the current one, and indexes 2
            // to 6 the frame for stars ahead.
            const char* frame = i < star - 1    ? "starBtnSelectEver.png"
                                : i == star - 1 ? "starBtnSelected.png"
                                                : "starBtnUnselected.png";
            EXPECT_EQ(panel->getStarButton(i)->getNormalPic(), frame) << i;
            // Index i carries the number of star i + 1 although the list arrives with star 3
            // first, so the numbers must be placed by id.
            EXPECT_EQ(panel->getStarNumber(i), std::to_string(10 * (i + 1))) << i;
        }
        EXPECT_EQ(shown(panel->getScoreLabel()), "100");
        EXPECT_EQ(shown(panel->getTimesLabel()), "3");
        EXPECT_EQ(shown(panel->getCostLabel()), "20");
        panels()->close(ViewIds::kStarPlatform);
    }
}

TEST_F(StarPlatformTest, APickShowsTheScoreGainedTakesTheCostShownBeforeAndStoresTheScoin) {
    // No state is set here: the peer's loaded sample answers, with star 2 current, a cost of 20
    // and a score of 100.
    StarPlatformView* panel = open();
    ASSERT_NE(panel, nullptr);
    game.holdReplies(true);
    panel->onBtnClickStar(panel->getSelectedStar());
    // Lets the first pick reach the peer while its reply is held, so that the second tap falls
    // within the wait.
    settle();
    // A second tap before the reply sends nothing.
    panel->onBtnClickStar(panel->getSelectedStar());
    settle();
    ASSERT_EQ(game.countOf(StarPlatformView::kPickRequest), 1u);
    // The message carries the server's star number: the panel's index 1 goes out as 2.
    EXPECT_EQ(game.messagesOfType(StarPlatformView::kPickRequest).back().paraNumber("StarId"), 2);
    // The tap alone costs nothing; the gold is taken when an accepted reply comes.
    EXPECT_EQ(gold(), 1000);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    // The sample pick: score 100 -> 120, star 3 next, 40 the next cost; the numbers stay.
    EXPECT_TRUE(toastShown(panelText("ObtainStar", {"20"})));
    // 1000 - 20: the price is the one shown when the pick was made, while the 40 in the reply is
    // for the next pick.
    EXPECT_EQ(gold(), 980);
    EXPECT_EQ(player()->getScoin(), 120);
    // Star 3 in the reply is index 2 here, and its button is now the enabled one in place of index
    // 1.
    EXPECT_EQ(panel->getCurrentStar(), 2);
    EXPECT_EQ(panel->getStarNumber(2), "30");
    EXPECT_TRUE(panel->getStarButton(2)->getEnabled());
    EXPECT_FALSE(panel->getStarButton(1)->getEnabled());
    panels()->close(ViewIds::kStarPlatform);
}

// A second tap while a pick is out (sends nothing), and again after its time-out (a second pick at the
// cost still shown), then the answers: each accepted pick takes the cost held when its reply comes, which
// the first reply moved from 20 to 40, as the server charged; a refused one takes nothing.
TEST_F(StarPlatformTest, EachAcceptedPickTakesTheCostHeldWhenItsReplyComes) {
    for (const TwoAsks& c : kTwoAsks) {
        SCOPED_TRACE(c.name);
        // The gold is set again on each pass, since the pass before has spent some of it.
        gold(1000);
        game.accept(StarPlatformView::kStateRequest, state(2, 5, 20, 100));
        // The script shares this counter by pointer and takes the flag by value, so it depends on
        // nothing that lives on this pass's stack.
        auto answered = std::make_shared<std::atomic<int>>(0);
        const bool secondAccepted = c.secondAccepted;
        game.setScript(
            StarPlatformView::kPickRequest, [answered, secondAccepted](const WirePeer::Message& m) {
                // The first answer moves the state to star 3 with a cost of 40. A second accepted
                // one moves it to star 4, and its cost of 60 must not be what the second pick
                // takes.
                if (++*answered == 1)
                    return std::vector<std::string>{WirePeer::replyJson(m, 1, state(3, 4, 40, 120))};
                if (!secondAccepted)
                    return std::vector<std::string>{WirePeer::replyJson(m, 0, "{}", R"({"-23017001":"no"})")};
                return std::vector<std::string>{WirePeer::replyJson(m, 1, state(4, 3, 60, 150))};
            });
        StarPlatformView* panel = open();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(askTwice(
            game, StarPlatformView::kPickRequest, [&] { panel->onBtnClickStar(panel->getSelectedStar()); },
            [&] { panel->onBtnClickStar(panel->getSelectedStar()); }, c.afterTimeOut));
        // With both picks taken 1000 - 20 - 40 leaves 940; with only the first it is 980. Taking
        // the cost shown at the second tap would leave 960 instead.
        EXPECT_EQ(gold(), 1000 - 20 - (c.secondTaken() ? 40 : 0))
            << "20, then the 40 the first reply brought";
        // The script goes with its pass, and the next one sets its own with a counter starting at
        // 0.
        game.clearScript(StarPlatformView::kPickRequest);
        panels()->close(ViewIds::kStarPlatform);
    }
}

TEST_F(StarPlatformTest, APickNeedsAPickLeftAndTheGoldAndOnlyTheCurrentStarPicks) {
    // The cost is 20 in each case: 19 gold is one short and sends nothing, while exactly 20 is
    // enough.
    const struct {
        const char* name;
        int picks, gold;
        bool sent;
    } cases[] = {
        {"no picks left", 0, 1000, false}, {"gold short", 3, 19, false}, {"gold equal", 3, 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.accept(StarPlatformView::kStateRequest, state(2, c.picks, 20, 100));
        // The gold is set before the panel opens, so the panel works with this case's amount from
        // the start.
        gold(c.gold);
        StarPlatformView* panel = open();
        ASSERT_NE(panel, nullptr);
        // The peer's count runs on over the cases, so only the difference from here tells whether
        // this pick was sent.
        const std::size_t before = game.countOf(StarPlatformView::kPickRequest);
        pick(panel);
        settle();
        EXPECT_EQ(game.countOf(StarPlatformView::kPickRequest), before + (c.sent ? 1 : 0));
        if (c.picks == 0) {
            EXPECT_TRUE(toastShown(panelText("NotUsabelTime")));
        }
        panels()->removeAllView();
        // Gives this case's toast time to go before the next case looks at the panel.
        stepSeconds(3);
    }
    // A tap that is not on the current star sends nothing.
    StarPlatformView* panel = open();
    ASSERT_NE(panel, nullptr);
    const std::size_t before = game.countOf(StarPlatformView::kPickRequest);
    // Index 4 is star 5, while the state last set has star 2 as the current one.
    panel->onBtnClickStar(panel->getStarButton(4));
    settle();
    EXPECT_EQ(game.countOf(StarPlatformView::kPickRequest), before);
    panels()->close(ViewIds::kStarPlatform);
}

TEST_F(StarPlatformTest, AReplyNotOfTheStatesFormOrARefusalChangesNothingAndFreesTheStar) {
    // The star must lie between 1 and 7 and all seven numbers must be there: 0 and 8 are one step
    // outside, and six numbers are one too few. These bodies carry a score of 500, so one applied
    // even in part would show.
    const struct {
        const char* name;
        std::string body;
        bool refuse;
    } cases[] = {
        {"star 0", state(0, 3, 20, 500), false},
        {"star 8", state(8, 3, 20, 500), false},
        {"six numbers", state(3, 3, 20, 500, 6), false},
        {"refused", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refuse)
            game.refuse(StarPlatformView::kPickRequest, R"({"-23017001":"busy"})");
        else
            game.accept(StarPlatformView::kPickRequest, c.body);
        gold(1000);
        StarPlatformView* panel = open();
        ASSERT_NE(panel, nullptr);
        pick(panel);
        // Index 1 is star 2 of the sample state. Star, score and gold are all checked, since a
        // reply must be rejected before any of them changes.
        EXPECT_EQ(panel->getCurrentStar(), 1);
        EXPECT_EQ(panel->getScore(), 100);
        EXPECT_EQ(gold(), 1000);
        ASSERT_NE(panel->getSelectedStar(), nullptr);
        // The current star can be pressed again, so a failed pick does not lock the panel.
        EXPECT_TRUE(panel->getSelectedStar()->getEnabled());
        // The star numbers also stay, which matters for the body with six of them.
        EXPECT_EQ(panel->getStarNumber(0), "10");
        panels()->close(ViewIds::kStarPlatform);
    }
}

// A refused pick answers the guided pick all the same: at the guide's pick step the star is pointed at
// no more (the scratch value 1) and the task hand goes; the refusal then clears the guide.
TEST_F(StarPlatformTest, ARefusedGuidedPickStillEndsThePicksGuideStep) {
    // The task hand is looked up by its tag as a child of the guide layer, so the test puts a
    // layer of its own into the running scene.
    engine::Layer* guideLayer = engine::Layer::create();
    engine::Director::sharedDirector()->getRunningScene()->addChild(guideLayer);
    global()->setGuideLayer(guideLayer);
    // Step 16 is the one at which the pick writes the scratch value 1; step 3 must leave it at 0.
    const struct {
        int step;
        int scratch;
    } cases[] = {{16, 1}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The guide step and the task are set before the panel opens, because the star is already
        // pointed at once open() returns.
        guide()->updateNewTask(c.step, 1);
        tasks()->updateTaskData(1, 0, 8, 0, 104, 0, 0);
        game.refuse(StarPlatformView::kPickRequest, R"({"-23017001":"busy"})");
        StarPlatformView* panel = open();
        ASSERT_NE(panel, nullptr);
        // The scratch value is 0 after opening in both cases, so a 1 read later was written by the
        // pick.
        EXPECT_EQ(tasks()->getTempValue(), 0) << "the star is pointed at";
        // The hand is expected before the pick only away from step 16; at step 16 its presence is
        // not checked.
        if (c.step != 16) {
            EXPECT_NE(guideLayer->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
        }
        pick(panel);
        EXPECT_EQ(tasks()->getTempValue(), c.scratch);
        // The hand must be gone after the refusal in both cases, so its removal does not depend on
        // the guide step.
        EXPECT_EQ(guideLayer->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
        EXPECT_EQ(tasks()->getNumbyTag("markflag"), 0) << "the refusal clears the guide";
        EXPECT_TRUE(panel->getSelectedStar()->getEnabled());
        panels()->close(ViewIds::kStarPlatform);
        // The scratch value lives in the shared task controller, so it is put back to 0 for the
        // next case.
        tasks()->setTempValue(0);
    }
    // The guide outlives this test, so its step is cleared for the tests that follow.
    guide()->updateNewTask(0, 0);
}

TEST_F(StarPlatformTest, AStateWithoutNumbersKeepsThoseBeforeAndAFirstStateWithoutAnyShowsNothing) {
    // The reply has no "RewardCfg" list, and this new panel has no earlier numbers to keep, so the
    // state is not taken up and no star button is made.
    game.accept(StarPlatformView::kStateRequest,
                R"({"Scoin":"5","StarId":"2","UseableNum":"1","NextCost":"1"})");
    StarPlatformView* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->hasState());
    EXPECT_EQ(panel->getStarButton(0), nullptr);
    panels()->close(ViewIds::kStarPlatform);
}

TEST_F(StarPlatformTest, TheWayInClosesTheHubAndClosingThePlatformBringsItBack) {
    ASSERT_TRUE(panels()->open(ViewIds::kActivities));
    ASSERT_NE(panels()->getViewById(ViewIds::kActivities), nullptr);
    // Goes in through the controller, not by opening the view directly, because it is the way in
    // that closes the hub.
    Singleton<StarPlatformController>::instance()->enter();
    // Checked without running a frame: the exchange of the two views is done by the time enter()
    // returns.
    EXPECT_EQ(panels()->getViewById(ViewIds::kActivities), nullptr);
    ASSERT_NE(panels()->getViewById(ViewIds::kStarPlatform), nullptr);
    panels()->close(ViewIds::kStarPlatform);
    // Frames are run before the hub is looked for, so this holds even if it opens a little after
    // the close.
    settle();
    EXPECT_EQ(panels()->getViewById(ViewIds::kStarPlatform), nullptr);
    EXPECT_NE(panels()->getViewById(ViewIds::kActivities), nullptr);
    panels()->removeAllView();
}

} // namespace
