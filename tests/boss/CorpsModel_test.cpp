// The boss room's model: the enter reply's records, the ranking after hits (ties, a new member, the
// own line, moves and their map), the feed of the latest hits, the boss's HP floor, members by slot,
// the own result and the fight-over summary.
#include "battle/model/CorpsModel.h"

#include "battle/model/HurtRewardInfo.h"
#include "battle/model/MemberInfo.h"
#include "net/base/CJsonReader.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <utility>
#include <vector>

namespace {

// The same id stands in the JSON texts as 70001; the two must change together.
constexpr int kSelf = 70001;

// Gives null when the text does not parse to a dictionary, for the cast then fails.
engine::Dictionary* json(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
}

// A "201" push of another member's hit.
engine::Dictionary* hitBy(int userId, long long hurt) {
    // A hit spells its name key "Nickname", while the enter reply, a join and the summary spell it
    // "NickName". With the other spelling the names checked in the feed would be lost.
    return json(R"({"body":{"UserId":)" + std::to_string(userId) + R"(,"Nickname":"u)" +
                std::to_string(userId) + R"(","Hurt":)" + std::to_string(hurt) + "}}");
}

// The ranking as (user id, hurt) pairs, highest first.
std::vector<std::pair<int, long long>> ranking(const CorpsModel& room) {
    // The ids and totals are copied out, so a whole ranking can be compared by value in one check,
    // and a later hit does not change a result already taken.
    std::vector<std::pair<int, long long>> rows;
    for (engine::Object* o : *room.getHurtRankingList()) {
        auto* row = static_cast<HurtRankingInfo*>(o);
        rows.emplace_back(row->m_userId, row->m_hurt);
    }
    return rows;
}

class CorpsModelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // adopt takes over the reference that new gave, so no release follows as it would with a
        // plain RefPtr.
        room = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
        // The player's own results carry no user id or name, so the model must know both before
        // the first one is handled.
        room->setLoggedInPlayer(kSelf, "Me");
    }
    // Every row's map entry names its own index.
    void expectMapHolds() const {
        // A row that moves shifts the rows it passes, and the map has to follow each of them. An
        // index left behind by a move shows up here even when the list itself is in the right
        // order.
        const auto rows = ranking(*room);
        for (unsigned int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(room->rankIndexOf(rows[i].first), i) << "user " << rows[i].first;
    }
    engine::RefPtr<CorpsModel> room;
};

