// The login controller against the loopback game server on the sample assets: the server list into
// window 230 and the spinner closed by every reply or a time-out, the windows' return roads, the
// registration window's two modes and the scene changes of "CHANGE_SCENE_EX".
#include "login/LoginController.h"

#include "bridge/UserInfoMgr.h"
#include "bridge/VerifyMgr.h"
#include "city/GameMainMenuPanel.h"
#include "core/base/GameEventListener.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "login/AccountLoginView.h"
#include "login/GameController.h"
#include "login/RegisteredView.h"
#include "login/SelectServerView.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

LoginController* controller() {
    return Singleton<LoginController>::instance();
}
// Asks the shared LoadingView, so the answer does not depend on window 230 being open.
bool spinning() {
    return Singleton<LoadingView>::instance()->isLoading();
}

class LoginControllerTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // Done before every test body, because the event tests only dispatch a name and rely on
        // the controller already being set up to hear it.
        controller()->initialization();
    }
    // Null both when nothing is open under 230 and when the panel there is of another class.
    // Looked up anew on each call, since the tests close and reopen the window.
    SelectServerView* window() { return dynamic_cast<SelectServerView*>(panels()->getPanelById(230)); }
};

} // namespace

TEST_F(LoginControllerTest, TheServerListFillsWindow230AndClosesTheSpinner) {
    controller()->callServelList();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(panels()->getTitleById(230),
              texts()->getCCStringByKeyChar("loginSelectServerTile", nullptr, nullptr));
    // Checked before anything is pumped, so the reply cannot have been handled yet.
    EXPECT_TRUE(spinning());
    // The player name is empty until the reply fills it, which makes it the sign of arrival.
    // Testing window() first keeps a closed window from being dereferenced.
    ASSERT_TRUE(pumpUntil([&] { return window() && !window()->getPlayerName().empty(); }));
    EXPECT_TRUE(window()->getBound());
    EXPECT_EQ(window()->getPlayerName(), "peer");
    EXPECT_EQ(window()->getEntries().size(), 2u);
    EXPECT_FALSE(spinning());
    const auto sent = game.messagesOfType(13053);
    ASSERT_EQ(sent.size(), 1u);
    const std::string androidId = UserInfoMgr::shareUserInfoMgr()->getAndroid_ID();
    // The expected id follows the same fallback as the request: the Android id, or the VerifyMgr
    // identification when that is empty.
    EXPECT_EQ(sent[0].paraText("UserMac"), androidId.empty() ? VerifyMgr::getIdentification() : androidId);
}

TEST_F(LoginControllerTest, AReplyAfterTheWindowClosedStillClosesTheSpinner) {
    controller()->callServelList();
    // Closed before any pumping, so the reply finds no window and the spinner has to end without
    // one.
    panels()->removeViewById(230, false, false, true);
    ASSERT_TRUE(pumpUntil([&] { return !spinning(); }));
    EXPECT_EQ(window(), nullptr);
}

TEST_F(LoginControllerTest, WithoutAReplyTheTimeOutClosesTheSpinner) {
    game.setSilent(13053);
    controller()->callServelList();
    // Waits for the request to reach the server first; from here on only the stepped seconds count
    // towards the time-out.
    ASSERT_TRUE(pumpUntil([&] { return game.messagesOfType(13053).size() == 1; }));
    // The two steps straddle the limit: with a time-out of T seconds the checks fall at about T -
    // 2 and T + 1.
    stepSeconds(BaseView::requestTimeout() - 2);
    EXPECT_TRUE(spinning()) << "not before the time-out";
    stepSeconds(3);
    EXPECT_FALSE(spinning());
}

TEST_F(LoginControllerTest, AListAskedForAgainWhileOneIsDueSendsOnceAndARefusalReachesTheWindow) {
    game.holdReplies(true);
    controller()->callServelList();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(13053) == 1; }));
    // This road asks for the list as well, while the first request is still held by the server.
    controller()->backShowSelectServerView();
    settle();
    EXPECT_EQ(game.countOf(13053), 1u) << "one request at a time";
    EXPECT_TRUE(spinning());
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return window() && !window()->getPlayerName().empty(); }));
    EXPECT_FALSE(spinning());
    // Two asks shared one request, so a hold taken twice but released once would show up here as a
    // count above 0.
    EXPECT_EQ(Singleton<LoadingView>::instance()->getHolds(), 0);

    // A refused list still reaches the window, which shows the server's message once.
    controller()->callBackFun();
    game.refuse(13053, R"({"e":"no list"})");
    controller()->callServelList();
    // Two in all: the first list and this one. The ask made while the first was due never went
    // out.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(13053) == 2 && !spinning(); }));
    settle();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->getEntries().empty());
    EXPECT_EQ(runningToasts().size(), 1u);
}

