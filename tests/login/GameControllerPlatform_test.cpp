// The platform login request and reply, and the activation report, against the loopback platform.
#include "bridge/CMD5Checksum.h"
#include "bridge/GameControllerDelegate.h"
#include "bridge/VerifyMgr.h"
#include "core/views/CustomTip.h"
#include "engine/Application.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "login/GameController.h"
#include "login/QuickLoginView.h"
#include "login/QuickSdkController.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "support/NetTest.h"
#include "support/PlatformLoginTest.h"
#include "ui/LoadingView.h"
#include "ui/SystemTip.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Stands in for a form that waits for the login reply. It counts the calls and keeps the reply's
// flag; a null argument, which tells that no reply comes, is kept as -1, apart from the starting
// 0.
class Observer : public Object {
public:
    void onReply(Object* reply) {
        ++calls;
        auto* d = dynamic_cast<Dictionary*>(reply);
        lastFlag = d ? d->valueForKey("flag")->intValue() : -1;
    }
    int calls = 0;
    int lastFlag = 0;
};

class GameControllerPlatformTest : public PlatformLoginTest {
protected:
    GameController* controller() { return Singleton<GameController>::instance(); }
    // Fills in the channel user, the account and the server before postClicked(), which builds the
    // request from them. The data is the same for each mode, so a difference in what is sent comes
    // from the mode alone.
    void login(int mode, int serverId = 7) {
        Singleton<QuickSdkController>::instance()->setUserInfo("quid-1", "quick user", kChannelToken);
        controller()->setAccountAndPassWard("player01", kPassword);
        controller()->setLoginServerId(serverId);
        controller()->postClicked(mode);
    }
};

} // namespace

TEST_F(GameControllerPlatformTest, ChannelLoginSendsTheAccountTheServerAndTheKeys) {
    login(4);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    const auto call = platform->calls().back();
    // rfind() with position 0 matches only at the start, so this is a prefix check.
    EXPECT_EQ(call.rawBody.rfind("MSG=", 0), 0u);
    EXPECT_EQ(call.rawBody.find('{'), std::string::npos) << "the JSON text goes form-encoded";
    EXPECT_EQ(lastParam("UserName"), "player01");
    EXPECT_EQ(lastParam("UserPwd"), kPassword);
    EXPECT_EQ(lastParam("ServerId"), "7");
    EXPECT_EQ(lastParam("LoginType"), "4");
    EXPECT_EQ(lastParam("LoginMode"), "1");
    EXPECT_EQ(lastParam("Lan"), "1");
    // The settings hold no version yet at this point, so the built-in 102 goes out; it is then
    // stored, as the check further down shows.
    EXPECT_EQ(lastParam("Version"), "102");
    EXPECT_EQ(lastParam("IosVersion"), "13.000000"); // the host's "13" as "%f": six decimals
    EXPECT_EQ(lastParam("QuickUid"), "quid-1");
    EXPECT_EQ(lastParam("QuickToken"), kChannelToken);
    EXPECT_EQ(lastParam("ClientKey"), "210001");
    // lastParam() reports through this flag whether the value was a JSON number. PackType goes out
    // as a number, LoginMode as text, and the text form alone would not tell them apart.
    bool number = false;
    EXPECT_EQ(lastParam("PackType", &number), "3");
    EXPECT_TRUE(number);
    lastParam("LoginMode", &number);
    EXPECT_FALSE(number);
    // The key is worked out from the seconds that the same request carried, so the check does not
    // depend on the clock. It is MD5 taken three times, each round over the text of the one
    // before.
    const std::string seconds = lastParam("UserMacEmptyTime");
    EXPECT_EQ(lastParam("UserMacEmptyKey"), CMD5Checksum::GetMD5OfString(CMD5Checksum::GetMD5OfString(
                                                CMD5Checksum::GetMD5OfString(seconds))));
    EXPECT_EQ(UserDefault::sharedUserDefault()->getStringForKey("current-version-code", ""), "102");
    // Mode 4 never stores the pair.
    EXPECT_EQ(VerifyMgr::getUserName(), "");
}

// One login mode with what it must send and keep: the server id as text, whether the account pair
// goes out, and whether it is stored after a success.
struct ModeCase {
    int mode;
    const char* serverId;
    bool sendsPair;
    bool storesPair;
};

