/*
 * Covers the small tables: chat waits, experience, friendship grades, altar awards, assistants,
 * training grounds and production limits. The tests concentrate on the ends of each range, because
 * some tables hold the last value beyond their top while others answer 0 or null. Tests that need
 * other data write their own file, either before the table is first asked for, so that the first
 * load sees it, or later, to show that the table reads the file again.
 */
#include "config/AltarConfig.h"
#include "config/AltarConfigList.h"
#include "config/AssistConfig.h"
#include "config/AssistTersecfg.h"
#include "config/Assistcfg.h"
#include "config/ChatCfg.h"
#include "config/ConfigTest.h"
#include "config/ExpLevelConfigList.h"
#include "config/FriendConfigList.h"
#include "config/GroundConfig.h"
#include "config/GroundConfigList.h"
#include "config/MakeLimitListModel.h"
#include "config/MakeLimitModel.h"

class SmallTablesTest : public ConfigTest {};

TEST_F(SmallTablesTest, ChatWaitsByChannelAndLevel) {
    ChatCfg* chat = Singleton<ChatCfg>::instance();
    // Two rows of level 1: the first answers.
    EXPECT_EQ(chat->getTimeByType(1, 1), 5);
    EXPECT_EQ(chat->getTimeByType(3, 1), 3);
    EXPECT_EQ(chat->getTimeByType(4, 1), 7);
    // 0 is the answer for a channel without a wait and also for a level without a row, as with
    // level 7 below.
    EXPECT_EQ(chat->getTimeByType(2, 1), 0);
    EXPECT_EQ(chat->getTimeByType(1, 2), 9);
    EXPECT_EQ(chat->getTimeByType(3, 2), 0);
    EXPECT_EQ(chat->getTimeByType(1, 7), 0);
}

