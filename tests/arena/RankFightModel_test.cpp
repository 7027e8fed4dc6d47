// The rank fight's record from 24001: its counters, the opponents and best players keyed by their own
// entries, the logs, the reward boxes and their items, the look-ups, and the sections a reply lacks.
#include "core/model/RankFightModel.h"

#include "core/PlayerInfo.h"
#include "net/base/CJsonReader.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace engine;

namespace {
// The entries are uneven on purpose. Opponents and best players share the keys 1 and 2, so a
// mix-up of the two would show. Opponent 2 has no power and an icon that is not a number, log 1
// carries a different RankLogId, and box 2 has no items. Hcoin lies in body itself, beside
// RankFightInfo.
const char* const kReply =
    R"({"flag":1,"body":{"Hcoin":"120","RankFightInfo":{"RestTimes":"4","RestFightTime":"30","RankId":"57",)"
    R"("SpeendCostValue":"0","WinningStreak":"3","BestPlayers":{"1":{"NickName":"Lu Bu","RankId":"1"},)"
    R"("2":{"NickName":"Zhao Yun","RankId":"2"},"3":{"NickName":"Ma Chao","RankId":"3"}},)"
    R"("Opponent":{"1":{"NickName":"A","RankId":"50","UserIcon":"2","Power":"900"},"2":{"NickName":"B","UserIcon":"2x"}},)"
    R"("LogRecord":{"1":{"RankLogId":"88","PeerName":"C","iFight":"1","FightResult":"1"},"2":{"RankLogId":"1"}}},)"
    R"("RankReward":{"RewardTime":"22:00","RewardRankId":"50","CanGetReward":"1","RewardBoxList":{)"
    R"("1":{"Bright":"0","RankFrom":"1","RankTo":"1","RewardId":"1","Rewards":[{"GoodsId":"1","GoodsNum":"500","RewardType":"3"}]},)"
    R"("2":{"Bright":"1","RankFrom":"11","RankTo":"20","RewardId":"2","Rewards":[]}}}}})";

class RankFightModelTest : public EngineTest {
protected:
    RankFightModel* model() { return Singleton<RankFightModel>::instance(); }
    // Can be called several times in one test. Each reply goes into the same record, which is how
    // the tests see what a later reply replaces and what it leaves.
    void load(const char* json) {
        RefPtr<Object> reply(CJsonReader::CJsonToObject(json));
        model()->getModelInfo(reply.get());
    }
};
} // namespace

TEST_F(RankFightModelTest, TheReplyFillsTheCountersListsAndBoxes) {
    load(kReply);
    EXPECT_EQ(model()->getCurRankId(), 57);
    EXPECT_EQ(model()->getRestTimes(), 4);
    EXPECT_EQ(model()->getRestFightTimes(), 30);
    EXPECT_EQ(model()->getSpeendCostValue(), 0);
    EXPECT_EQ(model()->getWinStreak(), 3);
    EXPECT_EQ(model()->getRewardRankId(), 50);
    EXPECT_EQ(model()->getRewardTime(), "22:00");
    EXPECT_EQ(model()->getCanGetReward(), 1);
    ASSERT_NE(model()->getInfo(), nullptr);
    // Opponents keep their own keys, not following the best players'.
    ASSERT_EQ(model()->getOpponentModels().size(), 2u);
    ASSERT_EQ(model()->getLookModels().size(), 3u);
    // The index is the entry's key in the reply, counted from 1, and not its position in the
    // vector.
    EXPECT_EQ(model()->getOpponentModelByIndex(1)->getNickName(), "A");
    EXPECT_TRUE(model()->getOpponentModelByIndex(1)->getCanFight());
    EXPECT_EQ(model()->getOpponentModelByIndex(1)->getAttack(), 900);
    // An entry without "Power" reads as 0 and is still listed.
    EXPECT_EQ(model()->getOpponentModelByIndex(2)->getAttack(), 0);
    EXPECT_EQ(model()->getOpponentModelByIndex(2)->getUserIcon(), 0) << "not an integer";
    // A key that does not exist gives null. Key 3 exists among the best players, so this also
    // shows that the two lists are searched separately.
    EXPECT_EQ(model()->getOpponentModelByIndex(3), nullptr);
    EXPECT_FALSE(model()->getLookModelByIndex(3)->getCanFight());
    // Logs by their key, whatever their "RankLogId".
    EXPECT_EQ(model()->getLogRecordModelByLogId(1)->getRankLogId(), 88);
    EXPECT_EQ(model()->getLogRecordModelByLogId(1)->getOpponentName(), "C");
    // Boxes: the bright one's position, the items from 1, an empty box still listed.
    ASSERT_EQ(model()->getRankRewardModels().size(), 2u);
    // The place counts from 0, so the second box being bright gives 1.
    EXPECT_EQ(model()->getMyRank(), 1);
    RankRewardModel* first = model()->getRankRewardModelByIndex(1);
    ASSERT_NE(first, nullptr);
    // Items count from 1, so both 0 and the number after the last item give null.
    EXPECT_EQ(first->boxRewardModelByIndex(0), nullptr);
    ASSERT_NE(first->boxRewardModelByIndex(1), nullptr);
    EXPECT_EQ(first->boxRewardModelByIndex(1)->getGoodsNum(), 500);
    EXPECT_EQ(first->boxRewardModelByIndex(1)->getRanking(), 1);
    EXPECT_EQ(first->boxRewardModelByIndex(2), nullptr);
    EXPECT_TRUE(model()->getRankRewardModelByIndex(2)->getBoxRewardModels().empty());
    // The honour goes to the player and not into the record.
    EXPECT_EQ(player()->getHonor(), 120);
}

