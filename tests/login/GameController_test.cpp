// The login controller: the release and rebuild orders, the bus answers, and the connection and lock
// errors in the system message box, against the loopback game server.
#include "login/GameController.h"

#include "academy/AcademyController.h"
#include "arena/BattleReportControl.h"
#include "barracks/BarracksController.h"
#include "battle/scenes/BattleGlobal.h"
#include "buildings/InteriorBonusController.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "config/BuildCfgListModel.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/base/SingletonRegistry.h"
#include "core/model/BackPackModelList.h"
#include "core/model/BuildListModel.h"
#include "core/model/EquipListModel.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "friends/FriendController.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "inventory/BackPackController.h"
#include "inventory/BackPackControllerNew.h"
#include "legion/LegionController.h"
#include "login/IntroLayer.h"
#include "login/QuickSdkController.h"
#include "mail/MailController.h"
#include "net/CitySocket.h"
#include "platform/QuickSdk.h"
#include "resources/LanguageManager.h"
#include "support/NetTest.h"
#include "support/TouchTap.h"
#include "tower/MushoudenController.h"
#include "ui/SystemTip.h"
#include "widgets/XButton.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// The first call after the registry has been emptied builds the controller, so a bare controller()
// statement is enough to run its construction and registrations.
GameController* controller() {
    return Singleton<GameController>::instance();
}
// Expected strings come from the language table by key, so rewording a message does not break a
// test. A template comes back with its placeholder unfilled, so a filled text has to be compared
// with a literal.
std::string text(const char* key) {
    return texts()->getLanguageByKey(key, nullptr, nullptr);
}
// Gives null when no box is up. Tests use that to prove a box has closed, and loops over cases
// assert non-null first so that a failure names its case.
SystemTip* shownTip() {
    return SystemTip::findOn(nullptr);
}
// A missing running scene counts as "not running" instead of being dereferenced.
bool introRuns() {
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    return scene && scene->getChildByTag(IntroLayer::kLayerTag) != nullptr;
}

// Every feature singleton of the release tables, and whether it is alive.
struct Alive {
    const char* name;
    // A function pointer rather than a stored bool: the question is asked when a test reaches the
    // row, after the release, not when the table is built.
    bool (*alive)();
};
// This must only ask. Going through instance() here would create the singleton and make every row
// look alive.
template <class T> bool alive() {
    return Singleton<T>::hasInstance();
}
// The tests pick rows by comparing these names as strings, so a renamed row must also be renamed
// in the tests that expect it to survive.
const Alive kFeatures[] = {
    {"BarracksController", &alive<BarracksController>},
    {"AcademyController", &alive<AcademyController>},
    {"LegionController", &alive<LegionController>},
    {"InteriorBonusController", &alive<InteriorBonusController>},
    {"MailController", &alive<MailController>},
    {"FriendController", &alive<FriendController>},
    {"BackPackController", &alive<BackPackController>},
    {"BuildListModel", &alive<BuildListModel>},
    {"BattleReportControl", &alive<BattleReportControl>},
    {"GeneralListModel", &alive<GeneralListModel>},
    {"EquipListModel", &alive<EquipListModel>},
    {"BackPackControllerNew", &alive<BackPackControllerNew>},
    {"BattleGlobal", &alive<BattleGlobal>},
    {"BackPackModelList", &alive<BackPackModelList>},
    {"BuildCfgListModel", &alive<BuildCfgListModel>},
    {"MushoudenController", &alive<MushoudenController>},
    {"TaskIndexController", &alive<TaskIndexController>},
};
// Has to create every row of kFeatures. A feature left out would already be dead before the
// release, and the check that it was released would pass without proving anything.
void makeAll() {
    Singleton<BarracksController>::instance();
    Singleton<AcademyController>::instance();
    Singleton<LegionController>::instance();
    Singleton<InteriorBonusController>::instance();
    Singleton<MailController>::instance();
    Singleton<FriendController>::instance();
    Singleton<BackPackController>::instance();
    Singleton<BuildListModel>::instance();
    Singleton<BattleReportControl>::instance();
    Singleton<GeneralListModel>::instance();
    Singleton<EquipListModel>::instance();
    Singleton<BackPackControllerNew>::instance();
    Singleton<BattleGlobal>::instance();
    bag();
    Singleton<BuildCfgListModel>::instance();
    Singleton<MushoudenController>::instance();
    tasks();
}
} // namespace

class GameControllerTest : public NetTest {
protected:
    // The base set-up runs first. The controller is then built at once, because some tests send
    // bus events before they touch it and it must already be listening.
    void SetUp() override {
        NetTest::SetUp();
        controller();
    }
};

