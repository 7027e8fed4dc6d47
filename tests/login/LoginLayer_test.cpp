// The game-server login scene against the loopback game server answering from tests/data/login: the
// login into the city or the first battle, every refusal, role creation and the camp choice into a
// second login, the camp-less login, the scene-change road, and no secret in the log.
#include "login/LoginLayer.h"

#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/BattleNewIndexScene.h"
#include "bridge/SDKPlatform.h"
#include "bridge/xloadingBar.h"
#include "chat/ChatGlobal.h"
#include "city/CityScene.h"
#include "core/PlayerInfo.h"
#include "core/base/SingletonRegistry.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "login/CountrySelectPanel.h"
#include "login/CreateRole.h"
#include "login/CreateRoleModel.h"
#include "login/GameController.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/CJsonReader.h"
#include "platform/AndroidHost.h"
#include "resources/LanguageManager.h"
#include "support/NetTest.h"
#include "ui/BaseView.h"
#include "ui/SystemTip.h"

#include <gtest/gtest.h>

namespace {
GameController* controller() {
    return Singleton<GameController>::instance();
}
engine::Scene* running() {
    return engine::Director::sharedDirector()->getRunningScene();
}
// Finds a T that is either the running scene itself or one of its direct children; anything nested
// deeper is not found. Gives null when there is no scene, no child list or no match, so the tests
// also use it to show that a scene has not opened.
template <class T> T* onStage() {
    engine::Scene* scene = running();
    if (!scene) return nullptr;
    if (auto* self = dynamic_cast<T*>(scene)) return self;
    if (!scene->getChildren()) return nullptr;
    for (engine::Object* child : *scene->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}
std::string text(const char* key) {
    return texts()->getLanguageByKey(key, nullptr, nullptr);
}
} // namespace

class LoginLayerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // peer that has no replies.
        ASSERT_TRUE(game.loadLoginReplies(std::string(VELMO_TEST_DATA) + "/login"));
    }
    // A new login scene running, logging in.
    LoginLayer* startLogin() {
        // The order matters: the layer is made the next scene and handed to the controller, a
        // frame of zero length lets the director switch to it, and only then does the login start.
        // The returned pointer is not retained here, so a test that uses the layer after the scene
        // may have changed keeps it in a RefPtr.
        LoginLayer* layer = LoginLayer::scene(false, true);
        engine::Director::sharedDirector()->replaceScene(layer);
        controller()->setLoginScene(layer);
        stepFrames(1, 0);
        layer->doLogin(true);
        return layer;
    }
    // 10009 answered with the success reply whose BaseInfo has edit applied to its text.
    void answerLoginWith(const std::string& from, const std::string& to) {
        std::string reply = game.replyText("success");
        // Works on the raw reply text and changes the first match only, so the searched text must
        // be spelled exactly as in the file.
        const auto at = reply.find(from);
        // Leaves only this helper on failure: the test is marked failed but runs on with the
        // unedited answer.
        ASSERT_NE(at, std::string::npos);
        reply.replace(at, from.size(), to);
        // The reply is captured by value because the script runs later, when this function's
        // locals are gone.
        game.setScript(10009, [this, reply](const WirePeer::Message& m) {
            return std::vector<std::string>{game.asReplyTo(m, reply)};
        });
    }
};

TEST_F(LoginLayerTest, TheLoginFillsTheBarAndEndsInTheCity) {
    // Expected to travel with the login as NewProcess 1 and to be back at 0 once the login has
    // succeeded.
    controller()->setRestartGameFlag(1);
    // Held here because the city replaces this scene, while the lambda below still reads the layer
    // on every pass.
    engine::RefPtr<LoginLayer> layer(startLogin());
    EXPECT_EQ(player()->getCurrScene(), kSceneLogin);
    ASSERT_NE(layer->getLoadingBar(), nullptr);
    const engine::Size stub = layer->getLoadingBar()->getPreferredSize();
    // At the start the bar is not empty but a stub as wide as it is high.
    EXPECT_EQ(stub.width, stub.height);
    EXPECT_EQ(layer->getTargetWidth(), 490);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(10009) == 1; }));
    const auto sent = game.messagesOfType(10009);
    EXPECT_EQ(sent[0].paraText("pyKey"), "py-key");
    EXPECT_EQ(sent[0].paraNumber("NewProcess"), 1);

    // Sampled on every pass and kept outside the lambda, since the label and the bar may be gone
    // by the time the city is on stage. What remains is the last state that was seen.
    std::string lastPercent;
    float lastWidth = 0;
    ASSERT_TRUE(driveUntil([&] {
        if (layer->getPercentLabel()) lastPercent = layer->getPercentLabel()->getString();
        if (layer->getLoadingBar()) {
            const float w = layer->getLoadingBar()->getPreferredSize().width;
            EXPECT_GE(w, lastWidth); // the bar never goes back
            lastWidth = w;
        }
        return onStage<CityScene>() != nullptr;
    }));
    EXPECT_EQ(lastPercent, "100.0%");
    EXPECT_EQ(lastWidth, 490);
    EXPECT_EQ(controller()->getRestartGameFlag(), 0);
    EXPECT_EQ(player()->getNickName(), "Peer Lord");
    stepFrames(2, 0.05f);
    EXPECT_TRUE(onStage<CityScene>()->isStarted()); // the login scene left: "CITY_SCENE_SWITCH_OVER"
}