class GameControllerModeTest : public GameControllerPlatformTest,
                               public ::testing::WithParamInterface<ModeCase> {};

TEST_P(GameControllerModeTest, AccountDataByMode) {
    const ModeCase& c = GetParam();
    login(c.mode);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    // login() sets server 7 for each mode, so a "0" here means that the mode leaves the chosen
    // server out.
    EXPECT_EQ(lastParam("ServerId"), c.serverId);
    // A mode that does not send the pair still sends both keys, with empty text.
    EXPECT_EQ(lastParam("UserName"), c.sendsPair ? "player01" : "");
    EXPECT_EQ(lastParam("UserPwd"), c.sendsPair ? kPassword : "");
    EXPECT_EQ(VerifyMgr::getUserName(), c.storesPair ? "player01" : "");
    EXPECT_EQ(VerifyMgr::getPwd(), c.storesPair ? kPassword : "");
}

// Modes 0 and 1 send no pair. Modes 2 and 3 send and store it, without a server. Mode 4 sends pair
// and server but stores nothing, and mode 5 does all three.
INSTANTIATE_TEST_SUITE_P(Modes, GameControllerModeTest,
                         ::testing::Values(ModeCase{0, "0", false, false}, ModeCase{1, "0", false, false},
                                           ModeCase{2, "0", true, true}, ModeCase{3, "0", true, true},
                                           ModeCase{4, "7", true, false}, ModeCase{5, "7", true, true}));

TEST_F(GameControllerPlatformTest, ARefusedLoginStoresNoPair) {
    platform->setLoginFlag(-10001);
    // Mode 2 stores the pair after a success, so the empty values below are due to the refusal and
    // not to the mode.
    login(2);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(VerifyMgr::getUserName(), "");
    EXPECT_EQ(VerifyMgr::getPwd(), "");
}

TEST_F(GameControllerPlatformTest, VersionFloor) {
    UserDefault* settings = UserDefault::sharedUserDefault();
    // The versions are compared as numbers: as text, "95" would sort after "102" and be kept. A
    // stored version below 102 is raised and written back, while 105 stays as it is.
    settings->setStringForKey("current-version-code", "95");
    EXPECT_EQ(controller()->getCurVersion(), "102");
    EXPECT_EQ(settings->getStringForKey("current-version-code", ""), "102");
    settings->setStringForKey("current-version-code", "105");
    EXPECT_EQ(controller()->getCurVersion(), "105");
    EXPECT_EQ(settings->getStringForKey("current-version-code", ""), "105");
}

TEST_F(GameControllerPlatformTest, WithoutNetworkNothingIsSent) {
    // Without the bridge the controller finds no network. It has to go before login(), which
    // checks for one before it sends.
    bridge.reset();
    auto observer = RefPtr<Observer>::adopt(new Observer());
    // The observer is set before the login, because the failure is reported while postClicked() is
    // still running.
    controller()->setPostCallBack(observer.get(), callfuncO_selector(Observer::onReply));
    Singleton<LoadingView>::instance()->showLoading();
    login(4);
    // No frame has run since the login, so the spinner and the observer are dealt with at once and
    // not by a timeout.
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_EQ(observer->calls, 1) << "told that no reply comes";
    EXPECT_EQ(observer->lastFlag, -1);
    EXPECT_TRUE(settle());
    EXPECT_EQ(controller()->getLastConnentError(), 10);
    EXPECT_EQ(platform->calls().size(), 0u);
}