TEST_F(CorpsModelTest, TheEnterReplyFillsTheOwnRecordTheBossTheMembersTheTimesAndASortedRanking) {
    // Numbers come both plain and as text, and each must read the same. The boss's HP is above
    // 4294967295, so a 32-bit step on the way would change it. The ranking's keys are the user
    // ids, since its rows have no UserId, while the member's key "a" means nothing and its PosId
    // counts.
    room->initWithServiceData(json(R"({
        "UserInfo":{"UserId":70001,"UserLevel":"21","NickName":"Me","UserIcon":4,"Pay":0,"AddPercent":15,
                    "NextInfo":{"CanEmbrave":1,"NextEmbraveFee":20,"CanRelive":0,"NextReliveFee":30}},
        "BossInfo":{"BossNowHp":"5000000000","BossMaxHp":6000000000,"BossName":"Boss","BossGeneralType":7,
                    "BossSoldierType":3,"BossCoordX":600,"BossCoordY":"300"},
        "MemberInfo":{"a":{"UserId":80003,"PosId":4,"NickName":"Ally","UserLevel":18,"GeneralType":2,
                           "SoldierType":11,"x":260,"y":140}},
        "HurtRank":{"11":{"NickName":"a","UserLevel":3,"Hurt":10},"12":{"NickName":"b","Hurt":"30"},
                    "13":{"NickName":"c","Hurt":0},"14":{"NickName":"d","Hurt":20}},
        "Config":{"FightTime":30,"WaitTime":"12","PrepareTime":5,"MapId":3},
        "RestTime":600,"RoomPeople":9,"FightRestTime":-5,"HurtMine":44,"AutoFight":1})"));
    EXPECT_EQ(room->getUserInfo().userId, kSelf);
    EXPECT_EQ(room->getUserInfo().userLevel, 21);
    EXPECT_EQ(room->getUserInfo().userIcon, 4);
    EXPECT_EQ(room->getInspireInfo()->getAddPercent(), 15) << "the offer comes with the own record";
    EXPECT_EQ(room->getInspireInfo()->getNextEmbraveFee(), 20);
    ASSERT_NE(room->getBossInfo(), nullptr);
    EXPECT_EQ(room->getBossInfo()->getCurHp(), 5000000000LL) << "64 bits";
    EXPECT_EQ(room->getBossInfo()->getMaxHp(), 6000000000LL);
    EXPECT_EQ(room->getBossInfo()->getBossGeneralType(), 7);
    EXPECT_EQ(room->getBossInfo()->getMapPoint().y, 300.0f);
    EXPECT_EQ(room->getBossInfo()->getDirection(), 6);
    auto* member = dynamic_cast<MemberInfo*>(room->getMemberInfos()->objectForKey(intptr_t{4}));
    ASSERT_NE(member, nullptr) << "kept under its slot, not its key";
    EXPECT_EQ(member->getUserId(), 80003);
    EXPECT_EQ(member->getMapPoint().x, 260.0f);
    EXPECT_EQ(member->getDirection(), 2);
    // The rows arrive as 10, 30, 0, 20 for users 11 to 14, so the order of the reply is not the
    // order of the ranking.
    EXPECT_EQ(ranking(*room), (std::vector<std::pair<int, long long>>{{12, 30}, {14, 20}, {11, 10}}))
        << "sorted, the row of 0 left out";
    expectMapHolds();
    EXPECT_EQ(room->getFightTime(), 30);
    EXPECT_EQ(room->getWaitTime(), 12);
    EXPECT_EQ(room->getPrepareTime(), 5);
    EXPECT_EQ(room->getMapId(), 3);
    EXPECT_EQ(room->getRestTime(), 600);
    EXPECT_EQ(room->getRoomCurPeople(), 9);
    EXPECT_EQ(room->getFightRestTime(), 0) << "never below 0";
    // This is the reply's HurtMine as sent. It is apart from getMyTotalHurt, which goes by the own
    // row, and this ranking has none.
    EXPECT_EQ(room->getMyHurt(), 44);
    EXPECT_TRUE(room->getAutoFight());
}

TEST_F(CorpsModelTest, OnlyAnAutoFightOfOneIsOn) {
    // Values such as 2, -1 and 3 would count as true in a plain test for non-zero; the model has
    // to compare with 1.
    for (const char* value : {"0", "2", "-1", "\"\"", "3"}) {
        room->initWithServiceData(json(std::string(R"({"AutoFight":)") + value + "}"));
        EXPECT_FALSE(room->getAutoFight()) << value;
    }
    room->initWithServiceData(json(R"({"AutoFight":"1"})"));
    EXPECT_TRUE(room->getAutoFight());
}

TEST_F(CorpsModelTest, NoBossInfoLeavesNoBossAndTheEntrancesRefuseSuchAReply) {
    room->initWithServiceData(json(R"({"RestTime":100})"));
    // Null and not an empty boss, so whoever reads the boss has to check the pointer first.
    EXPECT_EQ(room->getBossInfo(), nullptr);
    // The hit takes the same path as in a room with a boss, so the step that lowers the HP must
    // cope with the null.
    room->handelBossHurtedDatas(hitBy(5, 100));
    EXPECT_EQ(ranking(*room).size(), 1u) << "a hit without a boss still ranks";
    EXPECT_FALSE(CorpsModel::carriesBoss(json(R"({"flag":1,"body":{"RestTime":100}})")));
    // BossInfo has to be a dictionary: the 7 is refused, while an empty one passes in the next
    // check.
    EXPECT_FALSE(CorpsModel::carriesBoss(json(R"({"flag":1,"body":{"BossInfo":7}})")));
    EXPECT_TRUE(CorpsModel::carriesBoss(json(R"({"flag":1,"body":{"BossInfo":{}}})")));
    EXPECT_FALSE(CorpsModel::carriesBoss(nullptr));
}