TEST_F(LoginLayerTest, AnEarlyGuideEntersTheFirstBattleOnceThenTheCity) {
    // A guide step of 1 in place of 9 is the only difference from the plain success reply, so it
    // alone turns the login towards the battle.
    answerLoginWith("\"GuideProcessId\":\"9\"", "\"GuideProcessId\":\"1\"");
    startLogin();
    ASSERT_TRUE(driveUntil([] { return onStage<BattleNewIndexScene>() != nullptr; }));
    // The mark is stored per server and user, so another account on the same device has its own
    // first battle.
    const std::string key = texts()->getServerIdAndUserId() + "Fistbattle";
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getIntegerForKey(key.c_str()), 1);
    // The same edited reply is still scripted. Only the stored mark has changed, and it sends this
    // login to the city.
    startLogin();
    ASSERT_TRUE(driveUntil([] { return onStage<CityScene>() != nullptr; }));
}

TEST_F(LoginLayerTest, EveryRefusalStaysOutOfTheCity) {
    struct Case {
        GamePeer::LoginAnswer answer;
        // A value other than 0 sends the success body under this flag, which shows that the flag
        // decides and not the content.
        int flag; // 0: the answer's file
        int lockType;
        // Compared as the beginning of the tip's text, because the name of the server follows
        // "Cannot reach ".
        std::string shown;
    };
    const Case cases[] = {
        {GamePeer::LoginAnswer::Locked, 0, 2, text("systemLoginBan")},
        {GamePeer::LoginAnswer::MessageLock, 0, 5, "Closed until Monday"},
        {GamePeer::LoginAnswer::Refused, 0, 0, "Server full"},
        {GamePeer::LoginAnswer::Success, 3, 0, "Cannot reach "},
        {GamePeer::LoginAnswer::Success, -1, 0, "Cannot reach "},
    };
    for (const Case& c : cases) {
        // Drops all singletons, so that the lock type, the nickname and the controller's state of
        // one case cannot satisfy the checks of the next. The CitySocket goes with them, which is
        // why its address, port and token are set again below.
        SingletonRegistry::releaseAllForTests();
        game.setLoginAnswer(c.answer);
        if (c.flag != 0)
            game.setScript(10009, [this, c](const WirePeer::Message& m) {
                return std::vector<std::string>{WirePeer::replyJson(m, c.flag, game.replyText("success"))};
            });
        else
            game.clearScript(10009);
        CitySocket* city = Singleton<CitySocket>::instance();
        city->setSocketIp("127.0.0.1");
        city->setPort(game.port());
        city->setServerToken("py-key");
        // The peer outlives the cases and its count goes on growing, so each case is measured from
        // where it starts.
        const std::size_t before = game.countOf(10009);
        engine::RefPtr<LoginLayer> layer(startLogin());
        ASSERT_TRUE(pumpUntil([&] { return SystemTip::findOn(nullptr) != nullptr; })) << c.flag;
        EXPECT_EQ(game.countOf(10009), before + 1);
        // 100 frames of 0.05 s give 5 s in which a login that wrongly went on could still leave
        // the scene.
        for (int i = 0; i < 100; ++i)
            stepFrames(1, 0.05f);
        EXPECT_EQ(running(), layer.get()) << static_cast<int>(c.answer) << " " << c.flag;
        EXPECT_EQ(onStage<CityScene>(), nullptr);
        EXPECT_EQ(controller()->getLockType(), c.lockType);
        SystemTip* tip = SystemTip::findOn(nullptr);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getText().substr(0, c.shown.size()), c.shown);
        // The tip has to sit at the login scene's raised order, not merely exist.
        EXPECT_EQ(tip->getZOrder(), LoginLayer::kRaisedTipZ);
        EXPECT_EQ(player()->getNickName(), ""); // the reader never ran
    }
}

