// The data reset after a return to the foreground: the game-server login again over the loopback
// game peer, and what its reply does.
#include "city/CityViewIds.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Director.h"
#include "engine/String.h"
#include "login/GameController.h"
#include "resources/LanguageManager.h"
#include "support/NetTest.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "ui/SystemTip.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Starts each test as a player who is already logged in and named "before". That name marks
// untouched data: it stays until a reply refills the player.
class ResetCityDataTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The peer needs its reply texts before the login in the next line can be answered.
        ASSERT_TRUE(game.loadLoginReplies(std::string(VELMO_TEST_DATA) + "/login"));
        ASSERT_NE(loginGame(probe), nullptr);
        player()->setNickName("before");
    }
    GameController* controller() { return Singleton<GameController>::instance(); }
    // Counts the login messages the peer has received so far. The login of SetUp is among them, so
    // tests compare with a count taken beforehand.
    int logins() const { return static_cast<int>(game.messagesOfType(10009).size()); }
    ReplyProbe probe;
};

TEST_F(ResetCityDataTest, ASuccessfulReLoginRefillsThePlayerAndClosesTheSpinner) {
    const int before = logins();
    controller()->resetCityData();
    EXPECT_TRUE(Singleton<LoadingView>::instance()->isLoading());
    // The changed name is the sign that the reply was handled. A count of messages would rise
    // earlier, when the request reaches the peer.
    ASSERT_TRUE(pumpUntil([&] { return player()->getNickName() != "before"; }));
    EXPECT_EQ(logins(), before + 1);
    EXPECT_EQ(player()->getNickName(), "Peer Lord");
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_EQ(SystemTip::findOn(nullptr), nullptr);
}

TEST_F(ResetCityDataTest, AFailedReLoginShowsTheMessageThenTheRestartBox) {
    // Set only now, after SetUp logged in, so just the second login is refused.
    game.setLoginAnswer(GamePeer::LoginAnswer::Refused);
    controller()->resetCityData();
    ASSERT_TRUE(pumpUntil([&] { return SystemTip::findOn(nullptr) != nullptr; }));
    SystemTip* box = SystemTip::findOn(nullptr);
    EXPECT_EQ(box->getText(), texts()->getLanguageByKey("serverConnectTimeOut", nullptr, nullptr));
    std::vector<std::string> toasts;
    for (CustomTip* tip : runningToasts())
        toasts.push_back(tip->getText());
    // The server's words go into the toast and the box has its own fixed text. Comparing the whole
    // list also catches a second toast.
    EXPECT_EQ(toasts, std::vector<std::string>{"Server full"});
    EXPECT_EQ(player()->getNickName(), "before");
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    // The toast fades; the box stays.
    stepSeconds(5, 0.5f);
    EXPECT_TRUE(runningToasts().empty());
    EXPECT_NE(SystemTip::findOn(nullptr), nullptr);
}

// A refusal whose message the connection shows itself ("-44444444") is shown once.
TEST_F(ResetCityDataTest, ARefusalTheConnectionShowsIsToastedOnce) {
    game.refuse(10009, R"({"-44444444":"Come back later"})");
    controller()->resetCityData();
    ASSERT_TRUE(pumpUntil([&] { return SystemTip::findOn(nullptr) != nullptr; }));
    std::vector<std::string> toasts;
    for (CustomTip* tip : runningToasts())
        toasts.push_back(tip->getText());
    // Exactly one entry: the reset must not repeat the message that the connection has already
    // shown.
    EXPECT_EQ(toasts, std::vector<std::string>{"Come back later"});
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
}

TEST_F(ResetCityDataTest, AReplyThatIsNoDictionaryShowsTheRestartBox) {
    // Put up by hand, because the callback is called directly and no request has opened the
    // spinner.
    Singleton<LoadingView>::instance()->showLoading();
    controller()->callbackResetData(String::create("x"));
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_NE(SystemTip::findOn(nullptr), nullptr);
    EXPECT_EQ(player()->getNickName(), "before");
}

// The success reply's body with the player's level and today's first login set.
std::string bodyWithLevel(const GamePeer& game, int level) {
    std::string text = game.replyText("success");
    const std::string key = "\"UserLevel\":\"12\"";
    const size_t at = text.find(key);
    // If the key is not found the text stays as it is, and the level check in the test below stops
    // the run for 16.
    if (at != std::string::npos)
        text.replace(at, key.size(), "\"UserLevel\":\"" + std::to_string(level) + "\"");
    // {"flag", "message", "body": {...}}: the body runs to the outer object's closing brace.
    const size_t body = text.find("\"body\":");
    // Cuts from behind the 7 characters of the body key up to the last brace, so the body has to
    // be the last member. In {"flag":1,"body":{"a":2}} the key is at 10 and the last brace at 24,
    // which leaves 24 - 10 - 7 = 7 characters from 17 on: {"a":2}.
    const size_t end = text.rfind('}');
    // Without this test the length below could wrap around, as size_t has no negative values.
    if (body == std::string::npos || end == std::string::npos || end < body + 7) return "{}";
    return text.substr(body + 7, end - body - 7);
}

TEST_F(ResetCityDataTest, AQualifyingAccountGetsTheSignInTabsAgainAfterTheReLogin) {
    PopUpViewManager* panels = ::panels();
    // 12 lies below the limit for the sign-in tabs and 16 is the first level that gets them.
    for (int level : {12, 16}) {
        SCOPED_TRACE(level);
        // Closes tabs that are already open, so what is found later was opened by this login.
        panels->removeAllView();
        game.accept(10009, bodyWithLevel(game, level));
        const int before = logins();
        controller()->resetCityData();
        // Waits for both: the count rises when the request arrives, the spinner closes only when
        // the reply has been handled.
        ASSERT_TRUE(pumpUntil(
            [&] { return logins() == before + 1 && !Singleton<LoadingView>::instance()->isLoading(); }));
        ASSERT_EQ(player()->getLevel(), level);
        EXPECT_EQ(panels->getPanelById(ViewIds::kSignInTabs) != nullptr, level >= 16);
        if (level >= 16) {
            EXPECT_EQ(panels->getStyleById(ViewIds::kSignInTabs), 4);
        }
    }
}

} // namespace
