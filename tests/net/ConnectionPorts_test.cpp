// The ports the two connections reach the game through, against the loopback peers: what start-up
// installs reaches the login controller, the chat controller and the loading spinner; with nothing
// installed the connections go on alone and nothing above them is touched.
#include "net/ChatPort.h"
#include "net/LoginPort.h"
#include "net/SpinnerPort.h"

#include "GameHooks.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "login/GameController.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "net/base/FrameCutter.h"
#include "net/base/WireFormat.h"
#include "support/NetTest.h"
#include "ui/LoadingView.h"

#include <gtest/gtest.h>

namespace {
CitySocket* city() {
    return Singleton<CitySocket>::instance();
}
CAsyncSocket* battleSocket() {
    return CAsyncSocket::GetInstance();
}
GameController* controller() {
    return Singleton<GameController>::instance();
}
engine::SEL_CallFuncO onReply() {
    return callfuncO_selector(ReplyProbe::onReply);
}
// A scene without a children array counts as 0, the same as no running scene, so tests compare
// counts taken before and after an action and need not check for null.
unsigned int sceneChildCount() {
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    return scene && scene->getChildren() ? scene->getChildren()->count() : 0;
}
std::string installedName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "Installed" : "NotInstalled";
}
} // namespace

class ConnectionPortsTest : public NetTest {
protected:
    // The ports live outside the fixture, so what setInstalled(false) cleared would carry over
    // into the next test. Start-up's hooks go back in first, and the base class then tears down
    // with the ports installed.
    void TearDown() override {
        installGameHooks();
        NetTest::TearDown();
    }
    // The ports as start-up leaves them, or none at all.
    static void setInstalled(bool installed) {
        if (installed) {
            installGameHooks();
            return;
        }
        // Null takes a port out, yet loginPort(), spinnerPort() and chatPort() can still be called
        // afterwards: they answer with empty values and their actions do nothing.
        installLoginPort(nullptr);
        installSpinnerPort(nullptr);
        installChatPort(nullptr);
    }
    // Needs the login port installed, since the battle address comes from there. The reply is
    // cleared so that a test counts only its own. A failed ASSERT here ends this helper, not the
    // test that called it.
    void loginBattle() {
        battleSocket()->login(&probe, onReply());
        ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
        probe.replies.clear();
    }
    void loginCity() {
        ASSERT_NE(loginGame(probe), nullptr);
        probe.replies.clear();
    }
    ReplyProbe probe;
};

TEST_F(ConnectionPortsTest, EveryAnswerIsEmptyUntilInstalled) {
    // The controller is filled with real values while the ports are out, so an empty answer below
    // can only mean that the port did not ask it.
    setInstalled(false);
    controller()->setServerIP("127.0.0.1");
    controller()->setReConnect(true);
    controller()->setRestartGameFlag(1);
    controller()->setLoginScene(engine::Director::sharedDirector()->getRunningScene());
    EXPECT_EQ(loginPort().serverIP(), "");
    EXPECT_EQ(loginPort().battlePort(), 0);
    EXPECT_EQ(loginPort().serverPvpIP(), "");
    EXPECT_EQ(loginPort().serverPvpPort(), 0);
    EXPECT_EQ(loginPort().token(), "");
    EXPECT_EQ(loginPort().loginScene(), nullptr);
    EXPECT_FALSE(loginPort().reConnectPending());
    EXPECT_EQ(loginPort().restartGameFlag(), 0);
    EXPECT_FALSE(spinnerPort().isShown());
    // With no port each action has to be a no-op, null arguments included. The checks after them
    // look for traces: the reconnect flag still set, no error counted, and neither singleton
    // brought to life, which is why they ask hasInstance() and not instance().
    loginPort().clearReConnect();
    loginPort().reportConnectionError(2, nullptr);
    spinnerPort().show();
    spinnerPort().close();
    chatPort().deliverChat(nullptr);
    EXPECT_TRUE(controller()->checkReConnect());
    EXPECT_EQ(controller()->getConnentErrorCount(), 0);
    EXPECT_FALSE(Singleton<LoadingView>::hasInstance());
    EXPECT_FALSE(Singleton<ChatGlobal>::hasInstance());

    // Nothing is set again on the controller: the values stored at the top of the test now show
    // through the port, and clearReConnect() reaches the flag it left alone before.
    setInstalled(true);
    EXPECT_EQ(loginPort().serverIP(), "127.0.0.1");
    EXPECT_EQ(loginPort().battlePort(), battle.port());
    EXPECT_EQ(loginPort().serverPvpPort(), pvp.port());
    EXPECT_EQ(loginPort().token(), "server-token");
    EXPECT_EQ(loginPort().loginScene(), engine::Director::sharedDirector()->getRunningScene());
    EXPECT_TRUE(loginPort().reConnectPending());
    EXPECT_EQ(loginPort().restartGameFlag(), 1);
    loginPort().clearReConnect();
    EXPECT_FALSE(controller()->checkReConnect());
}