TEST_F(LoginLayerTest, RoleCreationAndTheCampChoiceLeadIntoASecondLogin) {
    game.setLoginAnswer(GamePeer::LoginAnswer::NoRole);
    startLogin();
    ASSERT_TRUE(driveUntil([] { return onStage<CreateRole>() != nullptr; }));
    CreateRole* role = onStage<CreateRole>();
    // The suggested name comes with the server's answer to 10003, so it has to be waited for.
    ASSERT_TRUE(pumpUntil([&] { return role->getName() == "Zhao Yun"; }));
    EXPECT_EQ(game.messagesOfType(10003).at(0).paraText("sex"), "0");
    // The name changes at once, with no pumping in between: the suggestion for the other figure is
    // already at hand.
    role->SetCurFornt(2);
    EXPECT_EQ(role->getName(), "Diao Chan");
    role->OnCreateBtnClick(nullptr);
    role->OnCreateBtnClick(nullptr); // in flight: nothing more goes out
    ASSERT_TRUE(driveUntil([] { return onStage<CountrySelectPanel>() != nullptr; }));
    const auto created = game.messagesOfType(10006);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].paraText("pyKey"), "server-token");
    EXPECT_EQ(created[0].paraText("NickName"), "Diao Chan");
    // The figure index counts from 0 and the icon from 1, so index 2 is sent as 3. The same 3 is
    // stored as m_font for later.
    EXPECT_EQ(created[0].paraNumber("UserIcon"), 3);
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getIntegerForKey("m_font"), 3);

    CountrySelectPanel* camp = onStage<CountrySelectPanel>();
    // The preselected camp is one less than the RC value: 2 gives camp 1 here, and 3 gives camp 2
    // in the test of the camp-less login.
    EXPECT_EQ(camp->getSelectedCamp(), 1); // RC 2
    // Picks a camp other than the preselected one, so that the 3 in the request and in the
    // player's data can only come from this click.
    camp->OnBtnClick(engine::Integer::create(3));
    camp->JoinCamp();
    camp->JoinCamp(); // locked while the join is in flight
    ASSERT_TRUE(driveUntil([] { return onStage<CityScene>() != nullptr; }));
    const auto joined = game.messagesOfType(13007);
    ASSERT_EQ(joined.size(), 1u);
    // Compares the names in sequence, so a parameter that is added, dropped or moved fails the
    // test.
    EXPECT_EQ(joined[0].paraNames(), (std::vector<std::string>{"pyKey", "NickName", "UserIcon", "UserCamp",
                                                               "RCKey", "OldAccount", "test"}));
    EXPECT_EQ(joined[0].paraText("pyKey"), "py-key");
    EXPECT_EQ(joined[0].paraNumber("UserCamp"), 3);
    EXPECT_EQ(joined[0].paraText("RCKey"), "rc-key-1");
    EXPECT_EQ(player()->getUserCamp(), 3);
    EXPECT_EQ(player()->getNickName(), "Diao Chan");
    // The test only ever set NoRole. The peer itself moved on to Success during the creation and
    // the join, which lets the second login reach the city.
    EXPECT_EQ(game.loginAnswer(), GamePeer::LoginAnswer::Success);
}

TEST_F(LoginLayerTest, ACreateRefusalOrTimeOutLetsThePlayerTryAgain) {
    game.setLoginAnswer(GamePeer::LoginAnswer::NoRole);
    startLogin();
    ASSERT_TRUE(driveUntil([] { return onStage<CreateRole>() != nullptr; }));
    CreateRole* role = onStage<CreateRole>();
    ASSERT_TRUE(pumpUntil([&] { return !role->getName().empty(); }));
    // A name the peer refuses. The refusal has to clear the in-flight state, or the second click
    // below would send nothing.
    role->setName("taken");
    role->OnCreateBtnClick(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !role->isRequestInFlight(); }));
    EXPECT_FALSE(runningToasts().empty());
    EXPECT_EQ(onStage<CreateRole>(), role);

    game.setSilent(10006);
    role->setName("Ma Chao");
    role->OnCreateBtnClick(nullptr);
    // The refused request counts too, so 2 means that this second one has arrived.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(10006) == 2; }));
    EXPECT_TRUE(role->isRequestInFlight());
    // One second past the time-out, in half-second steps; before it the request was still in
    // flight.
    stepSeconds(BaseView::requestTimeout() + 1, 0.5f);
    EXPECT_FALSE(role->isRequestInFlight());
    EXPECT_EQ(onStage<CreateRole>(), role);
}

