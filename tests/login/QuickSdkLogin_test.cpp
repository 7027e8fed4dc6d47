// The channel SDK road against the loopback platform: the notifiers QuickSdkController::init
// registers, the login and account switch answered from the SDK's own thread reaching the game on the
// main thread and posting the platform login in mode 4, cancel and logout, the recharge push "118",
// the channel type and the role report. No log line holds the channel token or the placeholder password.
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "login/GameController.h"
#include "login/IntroLayer.h"
#include "login/QuickSdkController.h"
#include "net/base/CJsonReader.h"
#include "platform/QuickSdk.h"
#include "support/PlatformLoginTest.h"
#include "ui/LoadingView.h"
#include "ui/SystemTip.h"

#include <gtest/gtest.h>

#include <climits>
#include <thread>

using namespace engine;

namespace {

// Distinctive enough that a match in the captured log can hardly come from anything but the
// password itself.
constexpr const char* kPlaceholderPassword = "Ph_pw_604411";

QuickSdkController* sdk() {
    return Singleton<QuickSdkController>::instance();
}
// The shared SDK object that the controller under test also uses. Through it a test plays the
// channel's part: it completes logins and reads back the requests.
platform::QuickSdk* standIn() {
    return platform::QuickSdk::shared();
}

class QuickSdkLoginTest : public PlatformLoginTest {
protected:
    void SetUp() override {
        PlatformLoginTest::SetUp();
        // The SDK object is shared by the tests, so it is emptied before init() registers the
        // notifiers on it. Resetting after init() would risk dropping them again.
        platform::QuickSdk::resetForTests();
        // A login that reaches 10000 goes on to a game server; none listens here, so the road stops at
        // the connection error.
        platform->setLoginFlag(-10000);
        // This account goes out as UserName and UserPwd in the platform login, next to the
        // channel's own id and token.
        sdk()->setPlaceholderAccount("qk7001", kPlaceholderPassword);
        sdk()->init();
        // The director is the main thread's, as the host makes it at start.
        runEmptyScene();
    }
    void TearDown() override {
        // Comes first because the answer may still be running on its own thread. That thread has
        // to be finished before the log is read and the shared SDK object is reset.
        standIn()->joinAnswer();
        // Runs after each test of this fixture and of those derived from it. The pointer is tested
        // first because the capture may not exist if the setup stopped early.
        EXPECT_FALSE(capture && capture->contains(kPlaceholderPassword));
        PlatformLoginTest::TearDown();
        platform::QuickSdk::resetForTests();
    }
    static platform::QuickSdkUser user(const char* uid) {
        return {uid, std::string("name of ") + uid, kChannelToken};
    }
};

} // namespace

// Comparing whole vectors checks the order and the number together: a notifier that is missing,
// doubled or moved fails the test.
TEST_F(QuickSdkLoginTest, InitRegistersTheSixNotifiersInOrder) {
    EXPECT_EQ(standIn()->registrations(),
              (std::vector<std::string>{"login", "switchAccount", "init", "logout", "exit", "pay"}));
}

// The SDK login puts up the loading view; a platform login that cannot go out takes it down again.
TEST_F(QuickSdkLoginTest, ALoginToARefusedPlatformHostClosesTheLoadingViewAndShowsTheFailure) {
    global()->setPlatform("");
    // Called on the main thread, so the account is in place as soon as it returns. The same call
    // from another thread has to wait for a frame.
    standIn()->completeLogin(user("uid-1"));
    EXPECT_EQ(sdk()->getUserId(), "uid-1");
    EXPECT_EQ(Singleton<GameController>::instance()->getPostCount(), 1);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_EQ(Singleton<GameController>::instance()->getPlatformNotice().systemTipKey, "connentErroeLabel");
    EXPECT_NE(SystemTip::findOn(nullptr), nullptr);
    // Gives a late request time to arrive. The count of zero then means that nothing was sent,
    // although the controller did count one post.
    EXPECT_TRUE(settle());
    EXPECT_EQ(platform->calls().size(), 0u);
}