// Hits by user in order and the ranking they leave.
TEST_F(CorpsModelTest, TheRankingAfterHits) {
    // In the first tie, user 1 goes from 10 to 20, equals user 2 and is placed before it because
    // it changed last. In the long move, user 4 has 20 + 35 = 55 and passes 50, 40 and 30 to reach
    // index 0. LLONG_MAX + 10 would overflow, so the sum stops at LLONG_MAX, and 40 + LLONG_MAX
    // stops there too and wins the tie.
    const struct {
        const char* what;
        std::vector<std::pair<int, long long>> hits;
        std::vector<std::pair<int, long long>> ranking;
    } cases[] = {
        {"one hit", {{1, 10}}, {{1, 10}}},
        {"a hit of 0 makes no row", {{1, 10}, {2, 0}}, {{1, 10}}},
        {"a negative hit reads as 0", {{1, 10}, {2, -50}}, {{1, 10}}},
        {"lower hits go below", {{1, 30}, {2, 20}, {3, 10}}, {{1, 30}, {2, 20}, {3, 10}}},
        {"a new member equal to the leader goes first", {{1, 30}, {2, 30}}, {{2, 30}, {1, 30}}},
        {"equal totals: the one changed last ranks first", {{1, 10}, {2, 20}, {1, 10}}, {{1, 20}, {2, 20}}},
        {"a second hit that keeps the place sums in place", {{1, 50}, {2, 20}, {2, 5}}, {{1, 50}, {2, 25}}},
        {"a second hit moves the row up past those it beats",
         {{1, 50}, {2, 40}, {3, 30}, {4, 20}, {4, 35}},
         {{4, 55}, {1, 50}, {2, 40}, {3, 30}}},
        {"a move to the middle shifts only the rows between",
         {{1, 50}, {2, 40}, {3, 30}, {4, 20}, {4, 25}},
         {{1, 50}, {4, 45}, {2, 40}, {3, 30}}},
        {"a new member in the middle", {{1, 50}, {2, 10}, {3, 30}}, {{1, 50}, {3, 30}, {2, 10}}},
        {"a total stops at the largest", {{1, LLONG_MAX}, {1, 10}}, {{1, LLONG_MAX}}},
        {"a total that reaches the largest moves up past its equal",
         {{1, LLONG_MAX}, {2, 40}, {2, LLONG_MAX}},
         {{2, LLONG_MAX}, {1, LLONG_MAX}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new room for each case, since totals add up over hits and one case would otherwise
        // start from the rows of the last.
        room = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
        for (const auto& [user, hurt] : c.hits)
            room->handelBossHurtedDatas(hitBy(user, hurt));
        EXPECT_EQ(ranking(*room), c.ranking);
        expectMapHolds();
        // Frees the pushes of this case before the next one. The room is held by its RefPtr and
        // stays.
        engine::AutoreleasePool::current().drain();
    }
}

TEST_F(CorpsModelTest, ARowMovedUpByAHitIsTheSameRowWithItsNameAndLevel) {
    room->initWithServiceData(json(R"({"BossInfo":{"BossNowHp":9000,"BossMaxHp":9000},"HurtRank":{
        "80003":{"NickName":"Ally","UserLevel":18,"Hurt":300},"80004":{"NickName":"Lead","UserLevel":30,"Hurt":500}}})"));
    // The leader's 500 puts the ally's 300 at index 1. The pointer is kept to tell a moved row
    // from a new one with the same values.
    auto* ally = static_cast<HurtRankingInfo*>(room->getHurtRankingList()->objectAtIndex(1));
    ASSERT_EQ(ally->m_userId, 80003);
    // 300 + 400 = 700 passes the 500. This push names the user "u80003" and has no level, so a row
    // rewritten from it would lose both "Ally" and 18.
    room->handelBossHurtedDatas(hitBy(80003, 400));
    EXPECT_EQ(ranking(*room), (std::vector<std::pair<int, long long>>{{80003, 700}, {80004, 500}}));
    EXPECT_EQ(room->getHurtRankingList()->objectAtIndex(0), ally) << "no new row";
    EXPECT_EQ(ally->m_userLevel, 18) << "the level of the enter reply stays";
    EXPECT_EQ(ally->m_nickName, "Ally");
    expectMapHolds();
}

TEST_F(CorpsModelTest, TheOwnLineIsTheOwnRowsTotalOrZero) {
    room->handelBossHurtedDatas(hitBy(5, 100));
    EXPECT_EQ(room->getMyTotalHurt(), 0) << "no own row yet";
    room->handlePerHurtReward(json(R"({"flag":1,"body":{"ThisTimeHurt":"70","BossDie":0}})"));
    // The first result leaves the own row at 70, below the 100 of user 5; the second makes it 130
    // and moves it to the front. The text "70" must add as a number.
    room->handlePerHurtReward(json(R"({"flag":1,"body":{"ThisTimeHurt":60}})"));
    EXPECT_EQ(room->getMyTotalHurt(), 130);
    EXPECT_EQ(ranking(*room), (std::vector<std::pair<int, long long>>{{kSelf, 130}, {5, 100}}));
    auto* own = static_cast<HurtRankingInfo*>(room->getHurtRankingList()->objectAtIndex(0));
    EXPECT_EQ(own->m_nickName, "Me") << "the logged-in player's name";
}

TEST_F(CorpsModelTest, TheFeedKeepsTheTwelveLatestHitsOldestFirstAndCountsHitsOfZero) {
    // Thirteen hits for twelve places, the last of them 0. The feed is left with users 2 to 13,
    // while the ranking has users 1 to 12, so the two lists drop different hits.
    for (int i = 1; i <= 13; ++i)
        room->handelBossHurtedDatas(hitBy(i, i == 13 ? 0 : i));
    engine::Array* feed = room->getHurtDetailList();
    ASSERT_EQ(feed->count(), CorpsModel::kFeedLength);
    EXPECT_EQ(static_cast<HurtDetailInfo*>(feed->objectAtIndex(0))->getUserID(), 2) << "the first went";
    EXPECT_EQ(static_cast<HurtDetailInfo*>(feed->lastObject())->getUserID(), 13);
    EXPECT_EQ(static_cast<HurtDetailInfo*>(feed->lastObject())->getNickName(), "u13");
    EXPECT_EQ(ranking(*room).size(), 12u) << "the hit of 0 ranks nobody";
}

// Entries that leave a full feed may be written again for later hits; one that somebody still holds
// keeps the hit it was made for, and the feed always reads as the latest hits.
TEST_F(CorpsModelTest, AFeedEntryStillHeldKeepsItsHitWhileTheFeedMovesOn) {
    room->handelBossHurtedDatas(json(R"({"body":{"UserId":1,"Nickname":"u1","Hurt":5,"BossDie":1,
        "Reward":[{"RewardType":2,"GoodsId":0,"GoodsNum":9}]}})"));
    // The reference is taken while the entry is still in the feed. User 13's hit pushes it out,
    // and from then on only this reference tells the model that the entry may not be written
    // again.
    engine::RefPtr<HurtDetailInfo> held(
        static_cast<HurtDetailInfo*>(room->getHurtDetailList()->objectAtIndex(0)));
    for (int i = 2; i <= 40; ++i) {
        // Every other hit pays; the newest entry's rewards are read as the feed's view reads them.
        const std::string paid =
            i % 2 ? "" : R"(,"Reward":[{"RewardType":2,"GoodsId":0,"GoodsNum":)" + std::to_string(i) + "}]";
        room->handelBossHurtedDatas(json(R"({"body":{"UserId":)" + std::to_string(i) + R"(,"Nickname":"u)" +
                                         std::to_string(i) + R"(","Hurt":)" + std::to_string(100 + i) + paid +
                                         "}}"));
        // Asking for the list makes the entry build its reward records. An entry used again
        // without clearing them would show an old hit's rewards in the checks below.
        static_cast<HurtDetailInfo*>(room->getHurtDetailList()->lastObject())->getRewardList();
        // The push goes before the next hit arrives, so an entry has to hold on to whatever it
        // still needs from it.
        engine::AutoreleasePool::current().drain();
    }
    EXPECT_EQ(held->getUserID(), 1);
    EXPECT_EQ(held->getNickName(), "u1");
    EXPECT_EQ(held->getHurt(), 5);
    EXPECT_TRUE(held->getIsBossDie());
    ASSERT_EQ(held->getRewardList()->count(), 1u);
    EXPECT_EQ(static_cast<HurtRewardInfo*>(held->getRewardList()->objectAtIndex(0))->getGoodsNum(), 9);
    engine::Array* feed = room->getHurtDetailList();
    ASSERT_EQ(feed->count(), CorpsModel::kFeedLength);
    for (unsigned int k = 0; k < feed->count(); ++k) {
        auto* entry = static_cast<HurtDetailInfo*>(feed->objectAtIndex(k));
        // The last twelve of 40 hits are those of users 29 to 40, so index k belongs to user 29 +
        // k.
        const int user = 29 + static_cast<int>(k);
        EXPECT_EQ(entry->getUserID(), user) << k;
        EXPECT_EQ(entry->getNickName(), "u" + std::to_string(user)) << k;
        EXPECT_EQ(entry->getHurt(), 100 + user) << k;
        EXPECT_FALSE(entry->getIsBossDie()) << k;
        engine::Array* rewards = entry->getRewardList();
        // Even users were paid and odd ones were not, so neighbours in the feed differ, and a list
        // left over from another hit gives a wrong count or a wrong GoodsNum.
        ASSERT_EQ(rewards->count(), user % 2 ? 0u : 1u) << k;
        if (user % 2 == 0) {
            EXPECT_EQ(static_cast<HurtRewardInfo*>(rewards->objectAtIndex(0))->getGoodsNum(), user) << k;
        }
        EXPECT_NE(entry, held.get());
    }
}