// A connection error, on a live loopback connection or on a request that cannot go out.
enum class Fault {
    GameServerCloses,
    GameFrameOverLimit,
    BattleFrameOverLimit,
    RequestWhileDown,
    Silence,
    LoginFails
};

struct FaultCase {
    const char* name;
    Fault fault;
    int state; // what the login controller is told
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

const FaultCase kFaults[] = {
    {"GameServerCloses", Fault::GameServerCloses, 2},
    {"GameFrameOverLimit", Fault::GameFrameOverLimit, 2},
    {"BattleFrameOverLimit", Fault::BattleFrameOverLimit, 2},
    {"RequestWhileDown", Fault::RequestWhileDown, 2},
    {"HeartbeatSilence", Fault::Silence, 7},
    {"LoginConnectFailsOnTheLoginScene", Fault::LoginFails, 1},
};

class ConnectionErrorTest : public ConnectionPortsTest,
                            public testing::WithParamInterface<std::tuple<FaultCase, bool>> {
protected:
    // Makes the fault happen and returns once the connection has handled it, ports or none.
    void cause(Fault fault) {
        std::vector<unsigned char> header(4);
        // Has to exist before the fault is set off, or the log line that the battle case waits for
        // could be written before anything captures it.
        engine::LogCapture capture;
        switch (fault) {
        case Fault::GameServerCloses:
            game.closeConnection();
            ASSERT_TRUE(pumpUntil([] { return global()->getNetState() == Global::kNetLost; }));
            break;
        case Fault::GameFrameOverLimit:
            // Only the four length bytes are sent, announcing one byte more than the limit. No
            // payload follows, so the connection has to give up on the length alone.
            FrameCutter::writeLength(WireFormat::kGamePayloadLimit + 1, header.data());
            ASSERT_TRUE(game.sendRaw(header));
            ASSERT_TRUE(pumpUntil([] { return global()->getNetState() == Global::kNetLost; }));
            break;
        case Fault::BattleFrameOverLimit:
            FrameCutter::writeLength(WireFormat::kBattlePayloadLimit + 1, header.data());
            ASSERT_TRUE(battle.sendRaw(header));
            // The net state the other cases wait on is not used for the battle connection; its log
            // line is the sign that the frame was handled.
            ASSERT_TRUE(pumpUntil([&] { return capture.contains("stream dropped"); }));
            break;
        case Fault::RequestWhileDown:
            // No wait is needed: the game login was skipped for this fault, and the empty return
            // value already says that the request did not go out.
            EXPECT_EQ(city()->sendWithType(18003, &probe, onReply(), nullptr, nullptr), "");
            break;
        case Fault::Silence:
            city()->openPant();
            stepFrames(1, 0);
            // One second past the limit, with no heartbeat arriving in between, is enough to count
            // as silence.
            stepSeconds(CitySocket::pantLimit() + 1);
            ASSERT_EQ(global()->getNetState(), Global::kNetLost);
            break;
        case Fault::LoginFails:
            controller()->setLoginScene(engine::Director::sharedDirector()->getRunningScene());
            // The peer stops before the login starts, so there is nothing to connect to.
            game.stop();
            city()->login(&probe, onReply());
            ASSERT_FALSE(city()->checkConnect());
            break;
        }
    }
};

TEST_P(ConnectionErrorTest, ReachesTheLoginControllerOnlyThroughThePort) {
    const auto& [fault, installed] = GetParam();
    loginBattle();
    // These two faults need the game connection to be down when they happen; the other four need
    // it up.
    if (fault.fault != Fault::RequestWhileDown && fault.fault != Fault::LoginFails) loginCity();
    ASSERT_EQ(controller()->getConnentErrorCount(), 0);
    // Comes after the logins, which need the ports, and before the fault, so that only the
    // handling of the error differs between the two runs.
    setInstalled(installed);
    cause(fault.fault);
    if (installed) {
        EXPECT_EQ(controller()->getConnentErrorCount(), 1);
        EXPECT_EQ(controller()->getLastConnentError(), fault.state);
        // The controller's handling cuts both connections.
        EXPECT_FALSE(battleSocket()->checkConnect());
        EXPECT_FALSE(city()->checkConnect());
    } else {
        // In the BattleFrameOverLimit row this also shows that dropping the stream does not by
        // itself take the battle connection down; the cut comes from the controller.
        EXPECT_EQ(controller()->getConnentErrorCount(), 0);
        EXPECT_EQ(controller()->getLastConnentError(), 0);
        // Nothing cut the battle connection; only the one at fault knows.
        EXPECT_TRUE(battleSocket()->checkConnect());
    }
}

// Six faults, each with and without ports, make twelve tests, with names such as
// HeartbeatSilenceInstalled.
INSTANTIATE_TEST_SUITE_P(Faults, ConnectionErrorTest,
                         testing::Combine(testing::ValuesIn(kFaults), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<FaultCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Installed" : "NotInstalled");
                         });

class ConnectionPortsInstalledTest : public ConnectionPortsTest, public testing::WithParamInterface<bool> {};

TEST_P(ConnectionPortsInstalledTest, ChatMessageWithoutKeyReachesTheChatController) {
    const bool installed = GetParam();
    loginCity();
    setInstalled(installed);
    ASSERT_TRUE(game.sendJson(R"({"opt_id":11003,"flag":1,"body":{"Msg":"hello"}})"));
    ASSERT_TRUE(game.sendHeartbeat(1400000077));
    // The heartbeat comes after the chat message: once it is heard, the message has been handled.
    ASSERT_TRUE(pumpUntil([] { return city()->getLastHeard() == 1400000077; }));
    if (installed) {
        ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
        EXPECT_EQ(chat->getReceivedCount(), 1);
        EXPECT_EQ(chat->getLastMsg(), "hello");
    } else {
        EXPECT_FALSE(Singleton<ChatGlobal>::hasInstance());
    }
    // Holds in both runs: a chat message that nobody takes does not cost the game connection.
    EXPECT_TRUE(city()->checkConnect());
}

TEST_P(ConnectionPortsInstalledTest, SlowReplyBringsUpTheSharedSpinner) {
    const bool installed = GetParam();
    loginCity();
    setInstalled(installed);
    // Taken after the login and before the request, so one extra child later can only be the
    // spinner.
    const unsigned int children = sceneChildCount();
    // The peer keeps the request without answering; the test sends the reply itself further down,
    // built from the recorded message.
    game.setSilent(18003);
    ASSERT_NE(city()->sendWithType(18003, &probe, onReply(), nullptr, nullptr), "");
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(18003) == 1; }));
    stepSeconds(CitySocket::kLoadingDelay + 0.1, 0.1f);
    // The connection keeps its own loading state, so this is true even when no spinner port is
    // there to show anything.
    EXPECT_TRUE(city()->isLoadingShown());
    if (installed) {
        ASSERT_TRUE(Singleton<LoadingView>::instance()->loadingIsShow());
        ASSERT_NE(Singleton<LoadingView>::instance()->getSpinner(), nullptr);
        EXPECT_EQ(Singleton<LoadingView>::instance()->getSpinner()->getParent(),
                  engine::Director::sharedDirector()->getRunningScene());
        EXPECT_EQ(sceneChildCount(), children + 1);
    } else {
        EXPECT_FALSE(Singleton<LoadingView>::hasInstance());
        EXPECT_EQ(sceneChildCount(), children);
    }

    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(game.messagesOfType(18003)[0], 1)));
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 1; }));
    EXPECT_FALSE(city()->isLoadingShown());
    EXPECT_EQ(sceneChildCount(), children);
    if (installed)
        EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
    else
        EXPECT_FALSE(Singleton<LoadingView>::hasInstance());
}