TEST_F(GameControllerPlatformTest, SuccessPointsBothConnectionsAtTheGameServerAndGoesOn) {
    auto observer = RefPtr<Observer>::adopt(new Observer());
    controller()->setPostCallBack(observer.get(), callfuncO_selector(Observer::onReply));
    // Mode 5 is the one that both sends the server and stores the pair, so one login covers all
    // the effects of a success. Server 3 replaces the default 7 and must turn up in the stored
    // "server-ID".
    login(5, 3);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(observer->calls, 1);
    EXPECT_EQ(observer->lastFlag, 10000);
    CitySocket* city = Singleton<CitySocket>::instance();
    EXPECT_EQ(city->getSocketIp(), "127.0.0.1");
    // The reply names two ports: the city connection gets 4101, and 4102 is kept on the controller
    // for the battle connection.
    EXPECT_EQ(city->getSocketPort(), 4101);
    EXPECT_EQ(city->getServerToken(), PlatformPeer::kServerToken);
    EXPECT_EQ(CAsyncSocket::GetInstance()->getSocketIp(), "127.0.0.1");
    EXPECT_EQ(controller()->getBattlePort(), 4102);
    EXPECT_EQ(controller()->getToken(), PlatformPeer::kServerToken);
    EXPECT_EQ(controller()->getCurServerName(), "Peer Server One");
    EXPECT_EQ(UserDefault::sharedUserDefault()->getStringForKey("server-name", ""), "Peer Server One");
    EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey("server-ID", 0), 3);
    EXPECT_EQ(controller()->getLoginAccountCount(), 1);
    EXPECT_EQ(VerifyMgr::getUserName(), "player01");
    EXPECT_TRUE(capture->contains("http: LoginUI.MoveLoginUser 200 10000"));

    // One shot: the next reply does not reach it.
    login(4);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 2));
    // Still 1 after a second reply: delivering the first one used up the registration. A form that
    // wants the next reply has to register again.
    EXPECT_EQ(observer->calls, 1);
}

// The platform token of the token login goes out as "Token"; the reply's server token is kept apart, so
// the next token-validation request (the re-login after a scene change) still carries the platform's.
TEST_F(GameControllerPlatformTest, TheTokenLoginSendsThePlatformTokenAndKeepsTheServerTokenApart) {
    // This call sends the login itself; no postClicked() is needed for the first request.
    controller()->validationTokenKey(engine::String::create("pp-token"));
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(lastParam("LoginType"), "1");
    EXPECT_EQ(lastParam("Token"), "pp-token");
    EXPECT_EQ(controller()->getToken(), PlatformPeer::kServerToken);
    EXPECT_EQ(Singleton<CitySocket>::instance()->getServerToken(), PlatformPeer::kServerToken);
    // The second request goes out after the first reply has brought in the server token. Had that
    // overwritten the platform's token, "Token" would now carry the server's.
    controller()->postClicked(1);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 2));
    EXPECT_EQ(lastParam("Token"), "pp-token");
}

TEST_F(GameControllerPlatformTest, VersionListsAreKeptByVersionText) {
    // The text is one more member for the reply, given without braces. It lists 103 before 102.5,
    // so the order checked below cannot come from the reply.
    platform->setLoginExtra(
        R"("UpVerUrlList":{"103":"https://cdn.example.com/103.zip","102.5":"https://cdn.example.com/1025.zip"})");
    login(4);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    // A copy, so the operator[] used below, which may insert a key, cannot alter the controller's
    // own map.
    auto map = controller()->getUpVerUrlMap();
    ASSERT_EQ(map.size(), 2u);
    // The keys sort as text: "102.5" comes before "103" because '2' is less than '3' at the third
    // character.
    EXPECT_EQ(map.begin()->first, "102.5");
    EXPECT_EQ(map["103"], "https://cdn.example.com/103.zip");
}

// Text that a server may put in front of the JSON, with a name for the test's listing.
struct PrefixCase {
    const char* name;
    const char* prefix;
};

class GameControllerPrefixTest : public GameControllerPlatformTest,
                                 public ::testing::WithParamInterface<PrefixCase> {};

// The reply object is looked for in the body and not expected at its first byte. A byte order
// mark, a line break or a printed notice before it must leave the login as successful as without
// one.
TEST_P(GameControllerPrefixTest, TheReplyIsReadFromItsMarker) {
    platform->setPrefix(GetParam().prefix);
    login(4);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(controller()->getToken(), PlatformPeer::kServerToken);
    EXPECT_EQ(controller()->getLoginAccountCount(), 1);
}

// The last argument names each case by its own word, so a failure reads "notice" and not an index.
INSTANTIATE_TEST_SUITE_P(Prefixes, GameControllerPrefixTest,
                         ::testing::Values(PrefixCase{"bom", "\xEF\xBB\xBF"}, PrefixCase{"crlf", "\r\n"},
                                           PrefixCase{"notice", "Notice: server busy <br>\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// The system message box on the running scene, or null.
SystemTip* shownBox() {
    return SystemTip::findOn(nullptr);
}

// Counts the channel login screens that lie directly on the running scene; deeper nodes are not
// searched. It needs a running scene, since the pointer is used unchecked.
int loginScreens() {
    int n = 0;
    for (Object* child : *Director::sharedDirector()->getRunningScene()->getChildren())
        n += dynamic_cast<QuickLoginView*>(child) ? 1 : 0;
    return n;
}

// The box shows text with the "Reconnect" button, whose press opens the channel login screen again.
void expectRetryBox(const std::string& text) {
    SystemTip* box = shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), text);
    EXPECT_EQ(box->getButtonText(), "Reconnect");
    EXPECT_EQ(box->getSystemTipType(), 0);
    // Counted before the press because a login screen may already be there; what matters is that
    // the press adds one.
    const int screens = loginScreens();
    // The press also closes the box, so the pointer is not used after this line.
    box->runCallBack();
    EXPECT_EQ(loginScreens(), screens + 1);
    EXPECT_EQ(shownBox(), nullptr);
}

} // namespace

// One unusable reply: what the server sends, how it sends it, and the log text that tells its
// reason apart from the others.
struct DropCase {
    const char* name;
    std::string body;
    int status;
    HttpPeer::Mode mode;
    const char* logged; // the reason in the log
    // The test framework prints parameters through this function. The name alone keeps a body of
    // several megabytes out of the output.
    friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }
};

