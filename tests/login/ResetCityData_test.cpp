// The data reset after a return to the foreground: the game-server login again over the loopback
// game peer, and what its reply does.
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Director.h"
#include "engine/String.h"
#include "login/GameController.h"
#include "resources/LanguageManager.h"
#include "support/NetTest.h"
#include "ui/LoadingView.h"
#include "ui/SystemTip.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ResetCityDataTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_TRUE(game.loadLoginReplies(std::string(VELMO_TEST_DATA) + "/login"));
        ASSERT_NE(loginGame(probe), nullptr);
        Singleton<PlayerInfo>::instance()->setNickName("before");
    }
    GameController* controller() { return Singleton<GameController>::instance(); }
    int logins() const { return static_cast<int>(game.messagesOfType(10009).size()); }
    ReplyProbe probe;
};

TEST_F(ResetCityDataTest, ASuccessfulReLoginRefillsThePlayerAndClosesTheSpinner) {
    const int before = logins();
    controller()->resetCityData();
    EXPECT_TRUE(Singleton<LoadingView>::instance()->isLoading());
    ASSERT_TRUE(pumpUntil([&] { return Singleton<PlayerInfo>::instance()->getNickName() != "before"; }));
    EXPECT_EQ(logins(), before + 1);
    EXPECT_EQ(Singleton<PlayerInfo>::instance()->getNickName(), "Peer Lord");
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_EQ(SystemTip::findOn(nullptr), nullptr);
}

TEST_F(ResetCityDataTest, AFailedReLoginShowsTheMessageThenTheRestartBox) {
    game.setLoginAnswer(GamePeer::LoginAnswer::Refused);
    controller()->resetCityData();
    ASSERT_TRUE(pumpUntil([&] { return SystemTip::findOn(nullptr) != nullptr; }));
    SystemTip* box = SystemTip::findOn(nullptr);
    EXPECT_EQ(box->getText(), Singleton<LanguageManager>::instance()->getLanguageByKey("serverConnectTimeOut",
                                                                                       nullptr, nullptr));
    std::vector<std::string> toasts;
    for (CustomTip* tip : runningToasts())
        toasts.push_back(tip->getText());
    EXPECT_EQ(toasts, std::vector<std::string>{"Server full"});
    EXPECT_EQ(Singleton<PlayerInfo>::instance()->getNickName(), "before");
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    // The toast fades; the box stays.
    stepSeconds(5, 0.5f);
    EXPECT_TRUE(runningToasts().empty());
    EXPECT_NE(SystemTip::findOn(nullptr), nullptr);
}

TEST_F(ResetCityDataTest, AReplyThatIsNoDictionaryShowsTheRestartBox) {
    Singleton<LoadingView>::instance()->showLoading();
    controller()->callbackResetData(String::create("x"));
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_NE(SystemTip::findOn(nullptr), nullptr);
    EXPECT_EQ(Singleton<PlayerInfo>::instance()->getNickName(), "before");
}

} // namespace