TEST_F(QuickSdkLoginTest, ALoginAnsweredFromTheSdkThreadReachesTheGameOnTheMainThread) {
    UserDefault::sharedUserDefault()->setIntegerForKey("server-ID", 12);
    // The SDK answers from another thread: nothing of the game changes until a frame runs.
    std::thread sdkThread([] { standIn()->completeLogin(user("uid-1")); });
    // After the join the SDK's call has returned in full. The empty user id below therefore shows
    // that the answer was held back, not that the thread had yet to run.
    sdkThread.join();
    EXPECT_EQ(sdk()->getUserId(), "");
    EXPECT_EQ(Singleton<GameController>::instance()->getPostCount(), 0);

    // Waiting runs frames on the main thread, and that is where the held answer is delivered and
    // the login posted.
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(sdk()->getUserId(), "uid-1");
    EXPECT_EQ(sdk()->getUserNick(), "name of uid-1");
    EXPECT_EQ(sdk()->getUserToken(), kChannelToken);
    EXPECT_EQ(lastParam("LoginType"), "4");
    EXPECT_EQ(lastParam("ServerId"), "12");
    EXPECT_EQ(lastParam("QuickUid"), "uid-1");
    EXPECT_EQ(lastParam("QuickToken"), kChannelToken);
    EXPECT_EQ(lastParam("UserName"), "qk7001");
    EXPECT_EQ(lastParam("UserPwd"), kPlaceholderPassword);
    // The channel user id keeps its last two characters in the log, like the game user id.
    EXPECT_TRUE(capture->contains("-----------------------------------111 uid:***-1, uname:name of uid-1"));
    EXPECT_FALSE(capture->contains("uid:uid-1"));
    // The request dump (on in this suite) hides it whole.
    EXPECT_TRUE(capture->contains("QuickUid = ***;"));
}

TEST_F(QuickSdkLoginTest, TheSdkLoginButtonIsAnsweredByTheStandInsThread) {
    standIn()->setLoginAnswer(user("uid-auto"));
    sdk()->login();
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(standIn()->requests().front(), "login");
    EXPECT_EQ(lastParam("QuickUid"), "uid-auto");
    // Without a stored server the login names server 0.
    EXPECT_EQ(lastParam("ServerId"), "0");
}

TEST_F(QuickSdkLoginTest, TwoLoginsAndASwitchEachPostTheirOwnAccount) {
    standIn()->completeLogin(user("uid-a"));
    // The count runs on through the test, so each wait asks for one more than the last. Waiting
    // between the logins also makes lastParam() read the account just sent and not the one before.
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(lastParam("QuickUid"), "uid-a");
    standIn()->completeLogin(user("uid-b"));
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 2));
    EXPECT_EQ(lastParam("QuickUid"), "uid-b");
    standIn()->completeSwitchAccount(user("uid-c"));
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 3));
    EXPECT_EQ(lastParam("QuickUid"), "uid-c");
    EXPECT_EQ(lastParam("LoginType"), "4");
    EXPECT_EQ(sdk()->getUserId(), "uid-c");
    // The switch writes its own log line, marked 222 where a login has 111, with the id masked in
    // the same way: uid-c becomes ***-c.
    EXPECT_TRUE(capture->contains("-----------------------------------222 uid:***-c,"));
    EXPECT_FALSE(capture->contains("uid:uid-"));
}

TEST_F(QuickSdkLoginTest, EveryPlatformAnswerClosesTheSpinnerTheLoginShowed) {
    standIn()->completeLogin(user("uid-s"));
    // The login was completed on the main thread, so the view is already up here. The platform
    // then answers with the failing flag from SetUp, which has to take it down as well.
    EXPECT_TRUE(Singleton<LoadingView>::instance()->isLoading());
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
}

TEST_F(QuickSdkLoginTest, CancelAndFailureChangeNothingAndSendNothing) {
    standIn()->completeLogin(user("uid-keep"));
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    standIn()->cancelLogin();
    standIn()->failLogin("no");
    // Lets a stray request arrive before the count is read. It must still be 1, the login made at
    // the start, and the earlier account must be untouched.
    ASSERT_TRUE(settle());
    EXPECT_EQ(platform->callCount("LoginUI.MoveLoginUser"), 1);
    EXPECT_EQ(sdk()->getUserId(), "uid-keep");
    EXPECT_EQ(sdk()->getUserToken(), kChannelToken);
}

TEST_F(QuickSdkLoginTest, ALogoutRestartsAtANewIntroScene) {
    Scene* before = Director::sharedDirector()->getRunningScene();
    standIn()->completeLogout();
    stepFrames(2, 0);
    Scene* now = Director::sharedDirector()->getRunningScene();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, before);
    // A different scene alone would not prove a restart. The tag shows that the new one holds the
    // intro layer.
    EXPECT_NE(now->getChildByTag(IntroLayer::kLayerTag), nullptr);
}

TEST_F(QuickSdkLoginTest, TheChannelTypeIsTheConfiguredChannelElseTheNumericType) {
    // With nothing configured, the numeric type is given as text, and 0 is an ordinary value
    // there. Once the channel entry is set it wins, although the type is still 27.
    standIn()->setChannelType(0);
    EXPECT_EQ(sdk()->getChannelType(), "0");
    standIn()->setChannelType(27);
    EXPECT_EQ(sdk()->getChannelType(), "27");
    standIn()->setConfigValue("channel", "hw-cn");
    EXPECT_EQ(sdk()->getChannelType(), "hw-cn");
}

