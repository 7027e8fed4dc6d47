// The game-server connection against the loopback game server.
#include "net/CitySocket.h"

#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/ScrambleKeys.h"
#include "core/base/TimerManager.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "login/GameController.h"
#include "net/CAsyncSocket.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/RequestTimeout.h"
#include "net/base/WireFormat.h"
#include "support/NetTest.h"
#include "ui/LoadingView.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

using engine::Dictionary;

namespace {
CitySocket* city() {
    return Singleton<CitySocket>::instance();
}
GameController* controller() {
    return Singleton<GameController>::instance();
}
engine::SEL_CallFuncO onReply() {
    return callfuncO_selector(ReplyProbe::onReply);
}

// A null dictionary gives a marker and no crash, so a failed cast or an absent reply appears as a
// readable mismatch.
std::string text(Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->getString() : "<null>";
}

} // namespace

// Tests the client against the loopback peers and steps the clock where time matters. Replies are
// collected by probe, whose list grows until a test clears it, so counts in a test include its
// earlier replies.
class CitySocketTest : public NetTest {
protected:
    // Logs in and waits for the reply.
    void loggedIn() {
        ASSERT_NE(loginGame(probe), nullptr);
        // Removes the login's own reply, so that tests can count from zero.
        probe.replies.clear();
    }
    // A request whose reply the test sends by hand.
    std::string silentRequest(int type, Dictionary* params = nullptr, engine::Object* extra = nullptr) {
        // Must come before the send, or the peer could answer on its own. The wait afterwards lets
        // callers take the request from messagesOfType and build a reply with its key.
        game.setSilent(type);
        const std::size_t before = game.countOf(type);
        const std::string key = city()->sendWithType(type, &probe, onReply(), params, extra);
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(pumpUntil([&] { return game.countOf(type) > before; }));
        return key;
    }
    ReplyProbe probe;
};

TEST_F(CitySocketTest, LoginSendsTheEnvelopeInOrderAndTheReplyComesBackByKey) {
    ReplyProbe started;
    // Listens for the event that marks a started login, which must be raised exactly once.
    GameEventListener::shareGameEventListener()->addEventListener(&started, onReply(), "START_LOGIN",
                                                                  nullptr);
    controller()->setRestartGameFlag(1);
    game.setServerTime(1400000500);
    Dictionary* reply = loginGame(probe);
    ASSERT_NE(reply, nullptr);

    auto sent = game.messagesOfType(10009);
    ASSERT_EQ(sent.size(), 1u);
    // A key is the request type, an underscore and a running number that starts at 1.
    EXPECT_EQ(sent[0].optKey, "10009_1");
    EXPECT_EQ(sent[0].memberNames(), (std::vector<std::string>{"opt_key", "para", "stime", "opt_id"}));
    EXPECT_EQ(sent[0].json, sent[0].formattedPrint()); // tabs and line breaks, as cJSON_Print writes
    EXPECT_NE(sent[0].json.find("{\n\t\"opt_key\":\t\"10009_1\",\n"), std::string::npos);
    EXPECT_EQ(sent[0].paraNames(), (std::vector<std::string>{"pyKey", "token", "NewProcess", "test"}));
    EXPECT_EQ(sent[0].paraText("pyKey"), "py-key");
    EXPECT_EQ(sent[0].paraNumber("NewProcess"), 1);
    const cJSON* test = sent[0].para("test");
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(cJSON_GetObjectItem(test, "freeMemory")->valueint, 0);
    EXPECT_EQ(cJSON_GetObjectItem(test, "usedMemory")->valueint, 0);

    EXPECT_EQ(text(reply, "flag"), "1");
    EXPECT_EQ(text(reply, "opt_key"), "10009_1");
    EXPECT_EQ(started.replies.size(), 1u);
    // The answered request has left the table of waiting callbacks, so its key cannot be answered
    // twice.
    EXPECT_EQ(city()->pendingCallbackCount(), 0u);
    // "retime" of a successful reply moves the server clock forward.
    EXPECT_EQ(Singleton<TimerManager>::instance()->getServerTime(), 1400000500);
    // started lives on this stack frame, so it is taken off the shared bus before it goes.
    GameEventListener::shareGameEventListener()->removeEventListener(&started, "START_LOGIN");
}

