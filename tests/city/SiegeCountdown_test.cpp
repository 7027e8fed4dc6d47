// The siege countdown on the top layer of a started city: the seconds it shows, when it ends and what the
// end does, the attacker's name and the touches it keeps from everything under it.
#include "buildings/BuildLayerController.h"
#include "city/SiegeCountdown.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "support/CityTest.h"
#include "support/RecordingLoginPort.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"
#include "ui/PanelText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Every test starts with a running city and a hub on it. The countdown is reached either through
// the hub, as in play, or made directly and put on the top layer when the hub's part does not
// matter.
class SiegeCountdownTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        freshCity();
        ASSERT_NE(city, nullptr);
    }
    // A started city with a building hub on it.
    void freshCity() {
        city = startCity();
        // Without a city the hub stays null too, and the assertion in SetUp() stops the test
        // before either is used.
        if (!city) return;
        hub = BuildLayerController::create();
        city->addChild(hub);
    }
    // The countdown the hub put on the top layer, or null.
    static SiegeCountdown* shown() {
        // Searches by type among the top layer's direct children and gives the first match. Null
        // means that there is no top layer or no countdown on it.
        Layer* top = global()->getTopLayer();
        if (!top) return nullptr;
        for (Object* child : *top->getChildren())
            if (auto* countdown = dynamic_cast<SiegeCountdown*>(child)) return countdown;
        return nullptr;
    }

    // Plain pointers that hold no reference: the hub lives as a child of the city.
    CityScene* city = nullptr;
    BuildLayerController* hub = nullptr;
};

} // namespace

class SiegeCountdownRunTest : public SiegeCountdownTest, public testing::WithParamInterface<int> {};

TEST_P(SiegeCountdownRunTest, ItShowsEverySecondDownToZeroAndEndsOnTheStepThatShowsZero) {
    constexpr float kDt = 1.0f / 60;
    const int start = GetParam();
    std::vector<std::string> expected;
    for (int n = start; n >= 0; --n)
        expected.push_back(std::to_string(n));
    // Despite its name this call starts the countdown; it is not a query.
    hub->isCountingDown(start, "Cao Cao");
    // The countdown takes itself off its parent when it ends. This reference keeps it alive for
    // the checks that follow.
    RefPtr<SiegeCountdown> countdown(shown());
    ASSERT_TRUE(countdown);
    EXPECT_EQ(hub->getSiegeCountdown(), countdown.get()) << "the hub keeps the countdown it made";
    std::vector<std::string> texts{countdown->getCountdownText()};
    float elapsed = 0;
    // The bound of two seconds past the start keeps a countdown that never ends from hanging the
    // test.
    while (!countdown->hasEnded() && elapsed < start + 2) {
        stepFrames(1, kDt);
        elapsed += kDt;
        // Only changes are noted, so a start of 3 gives "3", "2", "1", "0" however many frames
        // each number stays up. A skipped number would break the comparison.
        if (countdown->getCountdownText() != texts.back()) texts.push_back(countdown->getCountdownText());
    }
    EXPECT_EQ(texts, expected);
    ASSERT_TRUE(countdown->hasEnded());
    // The last step comes start seconds after the start (the scheduler's first pass only starts the
    // timer's clock: one frame more).
    EXPECT_GE(elapsed, start - kDt / 2);
    EXPECT_LE(elapsed, start + 2 * kDt);
    // Removed, and the city leaves through a re-login.
    EXPECT_EQ(countdown->getParent(), nullptr);
    EXPECT_EQ(city->getCityLeaveState(), kCityLeaveRelogin);
    // Nothing runs after the end.
    stepFrames(120, kDt);
    // Two more seconds of frames have passed, enough for a timer still running to change the text.
    EXPECT_EQ(countdown->getCountdownText(), "0");
}

// 1 is the shortest count that still waits for a step. A start of 0 ends inside the call and has
// its own test.
INSTANTIATE_TEST_SUITE_P(Starts, SiegeCountdownRunTest, testing::Values(3, 1));

TEST_F(SiegeCountdownTest, ZeroSecondsEndAtOnceAndNothingIsLeftToShow) {
    RefPtr<SiegeCountdown> countdown(SiegeCountdown::create());
    global()->getTopLayer()->addChild(countdown.get());
    // The end happens within callTimer() itself, with no frame stepped, so the object is already
    // off the top layer when the call returns.
    countdown->callTimer(0, "Cao Cao");
    EXPECT_TRUE(countdown->hasEnded());
    EXPECT_EQ(countdown->getCountdownText(), "0");
    EXPECT_EQ(countdown->getParent(), nullptr);
    EXPECT_EQ(countdown->getChildrenCount(), 0u);
    EXPECT_EQ(city->getCityLeaveState(), kCityLeaveRelogin);
}