// A hit's rewards are read into records when the feed entry is first asked for them, from the push as
// it came, after the push itself went; a hit that paid nothing lists nothing.
TEST_F(CorpsModelTest, AFeedEntryListsTheRewardsItsHitPaid) {
    room->handelBossHurtedDatas(json(R"({"opt_id":201,"flag":1,"body":{"UserId":7,"Nickname":"u7","Hurt":90,
        "Reward":[{"RewardType":2,"GoodsId":0,"GoodsNum":9},"x",{"RewardType":5,"GoodsId":301,"GoodsNum":"2",
        "EquipIds":[4]}]}})"));
    room->handelBossHurtedDatas(hitBy(8, 10));
    engine::AutoreleasePool::current().drain();
    engine::Array* feed = room->getHurtDetailList();
    ASSERT_EQ(feed->count(), 2u);
    auto* paid = static_cast<HurtDetailInfo*>(feed->objectAtIndex(0));
    engine::Array* rewards = paid->getRewardList();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->count(), 2u) << "what is not an entry is left out";
    auto* first = static_cast<HurtRewardInfo*>(rewards->objectAtIndex(0));
    auto* second = static_cast<HurtRewardInfo*>(rewards->objectAtIndex(1));
    EXPECT_EQ(first->getRewardType(), 2);
    EXPECT_EQ(first->getGoodsNum(), 9);
    EXPECT_EQ(second->getGoodsId(), 301);
    EXPECT_EQ(second->getGoodsNum(), 2);
    ASSERT_NE(second->getEquipIds(), nullptr);
    EXPECT_EQ(second->getEquipIds()->count(), 1u);
    EXPECT_EQ(paid->getRewardList(), rewards) << "read once";
    auto* unpaid = static_cast<HurtDetailInfo*>(feed->objectAtIndex(1));
    // The list is empty and not null, so a view can walk it without a check.
    ASSERT_NE(unpaid->getRewardList(), nullptr);
    EXPECT_EQ(unpaid->getRewardList()->count(), 0u);
}

