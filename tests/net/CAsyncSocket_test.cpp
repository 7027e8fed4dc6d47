// The battle-server connection against the loopback battle and PVP servers.
#include "net/CAsyncSocket.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/ScrambleKeys.h"
#include "core/base/SingletonRegistry.h"
#include "core/base/TimerManager.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "login/GameController.h"
#include "net/CitySocket.h"
#include "net/ReconnectModel.h"
#include "net/base/WireFormat.h"
#include "support/NetTest.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

using engine::Dictionary;

namespace {
// The accessor is called afresh at each use, so no test keeps a pointer that releasing the
// singleton would leave dangling.
CAsyncSocket* socket() {
    return CAsyncSocket::GetInstance();
}
GameController* controller() {
    return Singleton<GameController>::instance();
}
engine::SEL_CallFuncO onReply() {
    return callfuncO_selector(ReplyProbe::onReply);
}
// A null dictionary gives "<null>", so a reply or body whose dynamic_cast failed shows up as a
// text mismatch and not as a crash.
std::string text(Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->getString() : "<null>";
}

// Each character adds six bits to value, and bits counts how many lie beyond the next full byte,
// starting at -8 because none is ready. For "TWFu", T gives bits -2 and no output; W gives value
// 1238 and bits 4, and 1238 >> 4 is 77, 'M'; F and u then yield 'a' and 'n'.
std::string base64Decode(const std::string& in) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int value = 0, bits = -8;
    for (char c : in) {
        const auto at = alphabet.find(c);
        // Decoding ends at the first character outside the alphabet, which covers '=' padding;
        // nothing after it is read.
        if (at == std::string::npos) break;
        value = (value << 6) + static_cast<int>(at);
        bits += 6;
        if (bits >= 0) {
            out.push_back(static_cast<char>((value >> bits) & 0xFF));
            bits -= 8;
        }
    }
    return out;
}

// Inherits engine::Object as well as the delegate interface, because setDelegate refuses a
// delegate that is not an engine object. It also gives the test a reference count with which to
// end the delegate's life.
class Broadcasts : public engine::Object, public CAsyncSocketDelegate {
public:
    void broadcastCallBack(int type, engine::Object* object) override {
        types.push_back(type);
        // The RefPtr keeps the dictionary alive after the callback returns, so a test can read its
        // body later. An object of another class is stored as null, while its type is still
        // counted.
        last = dynamic_cast<Dictionary*>(object);
    }
    std::vector<int> types;
    engine::RefPtr<Dictionary> last;
};
} // namespace

// Gives each test a fresh probe as the usual reply target. The counts and keys expected below rely
// on every test starting with the request counter at 0 and no socket object.
class CAsyncSocketTest : public NetTest {
protected:
    // Takes the first number of the request counter for the 10008, so the next request a test
    // makes gets the suffix _2. A failed ASSERT in here returns from this helper only, not from
    // the test that called it.
    void loggedIn() {
        socket()->login(&probe, onReply());
        ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
        // The login's own reply is removed so that the reply counts in the tests cover just the
        // requests they make themselves.
        probe.replies.clear();
    }
    ReplyProbe probe;
};

TEST_F(CAsyncSocketTest, LoginSends10008AndRequestsCarryTheBattleEnvelope) {
    // The qualifier is needed: the local variable is already in scope in its own initializer and
    // would hide the function.
    PlayerInfo* player = ::player();
    // Three different amounts, so that a swap between the currencies in the envelope is caught: 11
    // must come back as Jcoin, 22 (copper) as Gcoin and 33 (gold) as GoldCoin.
    player->setJCoin(11);
    player->setCopper(22);
    player->setGold(33);
    loggedIn();
    const auto login = battle.messagesOfType(10008);
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].optKey, "10008_1");
    EXPECT_EQ(login[0].paraText("pyKey"), "server-token");
    // The vector comparison fixes the order of the members as well as their names.
    EXPECT_EQ(login[0].memberNames(), (std::vector<std::string>{"opt_key", "stime", "para", "opt_id"}));
    EXPECT_EQ(login[0].json, login[0].formattedPrint()); // tabs and line breaks, as cJSON_Print writes
    // rfind with position 0 can match only at the start, so this is a prefix test. It stops before
    // the value of stime, which changes from run to run.
    EXPECT_EQ(login[0].json.rfind("{\n\t\"opt_key\":\t\"10008_1\",\n\t\"stime\":\t", 0), 0u);

    socket()->sendWithType(98001, &probe, onReply(), nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 1; }));
    const auto request = battle.messagesOfType(98001)[0];
    EXPECT_EQ(request.optKey, "98001_2");
    EXPECT_EQ(request.json, request.formattedPrint());
    const cJSON* test = request.para("test");
    ASSERT_NE(test, nullptr);
    std::vector<std::string> names;
    // cJSON links the members of an object as siblings in the order they appear in the text, so
    // this walk shows the order on the wire.
    for (const cJSON* c = test->child; c; c = c->next)
        names.emplace_back(c->string);
    EXPECT_EQ(names, (std::vector<std::string>{"freeMemory", "usedMemory", "Jcoin", "Gcoin", "GoldCoin"}));
    EXPECT_EQ(cJSON_GetObjectItem(test, "Jcoin")->valueint, 11);
    EXPECT_EQ(cJSON_GetObjectItem(test, "Gcoin")->valueint, 22);
    EXPECT_EQ(cJSON_GetObjectItem(test, "GoldCoin")->valueint, 33);
}