TEST_F(QuickSdkLoginTest, TheRoleReportCarriesThePlayerAsDecimalTexts) {
    PlayerInfo* player = ::player();
    player->SetID(812);
    player->setNickName("Road Lord");
    player->setSerVerId(7);
    player->setLevel(21);
    player->setGold(345);
    player->setVipLevel(3);
    Singleton<GameController>::instance()->setCurServerName("Peer Server One");
    // The argument tells a new role from a known one: true is sent as createRole, and false
    // further down as updateRole.
    sdk()->updateRoleInfo(true);
    ASSERT_EQ(standIn()->requests().back(), "createRole");
    const platform::GameRoleInfo& role = standIn()->lastRole();
    EXPECT_EQ(role.getServerID(), "7");
    EXPECT_EQ(role.getServerName(), "Peer Server One");
    EXPECT_EQ(role.getGameRoleName(), "Road Lord");
    EXPECT_EQ(role.getGameRoleID(), "812");
    EXPECT_EQ(role.getGameBalance(), "345");
    EXPECT_EQ(role.getVipLevel(), "3");
    EXPECT_EQ(role.getGameUserLevel(), "21");
    // Party name and creation time go out as empty texts, even in a full report.
    EXPECT_EQ(role.getPartyName(), "");
    EXPECT_EQ(role.getRoleCreateTime(), "");
    EXPECT_TRUE(sdk()->isLastRoleNew());
    // The level is changed between the reports to show that the second reads the player afresh and
    // does not repeat the first record.
    player->setLevel(22);
    sdk()->updateRoleInfo(false);
    EXPECT_EQ(standIn()->requests().back(), "updateRole");
    EXPECT_EQ(standIn()->lastRole().getGameUserLevel(), "22");
    EXPECT_FALSE(sdk()->isLastRoleNew());
}

TEST_F(QuickSdkLoginTest, ExitUsesTheChannelsDialogWhenItHasOne) {
    standIn()->setExitDialog(true);
    sdk()->exitGame();
    EXPECT_EQ(standIn()->requests().back(), "exit");
    standIn()->setExitDialog(false);
    // Without a channel dialog nothing more is asked of the SDK, so the number of requests has to
    // stay as it was after the first exit.
    const std::size_t asked = standIn()->requests().size();
    sdk()->exitGame();
    EXPECT_EQ(standIn()->requests().size(), asked);
}

// applied says whether the push has a body object to work on. An ignored push has to leave the
// values as the test set them, which is why such rows repeat VIP level 1 and 4 recharges.
struct RechargeCase {
    const char* push;
    int goldBefore;
    int goldAfter;
    int vip;
    int times;
    bool applied;
};

class RechargePushTest : public QuickSdkLoginTest, public ::testing::WithParamInterface<RechargeCase> {};

TEST_P(RechargePushTest, AddsTheCreditedGoldWithinThirtyTwoBits) {
    const RechargeCase& c = GetParam();
    PlayerInfo* player = ::player();
    player->setGold(c.goldBefore);
    player->setVipLevel(1);
    player->setRechargeTimes(4);
    // Starts at 1 so that both outcomes can be told apart: an applied push leaves 0, and an
    // ignored one leaves the 1.
    player->setRechargeDoulble(1);
    auto* push = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(c.push));
    ASSERT_NE(push, nullptr);
    GameEventListener::shareGameEventListener()->dispatcherEvent("118", push);
    EXPECT_EQ(player->getGold(), c.goldAfter);
    EXPECT_EQ(player->getVipLevel(), c.vip);
    EXPECT_EQ(player->getRechargeTimes(), c.times);
    EXPECT_EQ(player->getRechargeDoulble(), c.applied ? 0 : 1);
}

// The first row adds 60 to 100 and gives 160. Gold beyond the 32-bit range stops at its ends: 100
// plus 99999999999 becomes INT_MAX, and -5 minus that amount becomes INT_MIN. An empty body object
// still counts as a push: it adds no gold, but the missing VIP level and recharge number are read
// as 0 and replace 1 and 4. With no body, or with an array or a text in its place, nothing
// changes.
INSTANTIATE_TEST_SUITE_P(
    Pushes, RechargePushTest,
    ::testing::Values(
        RechargeCase{
            R"({"opt_id":118,"body":{"Gold":60,"VipLevel":2,"RechargeNum":5,"RechargeDoubleInfo":["6"]}})",
            100, 160, 2, 5, true},
        RechargeCase{R"({"opt_id":118,"body":{"Gold":"99999999999","VipLevel":"4","RechargeNum":"6"}})", 100,
                     INT_MAX, 4, 6, true},
        RechargeCase{R"({"opt_id":118,"body":{"Gold":"-99999999999"}})", -5, INT_MIN, 0, 0, true},
        RechargeCase{R"({"opt_id":118,"body":{}})", 100, 100, 0, 0, true},
        RechargeCase{R"({"opt_id":118})", 100, 100, 1, 4, false},
        RechargeCase{R"({"opt_id":118,"body":[60]})", 100, 100, 1, 4, false},
        RechargeCase{R"({"opt_id":118,"body":"60"})", 100, 100, 1, 4, false}));