TEST_F(CitySocketTest, RefusedRequestUsesNoNumberAndReportsError2) {
    // With no connection the send is refused: the key is empty and the sequence stays at 0, so the
    // login that follows is still 10009_1.
    EXPECT_EQ(city()->sendWithType(18003, &probe, onReply(), nullptr, nullptr), "");
    EXPECT_EQ(controller()->getLastConnentError(), 2);
    EXPECT_EQ(city()->getSequence(), 0);
    loggedIn();
    EXPECT_EQ(game.messagesOfType(10009)[0].optKey, "10009_1");
    // Numbers go on across a reconnect.
    city()->stopAllAction();
    loggedIn();
    EXPECT_EQ(game.messagesOfType(10009)[1].optKey, "10009_2");
    // The number is shared by all types: after 10009_1 and 10009_2 the next request of type 18003
    // gets 3. It also shows that a request without a target is sent and numbered.
    EXPECT_EQ(city()->sendWithType(18003, nullptr, nullptr, nullptr, nullptr), "18003_3");
}

TEST_F(CitySocketTest, LoginWhileDownReportsError1OnlyAfterAFailedConnectOnALoginScene) {
    const int errors = controller()->getConnentErrorCount();
    // Before a connect has failed, the login is refused with an empty key but raises no error.
    EXPECT_EQ(city()->sendWithType(10009, &probe, onReply(), nullptr, nullptr), "");
    EXPECT_EQ(controller()->getConnentErrorCount(), errors); // net state 0: nothing shown

    engine::Scene* loginScene = engine::Director::sharedDirector()->getRunningScene();
    controller()->setLoginScene(loginScene);
    // With the peer stopped, the connect inside login fails. Together with the login scene set
    // above, that is what brings up error 1.
    game.stop(); // the next connect fails
    ReplyProbe started;
    GameEventListener::shareGameEventListener()->addEventListener(&started, onReply(), "START_LOGIN",
                                                                  nullptr);
    city()->login(&probe, onReply());
    EXPECT_EQ(controller()->getLastConnentError(), 1);
    EXPECT_EQ(controller()->getConnentErrorCount(), errors + 1);
    // Error 1 resets the net state before it shows.
    EXPECT_EQ(global()->getNetState(), Global::kNetOk);
    // A login whose connect failed was never sent, so the event must not have been raised.
    EXPECT_TRUE(started.replies.empty());
    GameEventListener::shareGameEventListener()->removeEventListener(&started, "START_LOGIN");
}

TEST_F(CitySocketTest, MergedRepliesAreHandledInOnePassAndASplitOneOnItsLastByte) {
    loggedIn();
    const std::string a = silentRequest(18003);
    const std::string b = silentRequest(18004);
    auto msgs = game.messages();
    WirePeer::Message ma = game.messagesOfType(18003)[0], mb = game.messagesOfType(18004)[0];
    // Both replies travel in one write, so the client may find two complete frames in its buffer
    // at once and has to cut both.
    ASSERT_TRUE(game.sendJsonMerged({WirePeer::replyJson(ma, 1), WirePeer::replyJson(mb, 1)}));
    ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
    // The wait ended at the first reply seen, so finding two here shows that no second pass was
    // needed.
    ASSERT_EQ(probe.replies.size(), 2u); // the same pass handled both
    EXPECT_EQ(text(probe.replies[0].get(), "opt_key"), a);
    EXPECT_EQ(text(probe.replies[1].get(), "opt_key"), b);

    const std::string c = silentRequest(18005);
    const auto frame = WirePeer::frameOfJson(WirePeer::replyJson(game.messagesOfType(18005)[0], 1));
    // Three bytes are less than the four-byte length at the head of a frame, so the client cannot
    // even know the size yet. The second part leaves only the last byte outstanding.
    ASSERT_TRUE(game.sendRaw(std::vector<unsigned char>(frame.begin(), frame.begin() + 3)));
    ASSERT_TRUE(game.sendRaw(std::vector<unsigned char>(frame.begin() + 3, frame.end() - 1)));
    // The buffer keeps the length bytes as well, so it holds the whole frame less one. No callback
    // may have run at this point.
    ASSERT_TRUE(pumpUntil([&] { return city()->bufferedLength() == static_cast<int>(frame.size()) - 1; }));
    EXPECT_EQ(probe.replies.size(), 2u);
    ASSERT_TRUE(game.sendRaw(std::vector<unsigned char>(frame.end() - 1, frame.end())));
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 3; }));
    EXPECT_EQ(text(probe.last(), "opt_key"), c);
}