// No login comes first, so the first request starts the re-login and the other two join the queue.
// Keys are numbered on sending, not on queueing: the 10008 takes 1, and the queued requests become
// _2, _3 and _4 in the order they were made.
TEST_F(CAsyncSocketTest, RequestsMadeWhileDownAreResentInOrderAfterOneReLogin) {
    for (int type : {98001, 98002, 98003})
        socket()->sendWithType(type, &probe, onReply(), nullptr, nullptr);
    EXPECT_TRUE(socket()->isReconnecting() || socket()->checkConnect());
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 3; }));
    EXPECT_EQ(battle.acceptedCount(), 1);
    const auto all = battle.messages();
    // One login and three requests: a login per queued request, or a request sent twice, would
    // change this total.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].optId, 10008);
    EXPECT_EQ(all[1].optKey, "98001_2");
    EXPECT_EQ(all[2].optKey, "98002_3");
    EXPECT_EQ(all[3].optKey, "98003_4");
    EXPECT_EQ(socket()->getReconnectQueue()->count(), 0u);
    EXPECT_FALSE(socket()->isReconnecting());
}

TEST_F(CAsyncSocketTest, FailedReLoginKeepsTheQueueAndTheNextRequestStartsAnother) {
    // The script answers the login with flag 0 and an error map, so the connection itself succeeds
    // and only the login fails.
    battle.setScript(10008, [](const WirePeer::Message& m) {
        return std::vector<std::string>{WirePeer::replyJson(m, 0, "{}", R"({"2001":"login refused"})")};
    });
    socket()->sendWithType(98001, &probe, onReply(), nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !socket()->isReconnecting(); }));
    // The refused login ends the re-login but does not discard the request that started it.
    EXPECT_EQ(socket()->getReconnectQueue()->count(), 1u);
    auto tips = runningToasts();
    ASSERT_EQ(tips.size(), 1u) << "the refusal is shown once";
    EXPECT_EQ(tips[0]->getText(), "login refused");
    EXPECT_FLOAT_EQ(tips[0]->getFadeTime(), 5.0f);

    battle.clearScript(10008);
    // Ensures that the next request finds no connection and has to start a re-login, which now
    // gets the normal answer.
    socket()->Disconnect();
    socket()->sendWithType(98002, &probe, onReply(), nullptr, nullptr);
    // The new request joins the one left from the refused attempt, and a single login then
    // releases both.
    EXPECT_EQ(socket()->getReconnectQueue()->count(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 2; }));
    // One refused and one accepted login. The counts of 1 below show that neither request went out
    // more than once.
    EXPECT_EQ(battle.countOf(10008), 2u);
    EXPECT_EQ(battle.countOf(98001), 1u);
    EXPECT_EQ(battle.countOf(98002), 1u);
}