// A hit's members read as any reply's: numbers sent as text, a name sent as a number, members missing.
TEST_F(CorpsModelTest, AHitReadsItsMembersAsAnyReplyReadsThem) {
    // Every member has the other type than usual here: text for the three numbers and a number for
    // the name.
    room->handelBossHurtedDatas(json(R"({"body":{"Hurt":"15","BossDie":"1","Nickname":42,"UserId":"9"}})"));
    room->handelBossHurtedDatas(json(R"({"body":{"UserId":3}})"));
    engine::Array* feed = room->getHurtDetailList();
    ASSERT_EQ(feed->count(), 2u);
    auto* first = static_cast<HurtDetailInfo*>(feed->objectAtIndex(0));
    EXPECT_EQ(first->getUserID(), 9);
    EXPECT_EQ(first->getNickName(), "42");
    EXPECT_EQ(first->getHurt(), 15);
    EXPECT_TRUE(first->getIsBossDie());
    auto* bare = static_cast<HurtDetailInfo*>(feed->objectAtIndex(1));
    EXPECT_EQ(bare->getUserID(), 3);
    EXPECT_EQ(bare->getNickName(), "");
    EXPECT_EQ(bare->getHurt(), 0);
    EXPECT_FALSE(bare->getIsBossDie());
    // User 3's push has no Hurt. It reads as 0, which gives the feed an entry but the ranking no
    // row.
    EXPECT_EQ(ranking(*room), (std::vector<std::pair<int, long long>>{{9, 15}}));
}