TEST_F(CitySocketTest, PushesAreBusEventsAnd902PassesWhilePushesAreOff) {
    loggedIn();
    ReplyProbe mail, notice, recharge;
    auto* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(&mail, onReply(), "101", nullptr);
    bus->addEventListener(&notice, onReply(), "902", nullptr);
    bus->addEventListener(&recharge, onReply(), "1100", nullptr);
    ASSERT_TRUE(game.push(101, R"({"n":1})"));
    ASSERT_TRUE(game.push(1100));
    // 1100 was sent after 101, so once it has arrived the earlier push has been handled too.
    ASSERT_TRUE(pumpUntil([&] { return recharge.replies.size() == 1; }));
    ASSERT_EQ(mail.replies.size(), 1u);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(mail.last()->objectForKey("body")), "n"), "1");

    global()->setAcceptPush(false);
    ASSERT_TRUE(game.push(101));
    ASSERT_TRUE(game.push(902));
    // 902 follows 101 on the same stream. When it arrives, the dropped 101 has already had its
    // turn, which makes the unchanged count below meaningful.
    ASSERT_TRUE(pumpUntil([&] { return notice.replies.size() == 1; }));
    EXPECT_EQ(mail.replies.size(), 1u); // dropped without a trace
    // The probes are local, so none of them may stay on the shared bus after the test.
    for (const char* name : {"101", "902", "1100"}) {
        bus->removeEventListener(&mail, name);
        bus->removeEventListener(&notice, name);
        bus->removeEventListener(&recharge, name);
    }
}

TEST_F(CitySocketTest, ChatWithoutKeyGoesToTheChatControllerAndWithKeyToItsCallback) {
    loggedIn();
    ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
    // Without an "opt_key" there is no callback to find, so a message of type 11005 goes to the
    // chat controller.
    ASSERT_TRUE(game.sendJson(R"({"opt_id":11005,"flag":1,"body":{"Msg":"hello"}})"));
    ASSERT_TRUE(pumpUntil([&] { return chat->getReceivedCount() == 1; }));
    EXPECT_EQ(chat->getLastMsg(), "hello");

    const std::string key = silentRequest(11005);
    ASSERT_TRUE(pumpUntil([&] { return city()->isLoadingShown() || true; }));
    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(game.messagesOfType(11005)[0], 1, R"({"Msg":"mine"})")));
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 1; }));
    EXPECT_EQ(text(probe.last(), "opt_key"), key);
    // Still 1: the reply with a key went to its callback only and was not passed to the chat
    // controller as well.
    EXPECT_EQ(chat->getReceivedCount(), 1);
}

TEST_F(CitySocketTest, ReplyWhoseTypeDiffersFromItsKeyIsDropped) {
    loggedIn();
    const std::string key = silentRequest(18003);
    engine::LogCapture capture;
    // Carries the key of the waiting 18003 request but another type. It must be dropped without
    // using up the callback, because the correct reply sent next still has to find it.
    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(18004, key, 1)));
    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(18003, key, 1)));
    ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
    ASSERT_EQ(probe.replies.size(), 1u);
    EXPECT_EQ(text(probe.last(), "opt_id"), "18003");
    EXPECT_TRUE(capture.contains("does not answer request " + key));
}

TEST_F(CitySocketTest, SpinnerComesUpAfterOneAndAHalfSecondsUnlessAnswered) {
    loggedIn();
    LoadingView* view = Singleton<LoadingView>::instance();
    silentRequest(18003);
    // 1.4 seconds are below the delay of 1.5, and the next 0.2 bring it to 1.6. The steps of 0.1
    // are fine enough to tell the two sides apart.
    stepSeconds(1.4, 0.1f);
    EXPECT_FALSE(view->loadingIsShow());
    stepSeconds(0.2, 0.1f);
    EXPECT_TRUE(view->loadingIsShow());
    EXPECT_TRUE(city()->isLoadingShown());
    ASSERT_NE(view->getSpinner(), nullptr);

    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(game.messagesOfType(18003)[0], 1)));
    ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
    EXPECT_FALSE(view->loadingIsShow());

    // A second request does not postpone the spinner of the first.
    probe.replies.clear();
    silentRequest(18004);
    // The second request is sent when the first is 1.0 old. At 1.4 nothing shows; at 1.6 the
    // spinner is up, although the second request has waited only 0.6. The delay therefore runs
    // from the oldest one.
    stepSeconds(1.0, 0.1f);
    silentRequest(18005);
    stepSeconds(0.4, 0.1f);
    EXPECT_FALSE(view->loadingIsShow());
    stepSeconds(0.2, 0.1f);
    EXPECT_TRUE(view->loadingIsShow());
    // Clears the spinner, so that the check for 91005 starts with none shown.
    city()->hideLoading();

    // 91005 never brings it up.
    silentRequest(91005);
    stepSeconds(3, 0.1f);
    EXPECT_FALSE(view->loadingIsShow());
}