// An entry's login (10008) or the arena's (9901) made while a re-login waits for its 10008: that
// connection is dropped, so the entry's own login must end the re-login.
TEST_F(CAsyncSocketTest, AnEntryLoginDuringAPendingReLoginCarriesItAndTheEntrysNextRequestIsSent) {
    socket()->sendWithType(98001, &probe, onReply(), nullptr, nullptr);
    // These two lines pin down the state under test: the socket is connected, but the 10008 of the
    // re-login has not been answered yet.
    ASSERT_TRUE(socket()->isReconnecting());
    ASSERT_TRUE(socket()->checkConnect());
    ReplyProbe entry;
    // Sends the follow-up from inside the login's callback, the earliest moment an entry could do
    // so. The opt_id check stops the reply to 98002 from sending another one.
    entry.then = [&](Dictionary* reply) {
        if (text(reply, "opt_id") == "10008")
            socket()->sendWithType(98002, &entry, onReply(), nullptr, nullptr);
    };
    socket()->login(&entry, onReply());
    ASSERT_TRUE(pumpUntil([&] { return entry.replies.size() == 2 && probe.replies.size() == 1; }));
    EXPECT_EQ(text(entry.replies[0].get(), "opt_id"), "10008");
    EXPECT_EQ(text(entry.replies[1].get(), "opt_id"), "98002");
    EXPECT_FALSE(socket()->isReconnecting());
    EXPECT_EQ(socket()->getReconnectQueue()->count(), 0u);
    // On the entry's connection: its login, then the queued request, then the entry's own.
    const auto all = battle.messages();
    // At least three, because the login of the dropped connection may or may not have reached the
    // server before the drop.
    ASSERT_GE(all.size(), 3u);
    // The newest message belongs to the entry's connection, so its number filters out whatever
    // arrived on the dropped one.
    const int last = all.back().connection;
    std::vector<int> types;
    for (const auto& m : all)
        if (m.connection == last) types.push_back(m.optId);
    EXPECT_EQ(types, (std::vector<int>{10008, 98001, 98002}));
    EXPECT_EQ(battle.countOf(98001), 1u);
    EXPECT_EQ(battle.countOf(98002), 1u);
}

TEST_F(CAsyncSocketTest, APvpLoginDuringAPendingReLoginReachesThePvpServerOnly) {
    socket()->sendWithType(98001, &probe, onReply(), nullptr, nullptr);
    ASSERT_TRUE(socket()->isReconnecting());
    ReplyProbe arena;
    // The arena type passed here returns with the reply under "XcustomData", which is how the
    // caller can tell which arena was logged in.
    socket()->loginPVP(&arena, onReply(), 4);
    ASSERT_TRUE(pumpUntil([&] { return arena.replies.size() == 1; }));
    EXPECT_EQ(pvp.countOf(9901), 1u);
    EXPECT_EQ(dynamic_cast<engine::Integer*>(arena.last()->objectForKey("XcustomData"))->getValue(), 4);
    EXPECT_FALSE(socket()->isReconnecting());
    // The PVP login ends the pending re-login, yet the battle request stays queued because it must
    // not go to the PVP server.
    ASSERT_EQ(socket()->getReconnectQueue()->count(), 1u);
    EXPECT_EQ(
        static_cast<ReconnectModel*>(socket()->getReconnectQueue()->objectAtIndex(0))->getRecListenerId(),
        98001);

    // The next battle re-login sends the queued battle request, never the 9901.
    socket()->Disconnect();
    socket()->sendWithType(98003, &probe, onReply(), nullptr, nullptr);
    // Both battle requests are answered after this one re-login: the 98001 kept through the PVP
    // login and the 98003 that triggered it.
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 2; }));
    EXPECT_EQ(battle.countOf(98001), 1u);
    EXPECT_EQ(battle.countOf(98003), 1u);
    EXPECT_EQ(battle.countOf(9901), 0u);
    EXPECT_EQ(pvp.countOf(9901), 1u);
    EXPECT_EQ(arena.replies.size(), 1u);
}

TEST_F(CAsyncSocketTest, ReLoginWhoseConnectFailsKeepsTheQueueQuietly) {
    // With no listener the connect fails inside sendWithType, which is why the checks below need
    // no pumping.
    battle.stop();
    const int errors = controller()->getConnentErrorCount();
    socket()->sendWithType(98001, &probe, onReply(), nullptr, nullptr);
    EXPECT_FALSE(socket()->isReconnecting());
    EXPECT_EQ(socket()->getReconnectQueue()->count(), 1u);
    // The count is compared with its value before the request, so this shows that the failed
    // connect was not reported as a connection error.
    EXPECT_EQ(controller()->getConnentErrorCount(), errors);
}