TEST_F(LoginLayerTest, ALoginWithoutACampOpensTheCampChoice) {
    game.setLoginAnswer(GamePeer::LoginAnswer::NoCamp);
    startLogin();
    ASSERT_TRUE(driveUntil([] { return onStage<CountrySelectPanel>() != nullptr; }));
    EXPECT_EQ(onStage<CountrySelectPanel>()->getSelectedCamp(), 2); // RC 3
    EXPECT_EQ(Singleton<CreateRoleModel>::instance()->getNickName(), "Campless");
    // Without an answer the join stays in flight, so the second JoinCamp meets the lock and not a
    // finished join.
    game.setSilent(13007);
    onStage<CountrySelectPanel>()->JoinCamp();
    onStage<CountrySelectPanel>()->JoinCamp();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(13007) == 1; }));
    // Gives a wrongly sent second join the time to arrive before it is counted.
    settle();
    EXPECT_EQ(game.countOf(13007), 1u);
    // Unanswered, the join is given up after the request time-out and the button joins again.
    EXPECT_TRUE(onStage<CountrySelectPanel>()->isJoining());
    stepSeconds(BaseView::requestTimeout() + 1, 0.5f);
    EXPECT_FALSE(onStage<CountrySelectPanel>()->isJoining());
    onStage<CountrySelectPanel>()->JoinCamp();
    // The lock was released by the time-out, so this third call is the second one to reach the
    // server.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(13007) == 2; }));
}

TEST_F(LoginLayerTest, TheSceneChangeCrossFadesThroughTheCloudsOnce) {
    startLogin();
    ASSERT_TRUE(driveUntil([] { return onStage<CityScene>() != nullptr; }));
    // Weak: the old city is destroyed on the way, and a new one may come at its address.
    engine::WeakPtr<CityScene> before(onStage<CityScene>());
    controller()->changeSceen(nullptr);
    controller()->changeSceen(nullptr); // a second request during the re-login does nothing
    EXPECT_TRUE(controller()->isSceneChanging());
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(13009) == 1; }));
    // A city on stage is not enough, as the old one is still there at first; it must be a
    // different object.
    ASSERT_TRUE(driveUntil([&] { return onStage<CityScene>() && onStage<CityScene>() != before.get(); }));
    EXPECT_EQ(game.countOf(13009), 1u);
    EXPECT_FALSE(controller()->isSceneChanging());
}

// A scene change's 13009 is answered by the login of the new scene: one the server accepts and then
// holds (silent, or with part of its frame) is given up at the login time-out with the restart box; the
// scene change stays under way until the next login's reply, after which a scene change goes again.
class LoginLayerHeldSceneChangeTest : public LoginLayerTest,
                                      public ::testing::WithParamInterface<GamePeer::LoginAnswer> {};

TEST_P(LoginLayerHeldSceneChangeTest, IsGivenUpAtTheLoginTimeOutAndTheNextLoginEndsIt) {
    startLogin();
    ASSERT_TRUE(driveUntil([] { return onStage<CityScene>() != nullptr; }));
    CitySocket* city = Singleton<CitySocket>::instance();
    game.setChangeSceneAnswer(GetParam());
    // Started before the scene change, so that the line logged at the time-out is caught.
    engine::LogCapture capture;
    controller()->changeSceen(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(13009) == 1; }));
    settle();
    // From here the login is watched, and its time-out runs on the seconds stepped by the test.
    EXPECT_TRUE(city->isLoginWatched());
    stepSeconds(CitySocket::kDefaultLoginTimeOut - 1);
    EXPECT_EQ(controller()->getLastConnentError(), 0);
    // One second before the limit nothing may have been given up: no error, the connection still
    // up, no box.
    EXPECT_TRUE(city->checkConnect());
    EXPECT_EQ(SystemTip::findOn(nullptr), nullptr);

    stepSeconds(1);
    EXPECT_EQ(controller()->getLastConnentError(), 7);
    // Matches the line up to the underscore after the message type and leaves open what follows
    // it.
    EXPECT_TRUE(capture.contains("CitySocket: login 13009_"));
    EXPECT_FALSE(city->checkConnect());
    EXPECT_FALSE(city->isLoginWatched());
    SystemTip* box = SystemTip::findOn(nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getButtonText(), "Reconnect");
    EXPECT_TRUE(controller()->isSceneChanging()) << "until the next login's reply";

    // The restart, and the login it leads to.
    game.setChangeSceneAnswer(GamePeer::LoginAnswer::Success);
    // Calls the box's callback directly, in place of a press on its button.
    box->runCallBack();
    settle();
    startLogin();
    ASSERT_TRUE(driveUntil([] { return onStage<CityScene>() != nullptr; }));
    EXPECT_FALSE(controller()->isSceneChanging());
    engine::WeakPtr<CityScene> before(onStage<CityScene>());
    controller()->changeSceen(nullptr);
    // Two in all: the one given up and this one. Had the flag stayed set, the request would have
    // been ignored and the count would stay at 1.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(13009) == 2; }));
    ASSERT_TRUE(driveUntil([&] { return onStage<CityScene>() && onStage<CityScene>() != before.get(); }));
    EXPECT_FALSE(controller()->isSceneChanging());
}