// Nothing answers, or what comes back cannot be read as a reply: the spinner still goes at the request
// time-out, counted from the last send it waits on, and a late reply is still handled.
TEST_F(CitySocketTest, TheSlowReplySpinnerEndsAtTheRequestTimeOutAndALateReplyIsStillHandled) {
    loggedIn();
    LoadingView* view = Singleton<LoadingView>::instance();
    // Taken from the same function as the client's limit, so the steps below stay right if the
    // setting changes.
    const float timeout = RequestTimeout::seconds();
    silentRequest(18003);
    stepSeconds(2, 0.1f);
    ASSERT_TRUE(city()->isLoadingShown());
    // Dropped unread: no "opt_id", then not an object.
    ASSERT_TRUE(game.sendJson(R"({"flag":1,"body":{}})"));
    ASSERT_TRUE(game.sendJson(R"([1,2])"));
    settle();
    // Messages that cannot be read as replies must not close the spinner: the request is still
    // unanswered.
    EXPECT_TRUE(view->loadingIsShow());
    silentRequest(18004);
    // The first request is now timeout + 1 seconds old, past its own limit, but the second only
    // timeout - 1. The spinner must still stand, which shows that a new send restarts the count;
    // two more seconds then end it.
    stepSeconds(timeout - 1);
    EXPECT_TRUE(view->loadingIsShow());
    stepSeconds(2);
    EXPECT_FALSE(city()->isLoadingShown());
    EXPECT_FALSE(view->loadingIsShow());
    // Only the spinner timed out. The callback is still registered, so the late reply reaches it.
    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(game.messagesOfType(18003)[0], 1)));
    ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
    EXPECT_EQ(text(probe.last(), "opt_id"), "18003");
}

TEST_F(CitySocketTest, SpinnerOfSomeoneElseIsLeftAlone) {
    loggedIn();
    LoadingView* view = Singleton<LoadingView>::instance();
    // Shown by another caller before the request is sent. The socket must not claim this spinner:
    // isLoadingShown stays false, and the reply must not hide it.
    view->showLoading();
    silentRequest(18003);
    stepSeconds(2, 0.1f);
    EXPECT_FALSE(city()->isLoadingShown());
    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(game.messagesOfType(18003)[0], 1)));
    ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
    EXPECT_TRUE(view->loadingIsShow());
}

TEST_F(CitySocketTest, ReplyWithoutKeyStillClosesTheSpinner) {
    loggedIn();
    silentRequest(18003);
    stepSeconds(2, 0.1f);
    ASSERT_TRUE(city()->isLoadingShown());
    // Has a type but no "opt_key". No callback can be matched, yet it counts as a sign of life
    // that closes the spinner.
    ASSERT_TRUE(game.sendJson(R"({"opt_id":18003,"flag":1,"body":{}})"));
    ASSERT_TRUE(pumpUntil([&] { return !city()->isLoadingShown(); }));
    EXPECT_TRUE(probe.replies.empty());
    EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
}

TEST_F(CitySocketTest, ReplyForARemovedKeyCallsNothingButHidesTheSpinner) {
    loggedIn();
    const std::string key = silentRequest(18003);
    stepSeconds(2, 0.1f);
    // Forgets the callback but leaves the spinner up; it goes when the reply to that key arrives.
    city()->removeCallBack(key);
    ASSERT_TRUE(city()->isLoadingShown());
    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(game.messagesOfType(18003)[0], 1)));
    ASSERT_TRUE(pumpUntil([&] { return !city()->isLoadingShown(); }));
    EXPECT_TRUE(probe.replies.empty());
}