TEST_F(SmallTablesTest, ExperienceOfALevel) {
    ExpLevelConfigList* exp = Singleton<ExpLevelConfigList>::instance();
    // Pairs of level and experience. Level 49 already gives 500 and so does anything tried above
    // it, while negative levels give 0. INT_MIN is there because subtracting from it, or negating
    // it, overflows an int.
    const int cases[][2] = {{10, 110}, {0, 10}, {49, 500}, {50, 500},
                            {80, 500}, {-1, 0}, {-5, 0},   {INT_MIN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(exp->getExp(c[0]), c[1]) << c[0];
}

TEST_F(SmallTablesTest, FriendshipGrades) {
    FriendConfigList* friends = Singleton<FriendConfigList>::instance();
    EXPECT_EQ(friends->getMaxGrade(), 5);
    // A threshold belongs to the grade it opens: 99 is still grade 1 and 100 is grade 2. Past the
    // last threshold, 1000, the grade stays 5.
    const int favours[][2] = {{0, 1}, {99, 1}, {100, 2}, {999, 4}, {1000, 5}, {50000, 5}};
    for (const auto& f : favours)
        EXPECT_EQ(friends->getFriendGrade(f[0]), f[1]) << f[0];
    // A grade above the highest gets the top threshold, but grade 0 gets 0.
    EXPECT_EQ(friends->getFavorByGrade(6), 1000);
    EXPECT_EQ(friends->getFavorByGrade(0), 0);
    EXPECT_EQ(friends->getFavorByGrade(3), 300);
}

TEST_F(SmallTablesTest, FriendshipBelowTheFirstThresholdAndWithGaps) {
    // Grades 1 and 3 start at 10 and 50, with no row for grade 2. The file is written before the
    // table is asked for.
    writeFile("1024_768/config/city/tb_cfg_friend_grade.plist",
              plist("<key>1</key><dict><key>Favor</key><string>10</string></dict>"
                    "<key>3</key><dict><key>Favor</key><string>50</string></dict>"));
    FriendConfigList* friends = Singleton<FriendConfigList>::instance();
    // 5 is below the first threshold of 10, so no grade is reached.
    EXPECT_EQ(friends->getFriendGrade(5), 0);
    // The answer is the key of the row, 3, and not the number of thresholds passed, which would be
    // 2.
    EXPECT_EQ(friends->getFriendGrade(60), 3);
    EXPECT_EQ(friends->getFavorByGrade(2), 0);
}

TEST_F(SmallTablesTest, AltarAwardsMatchIdsByValue) {
    AltarConfigList* altar = Singleton<AltarConfigList>::instance();
    // The id key "07" answers for 7; the row has no "AwardQuality".
    AltarConfig* seven = altar->getAltarList(1, 2, 7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->getAwardNum(), 3);
    EXPECT_EQ(seven->getItemId(), 9);
    EXPECT_EQ(seven->getAwardQuality(), 0);
    EXPECT_EQ(altar->getAltarList(1, 2, 5)->getAwardQuality(), 4);
    EXPECT_EQ(altar->getAltarList(2, 1, 1)->getItemId(), 1);
    // One argument is wrong in each of these three calls, in turn the first, the second and the
    // third; any one of them is enough for null.
    EXPECT_EQ(altar->getAltarList(3, 2, 7), nullptr);
    EXPECT_EQ(altar->getAltarList(1, 9, 7), nullptr);
    EXPECT_EQ(altar->getAltarList(1, 2, 8), nullptr);
    // Each call makes a new object, so two results for one row must not be compared by pointer.
    EXPECT_NE(altar->getAltarList(1, 2, 7), seven);
}

TEST_F(SmallTablesTest, AltarFileUnreadableAtFirstIsLoadedLater) {
    // A valid plist without rows. The table must not take this empty load as final.
    writeFile("1024_768/config/city/tb_cfg_altar.plist", plist(""));
    AltarConfigList* altar = Singleton<AltarConfigList>::instance();
    EXPECT_EQ(altar->getAltarList(2, 1, 1), nullptr);
    // The same table object now has to find the row, so it must have tried the file again.
    writeFile("1024_768/config/city/tb_cfg_altar.plist", fixture("1024_768/config/city/tb_cfg_altar.plist"));
    ASSERT_NE(altar->getAltarList(2, 1, 1), nullptr);
}

TEST_F(SmallTablesTest, AssistColumnsAndBonuses) {
    AssistConfig* assist = Singleton<AssistConfig>::instance();
    // Types 0 to 4 stand for the ids from 101 on: type 4 is 101 + 4 = 105.
    EXPECT_EQ(assist->getAssistCfgByType(0)->getId(), 101);
    EXPECT_EQ(assist->getAssistCfgByType(4)->getId(), 105);
    EXPECT_EQ(assist->getAssistCfgByType(4)->getNeedGold(), 400);
    EXPECT_EQ(assist->getAssistCfgByType(2)->getNeedUserLevel(), 12);
    EXPECT_EQ(assist->getAssistCfgByType(5), nullptr);
    // By the same sum -101 would give id 0, so a negative type must not reach a row either.
    EXPECT_EQ(assist->getAssistCfgByType(-101), nullptr);
    AssistTersecfg* a = assist->getAssistTerseCfgByType(1);
    AssistTersecfg* b = assist->getAssistTerseCfgByType(1);
    ASSERT_NE(a, nullptr);
    // Two calls give two objects with equal contents.
    EXPECT_NE(a, b);
    EXPECT_FLOAT_EQ(a->getAddPercent(), b->getAddPercent());
    EXPECT_FLOAT_EQ(a->getAddPercent(), 0.2f);
    EXPECT_EQ(a->getQuality(), 3);
    EXPECT_EQ(assist->getAssistTerseCfgByType(2), nullptr);
    // The bonus file is read afresh on every call.
    writeFile("1024_768/config/city/tb_cfg_assist_terse.plist",
              plist("<key>1</key><dict><key>Quality</key><string>6</string></dict>"));
    EXPECT_EQ(assist->getAssistTerseCfgByType(1)->getQuality(), 6);
}

TEST_F(SmallTablesTest, TrainingGroundAndSpeedUp) {
    GroundConfigList* ground = Singleton<GroundConfigList>::instance();
    // The maximum is also the last valid level: 10 has a row, while 0 and 11 give null.
    EXPECT_EQ(ground->getGroundMax(), 10);
    ASSERT_NE(ground->getGroundInfo(10), nullptr);
    EXPECT_FLOAT_EQ(ground->getGroundInfo(2)->getTrainCost(), 3.0f);
    EXPECT_EQ(ground->getGroundInfo(0), nullptr);
    EXPECT_EQ(ground->getGroundInfo(11), nullptr);
    // Below 60 the cost equals the amount. From 60 it is half, rounded down, so 119 gives 59. At
    // 120 it is a quarter, 30, and at 180 nothing. The cost therefore drops at each step, from 59
    // to 30 between 59 and 60.
    const int costs[][2] = {{0, 0}, {59, 59}, {60, 30}, {90, 45}, {119, 59}, {120, 30}, {180, 0}};
    for (const auto& c : costs)
        EXPECT_EQ(ground->getSpeedCost(c[0]), c[1]) << c[0];
}

TEST_F(SmallTablesTest, ProductionLimitsKeepTheLaterRowOfALevel) {
    MakeLimitListModel* limits = Singleton<MakeLimitListModel>::instance();
    // Entries are counted by level, so a repeated level adds none.
    EXPECT_EQ(limits->getMakeLimitListInfo()->count(), 2u);
    EXPECT_EQ(limits->getMakeLimitModelFromlevelID(1)->getBarracksLimit(), 5);
    EXPECT_EQ(limits->getMakeLimitModelFromlevelID(1)->getZhaorefreshTime(), 60);
    EXPECT_EQ(limits->getMakeLimitModelFromlevelID(3), nullptr);
}