INSTANTIATE_TEST_SUITE_P(Answers, LoginLayerHeldSceneChangeTest,
                         ::testing::Values(GamePeer::LoginAnswer::Silent, GamePeer::LoginAnswer::HalfFrame),
                         [](const auto& info) {
                             // Names the two runs in the test output by their answer, where the
                             // default would be an index.
                             return std::string(info.param == GamePeer::LoginAnswer::Silent ? "Silent"
                                                                                            : "HalfFrame");
                         });

TEST_F(LoginLayerTest, NoLogLineHoldsATokenEvenWithTheDebugDump) {
    CJsonPrintObject::setDebugDump(true);
    engine::LogCapture capture;
    // The road over role creation is the longest: it sends 10006 with "server-token" and 13007
    // with "py-key", so both tokens pass through the dump.
    game.setLoginAnswer(GamePeer::LoginAnswer::NoRole);
    startLogin();
    ASSERT_TRUE(driveUntil([] { return onStage<CreateRole>() != nullptr; }));
    CreateRole* role = onStage<CreateRole>();
    ASSERT_TRUE(pumpUntil([&] { return !role->getName().empty(); }));
    role->OnCreateBtnClick(nullptr);
    ASSERT_TRUE(driveUntil([] { return onStage<CountrySelectPanel>() != nullptr; }));
    onStage<CountrySelectPanel>()->JoinCamp();
    ASSERT_TRUE(driveUntil([] { return onStage<CityScene>() != nullptr; }));
    // With an empty capture the loop below would pass without checking anything.
    ASSERT_GT(capture.lines().size(), 10u);
    for (const std::string& line : capture.lines()) {
        EXPECT_EQ(line.find("py-key"), std::string::npos) << line;
        EXPECT_EQ(line.find("server-token"), std::string::npos) << line;
    }
}

TEST_F(LoginLayerTest, AServerSwitchLogsInToTheNewServerAfterReleasingEverything) {
    // Both are created beforehand, so that finding no instance after the switch proves they were
    // released.
    Singleton<ChatGlobal>::instance()->init();
    Singleton<BattleGlobal>::instance();
    GamePeer other;
    ASSERT_TRUE(other.loadLoginReplies(std::string(VELMO_TEST_DATA) + "/login"));
    ASSERT_TRUE(other.start());
    engine::Dictionary* server = engine::Dictionary::create();
    // Ports are handed over as decimal text. The city address leads to the second peer, which runs
    // on its own port.
    server->setObject(engine::String::create(std::to_string(other.port())), "CityPort");
    server->setObject(engine::String::create("127.0.0.1"), "CitySocketIP");
    server->setObject(engine::String::create("4321"), "FightPort");
    server->setObject(engine::String::create("127.0.0.1"), "FightSocketIP");
    controller()->reLoginGame(server);
    EXPECT_FALSE(Singleton<ChatGlobal>::hasInstance());
    EXPECT_FALSE(Singleton<BattleGlobal>::hasInstance());
    // Only the stored port is checked; nothing in this test listens on 4321.
    EXPECT_EQ(CAsyncSocket::GetInstance()->getSocketPort(), 4321);
    // No startLogin here: reLoginGame has to open the login scene and log in by itself.
    ASSERT_TRUE(driveUntil([] { return onStage<CityScene>() != nullptr; }));
    EXPECT_EQ(other.countOf(10009), 1u);
    EXPECT_EQ(game.countOf(10009), 0u);
    SingletonRegistry::releaseAllForTests(); // the connection goes while its peer runs
}