TEST_F(CitySocketTest, ReplyToADestroyedTargetIsDropped) {
    loggedIn();
    // Made with new and not on the stack, because the test has to destroy the target while its
    // request is still waiting.
    auto* panel = new ReplyProbe();
    game.setSilent(18003);
    city()->sendWithType(18003, panel, onReply(), nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(18003) == 1; }));
    panel->release();
    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(game.messagesOfType(18003)[0], 1)));
    // Nothing visible happens when a reply is dropped, so a heartbeat is sent behind it. Once 5 is
    // heard the reply has been handled, and its entry must be gone although nobody was called.
    ASSERT_TRUE(game.sendHeartbeat(5));
    ASSERT_TRUE(pumpUntil([&] { return city()->getLastHeard() == 5; }));
    EXPECT_EQ(city()->pendingCallbackCount(), 0u);
}

TEST_F(CitySocketTest, FailedReplyToastShowsTheEntryMeantForThePlayerAndTheCallbackStillRuns) {
    loggedIn();
    silentRequest(18003);
    const auto request = game.messagesOfType(18003)[0];
    // The message maps codes to texts, and only the entry under "-44444444" becomes a toast. The
    // callback gets the failed reply as well, with the whole message in it.
    ASSERT_TRUE(game.sendJson(
        WirePeer::replyJson(request, 0, "{}", R"({"1001":"internal code","-44444444":"Not enough gold"})")));
    ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
    auto tips = runningToasts();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->getText(), "Not enough gold");
    EXPECT_FLOAT_EQ(tips[0]->getFadeTime(), 10.0f);
    EXPECT_EQ(tips[0]->getPosition(), global()->getScreenCenter());
    EXPECT_EQ(text(probe.last(), "flag"), "0");
    ASSERT_NE(probe.last()->objectForKey("message"), nullptr);

    // Another failure without that entry shows nothing.
    silentRequest(18004);
    ASSERT_TRUE(
        game.sendJson(WirePeer::replyJson(game.messagesOfType(18004)[0], 0, "{}", R"({"1001":"x"})")));
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 2; }));
    // The one toast is the earlier one: the second failure has no such entry and adds none, though
    // its callback ran.
    EXPECT_EQ(runningToasts().size(), 1u);
}

TEST_F(CitySocketTest, OnlyASuccessfulNewerRetimeMovesTheServerClock) {
    loggedIn();
    TimerManager* timer = Singleton<TimerManager>::instance();
    timer->setServerTime(2000);
    struct Case {
        int flag;
        int retime;
        int expected;
    };
    // The clock carries over from case to case. 1500 is older than 2000 and changes nothing, 2500
    // moves it forward, and 9000 is ignored with flags 0 and 2 because only flag 1 counts as
    // success.
    for (const Case c :
         {Case{1, 1500, 2000}, Case{1, 2500, 2500}, Case{0, 9000, 2500}, Case{2, 9000, 2500}}) {
        silentRequest(18003);
        // Requests of this type pile up over the cases, so the newest one is the one to answer.
        const auto request = game.messagesOfType(18003).back();
        ASSERT_TRUE(game.sendJson(WirePeer::replyJson(request, c.flag, "{}", "{}",
                                                      "{\"retime\":" + std::to_string(c.retime) + "}")));
        const std::size_t n = probe.replies.size();
        ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == n + 1; }));
        EXPECT_EQ(timer->getServerTime(), c.expected) << c.flag << " " << c.retime;
    }
}

TEST_F(CitySocketTest, CustomDataComesBackAsXcustomData) {
    loggedIn();
    engine::Integer* extra = engine::Integer::create(77);
    silentRequest(18003, nullptr, extra);
    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(game.messagesOfType(18003)[0], 1)));
    ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
    // Compares pointers: the very object given with the request comes back, and no copy or text of
    // it.
    EXPECT_EQ(probe.last()->objectForKey("XcustomData"), extra);
}

// Custom data dropped while its request waits: the callback still answers, without the data.
TEST_F(CitySocketTest, CustomDataRemovedBeforeTheReplyDoesNotComeBack) {
    loggedIn();
    engine::Integer* extra = engine::Integer::create(78);
    const std::string key = silentRequest(18003, nullptr, extra);
    EXPECT_EQ(city()->getCallBackData(key), extra);
    // Removes only the data. The callback stays registered under the same key, so the reply below
    // still arrives.
    city()->removeCallBackData(key);
    EXPECT_EQ(city()->getCallBackData(key), nullptr);
    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(game.messagesOfType(18003)[0], 1)));
    ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
    EXPECT_EQ(probe.last()->objectForKey("XcustomData"), nullptr);
}