TEST_F(GameControllerTest, ReleaseModeReleasesEveryFeatureButTheTaskGuide) {
    makeAll();
    controller()->releaseMode();
    // The expected value is itself a comparison: true for the task guide's row, false for the
    // others. One loop thus checks both what goes and what stays.
    for (const Alive& f : kFeatures)
        EXPECT_EQ(f.alive(), std::string(f.name) == "TaskIndexController") << f.name;
}

TEST_F(GameControllerTest, ReleaseModeToBattleKeepsBarracksBattleGlobalsInventoryAndBuildingTable) {
    makeAll();
    // The addresses are taken before the release. Being alive afterwards is not enough, since a
    // singleton released and built again would be alive too; only the same address shows that it
    // was kept.
    BarracksController* barracks = Singleton<BarracksController>::instance();
    BattleGlobal* battleGlobal = Singleton<BattleGlobal>::instance();
    BackPackModelList* inventory = bag();
    BuildCfgListModel* table = Singleton<BuildCfgListModel>::instance();
    // Sets the chat up beforehand, because the last check reads the scene change count from its
    // controller.
    Singleton<ChatGlobal>::instance()->init();
    controller()->releaseModeToBattle();
    const std::set<std::string> kept = {"BarracksController", "BattleGlobal", "BackPackModelList",
                                        "BuildCfgListModel"};
    for (const Alive& f : kFeatures)
        EXPECT_EQ(f.alive(), kept.count(f.name) == 1) << f.name;
    EXPECT_EQ(Singleton<BarracksController>::instance(), barracks);
    EXPECT_EQ(Singleton<BattleGlobal>::instance(), battleGlobal);
    EXPECT_EQ(bag(), inventory);
    EXPECT_EQ(Singleton<BuildCfgListModel>::instance(), table);
    // One release to battle must report exactly one scene change to the chat.
    EXPECT_EQ(Singleton<ChatGlobal>::instance()->getChatController()->getSceneChangeCount(), 1);
}

TEST_F(GameControllerTest, ReleaseModeWithNothingAliveOnlyClearsPointersAndCallbacks) {
    ReplyProbe probe;
    // With the server silent on this message, the callback stays pending. An answer would use it
    // up and leave the release nothing to clear.
    game.setSilent(20001);
    ASSERT_NE(loginGame(probe), nullptr);
    CitySocket* city = Singleton<CitySocket>::instance();
    city->sendWithType(20001, &probe, callfuncO_selector(ReplyProbe::onReply), nullptr, nullptr);
    ASSERT_EQ(city->pendingCallbackCount(), 1u);
    // Empties the registry so that the release meets no living feature; the controller() call that
    // follows builds a new controller for it.
    SingletonRegistry::releaseAllForTests();
    controller()->releaseMode();
    // The release must not bring a feature to life just to release it, so here even the task guide
    // is expected to be absent.
    for (const Alive& f : kFeatures)
        EXPECT_FALSE(f.alive()) << f.name;
    EXPECT_EQ(Singleton<CitySocket>::instance()->pendingCallbackCount(), 0u);
}

TEST_F(GameControllerTest, RegisteredModelBuildsTheFeaturesAgain) {
    controller()->registeredModel();
    // instance() would build a missing controller by itself, so its existence proves nothing here.
    // The initialized flag is what shows that registeredModel() did the work.
    EXPECT_TRUE(Singleton<BarracksController>::instance()->isInitialized());
    // Counted rather than flagged, so a second initialization within the same call would fail the
    // test.
    EXPECT_EQ(Singleton<AcademyController>::instance()->getInitializationCount(), 1);
    EXPECT_TRUE(Singleton<LegionController>::instance()->isInitialized());
    EXPECT_TRUE(Singleton<InteriorBonusController>::instance()->isInitialized());
    EXPECT_TRUE(Singleton<MailController>::instance()->isInitialized());
    EXPECT_TRUE(Singleton<FriendController>::instance()->isInitialized());
    EXPECT_NE(Singleton<ChatGlobal>::instance()->getChatController(), nullptr);
    // Asked through hasInstance(), because instance() would create the object and hide a missing
    // registration.
    EXPECT_TRUE(Singleton<BackPackControllerNew>::hasInstance());
}