class GameControllerDropTest : public GameControllerPlatformTest,
                               public ::testing::WithParamInterface<DropCase> {};

// A reply that cannot be used changes nothing, closes the spinner and shows nothing; the waiting form
// hears that no reply comes.
TEST_P(GameControllerDropTest, ABrokenReplyChangesNothingAndShowsNothing) {
    const DropCase& c = GetParam();
    useTestPackage();
    runEmptyScene();
    // Stall and Cut have calls of their own, which take no status; all other cases are answered in
    // full with the status of the row.
    switch (c.mode) {
    case HttpPeer::Mode::Stall:
        http.stall(PlatformPeer::kPath, c.body, 10);
        break;
    case HttpPeer::Mode::Cut:
        http.cut(PlatformPeer::kPath, c.body, 10);
        break;
    default:
        http.serve(PlatformPeer::kPath, c.body, c.status);
    }
    auto observer = RefPtr<Observer>::adopt(new Observer());
    controller()->setPostCallBack(observer.get(), callfuncO_selector(Observer::onReply));
    // Old values are put in place first, so that a broken reply overwriting or clearing the token
    // would be seen.
    controller()->setToken("old-token");
    controller()->setCurServerName("Loopback 7");
    Singleton<LoadingView>::instance()->showLoading();
    login(4);
    if (c.mode == HttpPeer::Mode::Stall) {
        // Nothing more arrives: the request ends once the stall time (60 s) has passed on the clock,
        // which moves on while the frames run (the worker reads it when the bytes come in).
        ASSERT_TRUE(http.waitForStalled(1));
        // The time is taken once the server reports the stall, so the 60 seconds are not shortened
        // by the time it took to connect.
        const double start = virtualClock().monotonic();
        // Each turn moves the virtual clock by a quarter of a second, so 60 seconds take about 240
        // turns and no real minute.
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            virtualClock().advance(0.25);
            return HttpClient::getInstance()->pending() == 0;
        }));
        EXPECT_GE(virtualClock().monotonic() - start, 60.0);
    }
    // The replies come from http directly, so the wait goes by its request count and the client's
    // empty queue. A count of exactly 1 also shows that a broken reply is not asked for again.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return http.requestCount(PlatformPeer::kPath) == 1 && HttpClient::getInstance()->pending() == 0;
    }));
    EXPECT_TRUE(capture->contains(c.logged)) << c.logged;
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_EQ(observer->calls, 1) << "told that no reply comes";
    EXPECT_EQ(observer->lastFlag, -1);
    EXPECT_EQ(controller()->getToken(), "old-token");
    EXPECT_EQ(controller()->getLoginAccountCount(), 0);
    // The fallback "none" comes back only when the key was not written, so this also catches an
    // empty name being stored.
    EXPECT_EQ(UserDefault::sharedUserDefault()->getStringForKey("server-name", "none"), "none");
    // A broken reply stays silent, unlike a login that could not be sent at all, which shows the
    // retry box.
    EXPECT_EQ(shownBox(), nullptr);
    EXPECT_EQ(controller()->getPlatformNotice().count, 0);
}

