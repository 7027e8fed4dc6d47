// The loopback peers' boss and war rooms as the game reaches them over its connections: 96001 answered by
// the room it names, the legion boss room's damage reports lowering its boss until the one that fells it
// ("BossDie" 1, then push "202" once), a war city's ranking poll; the game peer's summon (15086) followed
// by "205", and a login folder's own answers in place of the shared ones.
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "net/base/NetReply.h"
#include "support/NetTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// 300 HP left out of a maximum of 6000 lets a report be refused for passing the maximum while
// smaller ones still fell the boss.
const char* const kRoom =
    R"({"BossInfo":{"BossNowHp":300,"BossMaxHp":6000,"BossName":"Boss"},"Config":{"FightTime":30},"RestTime":60})";
const char* const kSummary = R"({"HurtRank":{"1":{"UserId":812,"NickName":"Me","Hurt":300}}})";
const char* const kCity =
    R"({"RestTime":90,"MineInfo":{"CityId":2,"NowHP":5,"MaxHP":9},"SideInfo":{"1":{}}})";

engine::Dictionary* params(std::initializer_list<std::pair<const char*, int>> values) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [key, value] : values)
        d->setObject(engine::Integer::create(value), key);
    return d;
}

// A reply without a body gives -1, which no caller expects, so a check for 0 such as the BossDie
// one cannot pass on a missing body.
long long bodyNumber(engine::Dictionary* reply, const char* key) {
    engine::Dictionary* body = NetReply::body(reply);
    return body ? body->valueForKey(key)->int64Value() : -1;
}

// Counts the bus events of one name while it lives.
class EventCount : public engine::Object {
public:
    explicit EventCount(const char* name) : m_name(name) {
        // The bus knows this listener by the pair of object and name, so the destructor has to
        // pass the same pair; otherwise the bus could call an object that is gone.
        GameEventListener::shareGameEventListener()->addEventListener(
            this, callfuncO_selector(EventCount::heard), name, nullptr);
    }
    ~EventCount() override { GameEventListener::shareGameEventListener()->removeEventListener(this, m_name); }
    void heard(engine::Object*) { ++count; }
    int count = 0;

private:
    // Only the pointer is kept, so the name must outlive the counter. The tests pass string
    // literals.
    const char* m_name;
};

class BossRoomPeersTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        CAsyncSocket::GetInstance()->login(&probe, callfuncO_selector(ReplyProbe::onReply));
        ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
        // The login's own reply is dropped, so the probe starts each test with no replies.
        probe.replies.clear();
    }
    // A battle-server request and its reply.
    engine::Dictionary* ask(int type, engine::Dictionary* para) {
        // The probe keeps earlier replies, so the wait is for the list to grow and not for it to
        // be non-empty.
        const std::size_t before = probe.replies.size();
        CAsyncSocket::GetInstance()->sendWithType(type, &probe, callfuncO_selector(ReplyProbe::onReply), para,
                                                  nullptr);
        // ASSERT_TRUE cannot be used in a function that returns a value. After a timeout the test
        // goes on, and last() may then be the reply to an earlier request.
        EXPECT_TRUE(pumpUntil([&] { return probe.replies.size() > before; }));
        return probe.last();
    }
    ReplyProbe probe;
};

TEST_F(BossRoomPeersTest, TheReportThatFellsTheRoomsBossSaysSoAndBringsTheSummaryOnce) {
    battle.setRoom(BattlePeer::kLegionBossRoom, kRoom, kSummary);
    engine::RefPtr<EventCount> over(new EventCount("202"));
    // The RefPtr holds its own reference, so the one that came with new is given up here; without
    // this the counter would never be destroyed and would stay on the bus.
    over->release();
    engine::Dictionary* enter = ask(96001, nullptr);
    ASSERT_TRUE(NetReply::succeeded(enter));
    EXPECT_EQ(dynamic_cast<engine::Dictionary*>(NetReply::body(enter)->objectForKey("BossInfo"))
                  ->valueForKey("BossNowHp")
                  ->intValue(),
              300);
    EXPECT_EQ(battle.roomBossHp(), 300);
    const struct {
        int hurt;
        int flag;
        // -1 marks a report whose reply body is not checked.
        int bossDie;
        long long left;
        int summaries;
    } reports[] = {
        {6001, 2, -1, 300, 0}, // above the boss's maximum: refused, the boss untouched
        {120, 1, 0, 180, 0},
        {180, 1, 1, 0, 1}, // its fall
        {50, 1, 1, 0, 1},  // a report after the fall: no second summary
    };
    // The reports hit one room in turn, so their order matters: 300 stays 300 after the refusal,
    // 300 - 120 = 180, 180 - 180 = 0, and the last one finds it at 0.
    for (const auto& r : reports) {
        SCOPED_TRACE(r.hurt);
        engine::Dictionary* reply = ask(96009, params({{"ThisTimeHurt", r.hurt}}));
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->valueForKey("flag")->intValue(), r.flag);
        if (r.bossDie >= 0) {
            EXPECT_EQ(bodyNumber(reply, "BossDie"), r.bossDie);
            EXPECT_EQ(bodyNumber(reply, "ThisTimeHurt"), r.hurt);
        }
        // The push comes apart from the reply, so the peers get time to deliver it before the
        // count is read; a second "202" would otherwise be missed.
        settle();
        EXPECT_EQ(battle.roomBossHp(), r.left);
        EXPECT_EQ(over->count, r.summaries);
    }
}

