/*
 * Reads the mission, guide, rank band, achievement, internal affairs, sign-in and guide text
 * tables through their public getters and compares them with known rows. Most tests ask a
 * Singleton for the table, look up a row that exists, then one that does not, because the answer
 * for a missing row differs by table: an empty list, a null pointer, 0 or an empty text. Two
 * helpers turn engine arrays into vectors, so that a whole list is compared at once with its
 * order.
 */
#include "config/AchievementConfig.h"
#include "config/AchievementConfigList.h"
#include "config/ConfigTest.h"
#include "config/InternalAffairsConfig.h"
#include "config/InternalAffairsConfigList.h"
#include "config/NewIndexCfg.h"
#include "config/RegistrationConfigList.h"
#include "config/RewardInfo.h"
#include "config/SigninAwardConfig.h"
#include "config/TaskCfg.h"
#include "config/TaskListCfg.h"
#include "config/TaskcfgInfo.h"
#include "config/TheAresListConfig.h"
#include "config/TheAresRewardData.h"
#include "engine/String.h"

#include <climits>
#include <vector>

namespace {
// Flattens the list into (index, multiple) pairs, keeping order and duplicates. The static_cast
// checks nothing, so the array must hold TaskcfgInfo objects only.
std::vector<std::pair<int, int>> entries(engine::Array* a) {
    std::vector<std::pair<int, int>> out;
    for (engine::Object* o : *a) {
        auto* info = static_cast<TaskcfgInfo*>(o);
        out.emplace_back(info->gettindex(), info->getmultiple());
    }
    return out;
}
std::vector<int> days(engine::Array* a) {
    std::vector<int> out;
    for (engine::Object* o : *a)
        out.push_back(static_cast<SigninAwardConfig*>(o)->getAwardId());
    return out;
}
} // namespace

class MissionAndActivityTest : public ConfigTest {};

TEST_F(MissionAndActivityTest, MissionRewards) {
    TaskListCfg* tasks = Singleton<TaskListCfg>::instance();
    EXPECT_EQ(entries(tasks->getHowAwardbyMID(1)), (std::vector<std::pair<int, int>>{{1, 5}, {3, 100}}));
    // The value of entry 4 is the reward type; the later row of mission 2 is the one kept.
    EXPECT_EQ(entries(tasks->getHowAwardbyMID(2)), (std::vector<std::pair<int, int>>{{0, 9}, {4, 2}}));
    EXPECT_TRUE(tasks->getHowAwardbyMID(3)->empty());
    // Mission 3 has no row: its award list is empty but not null, while the row itself is null, so
    // only the second needs a null check.
    EXPECT_EQ(tasks->getTasksListcfg(3), nullptr);
    EXPECT_EQ(tasks->getTasksListcfg(1)->getStep1(), 4);
    EXPECT_EQ(tasks->getTaskListDic()->count(), 2u);
}

TEST_F(MissionAndActivityTest, GuideStepsFromAGuideRow) {
    engine::Dictionary* row = engine::Dictionary::create();
    // The row holds its numbers as texts, and setTaskCfg turns them into ints: "3" under Arrow2
    // comes back from getStep2 as 3.
    row->setObject(engine::String::create("3"), "Arrow2");
    row->setObject(engine::String::create("8"), "GuideProcessId");
    auto* task = new TaskCfg();
    task->setTaskCfg(row);
    EXPECT_EQ(task->getStep2(), 3);
    EXPECT_EQ(task->getGuideProcessId(), 8);
    // Keys that the row lacks read as 0.
    EXPECT_EQ(task->getTriggerType(), 0);
    EXPECT_EQ(task->getTriggerValue(), 0);
    // A null row changes nothing, so the 3 read before is still there.
    task->setTaskCfg(nullptr);
    EXPECT_EQ(task->getStep2(), 3);
    // The task came from new, so the test owns that reference and must give it back.
    task->release();
}

TEST_F(MissionAndActivityTest, RankBandsStopAtTheFirstGap) {
    TheAresListConfig* ares = Singleton<TheAresListConfig>::instance();
    ASSERT_EQ(ares->getRewardDataCount(), 2);
    TheAresRewardData* first = ares->getRewardData(0);
    EXPECT_EQ(first->m_rankEnd, 1);
    // Stops here on a wrong count, since entry 1 is taken below without a check.
    ASSERT_EQ(first->m_rewards->count(), 2u);
    auto* reward = static_cast<RewardInfo*>(first->m_rewards->objectAtIndex(1));
    EXPECT_EQ(reward->m_rewardType, 3);
    EXPECT_EQ(reward->m_goodsNum, 1000);
    // The second band starts at 2, directly after the first one's end at 1.
    EXPECT_EQ(ares->getRewardData(1)->m_rankStart, 2);
}