TEST_F(CorpsModelTest, HitsLowerTheBossButNeverBelowZero) {
    // The HP goes 1000, 1000 after the 0, 1000 after the -400, 700 after the 300, and stops at 0
    // when the last result takes more than is left.
    room->initWithServiceData(json(R"({"BossInfo":{"BossNowHp":1000,"BossMaxHp":1000}})"));
    room->handelBossHurtedDatas(hitBy(1, 0));
    EXPECT_EQ(room->getBossInfo()->getCurHp(), 1000);
    room->handelBossHurtedDatas(hitBy(1, -400));
    EXPECT_EQ(room->getBossInfo()->getCurHp(), 1000) << "a negative hit heals nothing";
    room->handelBossHurtedDatas(hitBy(1, 300));
    EXPECT_EQ(room->getBossInfo()->getCurHp(), 700);
    room->handlePerHurtReward(json(R"({"body":{"ThisTimeHurt":9000000000,"BossDie":1}})"));
    EXPECT_EQ(room->getBossInfo()->getCurHp(), 0);
    // The result keeps the whole number sent, although the boss had only 700 left. It is also too
    // large for 32 bits.
    EXPECT_EQ(room->getLastHurtReward()->getHurt(), 9000000000LL);
    EXPECT_TRUE(room->getLastHurtReward()->getIsBossDie());
}

TEST_F(CorpsModelTest, TheOwnResultKeepsItsRewardsInMessageOrder) {
    room->handlePerHurtReward(json(R"({"body":{"ThisTimeHurt":5,"Reward":[
        {"RewardType":2,"GoodsId":0,"GoodsNum":"50"},7,{"RewardType":5,"GoodsId":301,"GoodsNum":1,"EquipIds":[9,8]}]}})"));
    // The list keeps the order of the message after the 7 is dropped, so the entry at index 1 is
    // the third one sent.
    engine::Array* rewards = room->getLastHurtReward()->getRewardList();
    ASSERT_EQ(rewards->count(), 2u) << "what is not an entry is left out";
    auto* first = static_cast<HurtRewardInfo*>(rewards->objectAtIndex(0));
    auto* second = static_cast<HurtRewardInfo*>(rewards->objectAtIndex(1));
    EXPECT_EQ(first->getGoodsNum(), 50);
    EXPECT_EQ(second->getGoodsId(), 301);
    ASSERT_NE(second->getEquipIds(), nullptr);
    EXPECT_EQ(second->getEquipIds()->count(), 2u);
    auto* entry = static_cast<HurtDetailInfo*>(room->getHurtDetailList()->lastObject());
    // Both hold the same array object, so a change made to one list would show in the other.
    EXPECT_EQ(entry->getRewardList(), rewards) << "the feed shares the result's rewards";
    EXPECT_EQ(entry->getUserID(), kSelf);
}

TEST_F(CorpsModelTest, AJoinReplacesTheSlotAndAQuitRemovesExactlyTheSlot) {
    room->joinPlayerByInfo(json(R"({"body":{"UserId":1,"PosId":3,"NickName":"a"}})"));
    // This record comes without a "body" around it, and the join has to read both forms.
    room->joinPlayerByInfo(json(R"({"UserId":2,"PosId":5,"NickName":"b"})"));
    room->joinPlayerByInfo(json(R"({"body":{"UserId":7,"PosId":3,"NickName":"c"}})"));
    // Three joins leave two members, because users 1 and 7 both came with slot 3 and the later one
    // stays.
    ASSERT_EQ(room->getMemberInfos()->count(), 2u);
    EXPECT_EQ(static_cast<MemberInfo*>(room->getMemberInfos()->objectForKey(intptr_t{3}))->getUserId(), 7);
    room->quitPlayer(json(R"({"body":{"PosId":9}})"));
    EXPECT_EQ(room->getMemberInfos()->count(), 2u) << "nobody stands at 9";
    // The slot and the user disagree on purpose: user 7 stands at 3. Going by the user would
    // remove the wrong member.
    room->quitPlayer(json(R"({"body":{"PosId":"5","UserId":7}})"));
    EXPECT_EQ(room->getMemberInfos()->count(), 1u);
    EXPECT_NE(room->getMemberInfos()->objectForKey(intptr_t{3}), nullptr) << "by slot, not by user";
    // This call takes a whole section of members and adds them to those already there: one left
    // after the quit, plus slots 6 and 7, makes 3. The keys "x" and "y" play no part.
    room->joinPlayer(json(R"({"MemberInfo":{"x":{"UserId":8,"PosId":6},"y":{"UserId":9,"PosId":7}}})"));
    EXPECT_EQ(room->getMemberInfos()->count(), 3u);
}