TEST_F(CAsyncSocketTest, PvpLoginSendsTheLockCodeAndItsReplyCarriesTheArenaType) {
    // A fixed user id and server time make the contents of the lock code predictable.
    player()->setUserId("u-812");
    Singleton<TimerManager>::instance()->setServerTime(1400000000);
    socket()->loginPVP(&probe, onReply(), 3);
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 1; }));
    ASSERT_EQ(pvp.countOf(9901), 1u);
    // The PVP login goes straight to its own server and needs no battle login first.
    EXPECT_EQ(battle.acceptedCount(), 0);

    auto* arena = dynamic_cast<engine::Integer*>(probe.last()->objectForKey("XcustomData"));
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getValue(), 3);

    const std::string code = base64Decode(pvp.messagesOfType(9901)[0].paraText("Code"));
    cJSON* object = cJSON_Parse(code.c_str());
    ASSERT_NE(object, nullptr);
    char* printed = cJSON_Print(object);
    EXPECT_EQ(code, printed); // the formatted form, byte for byte
    cJSON_free(printed);
    // LockTime must be the server time set above, since the expected LockKey is worked out from
    // the same number. LockKey itself is checked separately below.
    EXPECT_EQ(code.rfind("{\n\t\"SuserId\":\t\"u-812\",\n\t\"LockTime\":\t1400000000,\n", 0), 0u);
    std::vector<std::string> names;
    for (const cJSON* c = object->child; c; c = c->next)
        names.emplace_back(c->string);
    EXPECT_EQ(names, (std::vector<std::string>{"SuserId", "LockTime", "LockKey"}));
    EXPECT_STREQ(cJSON_GetObjectItem(object, "SuserId")->valuestring, "u-812");
    EXPECT_EQ(cJSON_GetObjectItem(object, "LockTime")->valuedouble, 1400000000);
    EXPECT_EQ(std::string(cJSON_GetObjectItem(object, "LockKey")->valuestring),
              CAsyncSocket::lockKey(ScrambleKeys::payloadKey(), 1400000000));
    cJSON_Delete(object);
}

TEST(CAsyncSocketLockKey, IsSeventeenHexDigitsOfTheSecondDigest) {
    // md5("12345678") = 25d55ad2...; md5(that + "1400000000") = 1e578c748e093f760b3c1e902f1ff33d
    EXPECT_EQ(CAsyncSocket::lockKey("12345678", 1400000000), "e578c748e093f760b");
}

TEST_F(CAsyncSocketTest, FailedPvpLoginKeepsIts9901ForThePvpAddressOnly) {
    const unsigned short pvpPort = pvp.port();
    pvp.stop();
    socket()->loginPVP(&probe, onReply(), 5);
    // The connect fails within loginPVP, so the request is already queued when the call returns.
    ASSERT_EQ(socket()->getReconnectQueue()->count(), 1u);
    auto* kept = static_cast<ReconnectModel*>(socket()->getReconnectQueue()->objectAtIndex(0));
    EXPECT_EQ(kept->getRecListenerId(), 9901);
    // This mark is what separates the entry from battle requests in the shared queue; a battle
    // re-login passes over it.
    EXPECT_TRUE(kept->isForPvp());
    EXPECT_EQ(battle.acceptedCount(), 0); // no re-login to the battle server for it

    // A battle request while down logs in to the battle server; the 9901 is not resent there.
    socket()->sendWithType(98001, &probe, onReply(), nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 1; }));
    EXPECT_EQ(battle.countOf(9901), 0u);
    EXPECT_EQ(battle.countOf(98001), 1u);
    // The battle re-login sent its own request and left the 9901 where it was.
    ASSERT_EQ(socket()->getReconnectQueue()->count(), 1u);

    // The next PVP login replaces it and reaches the PVP server once.
    BattlePeer pvpAgain;
    ASSERT_TRUE(pvpAgain.start());
    controller()->setServerPvpPort(pvpAgain.port());
    EXPECT_NE(pvpAgain.port(), pvpPort == 0 ? 1 : 0);
    socket()->loginPVP(&probe, onReply(), 6);
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 2; }));
    EXPECT_EQ(pvpAgain.countOf(9901), 1u);
    // The value is 6, not 5: the later login took the place of the kept one, so only one 9901
    // arrives and the queue ends empty.
    EXPECT_EQ(dynamic_cast<engine::Integer*>(probe.last()->objectForKey("XcustomData"))->getValue(), 6);
    EXPECT_EQ(socket()->getReconnectQueue()->count(), 0u);
    EXPECT_EQ(battle.countOf(9901), 0u);
    // pvpAgain is destroyed when the test returns, so the client gives up its connection first.
    socket()->Disconnect();
}