TEST_F(LoginControllerTest, ReturningFromTheServerListOpensTheGameMenu) {
    controller()->callServelList();
    ASSERT_TRUE(pumpUntil([&] { return window() && !window()->getPlayerName().empty(); }));
    controller()->callBackFun();
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(dynamic_cast<GameMainMenuPanel*>(panels()->getPanelById(240)), nullptr);
}

TEST_F(LoginControllerTest, TheRegistrationWindowsModeFollowsTheEventObject) {
    struct Case {
        Object* event;
        bool binding;
    };
    // Only the Integer 1 opens the window without binding. A 2, a missing object and even the text
    // "1" all give binding, so the object's type counts as well as its value.
    for (const Case& c : {Case{Integer::create(1), false}, Case{Integer::create(2), true},
                          Case{nullptr, true}, Case{String::create("1"), true}}) {
        GameEventListener::shareGameEventListener()->dispatcherEvent("LOGIN_SHOW_REGISTERED_VIEW", c.event);
        auto* view = dynamic_cast<RegisteredView*>(panels()->getPanelById(232));
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view->getAccountField(), nullptr);
        EXPECT_NE(view->getPasswordField(), nullptr);
        EXPECT_EQ(view->getBingding(), c.binding);
        // Removed on each pass, so the next lookup of 232 can only find the window opened by the
        // next event.
        panels()->removeViewById(232, false, false, true);
    }
}

TEST_F(LoginControllerTest, TheRegistrationWindowReturnsToTheAccountWindowWhichReturnsToTheServerList) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("LOGIN_SHOW_ACCOUNTLOGIN_VIEW", nullptr);
    ASSERT_NE(dynamic_cast<AccountLoginView*>(panels()->getPanelById(231)), nullptr);
    GameEventListener::shareGameEventListener()->dispatcherEvent("LOGIN_SHOW_REGISTERED_VIEW",
                                                                 Integer::create(2));
    controller()->backShowAccountLoginView();
    // The flag, set while 232 closed (so no lock message came back), is cleared again by the account
    // form that opened.
    EXPECT_FALSE(Singleton<GameController>::instance()->getFormSwitch());
    EXPECT_EQ(panels()->getPanelById(232), nullptr);
    ASSERT_NE(dynamic_cast<AccountLoginView*>(panels()->getPanelById(231)), nullptr);
    controller()->backShowSelectServerView();
    EXPECT_EQ(panels()->getPanelById(231), nullptr);
    EXPECT_NE(window(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return window() && !window()->getPlayerName().empty(); }));
}

TEST_F(LoginControllerTest, ChangeSceneExRunsOnceAfterOneAndAHalfSecondsOnTheSameScene) {
    // A second call on top of the one in SetUp: if it registered the listener twice, one event
    // would post twice and the count of posts + 1 below would fail.
    controller()->initialization();
    // This local hides the fixture's loopback server of the same name for the rest of the test.
    GameController* game = Singleton<GameController>::instance();
    const int posts = game->getPostCount();
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
    // 14 frames of 0.1 s make 1.4 s, just short of the delay; the 3 frames after them reach 1.7 s.
    stepFrames(14, 0.1f);
    EXPECT_EQ(game->getPostCount(), posts) << "not before 1.5 s";
    stepFrames(3, 0.1f);
    EXPECT_EQ(game->getPostCount(), posts + 1);
    // Clears the change left under way by the first event, so that the second part tests the
    // replaced scene and not a request turned away as a repeat.
    game->setSceneChanging(false);

    // A scene replaced within the delay takes the change with it.
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
    Director::sharedDirector()->replaceScene(Scene::create());
    // 3 s, twice the delay, so a change that outlived its scene would have been posted by now.
    stepFrames(30, 0.1f);
    EXPECT_EQ(game->getPostCount(), posts + 1);
}