TEST_F(CorpsModelTest, TheFightOverSummary) {
    // Ranks are looked up as "1", "2", "3" and so on. In the third case "3" is missing, so the row
    // at "4" is never reached; it is the player's, and a rank of 0 means that the player is not
    // listed.
    const struct {
        const char* what;
        const char* body;
        unsigned int rows;
        int myRank;
        long long myHurt, lastHurt;
        const char* lastName;
        unsigned int lastRewards;
    } cases[] = {
        {"an empty killing blow", R"({"FinalHurt":{},"HurtRank":{}})", 0, 0, 0, 0, "", 0},
        {"no sections at all", R"({})", 0, 0, 0, 0, "", 0},
        {"the walk stops at the first missing rank",
         R"({"HurtRank":{"1":{"UserId":5,"Hurt":9},"2":{"UserId":6,"Hurt":8},"4":{"UserId":70001,"Hurt":1}}})",
         2, 0, 0, 0, "", 0},
        {"the player third",
         R"({"FinalHurt":{"Hurt":"77","UserLevel":30,"NickName":"<b>k</b>","Reward":[{"GoodsNum":1}]},
             "HurtRank":{"1":{"UserId":5,"Hurt":9},"2":{"UserId":6,"Hurt":8},"3":{"UserId":70001,"Hurt":"7"}}})",
         3, 3, 7, 77, "<b>k</b>", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One room takes all the summaries in turn, so each must replace the one before: after a
        // list of 2 rows the last case expects 3, not 5.
        room->handelCorpsFighOverDatas(json(std::string(R"({"flag":1,"body":)") + c.body + "}"));
        BossFinishInfo* finish = room->getBossFinishInfo();
        // Both lists exist even when the reply has no sections, so they can be counted without a
        // check for null.
        ASSERT_NE(finish->getHurtRankList(), nullptr);
        EXPECT_EQ(finish->getHurtRankList()->count(), c.rows);
        EXPECT_EQ(finish->getHurtMineMyRank(), c.myRank);
        EXPECT_EQ(finish->getHurtMineMyHurt(), c.myHurt);
        EXPECT_EQ(finish->getLastFuckHurt(), c.lastHurt);
        // The name is kept as sent, with its markup characters neither removed nor changed.
        EXPECT_EQ(finish->getLastFuckNickName(), c.lastName);
        ASSERT_NE(finish->getLastFuckRewardList(), nullptr);
        EXPECT_EQ(finish->getLastFuckRewardList()->count(), c.lastRewards);
    }
}

TEST_F(CorpsModelTest, TheSummaryLeavesTheRoomsRankingFeedAndBossAlone) {
    room->initWithServiceData(json(R"({"BossInfo":{"BossNowHp":100,"BossMaxHp":100}})"));
    room->handelBossHurtedDatas(hitBy(1, 40));
    // The summary repeats the hit of 40 that the room has already counted. Taking it as a new hit
    // would add a feed entry and lower the boss from 60 to 20.
    room->handelCorpsFighOverDatas(json(R"({"body":{"HurtRank":{"1":{"UserId":1,"Hurt":40}}}})"));
    EXPECT_EQ(ranking(*room).size(), 1u);
    EXPECT_EQ(room->getHurtDetailList()->count(), 1u);
    EXPECT_EQ(room->getBossInfo()->getCurHp(), 60);
}

} // namespace