TEST_F(CAsyncSocketTest, BroadcastGoesToALiveDelegateOnly) {
    loggedIn();
    ASSERT_TRUE(battle.broadcast(R"({"fight":1})"));
    // The push serves as a marker. It follows the broadcast on the same stream, so once the notice
    // has arrived the broadcast has been handled too.
    ASSERT_TRUE(battle.push(902));
    ReplyProbe notice;
    GameEventListener::shareGameEventListener()->addEventListener(&notice, onReply(), "902", nullptr);
    ASSERT_TRUE(pumpUntil([&] { return notice.replies.size() == 1; })); // no delegate: dropped quietly

    auto* delegate = new Broadcasts();
    socket()->setDelegate(delegate);
    ASSERT_TRUE(battle.broadcast(R"({"fight":2})"));
    ASSERT_TRUE(pumpUntil([&] { return delegate->types.size() == 1; }));
    // A broadcast reaches the delegate as type 98006, with the sent JSON under "body".
    EXPECT_EQ(delegate->types[0], 98006);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(delegate->last->objectForKey("body")), "fight"), "2");

    // The test holds the only reference, since setDelegate does not retain. This release destroys
    // the object, and the pointer must not be used afterwards.
    delegate->release(); // the city scene goes away without clearing it
    EXPECT_EQ(socket()->getDelegate(), nullptr);
    ASSERT_TRUE(battle.broadcast(R"({"fight":3})"));
    ASSERT_TRUE(battle.push(902));
    ASSERT_TRUE(pumpUntil([&] { return notice.replies.size() == 2; }));
    // notice is a local variable, so it has to leave the listener list before it goes out of
    // scope.
    GameEventListener::shareGameEventListener()->removeEventListener(&notice, "902");
}

TEST_F(CAsyncSocketTest, FailedReplyShowsItsMessageAndDropsTheConnectionOnlyInTheCity) {
    loggedIn();
    battle.setScript(98001, [](const WirePeer::Message& m) {
        return std::vector<std::string>{WirePeer::replyJson(m, 0, "{}", R"({"3001":"no battle"})")};
    });
    // The scene decides what a failed reply does to the connection: in battle the message is shown
    // and the socket stays up, in the city the socket is dropped. The probe gets the reply in both
    // cases.
    player()->setCurrScene(PlayerInfo::kSceneBattle);
    socket()->sendWithType(98001, &probe, onReply(), nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 1; }));
    auto tips = runningToasts();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->getText(), "no battle");
    EXPECT_FLOAT_EQ(tips[0]->getFadeTime(), 5.0f);
    EXPECT_TRUE(socket()->checkConnect());

    player()->setCurrScene(PlayerInfo::kSceneCity);
    // Leaves one request unanswered, so a callback is still waiting when the next failure drops
    // the connection.
    battle.setSilent(98002);
    socket()->sendWithType(98002, &probe, onReply(), nullptr, nullptr);
    socket()->sendWithType(98001, &probe, onReply(), nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 2; }));
    EXPECT_FALSE(socket()->checkConnect());
    // Covers the silent 98002: dropping the connection removes its callback without calling it, as
    // the reply count of 2 comes from the two 98001 requests.
    EXPECT_EQ(socket()->pendingCallbackCount(), 0u);
}

TEST_F(CAsyncSocketTest, Type1100IsAReplyHereAndPushesFollowTheAcceptSwitch) {
    loggedIn();
    socket()->sendWithType(1100, &probe, onReply(), nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 1; }));
    // The reply finds its callback by key like any other request; the suffix is 2 because the
    // login used 1.
    EXPECT_EQ(text(probe.last(), "opt_key"), "1100_2");

    ReplyProbe mail;
    GameEventListener::shareGameEventListener()->addEventListener(&mail, onReply(), "101", nullptr);
    global()->setAcceptPush(false);
    ASSERT_TRUE(battle.push(101));
    // The reply comes after the push on the stream: once it is in, the push was handled.
    socket()->sendWithType(98001, &probe, onReply(), nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 2; }));
    // A push that arrives while the switch is off is discarded, not saved: the count of 1 below
    // comes from the second push.
    EXPECT_TRUE(mail.replies.empty());
    global()->setAcceptPush(true);
    ASSERT_TRUE(battle.push(101));
    ASSERT_TRUE(pumpUntil([&] { return mail.replies.size() == 1; }));
    GameEventListener::shareGameEventListener()->removeEventListener(&mail, "101");
}