TEST_F(MissionAndActivityTest, RankBandOutsideTheListAsserts) {
    // One assertion for each call below. The list has two bands, so -1 and 2 are the nearest
    // indexes outside 0 to 1.
    expectAssertions(2);
    engine::LogCapture log;
    EXPECT_EQ(Singleton<TheAresListConfig>::instance()->getRewardData(-1), nullptr);
    EXPECT_EQ(Singleton<TheAresListConfig>::instance()->getRewardData(2), nullptr);
    EXPECT_EQ(log.count("TheAresRewardData: getRewardData error!"), 2);
}

TEST_F(MissionAndActivityTest, AchievementsAndInternalAffairs) {
    AchievementConfig* a = Singleton<AchievementConfigList>::instance()->getAchievementConfig("3_2");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getAchieveRequire(), 10);
    EXPECT_EQ(a->getAchieveReward(), 20);
    EXPECT_EQ(a->getRewardType(), 3);
    EXPECT_EQ(Singleton<AchievementConfigList>::instance()->getAchievementConfig("3_3"), nullptr);
    engine::LogCapture log;
    InternalAffairsConfigList* inter = Singleton<InternalAffairsConfigList>::instance();
    InternalAffairsConfig* farming = inter->getInternalAffairsTypeName("1");
    ASSERT_NE(farming, nullptr);
    EXPECT_EQ(farming->getTypeName(), "Farming");
    // Both places in the text take the argument.
    EXPECT_EQ(farming->getEffect("15"), "Food +15% and 15");
    // An argument that looks like the place itself is put in as it stands. A replace loop that
    // searched its own output again would never end.
    EXPECT_EQ(farming->getEffect("{S0}"), "Food +{S0}% and {S0}");
    EXPECT_EQ(inter->getInternalAffairsTypeName("2")->getEffect("15"), "Plain");
    EXPECT_EQ(inter->getInternalAffairsTypeName("3"), nullptr);
    EXPECT_TRUE(log.contains("***1"));
}

TEST_F(MissionAndActivityTest, SigninFeesAndMonth) {
    RegistrationConfigList* signin = Singleton<RegistrationConfigList>::instance();
    EXPECT_EQ(signin->getFee(3), 10);
    EXPECT_EQ(signin->getFee(1), 30);
    EXPECT_EQ(signin->getFee(0), 0);
    EXPECT_EQ(signin->getFee(4), 0);
    std::vector<int> inOrder;
    for (int d = 1; d <= 29; ++d)
        inOrder.push_back(d);
    inOrder.push_back(100);
    EXPECT_EQ(days(signin->getSinginAwardList(1, 100)), inOrder);
    std::vector<int> rotated;
    // Start 10 gives days 10 to 29, then the final award, then days 1 to 9: 20 + 1 + 9 = 30
    // entries.
    for (int d = 10; d <= 29; ++d)
        rotated.push_back(d);
    rotated.push_back(100);
    for (int d = 1; d <= 9; ++d)
        rotated.push_back(d);
    EXPECT_EQ(days(signin->getSinginAwardList(10, 100)), rotated);
    // The id 555 yields 29 entries where 100 yields 30, so the final place is left out, not filled
    // with a null.
    EXPECT_EQ(signin->getSinginAwardList(1, 555)->count(), 29u);
    // A start past day 30: no final award, every day from 1 in order, day 30's own row (100) too.
    std::vector<int> pastTheMonth;
    for (int d = 1; d <= 29; ++d)
        pastTheMonth.push_back(d);
    pastTheMonth.push_back(100);
    // INT_MAX is among the starts because adding even 1 to it overflows an int.
    for (int start : {31, 40, INT_MAX}) {
        EXPECT_EQ(days(signin->getSinginAwardList(start, 555)), pastTheMonth) << start;
        EXPECT_EQ(days(signin->getSinginAwardList(start, 101)), pastTheMonth) << start;
    }
    // Day 30 itself still shows the final award, and no day 30 row comes after it.
    EXPECT_EQ(days(signin->getSinginAwardList(30, 101)),
              (std::vector<int>{101, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                15,  16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(signin->getSigninAward(101)->getAwardTypeOne(), 9);
}

TEST_F(MissionAndActivityTest, GuideTexts) {
    NewIndexCfg* texts = Singleton<NewIndexCfg>::instance();
    EXPECT_EQ(texts->getContentTextByindex(1), "Welcome");
    EXPECT_EQ(texts->getContentTextByindex(13), "Farewell");
    // Indexes without a text, before, between and after the known ones, give an empty text.
    EXPECT_EQ(texts->getContentTextByindex(2), "");
    EXPECT_EQ(texts->getContentTextByindex(14), "");
    EXPECT_EQ(texts->getContentTextByindex(0), "");
}
