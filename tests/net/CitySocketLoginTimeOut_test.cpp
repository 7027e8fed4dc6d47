// The game-server login's time limit against a loopback game server that accepts the login and then
// holds it, and the line an undecodable message leaves.
#include "core/Global.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "login/GameController.h"
#include "net/CitySocket.h"
#include "support/NetTest.h"
#include "ui/LoadingView.h"
#include "ui/SystemTip.h"

#include <gtest/gtest.h>

namespace {
CitySocket* city() {
    return Singleton<CitySocket>::instance();
}
GameController* controller() {
    return Singleton<GameController>::instance();
}
} // namespace

// The waits for the limit are made by stepping the clock, so thirty seconds of silence need not
// pass in real time.
class CitySocketLoginTimeOutTest : public NetTest {
protected:
    // Sends the login and waits until the peer has it (and has answered as told).
    void sendLogin() {
        // Counted first because a test may have logged in already; the wait is for exactly one
        // more login to reach the peer.
        const std::size_t before = game.countOf(10009);
        city()->login(&probe, callfuncO_selector(ReplyProbe::onReply));
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(10009) == before + 1; }));
        settle();
    }
    // After seconds more on the clock, whether the login was given up.
    bool givenUpAfter(double seconds) {
        stepSeconds(seconds);
        // Reads the last error reported, 7 being the one a timed-out login leaves. Successive
        // calls add up: 2, 27 and 1 seconds make 30.
        return controller()->getLastConnentError() == 7;
    }
    ReplyProbe probe;
};

// Runs the same test for a peer that sends nothing and for one that sends half a frame. Bytes that
// never complete a message must not count as an answer.
class CitySocketHeldLoginTest : public CitySocketLoginTimeOutTest,
                                public ::testing::WithParamInterface<GamePeer::LoginAnswer> {};

TEST_P(CitySocketHeldLoginTest, IsGivenUpAfterThirtySecondsWithTheTimeOutBox) {
    game.setLoginAnswer(GetParam());
    engine::LogCapture capture;
    sendLogin();
    EXPECT_TRUE(city()->isLoginWatched());
    EXPECT_FALSE(givenUpAfter(2));
    EXPECT_TRUE(Singleton<LoadingView>::instance()->isLoading()); // the slow reply's spinner
    // 29 seconds in all, one short of the limit: the connection must still stand and nothing may
    // be logged.
    EXPECT_FALSE(givenUpAfter(27));
    EXPECT_TRUE(city()->checkConnect());
    EXPECT_FALSE(capture.contains("had no answer"));

    ASSERT_TRUE(givenUpAfter(1));
    EXPECT_TRUE(capture.contains("CitySocket: login 10009_1 had no answer in 30 s"));
    // Giving up closes the connection and drops the waiting callback without calling it, so the
    // probe stays empty and the user hears of it through the box alone.
    EXPECT_FALSE(city()->checkConnect());
    EXPECT_FALSE(city()->isLoginWatched());
    EXPECT_EQ(city()->pendingCallbackCount(), 0u);
    EXPECT_EQ(global()->getNetState(), Global::kNetLost);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_TRUE(probe.replies.empty());
    SystemTip* box = SystemTip::findOn(nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "The server did not answer");
    EXPECT_EQ(box->getButtonText(), "Reconnect");
    // Once: the watch is over.
    const int errors = controller()->getConnentErrorCount();
    stepSeconds(60);
    EXPECT_EQ(controller()->getConnentErrorCount(), errors);
}

INSTANTIATE_TEST_SUITE_P(Answers, CitySocketHeldLoginTest,
                         ::testing::Values(GamePeer::LoginAnswer::Silent, GamePeer::LoginAnswer::HalfFrame),
                         [](const auto& info) {
                             // Names the two runs; without it the suite would only number them.
                             return std::string(info.param == GamePeer::LoginAnswer::Silent ? "Silent"
                                                                                            : "HalfFrame");
                         });

// 1 and 600 are accepted themselves. Values outside, such as 0, -3 and 601, and text that is no
// number fall back to 30 and are not moved to the nearest bound.
TEST_F(CitySocketLoginTimeOutTest, TheLimitIsTheStoredSettingWithinOneToSixHundredSeconds) {
    struct Case {
        const char* stored; // null: no setting yet (the first case)
        int limit;
    };
    const Case cases[] = {{nullptr, 30}, {"5", 5},   {"1", 1},    {"600", 600},
                          {"0", 30},     {"-3", 30}, {"601", 30}, {"ten", 30}};
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    for (const Case& c : cases) {
        // A stored setting stays for the following cases, so the case that stores nothing only
        // works in first place.
        if (c.stored) settings->setStringForKey(CitySocket::kLoginTimeOutKey, c.stored);
        EXPECT_EQ(CitySocket::loginTimeOut(), c.limit) << (c.stored ? c.stored : "none");
    }

    // A login sent under a setting of 5 s is given up at 5 s.
    settings->setIntegerForKey(CitySocket::kLoginTimeOutKey, 5);
    game.setLoginAnswer(GamePeer::LoginAnswer::Silent);
    sendLogin();
    // 4 seconds are under the limit of 5, and the next one reaches it.
    EXPECT_FALSE(givenUpAfter(4));
    EXPECT_TRUE(givenUpAfter(1));
}

TEST_F(CitySocketLoginTimeOutTest, AnAnsweredLoginIsNoLongerWatched) {
    ASSERT_NE(loginGame(probe), nullptr);
    EXPECT_FALSE(city()->isLoginWatched());
    const int errors = controller()->getConnentErrorCount();
    // Twice the default limit, so a watch left running after the answer would have reported an
    // error by now.
    stepSeconds(60);
    EXPECT_EQ(controller()->getConnentErrorCount(), errors);
    EXPECT_TRUE(city()->checkConnect());

    // A connection stopped while the login waits ends the watch with it.
    game.setLoginAnswer(GamePeer::LoginAnswer::Silent);
    city()->stopAllAction();
    sendLogin();
    EXPECT_TRUE(city()->isLoginWatched());
    city()->stopAllAction();
    EXPECT_FALSE(city()->isLoginWatched());
    stepSeconds(60);
    // 0 means no error was reported at all: stopping the connection on purpose is not a failed
    // login.
    EXPECT_EQ(controller()->getLastConnentError(), 0);
}

TEST_F(CitySocketLoginTimeOutTest, AMessageThatDoesNotDecodeIsDroppedWithALineWithoutItsBytes) {
    ASSERT_NE(loginGame(probe), nullptr);
    engine::LogCapture capture;
    // 25 characters, the size the log line names. The text is easy to recognise, so any part of it
    // in the log would be found below.
    const std::string junk = "PAYLOAD-SECRET-0123456789";
    // frameOf supplies the framing, so the message is cut correctly and fails only when it is
    // decoded.
    ASSERT_TRUE(game.sendRaw(LoopbackPeer::frameOf(std::vector<unsigned char>(junk.begin(), junk.end()))));
    // A marker sent behind the junk on the same stream. Once 44 has been heard, the message before
    // it has been dealt with and the connection is shown to go on.
    ASSERT_TRUE(game.sendHeartbeat(44));
    ASSERT_TRUE(pumpUntil([&] { return city()->getLastHeard() == 44; }));
    EXPECT_TRUE(
        capture.contains("CitySocket: a message of 25 bytes does not decode (not a compressed stream), "
                         "dropped"));
    for (const std::string& line : capture.lines())
        EXPECT_EQ(line.find("PAYLOAD-SECRET"), std::string::npos) << line;
    EXPECT_TRUE(city()->checkConnect());
}