TEST_F(CAsyncSocketTest, PeerCloseLogsInAgain) {
    loggedIn();
    battle.closeConnection();
    // Here the close alone causes the login, with no request waiting. This shows only that the
    // server received the second 10008, so the last wait is needed for the client to get its
    // answer.
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == 2; }));
    EXPECT_EQ(battle.acceptedCount(), 2);
    ASSERT_TRUE(pumpUntil([&] { return socket()->checkConnect() && !socket()->isReconnecting(); }));
}

TEST_F(CAsyncSocketTest, AKeptRequestLostWithItsConnectionIsSentAgainOnceAfterTheReLogin) {
    loggedIn();
    // Both requests stay unanswered, so the two are equally pending when the connection is lost
    // and differ only in how they were sent.
    battle.setSilent(98001);
    battle.setSilent(98002);
    socket()->sendWithType(98001, &probe, onReply(), nullptr, nullptr);
    Dictionary* params = Dictionary::create();
    params->setObject(engine::String::create("kept"), "Mark");
    socket()->sendKeptUntilAnswered(98002, &probe, onReply(), params, nullptr);
    // 98001 went out first on the same stream, so once 98002 has arrived both have, and the reset
    // cannot overtake either.
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(98002) == 1; }));
    EXPECT_EQ(socket()->keptCount(), 1u);

    // Only 98002 may be answered from now on; 98001 stays silent, so a repeat of it would show in
    // the message count alone.
    battle.clearScript(98002);
    battle.resetConnection();
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 1; }));
    // The wait above ends at the first reply. Pumping on before counting gives an unwanted second
    // copy the chance to appear.
    settle();
    EXPECT_EQ(battle.countOf(10008), 2u);
    EXPECT_EQ(battle.countOf(98001), 1u) << "an ordinary request is not sent again";
    const auto kept = battle.messagesOfType(98002);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].paraText("Mark"), "kept");
    EXPECT_NE(kept[1].connection, kept[0].connection);
    // The repeated request gets a new number, and its reply must match the new key, not the one
    // from the lost connection.
    EXPECT_NE(kept[1].optKey, kept[0].optKey);
    EXPECT_EQ(text(probe.last(), "opt_key"), kept[1].optKey);
    EXPECT_EQ(socket()->keptCount(), 0u) << "answered";

    // Answered, it is not kept any more: the next loss sends nothing again.
    battle.resetConnection();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == 3 && !socket()->isReconnecting(); }));
    settle();
    EXPECT_EQ(battle.countOf(98002), 2u);
    EXPECT_EQ(probe.replies.size(), 1u);
}

TEST_F(CAsyncSocketTest, FrameOverTheBattleLimitReportsError2) {
    loggedIn();
    std::vector<unsigned char> header(4);
    // One byte over the limit, written as a bare length header. No payload follows, so the frame
    // has to be refused on its length alone.
    FrameCutter::writeLength(WireFormat::kBattlePayloadLimit + 1, header.data());
    ASSERT_TRUE(battle.sendRaw(header));
    ASSERT_TRUE(pumpUntil([&] { return controller()->getLastConnentError() == 2; }));
    EXPECT_FALSE(socket()->checkConnect());
}

TEST_F(CAsyncSocketTest, ReplyOfAnotherTypeIsDroppedAndOneWithoutATypeIsMatchedByItsKey) {
    loggedIn();
    battle.setSilent(98001);
    socket()->sendWithType(98001, &probe, onReply(), nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(98001) == 1; }));
    const std::string key = battle.messagesOfType(98001)[0].optKey;
    // Right key, wrong type: the reply must neither reach the probe nor use up the waiting
    // callback, otherwise the next message would find nothing to answer.
    ASSERT_TRUE(battle.sendJson(WirePeer::replyJson(98002, key, 1)));
    // No "opt_id": type 0, answered by its key.
    ASSERT_TRUE(battle.sendJson(R"({"opt_key":")" + key + R"(","flag":1,"body":{"n":"7"}})"));
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 1; }));
    Dictionary* reply = probe.last();
    EXPECT_EQ(reply->objectForKey("opt_id"), nullptr);
    EXPECT_EQ(text(reply, "opt_key"), key);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(reply->objectForKey("body")), "n"), "7");
    // The callback was used exactly once, by the second message.
    EXPECT_EQ(socket()->pendingCallbackCount(), 0u);
    EXPECT_TRUE(runningToasts().empty());
    EXPECT_TRUE(socket()->checkConnect());
}