TEST_P(ConnectionPortsInstalledTest, BattleAndPvpLoginsGoWhereTheLoginControllerSays) {
    const bool installed = GetParam();
    setInstalled(installed);
    battleSocket()->login(&probe, onReply());
    if (installed) {
        ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 1; }));
        EXPECT_EQ(battle.messagesOfType(CAsyncSocket::kLoginType)[0].paraText("pyKey"), "server-token");
        EXPECT_EQ(battleSocket()->getSocketPort(), battle.port());
    } else {
        // Without an address there is no event to wait for, so the test lets things settle and
        // then checks that nothing happened.
        settle();
        EXPECT_FALSE(battleSocket()->checkConnect());
        EXPECT_EQ(battleSocket()->getSocketIp(), "");
        EXPECT_EQ(battleSocket()->getSocketPort(), 0);
    }

    battleSocket()->loginPVP(&probe, onReply(), 3);
    if (installed) {
        // The battle reply was not cleared, so the PVP reply is the second.
        ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 2; }));
        EXPECT_EQ(pvp.countOf(CAsyncSocket::kPvpLoginType), 1u);
        EXPECT_EQ(battleSocket()->getReconnectQueue()->count(), 0u);
    } else {
        settle();
        EXPECT_EQ(battleSocket()->getReconnectQueue()->count(), 1u); // kept for a PVP address to come
    }
    // One connection accepted by each peer shows that neither login went to the other's address.
    EXPECT_EQ(battle.acceptedCount(), installed ? 1 : 0);
    EXPECT_EQ(pvp.acceptedCount(), installed ? 1 : 0);
    EXPECT_EQ(controller()->getConnentErrorCount(), 0);
}

TEST_P(ConnectionPortsInstalledTest, GameLoginReadsAndClearsTheLoginControllerFlags) {
    const bool installed = GetParam();
    controller()->setRestartGameFlag(1);
    controller()->setReConnect(true);
    // Unlike in the tests above, this comes before the login, because the login itself is what
    // reads the flags.
    setInstalled(installed);
    loginCity(); // the game connection keeps its own address and token
    const auto sent = game.messagesOfType(CitySocket::kLoginType);
    ASSERT_EQ(sent.size(), 1u);
    // The same in both runs: the port's "server-token" is for the battle login and never replaces
    // this key.
    EXPECT_EQ(sent[0].paraText("pyKey"), "py-key");
    EXPECT_EQ(sent[0].paraNumber("NewProcess"), installed ? 1 : 0);
    // A pending reconnect is used up by the login that reconnects.
    EXPECT_EQ(controller()->checkReConnect(), !installed);
}

INSTANTIATE_TEST_SUITE_P(Ports, ConnectionPortsInstalledTest, testing::Bool(), installedName);