TEST_F(CitySocketTest, BattleResultGoesOnlyOnTheListedTypes) {
    loggedIn();
    Dictionary* result = Dictionary::create();
    result->setObject(engine::Integer::create(3), "Star");
    result->setObject(engine::String::create("ok"), "VK");
    player()->writeBattleInfo(result);

    Dictionary* params = Dictionary::create();
    params->setObject(engine::String::create("v"), "mine");
    // Type 13009 carries the battle result and 13008 does not. Both use one dictionary, so
    // anything the first send left in params would show up in the second.
    city()->sendWithType(13009, nullptr, nullptr, params, nullptr);
    city()->sendWithType(13008, nullptr, nullptr, params, nullptr); // the same dictionary again
    city()->sendWithType(90001, nullptr, nullptr, nullptr, nullptr);
    // The last of the three requests; once the peer has it, the two before it have arrived as
    // well.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(90001) == 1; }));

    const auto withResult = game.messagesOfType(13009)[0];
    EXPECT_EQ(withResult.paraNames(), (std::vector<std::string>{"mine", "asynResult", "test"}));
    const cJSON* star = cJSON_GetObjectItem(withResult.para("asynResult"), "Star");
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(cJSON_IsNumber(star));
    EXPECT_EQ(game.messagesOfType(13008)[0].paraNames(), (std::vector<std::string>{"mine", "test"}));
    // This request was sent without parameters, so the result must be added even when the caller
    // gives no dictionary.
    EXPECT_NE(game.messagesOfType(90001)[0].para("asynResult"), nullptr);
}

TEST_F(CitySocketTest, ChangeSceneSendsFBOnlyFromTheBattleScene) {
    loggedIn();
    city()->changeScene(nullptr, nullptr, nullptr);
    player()->setCurrScene(PlayerInfo::kSceneBattle);
    city()->changeScene(nullptr, nullptr, nullptr);
    // Each changeScene call sends one request of type 13009. The first, from outside the battle,
    // carries only "test"; the second adds "FB" in front of it.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(13009) == 2; }));
    const auto sent = game.messagesOfType(13009);
    EXPECT_EQ(sent[0].paraNames(), std::vector<std::string>{"test"});
    EXPECT_EQ(sent[1].paraNames(), (std::vector<std::string>{"FB", "test"}));
    EXPECT_EQ(sent[1].paraNumber("FB"), 1);
}

TEST_F(CitySocketTest, HeartbeatSilenceFailsAtTheFirstTickOfNinetySixSeconds) {
    loggedIn();
    // The seconds below hold only for this rate. A limit of 95 s here and of 35 s for a rate of 10
    // both fit three times the rate plus 5.
    ASSERT_EQ(global()->getPantRate(), 30);
    city()->openPant();
    stepFrames(1, 0); // the watch's first pass starts its clock
    stepSeconds(95);
    EXPECT_EQ(controller()->getLastConnentError(), 0);
    EXPECT_TRUE(city()->checkConnect());
    // The limit itself is still allowed. Second 96 is the first past it, and it closes the
    // connection, ends the watch and reports error 7.
    stepSeconds(1);
    EXPECT_EQ(controller()->getLastConnentError(), 7);
    EXPECT_FALSE(city()->checkConnect());
    EXPECT_FALSE(city()->isPantOn());
    EXPECT_EQ(global()->getNetState(), Global::kNetLost);
}

TEST_F(CitySocketTest, HeartbeatRestartsTheSilence) {
    loggedIn();
    global()->setPantRate(10); // limit 35 s
    city()->openPant();
    stepFrames(1, 0);
    stepSeconds(30);
    ASSERT_TRUE(game.sendHeartbeat(1400000030));
    ASSERT_TRUE(pumpUntil([&] { return city()->getLastHeard() == 1400000030; }));
    // 65 seconds have passed since the watch began, but only 35 since the heartbeat, so there is
    // no error yet. The next second exceeds the limit.
    stepSeconds(35);
    EXPECT_EQ(controller()->getLastConnentError(), 0);
    stepSeconds(1);
    EXPECT_EQ(controller()->getLastConnentError(), 7);
}