TEST_F(CAsyncSocketTest, FailedWriteReportsError2AndLeavesNoCallback) {
    loggedIn();
    // A small send buffer, a peer that does not read and a short timeout make a write fail soon:
    // the buffers fill up, and the next send cannot finish within 20 ms.
    const int sendBuffer = 16 * 1024;
    ::setsockopt(socket()->GetSocket(), SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    battle.setReading(false);
    socket()->setSendTimeoutMs(20);
    const std::string noise = incompressibleText(11);
    // The bound keeps the test from running forever if no write fails; the check after the loop
    // then reports it.
    for (int i = 0; i < 5000 && controller()->getLastConnentError() != 2; ++i) {
        Dictionary* params = Dictionary::create();
        params->setObject(engine::String::create(noise), "noise");
        socket()->sendWithType(98001, &probe, onReply(), params, nullptr);
    }
    EXPECT_EQ(controller()->getLastConnentError(), 2);
    EXPECT_FALSE(socket()->checkConnect());
    // Covers the requests written before the failure, which were never answered, as well as the
    // one whose write failed.
    EXPECT_EQ(socket()->pendingCallbackCount(), 0u);
    EXPECT_FALSE(Singleton<CitySocket>::instance()->checkConnect()); // error 2 cuts both
    battle.setReading(true);
}

TEST_F(CAsyncSocketTest, SetDelegateRefusesAnInterfaceThatIsNotAnEngineObject) {
    // Implements the interface without engine::Object, unlike Broadcasts above.
    struct Plain : CAsyncSocketDelegate {
        void broadcastCallBack(int, engine::Object*) override {}
    } plain;
    // Has to come before setDelegate, which raises the one assertion announced here and leaves the
    // delegate unset.
    expectAssertions(1);
    socket()->setDelegate(&plain);
    EXPECT_EQ(socket()->getDelegate(), nullptr);
}

TEST(ReconnectModelTest, HoldsReferencesOnItsObjects) {
    auto* target = new ReplyProbe();
    auto* params = new Dictionary();
    auto* data = new engine::Integer(4);
    {
        // create returns an autoreleased model, and the RefPtr keeps it alive through the drain
        // below. After that drain the counts hold just two references: one from new and one from
        // the model.
        engine::RefPtr<ReconnectModel> model(ReconnectModel::create(98001, target, onReply(), params, data));
        engine::AutoreleasePool::current().drain();
        EXPECT_EQ(target->retainCount(), 2u);
        EXPECT_EQ(params->retainCount(), 2u);
        EXPECT_EQ(model->getRecObj(), params);
        EXPECT_EQ(model->getRecData(), data);
        EXPECT_EQ(model->getRecFunc(), onReply());
        EXPECT_EQ(model->getRecListenerId(), 98001);
    }
    // The model died with the block above and gave back its references, leaving those from new,
    // which the test releases itself.
    EXPECT_EQ(target->retainCount(), 1u);
    EXPECT_EQ(data->retainCount(), 1u);
    target->release();
    params->release();
    data->release();
    // All the objects and the callback may be null. No RefPtr holds this model, so the drain at
    // the end frees it.
    auto* empty = ReconnectModel::create(1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(empty->getRecTaget(), nullptr);
    engine::AutoreleasePool::current().drain();
}

TEST_F(CAsyncSocketTest, TheRequestCounterOutlivesTheObjectUntilThePerTestReset) {
    loggedIn();
    socket()->sendWithType(98001, &probe, onReply(), nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 1; }));
    // The login took 1 and the request took 2.
    EXPECT_EQ(CAsyncSocket::getSequence(), 2);
    Singleton<CAsyncSocket>::releaseInstance();
    // The counter is static and survives the object, so a socket made later in the same process
    // would go on from 2 and not reuse earlier keys.
    EXPECT_EQ(CAsyncSocket::getSequence(), 2);
    // The next test starts from a fresh process's 0, before any object is made.
    SingletonRegistry::releaseAllForTests();
    EXPECT_EQ(CAsyncSocket::getSequence(), 0);
    EXPECT_FALSE(Singleton<CAsyncSocket>::hasInstance());
}