// A reply that comes after the game went to the background reaches no form that waited for it.
TEST_F(GameControllerPlatformTest, GoingToTheBackgroundForgetsTheReplyObserver) {
    useTestPackage();
    runEmptyScene();
    platform->setLoginFlag(-10201); // a toast: the login screen stays as it is
    auto observer = RefPtr<Observer>::adopt(new Observer());
    controller()->setPostCallBack(observer.get(), callfuncO_selector(Observer::onReply));
    // Called between the registration and the login: the login still goes out and is answered, but
    // nobody is told.
    controller()->minimizeReset();
    login(4);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(observer->calls, 0);

    // The same steps without the reset. The observer now hears the same flag, so the 0 above is
    // due to the reset and not to the kind of reply.
    controller()->setPostCallBack(observer.get(), callfuncO_selector(Observer::onReply));
    login(4);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 2));
    EXPECT_EQ(observer->calls, 1);
    EXPECT_EQ(observer->lastFlag, -10201);
}

// A login that cannot go out (a refused platform host) takes its spinner down and says so.
TEST_F(GameControllerPlatformTest, ALoginThatCannotBeSentClosesTheSpinnerAndShowsTheFailure) {
    useTestPackage();
    runEmptyScene();
    // A lone slash is no usable host, so the request is turned down before anything reaches the
    // network.
    global()->setPlatform("/");
    // The name of the current server goes into the failure text, which the last check compares in
    // full.
    controller()->setCurServerName("Loopback 7");
    auto observer = RefPtr<Observer>::adopt(new Observer());
    controller()->setPostCallBack(observer.get(), callfuncO_selector(Observer::onReply));
    Singleton<LoadingView>::instance()->showLoading();
    login(4);
    // This and the next four checks run before any frame does: the failed send is reported within
    // postClicked() itself.
    EXPECT_TRUE(capture->contains("GameController::postClicked: the platform login was not sent"));
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_EQ(observer->calls, 1) << "told that no reply comes";
    EXPECT_EQ(observer->lastFlag, -1);
    EXPECT_TRUE(settle());
    EXPECT_EQ(platform->calls().size(), 0u);
    EXPECT_EQ(controller()->getPlatformNotice().systemTipKey, "connentErroeLabel");
    // Comes last, because it presses the button and so opens a login screen.
    expectRetryBox("Cannot reach Loopback 7");
}

// The first three bodies hold no complete object. The next two parse, but lack a usable body
// although the flag says success. "httpError" has a well-formed reply that the status 500 spoils.
// "tooLarge" pads its text with 9 << 20, that is 9437184 characters, to pass the client's size
// limit. The last two break off on the way.
INSTANTIATE_TEST_SUITE_P(
    Bodies, GameControllerDropTest,
    ::testing::Values(
        DropCase{"noMarker", "<html>busy</html>", 200, HttpPeer::Mode::Serve, "(no reply object)"},
        DropCase{"notJson", "{\"flag\":10000,\"body\":", 200, HttpPeer::Mode::Serve, "(no reply object)"},
        DropCase{"empty", "", 200, HttpPeer::Mode::Serve, "(no reply object)"},
        DropCase{"noBody", "{\"flag\":10000}", 200, HttpPeer::Mode::Serve, "http: LoginUI.MoveLoginUser 200"},
        DropCase{"bodyNotObject", "{\"flag\":10000,\"body\":\"x\"}", 200, HttpPeer::Mode::Serve,
                 "http: LoginUI.MoveLoginUser 200"},
        DropCase{"httpError", "{\"flag\":10000,\"body\":{}}", 500, HttpPeer::Mode::Serve, "response failed"},
        DropCase{"tooLarge", "{\"flag\":10000,\"body\":{\"pad\":\"" + std::string(9u << 20, 'a') + "\"}}",
                 200, HttpPeer::Mode::Serve, "error buffer: Maximum file size exceeded"},
        DropCase{"reset", "{\"flag\":10000,\"body\":{}}", 200, HttpPeer::Mode::Cut, "response failed"},
        DropCase{"neverEnding", "{\"flag\":10000,\"body\":{}}", 200, HttpPeer::Mode::Stall,
                 "error buffer: stalled"}),
    [](const auto& info) { return std::string(info.param.name); });