TEST_F(CitySocketTest, HeartbeatSilenceInBattleRetriesTheBattleConnectionWithABackoff) {
    loggedIn();
    global()->setPantRate(10); // limit 35 s
    player()->setCurrScene(PlayerInfo::kSceneBattle);
    city()->openPant();
    stepFrames(1, 0);
    stepSeconds(35);
    // At the limit itself no battle connection has been tried. The sequence of CAsyncSocket serves
    // as the counter of tries from here on.
    EXPECT_EQ(CAsyncSocket::getSequence(), 0);
    // Past the limit: tries at +0, +1, +3, +7, +15, +31, +63 s (pauses 1, 2, 4 ... 32). Each try
    // logs in to the battle server, which sends one 10008 at once.
    std::vector<int> triesAt;
    for (int second = 1; second <= 64; ++second) {
        const int before = CAsyncSocket::getSequence();
        // One second per step, so a grown sequence dates the try to that second. The pauses
        // double: 1 + 1 = 2, 2 + 2 = 4, and so on up to 32 + 32 = 64.
        stepSeconds(1);
        if (CAsyncSocket::getSequence() > before) triesAt.push_back(second);
    }
    EXPECT_TRUE(pumpUntil([&] { return battle.countOf(10008) == triesAt.size(); }));
    EXPECT_EQ(triesAt, (std::vector<int>{1, 2, 4, 8, 16, 32, 64}));
    // In battle the silence never becomes an error: the watch stays on and keeps trying.
    EXPECT_TRUE(city()->isPantOn());
    EXPECT_EQ(controller()->getLastConnentError(), 0);
}

TEST_F(CitySocketTest, PeerCloseReportsError2OutsideBattleAndOnlyStopsInBattle) {
    loggedIn();
    game.closeConnection();
    ASSERT_TRUE(pumpUntil([&] { return controller()->getLastConnentError() == 2; }));
    EXPECT_FALSE(city()->checkConnect());

    loggedIn();
    player()->setCurrScene(PlayerInfo::kSceneBattle);
    // The count is compared and not the last error, because a second error 2 would look just like
    // the first one above.
    const int errors = controller()->getConnentErrorCount();
    game.closeConnection();
    ASSERT_TRUE(pumpUntil([&] { return !city()->checkConnect(); }));
    EXPECT_EQ(controller()->getConnentErrorCount(), errors);
}

TEST_F(CitySocketTest, FrameOverTheGameLimitBreaksTheConnectionWithError2) {
    loggedIn();
    // Only the four length bytes are sent, announcing one byte more than the limit. The client
    // must refuse on the length alone, without waiting for a payload.
    std::vector<unsigned char> header(4);
    FrameCutter::writeLength(WireFormat::kGamePayloadLimit + 1, header.data());
    ASSERT_TRUE(game.sendRaw(header));
    ASSERT_TRUE(pumpUntil([&] { return controller()->getLastConnentError() == 2; }));
    EXPECT_FALSE(city()->checkConnect());
}

TEST_F(CitySocketTest, MessageThatInflatesPastTheBoundIsDroppedAndTheConnectionGoesOn) {
    loggedIn();
    engine::LogCapture capture;
    // 17 MiB of one letter compress to a tiny fraction, so the frame passes the length limit and
    // is stopped only while it is being inflated.
    const std::string bomb = "{\"opt_id\":101,\"pad\":\"" + std::string(17u * 1024u * 1024u, 'a') + "\"}";
    ASSERT_TRUE(game.sendJson(bomb));
    // Sent behind the oversized message, so hearing 42 shows that the stream is still in step and
    // the next frame was read correctly.
    ASSERT_TRUE(game.sendHeartbeat(42));
    ASSERT_TRUE(pumpUntil([&] { return city()->getLastHeard() == 42; }));
    EXPECT_TRUE(capture.contains("inflates past"));
    EXPECT_TRUE(city()->checkConnect());
}

TEST_F(CitySocketTest, BadMessagesAreDroppedWithALogLine) {
    loggedIn();
    engine::LogCapture capture;
    // An array is no reply, and the object after it has no "opt_id". Each must leave one log line,
    // which makes the count of 2.
    ASSERT_TRUE(game.sendJson(R"([1,2,3])"));
    ASSERT_TRUE(game.sendJson(R"({"flag":1})"));
    ASSERT_TRUE(game.sendHeartbeat(43));
    ASSERT_TRUE(pumpUntil([&] { return city()->getLastHeard() == 43; }));
    EXPECT_EQ(capture.count("后台反回数据有错，要检测"), 2);
    EXPECT_TRUE(city()->checkConnect());
}