TEST_F(GameControllerTest, ConnectionErrorsShowTheirTextButtonAndAction) {
    struct Case {
        int code;
        const char* textKey;
        const char* buttonKey;
        bool restarts;
    };
    // Code 5 is the one row whose button does not restart: after the tap the box is gone and
    // introRuns() is false. The other five lead back to the intro.
    const Case cases[] = {
        {2, "serverDisconnect", "reconnentBtn", true},     {3, "systemLoginBan", "reLoginGame", true},
        {7, "serverConnectTimeOut", "reconnentBtn", true}, {10, "withoutNetwork", "reconnentBtn", true},
        {8, "connentErroeLabel", "reconnentBtn", true},    {5, "close", "reconnentBtn", false},
    };
    for (const Case& c : cases) {
        // A new scene for each case takes away the box or intro left by the one before, so that
        // shownTip() and introRuns() speak of this case alone.
        engine::Director::sharedDirector()->replaceScene(engine::Scene::create());
        stepFrames(1, 0);
        ReplyProbe probe;
        // Each error cuts the connection, so every case logs in again. Without a live connection
        // the check that it was dropped would pass on its own.
        ASSERT_NE(loginGame(probe), nullptr) << c.code;
        controller()->showSystemConnentError(c.code, nullptr);
        EXPECT_FALSE(Singleton<CitySocket>::instance()->checkConnect()) << c.code;
        SystemTip* tip = shownTip();
        ASSERT_NE(tip, nullptr) << c.code;
        EXPECT_EQ(tip->getText(), text(c.textKey)) << c.code;
        EXPECT_EQ(tip->getButtonText(), text(c.buttonKey)) << c.code;
        // Every box has its button: a tap on it runs the action, or only closes the box.
        ASSERT_NE(tip->getButton(), nullptr) << c.code;
        testsupport::tap(c.code, testsupport::centreOf(tip->getButton()));
        stepFrames(2, 0);
        EXPECT_EQ(introRuns(), c.restarts) << c.code;
        if (!c.restarts) {
            EXPECT_EQ(shownTip(), nullptr) << c.code; // the button only closed the box
        }
    }
}

TEST_F(GameControllerTest, CodeOneNamesTheServerAndRepeatedLoginIsNeverReplaced) {
    controller()->setCurServerName("Loopback 7");
    // Starts from the failed state, so that reading kNetOk afterwards proves the error handling
    // reset it.
    global()->setNetState(Global::kNetConnectFailed);
    controller()->showSystemConnentError(1, nullptr);
    EXPECT_EQ(global()->getNetState(), Global::kNetOk);
    // A literal, because code 1 fills the server name into the placeholder: "Cannot reach {S0}"
    // with "Loopback 7" gives this text.
    EXPECT_EQ(shownTip()->getText(), "Cannot reach Loopback 7");
    EXPECT_EQ(shownTip()->getButtonText(), "Reconnect");
    controller()->showSystemConnentError(8, nullptr); // an unlisted code: the placeholder stays
    EXPECT_EQ(shownTip()->getText(), "Cannot reach {S0}");
    // Code 4 sets the repeated-login state, and from then on the box holds its place: code 2,
    // which otherwise shows the disconnect text, leaves both text and type as they were.
    controller()->showSystemConnentError(4, nullptr);
    EXPECT_TRUE(controller()->getReLoginState());
    controller()->showSystemConnentError(2, nullptr);
    EXPECT_EQ(shownTip()->getText(), text("repeatLogin"));
    EXPECT_EQ(shownTip()->getSystemTipType(), SystemTip::kTypeLoggedInElsewhere);
    // The state outlasts further errors and is cleared by the mode release.
    controller()->releaseMode();
    EXPECT_FALSE(controller()->getReLoginState());
}