// One error flag with the notice it must leave: the key of the tip, the kind of lock, and whether
// the maintenance state is set. Empty or 0 means that this part is untouched.
struct FlagCase {
    int flag;
    const char* tipKey;
    int lockKind;
    bool maintenance;
    const char* shown; // the text of the retry box, null when the flag shows none
};

class GameControllerFlagTest : public GameControllerPlatformTest,
                               public ::testing::WithParamInterface<FlagCase> {};

TEST_P(GameControllerFlagTest, EveryErrorFlagIsShownAndChangesNoData) {
    const FlagCase& c = GetParam();
    useTestPackage();
    runEmptyScene();
    // Used by the rows for unlisted flags, whose text names the server.
    controller()->setCurServerName("Loopback 7");
    platform->setLoginFlag(c.flag);
    login(4);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    const auto& notice = controller()->getPlatformNotice();
    EXPECT_EQ(notice.systemTipKey, c.tipKey);
    EXPECT_EQ(notice.lockKind, c.lockKind);
    EXPECT_EQ(notice.maintenance, c.maintenance);
    // An error flag leaves the token, the login count and the stored server name as they were
    // before the first login.
    EXPECT_EQ(controller()->getToken(), "");
    EXPECT_EQ(controller()->getLoginAccountCount(), 0);
    EXPECT_EQ(UserDefault::sharedUserDefault()->getStringForKey("server-name", "none"), "none");
    // These two flags bring a link along: maintenance keeps it in the notice, -10008 as the
    // controller's download page.
    if (c.flag == -10003) {
        EXPECT_EQ(notice.maintenanceUrl, "https://example.com/news");
    }
    if (c.flag == -10008) {
        EXPECT_EQ(controller()->getDownloadPageUrl(), "https://example.com/download");
    }
    // A row with a text must show the retry box, and a row with neither text nor lock must show no
    // box. For a row with a lock nothing is claimed about the box.
    if (c.shown) {
        expectRetryBox(c.shown);
        // The box leaves the connections alone: no lock, no connection error.
        EXPECT_EQ(controller()->getLockType(), 0);
        EXPECT_EQ(controller()->getConnentErrorCount(), 0);
    } else if (c.lockKind == 0) {
        EXPECT_EQ(shownBox(), nullptr);
    }
}

// Flags with a text of their own get the key "e" plus the number. The flag 1 counts as a failure
// here, though it is positive: a login succeeds with 10000 only.
INSTANTIATE_TEST_SUITE_P(
    Flags, GameControllerFlagTest,
    ::testing::Values(FlagCase{-10000, "e-10000", 0, false, "Login service busy"},
                      FlagCase{-10001, "e-10001", 0, false, "Login refused"},
                      FlagCase{-10002, "e-10002", 0, false, "Account unknown"},
                      FlagCase{-10004, "e-10004", 0, false, "Server full"},
                      FlagCase{-10003, "", 0, true, nullptr}, FlagCase{-10005, "", 1, false, nullptr},
                      FlagCase{-10006, "", 4, false, nullptr}, FlagCase{-10007, "", 2, false, nullptr},
                      FlagCase{-10008, "", 6, false, nullptr}, FlagCase{-10201, "", 0, false, nullptr},
                      FlagCase{-10406, "", 0, false, nullptr},
                      // An unlisted flag: the failure naming the server.
                      FlagCase{-20000, "connentErroeLabel", 0, false, "Cannot reach Loopback 7"},
                      FlagCase{1, "connentErroeLabel", 0, false, "Cannot reach Loopback 7"}));

TEST_F(GameControllerPlatformTest, MaintenanceWithoutABodyShowsItsRetryBox) {
    useTestPackage();
    runEmptyScene();
    // The reply has no body, so there is no maintenance link to show. The flag then falls back to
    // the plain retry box, and the maintenance state stays off.
    http.serve(PlatformPeer::kPath, "{\"flag\":-10003}");
    login(4);
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return http.requestCount(PlatformPeer::kPath) == 1 && HttpClient::getInstance()->pending() == 0;
    }));
    EXPECT_FALSE(controller()->getPlatformNotice().maintenance);
    expectRetryBox("Down for maintenance");
}