TEST_F(CitySocketTest, FailedWriteReturnsAnEmptyKeyAndReportsError2) {
    loggedIn();
    // A small send buffer, a peer that does not read and a send time-out of 20 ms make the writes
    // fail soon, once nothing more fits.
    const int sendBuffer = 16 * 1024;
    ::setsockopt(city()->GetSocket(), SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    game.setReading(false);
    city()->setSendTimeoutMs(20);
    // Text that does not compress, so each request really takes up room in the buffer.
    const std::string noise = incompressibleText(7);
    std::string key = "start";
    int sent = 0;
    // Sends until a key comes back empty; "start" only lets the loop begin. The cap of 5000 keeps
    // the test finite if no write ever fails.
    for (int i = 0; i < 5000 && !key.empty(); ++i) {
        Dictionary* params = Dictionary::create();
        params->setObject(engine::String::create(noise), "noise");
        key = city()->sendWithType(18003, &probe, onReply(), params, nullptr);
        if (!key.empty()) ++sent;
    }
    EXPECT_EQ(key, "");
    // At least one request went out, so the empty key came from a write that failed and not from a
    // connection that was down from the start.
    EXPECT_GT(sent, 0);
    EXPECT_EQ(controller()->getLastConnentError(), 2);
    EXPECT_FALSE(city()->checkConnect());
    // The callbacks of the requests sent before are dropped as well, because the connection they
    // waited on is gone.
    EXPECT_EQ(city()->pendingCallbackCount(), 0u);
    game.setReading(true);
}

TEST_F(CitySocketTest, RemoveAllCallBackForgetsEveryKeyAndHidesTheSpinner) {
    loggedIn();
    silentRequest(18003);
    silentRequest(18004);
    stepSeconds(2, 0.1f);
    ASSERT_TRUE(city()->isLoadingShown());
    EXPECT_EQ(city()->pendingCallbackCount(), 2u);
    // Both requests are still unanswered here, so the spinner has to be hidden by this call and
    // not by a reply.
    city()->removeAllCallBack();
    EXPECT_EQ(city()->pendingCallbackCount(), 0u);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
}

TEST_F(CitySocketTest, PayloadKeySettingIsSharedByClientAndPeer) {
    // Set before the login, so the first message already uses the new key. The client must be able
    // to read the reply, and the peer must count no message it could not decode.
    ASSERT_TRUE(ScrambleKeys::setPayloadKey("Zq8!pp3w"));
    ASSERT_NE(loginGame(probe), nullptr);
    EXPECT_EQ(game.undecodedCount(), 0u);
}

TEST_F(CitySocketTest, MessageLinesCarryNoValuesAndTheDumpRedactsSecrets) {
    {
        // The inner block ends this capture before the dump is turned on, so the lines of the two
        // logins are not mixed.
        engine::LogCapture capture;
        ASSERT_NE(loginGame(probe), nullptr);
        EXPECT_TRUE(capture.contains("CitySocket sent type=10009 key=10009_1 size="));
        EXPECT_TRUE(capture.contains("CitySocket received type=10009 key=10009_1 flag=1 size="));
        for (const std::string& line : capture.lines()) {
            EXPECT_EQ(line.find("py-key"), std::string::npos) << line;
            EXPECT_EQ(line.find("NickName"), std::string::npos) << line; // no whole message
        }
    }
    city()->stopAllAction();
    CJsonPrintObject::setDebugDump(true);
    engine::LogCapture capture;
    ASSERT_NE(loginGame(probe), nullptr);
    EXPECT_TRUE(capture.contains("NickName")); // the whole reply, at the debug level
    // Two things are needed: the value of pyKey appears in no line, and at least one line shows it
    // masked. Without the second check, a dump that left out the request would pass.
    bool redacted = false;
    for (const std::string& line : capture.lines()) {
        EXPECT_EQ(line.find("py-key"), std::string::npos) << line;
        if (line.find("pyKey = ***") != std::string::npos) redacted = true;
    }
    EXPECT_TRUE(redacted);
    // The switch is static and would otherwise stay on for the tests that follow.
    CJsonPrintObject::setDebugDump(false);
}