TEST_F(GameControllerTest, LockKindsShowTheirMessageAndOutsideOneToEightTheRestartBox) {
    struct Case {
        int kind;
        const char* textKey; // null: the given text
        const char* buttonKey;
    };
    // Kinds 1 to 4 share one message, kind 5 shows the text passed in, and the values on either
    // side of the range (0, 9 and -2) fall back to the disconnect text with the restart button.
    const Case cases[] = {
        {1, "systemLoginBan", "reLoginGame"},
        {2, "systemLoginBan", "reLoginGame"},
        {3, "systemLoginBan", "reLoginGame"},
        {4, "systemLoginBan", "reLoginGame"},
        {5, nullptr, "reconnentBtn"},
        {6, "forceToUpDate", "urlToDwnLoad"},
        {7, "upVerPkgFailedDescr", "reLoginGame"},
        {8, "upResPkgDescr", "urlToDwnLoad"},
        {0, "serverDisconnect", "reconnentBtn"},
        {9, "serverDisconnect", "reconnentBtn"},
        {-2, "serverDisconnect", "reconnentBtn"},
    };
    for (const Case& c : cases) {
        engine::Director::sharedDirector()->replaceScene(engine::Scene::create());
        stepFrames(1, 0);
        ReplyProbe probe;
        ASSERT_NE(loginGame(probe), nullptr) << c.kind;
        controller()->showLockError(c.kind, "the server's own words", nullptr);
        // The kind is stored as given, even outside 1 to 8.
        EXPECT_EQ(controller()->getLockType(), c.kind);
        // Locked means any kind above zero. Kind 9 therefore counts as locked although it shows
        // the restart box, while 0 and -2 do not.
        EXPECT_EQ(controller()->isLock(), c.kind > 0);
        EXPECT_FALSE(Singleton<CitySocket>::instance()->checkConnect()) << c.kind;
        ASSERT_NE(shownTip(), nullptr) << c.kind;
        EXPECT_EQ(shownTip()->getText(), c.textKey ? text(c.textKey) : "the server's own words") << c.kind;
        EXPECT_EQ(shownTip()->getButtonText(), text(c.buttonKey)) << c.kind;
        // The button of kind 6 goes to the download page instead of the intro, which the next test
        // covers. Kind 8 has the same button text, yet its action still ends in the intro.
        if (c.kind == 6) continue;
        shownTip()->runCallBack();
        stepFrames(2, 0);
        EXPECT_TRUE(introRuns()) << c.kind;
    }
}

TEST_F(GameControllerTest, TheDownloadPageOpensOnlyAnHttpAddressWithAHost) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {{"", false},
                          {"https://example.org/get", true},
                          {"http://example.org", true},
                          {"javascript:alert(1)", false},
                          {"https://", false},
                          {"file:///etc/passwd", false}};
    for (const Case& c : cases) {
        // Clears the opened addresses of the previous case, so the count below is 0 or 1 for this
        // address alone.
        engine::Application::resetDeviceForTests();
        controller()->setDownloadPageUrl(c.url);
        engine::LogCapture capture;
        controller()->showLockError(6, "", nullptr);
        shownTip()->runCallBack();
        // Counts the addresses handed to the application.
        EXPECT_EQ(engine::Application::getOpenedURLs().size(), c.opened ? 1u : 0u) << c.url;
        EXPECT_FALSE(introRuns()) << c.url;
        // A notice still up once its action ran takes itself away.
        EXPECT_EQ(shownTip(), nullptr) << c.url;
        if (!*c.url) {
            EXPECT_TRUE(capture.contains(
                "Error when trun to download page in GameController::trunToDwnloadPage func."));
        }
    }
}

TEST_F(GameControllerTest, PushesLockAndDropTheConnection) {
    ReplyProbe probe;
    ASSERT_NE(loginGame(probe), nullptr);
    ASSERT_TRUE(game.pushLock(3));
    // The push arrives over the connection, so the test pumps until the kind has been stored
    // before it looks at the box.
    ASSERT_TRUE(pumpUntil([] { return controller()->getLockType() == 3; }));
    EXPECT_EQ(shownTip()->getText(), text("systemLoginBan"));

    // The first lock left its box up and cut the connection, so the second half needs a new scene
    // and a new login.
    engine::Director::sharedDirector()->replaceScene(engine::Scene::create());
    stepFrames(1, 0);
    ASSERT_NE(loginGame(probe), nullptr);
    // Taken after the second login, so that only errors caused by the two pushes below are
    // counted.
    const int errors = controller()->getConnentErrorCount();
    // Sent before the repeated login on purpose: once the later push has taken effect, the earlier
    // one has had its turn, and a rise of one shows that it raised no error.
    ASSERT_TRUE(game.pushClearCache());
    ASSERT_TRUE(game.pushRepeatLogin());
    ASSERT_TRUE(pumpUntil([] { return controller()->getLastConnentError() == 4; }));
    EXPECT_EQ(controller()->getConnentErrorCount(), errors + 1); // "99" did nothing
    EXPECT_TRUE(controller()->getReLoginState());
    EXPECT_EQ(shownTip()->getText(), text("repeatLogin"));
}

TEST_F(GameControllerTest, APushWithoutTypeCutsBothConnectionsAndShowsTheRestartBox) {
    ReplyProbe probe;
    ASSERT_NE(loginGame(probe), nullptr);
    // Moves the lock kind to 4 first. Otherwise the wait for kind 0 could end before the push
    // arrived. It also cuts the connection, hence the second login.
    controller()->showLockError(4, "", nullptr);
    ASSERT_NE(loginGame(probe), nullptr);
    // An object without a type is handled as kind 0, which lies outside 1 to 8 and so gives the
    // restart box.
    ASSERT_TRUE(game.push(114, "{}"));
    ASSERT_TRUE(pumpUntil([] { return controller()->getLockType() == 0; }));
    EXPECT_FALSE(Singleton<CitySocket>::instance()->checkConnect());
    EXPECT_EQ(shownTip()->getText(), text("serverDisconnect"));
}