TEST_F(SiegeCountdownTest, TheEndAsksTheLoginRoadForOneRelogin) {
    testsupport::RecordingLoginPort login;
    RefPtr<SiegeCountdown> countdown(SiegeCountdown::create());
    global()->getTopLayer()->addChild(countdown.get());
    countdown->callTimer(1, "Cao Cao");
    EXPECT_EQ(login.sceneChanges, 0);
    // 150 frames are 2.5 seconds, well past the end of a one second count, so a second request
    // from a later step would be seen too.
    stepFrames(150, 1.0f / 60);
    ASSERT_TRUE(countdown->hasEnded());
    EXPECT_EQ(login.sceneChanges, 1);
    // Stopping the timer after the end must not run the end again: the number of scene changes
    // stays 1.
    countdown->removeTimer();
    EXPECT_EQ(login.sceneChanges, 1);
}

// The tip is a plain label, not markup: the name is shown as the server wrote it.
TEST_F(SiegeCountdownTest, TheTipNamesTheAttackerAsWritten) {
    const std::string name = "<font color='#ff0000'>Lu</font> & Bu";
    hub->isCountingDown(30, name);
    SiegeCountdown* countdown = shown();
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(countdown->getTipLabel(), nullptr);
    const std::string tip = countdown->getTipLabel()->getString();
    EXPECT_EQ(tip, panelText("SiegeTips", {name}));
    EXPECT_NE(tip.find("Lu</font> & Bu"), std::string::npos) << tip;
    // An escaped name would show "&amp;amp;" to the player, as a plain label does not turn it
    // back.
    EXPECT_EQ(tip.find("&amp;"), std::string::npos) << tip;
    EXPECT_EQ(countdown->getCountdownText(), "30");
}

TEST_F(SiegeCountdownTest, WhileShownATapReachesNothingUnderIt) {
    // A priority next to the smallest int puts this counter ahead of nearly every other listener,
    // so the countdown has to come before even that.
    testsupport::TouchCounter* under = testsupport::TouchCounter::make(INT_MIN + 1);
    city->addChild(under, 20);
    stepFrames(1, 0);
    testsupport::tap(1, Point(480, 320));
    // Shows that the counter does hear taps at this point, so a count that stays at 1 later is the
    // countdown's doing.
    ASSERT_EQ(under->began, 1);

    hub->isCountingDown(30, "Cao Cao");
    stepFrames(1, 0);
    testsupport::tap(2, Point(480, 320));
    // A tap near the corner as well, since the whole screen is covered and not only the
    // countdown's own picture.
    testsupport::tap(3, Point(5, 5));
    EXPECT_EQ(under->began, 1);
}

TEST_F(SiegeCountdownTest, ALayoutWithoutItsNodesIsLoggedAndTheCountRunsOn) {
    writeResource("CCB960_640/attacked.ccbi", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>class</key><string>Node</string></dict></plist>)");
    // Capturing starts before the countdown is made, because the message is logged while its
    // layout loads.
    LogCapture capture;
    hub->isCountingDown(2, "Cao Cao");
    RefPtr<SiegeCountdown> countdown(shown());
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(capture.contains("SiegeCountdown: attacked.ccbi lacks a node"));
    EXPECT_EQ(countdown->getTipLabel(), nullptr);
    // The first step only starts the timer's clock and the second counts one second, so 2 becomes
    // 1.
    stepFrames(2, 1.0f);
    EXPECT_EQ(countdown->getCountdownText(), "1");
}

class SiegeCountdownReplyTest : public CoreTest {};

TEST_F(SiegeCountdownReplyTest, TheReadingTimeComesFromTheBody) {
    RefPtr<Dictionary> reply = RefPtr<Dictionary>::adopt(new Dictionary());
    // A null reply and a reply without a body both read as 0 seconds. With a body, the text "45"
    // is read as the number 45.
    EXPECT_EQ(SiegeCountdown::getTimetoReadthetable(nullptr), 0);
    EXPECT_EQ(SiegeCountdown::getTimetoReadthetable(reply.get()), 0);
    Dictionary* body = Dictionary::create();
    body->setObject(String::create("45"), "FightResTime");
    reply->setObject(body, "body");
    EXPECT_EQ(SiegeCountdown::getTimetoReadthetable(reply.get()), 45);
}