TEST_F(BossRoomPeersTest, EachRequestGetsTheRoomItNamesAndAReportForAnotherRoomLeavesTheBoss) {
    battle.setRoom(BattlePeer::kLegionBossRoom, kRoom, kSummary);
    // The room's key is the number a request names in "WorldBoss". A request without that entry
    // gets the legion boss room.
    battle.setRoom(-2, kCity);
    engine::Dictionary* city = ask(96001, params({{"WorldBoss", -2}, {"AfterWin", 0}}));
    ASSERT_TRUE(NetReply::succeeded(city));
    EXPECT_EQ(bodyNumber(city, "RestTime"), 90);
    EXPECT_EQ(battle.roomBossHp(), -1) << "a war city is no boss room";
    EXPECT_EQ(bodyNumber(ask(96014, params({{"WorldBoss", -2}})), "RestTime"), 90) << "the city's poll";
    // The key itself is looked up, so this proves that the entry is absent and not merely that its
    // number is small.
    engine::Dictionary* none = NetReply::body(ask(96001, params({{"WorldBoss", -3}})));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->objectForKey("RestTime"), nullptr) << "a city without a room: the plain answer";
    EXPECT_EQ(bodyNumber(ask(96001, nullptr), "RestTime"), 60);
    EXPECT_EQ(bodyNumber(ask(96003, nullptr), "RestTime"), 60) << "the room's challenge sets up its fight";
    // A "WorldBoss" of 0 is not the same as none. The 500 is more than the legion boss's 300, so a
    // report sent to the wrong room would fell it and show in both checks.
    EXPECT_EQ(bodyNumber(ask(96009, params({{"ThisTimeHurt", 500}, {"WorldBoss", 0}})), "BossDie"), 0);
    EXPECT_EQ(battle.roomBossHp(), 300) << "the world boss's report does not touch the legion boss";
}

class GamePeerRoomsTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_NE(loginGame(probe), nullptr);
    }
    engine::Dictionary* ask(int type) {
        const std::size_t before = probe.replies.size();
        Singleton<CitySocket>::instance()->sendWithType(type, &probe, callfuncO_selector(ReplyProbe::onReply),
                                                        nullptr, nullptr);
        EXPECT_TRUE(pumpUntil([&] { return probe.replies.size() > before; }));
        return probe.last();
    }
    ReplyProbe probe;
};

TEST_F(GamePeerRoomsTest, ASummonIsFollowedByTheOpenedRoomsPush) {
    engine::RefPtr<EventCount> opened(new EventCount("205"));
    opened->release();
    ASSERT_TRUE(NetReply::succeeded(ask(15086)));
    // The summon's reply can arrive before its push, so the count needs a wait of its own.
    ASSERT_TRUE(pumpUntil([&] { return opened->count == 1; }));
    game.refuse(15086, R"({"-15086001":"no gold"})");
    EXPECT_FALSE(NetReply::succeeded(ask(15086)));
    // There is no event to wait for when nothing should come, so the peers are given time before
    // the count is compared.
    settle();
    EXPECT_EQ(opened->count, 1) << "a refused summon opens nothing";
}

TEST_F(GamePeerRoomsTest, ALoginFoldersOwnAnswersStandInForTheSharedOnes) {
    ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    // Asked before the folder is loaded, so the 1 expected later can only come from the folder.
    EXPECT_EQ(bodyNumber(ask(91040), "CanFight"), 0) << "the shared answer";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("velmo_own_replies_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "91040.json") << R"({"CanFight":1})";
    // The 7 differs from the 1 in 91040.json, so the answer to 91040 also tells which of the two
    // files it came from.
    std::ofstream(dir / "success.json") << R"({"flag":1,"body":{"CanFight":7}})";
    std::ofstream(dir / "24020.json") << "not an object";
    EXPECT_TRUE(game.loadOwnReplies(dir.string()));
    // The folder goes before the requests are made, so the answers must have been read during the
    // load and not when they are asked for.
    std::filesystem::remove_all(dir);
    EXPECT_EQ(bodyNumber(ask(91040), "CanFight"), 1);
    EXPECT_TRUE(NetReply::succeeded(ask(24020))) << "a file that is not an object leaves the shared answer";
    // Success alone could come from an empty answer; the shared one has entries in its body.
    EXPECT_NE(NetReply::body(probe.last())->count(), 0u);
}

} // namespace