TEST_F(RankFightModelTest, ASectionTheReplyLacksKeepsItsListsAndAMissingStreakIsZero) {
    load(kReply);
    // A value other than the 120 of the first reply, so that honour left alone can be told from
    // honour written again.
    player()->setHonor(7);
    load(R"({"flag":1,"body":{"RankFightInfo":{"RankId":"40","Opponent":{"4":{"NickName":"D"}}}}})");
    EXPECT_EQ(model()->getCurRankId(), 40);
    EXPECT_EQ(model()->getWinStreak(), 0);
    // The new list takes the place of the old one: one opponent remains, not three.
    EXPECT_EQ(model()->getOpponentModels().size(), 1u);
    // The best players go when RankFightInfo comes without them, whereas the logs, which belong to
    // the same section, stay. The two lists follow different rules.
    EXPECT_TRUE(model()->getLookModels().empty());
    EXPECT_EQ(model()->getLogRecordModels().size(), 2u) << "no LogRecord: the logs stay";
    EXPECT_EQ(model()->getRankRewardModels().size(), 2u) << "no RankReward: the boxes stay";
    EXPECT_EQ(model()->getRewardTime(), "22:00");
    EXPECT_EQ(player()->getHonor(), 7) << "no Hcoin: the honour stays";
}

TEST_F(RankFightModelTest, NoBrightBoxIsPlaceZeroAndTimesAreHoursMinutesSeconds) {
    load(R"({"body":{"RankReward":{"RewardBoxList":{"1":{"Bright":"0"},"2":{"Bright":"0"}}}}})");
    // A bright first box would also be at place 0, so this value alone does not say whether any
    // box is bright.
    EXPECT_EQ(model()->getMyRank(), 0);
    // 3661 is 3600 + 60 + 1, one of each unit. 90061 is 25 hours and 61 seconds, and the hours run
    // on past 24 without turning into days.
    const struct {
        int seconds;
        const char* text;
    } rows[] = {{0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {90061, "25:01:01"}};
    for (const auto& row : rows)
        EXPECT_EQ(RankFightModel::getTimeStr(row.seconds), row.text);
    load("7");
    EXPECT_EQ(model()->getRankRewardModels().size(), 2u)
        << "a reply that is not a dictionary changes nothing";
}

// Numbers arrive as text and may lie outside int. They stop at the nearest end and do not wrap
// round, whether they are values or keys. The lower limit of 0 belongs to the cost: a rank of -1
// stays -1.
TEST_F(RankFightModelTest, NumbersPastIntStopAtItsEndsAndACostBelowZeroIsFree) {
    // 2147483648 is one more than INT_MAX and -2147483649 one less than INT_MIN, the first values
    // past each end. "1e3" is read in full as 1000 and not cut off after the 1.
    const struct {
        const char* cost;
        const char* key;
        const char* rank;
        int wantCost;
        int wantIndex;
        int wantRank;
    } rows[] = {
        {"-5", "3", "-1", 0, 3, -1},
        {"2147483648", "99999999999", "-2147483649", INT_MAX, INT_MAX, INT_MIN},
        {"1e3", "-2147483649", "2147483648", 1000, INT_MIN, INT_MAX},
    };
    for (const auto& row : rows) {
        const std::string json = std::string(R"({"body":{"RankFightInfo":{"SpeendCostValue":")") + row.cost +
                                 R"(","Opponent":{")" + row.key + R"(":{"RankId":")" + row.rank + R"("}}}}})";
        load(json.c_str());
        EXPECT_EQ(model()->getSpeendCostValue(), row.wantCost) << row.cost;
        // One entry after each row shows that the opponent of the row before was replaced.
        ASSERT_EQ(model()->getOpponentModels().size(), 1u);
        // Takes the entry by position, because the index is the value under test and a look-up by
        // it could not show a wrong one.
        EXPECT_EQ(model()->getOpponentModels()[0]->getIndex(), row.wantIndex) << row.key;
        EXPECT_EQ(model()->getOpponentModels()[0]->getRankId(), row.wantRank) << row.rank;
    }
}