TEST_F(LoginLayerTest, TheDelayedSceneChangeSendsThirteenThousandNineAndPostsThePlatformLogin) {
    // A host with a network, so that the platform login is posted rather than refused (error 10, which
    // would cut the game connection).
    platform::AndroidHost host(platform::HostConfig(), tempPath("host"));
    host.install();
    SDKPlatformAndroid bridge;
    startLogin();
    ASSERT_TRUE(driveUntil([] { return onStage<CityScene>() != nullptr; }));
    // Weak: the old city is destroyed on the way, and a new one may come at its address.
    engine::WeakPtr<CityScene> before(onStage<CityScene>());
    const int posts = controller()->getPostCount();
    controller()->changeSceenEx();
    controller()->changeSceenEx();
    // Two calls, one post: the second finds the change already under way.
    EXPECT_EQ(controller()->getPostCount(), posts + 1);
    EXPECT_EQ(controller()->getLastPostMode(), 1);
    ASSERT_TRUE(driveUntil([&] { return onStage<CityScene>() && onStage<CityScene>() != before.get(); }));
    EXPECT_EQ(game.countOf(13009), 1u);
    EXPECT_FALSE(controller()->isSceneChanging());
}

TEST_F(LoginLayerTest, TheControllersRoadReadsOnlyASuccessAndShowsTheRest) {
    // A marker value: if the reader ran on a refused reply, the name would no longer be "before".
    player()->setNickName("before");
    LoginLayer::loginEx(nullptr);
    EXPECT_EQ(player()->getNickName(), "before");
    ASSERT_NE(SystemTip::findOn(nullptr), nullptr); // a missing reply is refused like any other

    // A fresh scene leaves the first tip behind, so the one found below comes from the second
    // reply.
    engine::Director::sharedDirector()->replaceScene(engine::Scene::create());
    stepFrames(1, 0);
    // The message is an object keyed by an error code, and the tip has to show the text under that
    // key and not the code.
    engine::Dictionary* noRole = dynamic_cast<engine::Dictionary*>(
        CJsonReader::CJsonToObject(R"({"flag":2,"body":{},"message":{"-10001001":"no role here"}})"));
    LoginLayer::loginEx(noRole);
    ASSERT_NE(SystemTip::findOn(nullptr), nullptr);
    EXPECT_EQ(SystemTip::findOn(nullptr)->getText(), "no role here");
    EXPECT_EQ(player()->getNickName(), "before");
}

TEST_F(LoginLayerTest, ThePeerListsItsServers) {
    ReplyProbe probe;
    ASSERT_NE(loginGame(probe), nullptr);
    Singleton<CitySocket>::instance()->sendWithType(13053, &probe, callfuncO_selector(ReplyProbe::onReply),
                                                    nullptr, nullptr);
    // The probe already holds the login's reply from loginGame, so the server list is the second
    // one.
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 2; }));
    auto* body = dynamic_cast<engine::Dictionary*>(probe.last()->objectForKey("body"));
    ASSERT_NE(body, nullptr);
    auto* list = dynamic_cast<engine::Array*>(body->objectForKey("ServerList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2u);
    EXPECT_EQ(body->valueForKey("LoginServer")->getString(), "1");
}

TEST_F(LoginLayerTest, AGameServerThatCannotBeReachedShowsErrorOneOnTheLoginScene) {
    GamePeer gone;
    // Started and stopped again only to obtain a port on which nothing answers any more.
    ASSERT_TRUE(gone.start());
    const unsigned short port = gone.port();
    gone.stop();
    Singleton<CitySocket>::instance()->setPort(port);
    controller()->setCurServerName("Loopback 3");
    engine::RefPtr<LoginLayer> layer(startLogin());
    // Looked up with no pumping after startLogin, so the failed connection has to be reported
    // before doLogin returns.
    SystemTip* tip = SystemTip::findOn(layer.get());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getText(), "Cannot reach Loopback 3");
    EXPECT_EQ(controller()->getLastConnentError(), 1);
    // Another 5 s of frames, to show that the error leaves the player on the login scene.
    for (int i = 0; i < 100; ++i)
        stepFrames(1, 0.05f);
    EXPECT_EQ(running(), layer.get());
    EXPECT_EQ(onStage<CityScene>(), nullptr);
}