TEST_F(GameControllerPlatformTest, AToastFlagShowsItsTextAtTheCentre) {
    useTestPackage();
    runEmptyScene();
    platform->setLoginFlag(-10201);
    login(4);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    // A toast is not counted as a platform notice; it shows once on the scene, with no box beside
    // it.
    EXPECT_EQ(controller()->getPlatformNotice().count, 0);
    EXPECT_TRUE(capture->contains("http: LoginUI.MoveLoginUser 200 -10201"));
    const std::vector<CustomTip*> toasts = runningToasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->getText(), "Wrong password");
    EXPECT_EQ(shownBox(), nullptr);
}

// The three numbers and the link that the reply carries, then what must come of them: whether the
// panel opens, whether it can be skipped, and the link it keeps.
struct UpdateCase {
    const char* name;
    int update, isUpdate, isPopup;
    bool panel, canSkip;
    const char* url;
    const char* shownUrl;
};

class GameControllerUpdateTest : public GameControllerPlatformTest,
                                 public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(GameControllerUpdateTest, TheUpdatePrompt) {
    const UpdateCase& c = GetParam();
    platform->setUpdate(c.update, c.isUpdate, c.isPopup, c.url);
    login(4);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    const auto& notice = controller()->getPlatformNotice();
    EXPECT_EQ(notice.updatePanel, c.panel);
    // An open update panel holds the login back, so the count stays 0; without a panel the login
    // goes on and is counted.
    EXPECT_EQ(controller()->getLoginAccountCount(), c.panel ? 0 : 1);
    // Skipping and link are compared only when a panel opens, so the values in the other rows have
    // no effect.
    if (c.panel) {
        EXPECT_EQ(notice.updateCanSkip, c.canSkip);
        EXPECT_EQ(notice.updateUrl, c.shownUrl);
    }
}

// update 0 shows nothing, whatever the others say. With update 1, isUpdate 1 forces the panel even
// when isPopup is 0, while isUpdate 2 shows a skippable one only when isPopup is 1. A link without
// a host, or with a scheme other than http or https, is dropped: the panel still opens, with an
// empty link.
INSTANTIATE_TEST_SUITE_P(
    Prompts, GameControllerUpdateTest,
    ::testing::Values(UpdateCase{"none", 0, 1, 1, false, false, "https://e.com/a", ""},
                      UpdateCase{"forced", 1, 1, 0, true, false, "https://e.com/a", "https://e.com/a"},
                      UpdateCase{"optional", 1, 2, 1, true, true, "http://e.com/a", "http://e.com/a"},
                      UpdateCase{"quiet", 1, 2, 0, false, false, "https://e.com/a", ""},
                      UpdateCase{"badLink", 1, 1, 0, true, false, "javascript:alert(1)", ""},
                      UpdateCase{"noHost", 1, 1, 0, true, false, "https:///x", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControllerPlatformTest, ActivationReportFromAndroidStoresTheChannels) {
    // Set before the request is built, since the platform number goes out as LoginMode: 3 here,
    // against the "1" of the channel login test.
    Application::setTargetPlatform(3);
    controller()->toPlayerActivaterequest();
    ASSERT_TRUE(waitCalls("LoginUI.FormActivate", 1));
    EXPECT_EQ(lastParam("LoginMode"), "3");
    EXPECT_NE(lastParam("UserMacReal"), "<none>");
    EXPECT_TRUE(controller()->getDelegate()->getActivateFlag());
    // The channel from the reply replaces the starting value.
    EXPECT_EQ(controller()->getDelegate()->getUserFrom(), 7);
}

TEST_F(GameControllerPlatformTest, ActivationReplyAfterALineBreakAndOnlyOnFlagOne) {
    // The order matters: 10000 must be tried while the activation flag is still unset, because the
    // reply with 1 sets it. The success flag of a login, 10000, does not count as one for the
    // activation.
    for (const char* flag : {"10000", "1"}) {
        http.serve(PlatformPeer::kPath,
                   std::string("\r\n{\"flag\":") + flag + ",\"body\":{\"UserFrom\":\"9\"}}");
        controller()->toPlayerActivaterequest();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return HttpClient::getInstance()->pending() == 0; }));
        const bool one = std::string(flag) == "1";
        EXPECT_EQ(controller()->getDelegate()->getActivateFlag(), one) << flag;
        // After the refused reply the channel is still 210001, the same number that the login
        // sends as ClientKey. After the accepted one it is 9, read from the text "9".
        EXPECT_EQ(controller()->getDelegate()->getUserFrom(), one ? 9 : 210001) << flag;
    }
}