TEST_F(GameControllerTest, TheTokenLoginRunsOnceUntilTheRestart) {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->dispatcherEvent("PP_LOGIN_SUCCESS", engine::String::create("pp-token"));
    // The second success event must be ignored while the first login is under way, so the post
    // count stays at 1.
    bus->dispatcherEvent("PP_LOGIN_SUCCESS", engine::String::create("pp-token-2"));
    EXPECT_EQ(controller()->getPostCount(), 1);
    EXPECT_EQ(controller()->getLastPostMode(), 1);
    EXPECT_TRUE(controller()->isTokenLoginStarted());
    // Logging off restarts into the intro and clears the token's validation, but the platform's
    // initialization stays done and is not repeated.
    bus->dispatcherEvent("PP_LOG_OFF", nullptr);
    stepFrames(1, 0);
    EXPECT_TRUE(introRuns());
    EXPECT_FALSE(controller()->isTokenValidated());
    EXPECT_TRUE(controller()->isPlatformInitDone());
    // After the restart a token is accepted again, which brings the post count from 1 to 2.
    bus->dispatcherEvent("PP_LOGIN_SUCCESS", engine::String::create("pp-token-3"));
    EXPECT_EQ(controller()->getPostCount(), 2);
}

TEST_F(GameControllerTest, ThePreloadListLoadsOneAfterAnotherThenEnds) {
    // The order is compared as well as the content, since the images load one after another in
    // this order.
    const std::vector<std::string> expected = {
        "1024_768/skin1024_768/component.png", "1024_768/skin1024_768/icon.png",
        "1024_768/skin1024_768/MainUI.png", "1024_768/build/cityBg/newCityBg_1.jpg",
        "1024_768/build/cityBg/newCityBg_2.jpg"};
    EXPECT_EQ(controller()->getPreloadImages(), expected);
    engine::LogCapture capture;
    controller()->addImageAsync(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return capture.count("131313131313") == 1; }));
    // Lets any remaining work run, so that a second end line would show up in the count that
    // follows.
    settle();
    EXPECT_EQ(capture.count("131313131313"), 1);
    EXPECT_EQ(controller()->getPreloadKey(), 5);
    // Five images give six log lines: keys 0 to 4 for the images, and 5 once the list is used up.
    for (int i = 0; i <= 5; ++i)
        EXPECT_TRUE(capture.contains("m_Key == " + std::to_string(i))) << i;
}

namespace {
// An init notifier that counts what reaches it.
struct InitRecorder : platform::InitNotifier {
    // Both outcomes add to one counter, so zero means that neither reached this notifier.
    int calls = 0;
    void onInitSuccess() override { ++calls; }
    void onInitFailed(const std::string&, const std::string&) override { ++calls; }
};
} // namespace

TEST_F(GameControllerTest, BuildingTheControllerRegistersAnInitNotifierThatReactsToNothing) {
    // The fixture has already built a controller. It is released first, then the SDK is reset, so
    // that the registrations recorded below come from this test alone.
    SingletonRegistry::releaseAllForTests();
    platform::QuickSdk::resetForTests();
    platform::QuickSdk* sdk = platform::QuickSdk::shared();
    InitRecorder earlier;
    sdk->setInitNotifier(&earlier);
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    controller();
    // The first "init" is the recorder's own registration, the second the controller's.
    EXPECT_EQ(sdk->registrations(), (std::vector<std::string>{"init", "init"}));
    // The controller's own notifier took the earlier one's place; both outcomes change nothing.
    sdk->completeInit(true);
    // Success and failure are both reported, and after two frames the scene, the box and the post
    // count must be as before.
    sdk->completeInit(false);
    stepFrames(2, 0.05f);
    EXPECT_EQ(earlier.calls, 0);
    EXPECT_EQ(engine::Director::sharedDirector()->getRunningScene(), scene);
    EXPECT_EQ(shownTip(), nullptr);
    EXPECT_EQ(controller()->getPostCount(), 0);
    // The SDK controller's registrations follow and replace it, as at launch.
    Singleton<QuickSdkController>::instance()->init();
    // The controller's "init" stays in the record and a third one follows it, so the order shows
    // which notifier was set last.
    EXPECT_EQ(sdk->registrations(), (std::vector<std::string>{"init", "init", "login", "switchAccount",
                                                              "init", "logout", "exit", "pay"}));
    platform::QuickSdk::resetForTests();
}
