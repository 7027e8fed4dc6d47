/*
 * Checks the tables for buildings, opponents, rewards, walls, maps and army types against small
 * fixture files. Most tests pair a look-up that has a row with one that has none, because each
 * table answers a missing row in its own way: null, 0, an empty text, an empty list or no value.
 * Some answers also depend on state set beforehand, such as the player's residence level or the
 * wall level loaded last.
 */
#include "config/ArmyMemberTypeConfig.h"
#include "config/BastionPointsCfg.h"
#include "config/BattleMapCfg.h"
#include "config/BuildCfgListModel.h"
#include "config/BuildingCfgModel.h"
#include "config/ConfigTest.h"
#include "config/GongShiCfg.h"
#include "config/GongShiConfig.h"
#include "config/ProductionLimitTable.h"
#include "config/PveNPCCfg.h"
#include "config/PveRewardCfg.h"
#include "core/PlayerInfo.h"

class BuildAndBattleTablesTest : public ConfigTest {
protected:
    BuildCfgListModel* levels() { return Singleton<BuildCfgListModel>::instance(); }
};

// The highest key is 5 although there are only four rows, so the maximum cannot be taken from the
// row count. Level 45 is cut down to 5 and reads that row's storage of 500.
TEST_F(BuildAndBattleTablesTest, MaximumLevelIsTheHighestKeyAndLevelsClampToIt) {
    // Keys 1, 2, 3 and 5.
    EXPECT_EQ(levels()->getShugunMaxLevel(), 5);
    EXPECT_EQ(levels()->getConfigByLevel(45)->getSoldierStorage(), 500);
    EXPECT_EQ(levels()->getConfigWithMaXLevel()->getSoldierStorage(), 500);
    // Each column of this row holds a different number, so a getter that read the wrong column
    // would show.
    BuildingCfgModel* two = levels()->getConfigByLevel(2);
    EXPECT_EQ(two->getCopperSpeed(), 4);
    EXPECT_EQ(two->getUpgradeCost(), 6);
    EXPECT_EQ(two->getTrainCost(), 8);
    EXPECT_EQ(two->getTrainExp(), 10);
    EXPECT_EQ(two->getClubDevoteLimit(), 12);
}

TEST_F(BuildAndBattleTablesTest, LevelsBelowOneMeanThePlayersResidence) {
    // Levels 0 and -3 are both replaced by the player's level 3, whose row holds a storage of 300.
    // getCurSoldierLimit() and getSoldierSpeed() take no level and use the player's as well.
    player()->setShugunLevel(3);
    EXPECT_EQ(levels()->getConfigByLevel(0)->getSoldierStorage(), 300);
    EXPECT_EQ(levels()->getConfigByLevel(-3)->getSoldierStorage(), 300);
    EXPECT_EQ(levels()->getCurSoldierLimit(), 300);
    EXPECT_EQ(levels()->getSoldierSpeed(), 3);
}

TEST_F(BuildAndBattleTablesTest, LevelWithoutARowAssertsAndGivesNull) {
    // Announced before the calls: one assertion for level 4 and one for residence level 0.
    // Clamping works only above the maximum, so the gap at 4 is not filled from a neighbouring
    // row. getCurSoldierLimit() turns the missing row into 0.
    expectAssertions(2);
    engine::LogCapture log;
    // The gap at 4, and residence level 0 with no row "0".
    EXPECT_EQ(levels()->getConfigByLevel(4), nullptr);
    player()->setShugunLevel(0);
    EXPECT_EQ(levels()->getCurSoldierLimit(), 0);
    EXPECT_EQ(log.count("配置表出错没有对应项"), 2);
}

TEST_F(BuildAndBattleTablesTest, ProductionLimits) {
    ProductionLimitTable* limits = Singleton<ProductionLimitTable>::instance();
    EXPECT_EQ(limits->getBarracksLimitByLevel(1), 5);
    EXPECT_EQ(limits->getBarracksLimitByLevel(2), 7);
    EXPECT_EQ(limits->getBarracksLimitByLevel(3), 0);
}

TEST_F(BuildAndBattleTablesTest, OpponentsAndRewards) {
    PveNPCCfg* npcs = Singleton<PveNPCCfg>::instance();
    tagPVENPCINFO one = npcs->getPveNpcInfo(1);
    EXPECT_EQ(one.generalLevel, 10);
    EXPECT_EQ(one.takeSoldierNum, 100);
    EXPECT_EQ(one.name, "Bandit");
    EXPECT_EQ(npcs->getPveNpcInfo(25).name, "Zhao Yun");
    EXPECT_EQ(npcs->getPveNpcInfo(3).name, "");
    // Loading a second time must leave the answers as they were.
    npcs->loadDataFromTable();
    EXPECT_EQ(npcs->getPveNpcInfo(1).generalLevel, 10);
    PveRewardCfg rewards;
    EXPECT_EQ(rewards.getRewardsNum(1), 2);
    EXPECT_NE(rewards.getRewards(1), nullptr);
    EXPECT_EQ(rewards.getRewards(2), nullptr);
    EXPECT_EQ(rewards.getRewardsNum(2), 0);
}

TEST_F(BuildAndBattleTablesTest, WallDefences) {
    GongShiConfig* wall = GongShiConfig::create();
    ASSERT_NE(wall, nullptr);
    // The numbers run on within each group: 201 to 205 give 019 to 023, and 301 to 305 give 024 to
    // 028. 206 lies just past the first group and gets an empty prefix.
    const std::pair<int, const char*> prefixes[] = {{201, "B_019"}, {205, "B_023"}, {301, "B_024"},
                                                    {305, "B_028"}, {206, ""},      {0, ""}};
    for (const auto& [type, prefix] : prefixes)
        EXPECT_EQ(wall->getPathTagByFtType(type)->getString(), prefix);
    EXPECT_EQ(wall->getGongShiName(201)->getString(), "Arrow tower");
    EXPECT_EQ(wall->getGongShiName(999)->getString(), "");
    EXPECT_EQ(wall->getFtNum(1), 3);
    EXPECT_EQ(wall->getFtCfgByWallLevel(1)->getDefenseLv301(), 3);
    EXPECT_EQ(wall->getFtNum(9), 0);
    // Still 0 although the row for wall level 1 was read just above: getFtNum() and
    // getFtCfgByWallLevel() do not fill the maximums. getFtInfoByWallLevel() does, and has to be
    // called before getFtMaxNumById() is of use.
    EXPECT_EQ(wall->getFtMaxNumById(303), 0);
    wall->getFtInfoByWallLevel(1);
    EXPECT_EQ(wall->getFtMaxNumById(303), 4);
    EXPECT_EQ(wall->getFtMaxNumById(305), 4);
    EXPECT_EQ(wall->getFtMaxNumById(201), 2);
    EXPECT_EQ(wall->getFtMaxNumById(202), 0);
    EXPECT_EQ(wall->getTipFtMax()->getString(), "tipFtMax");
}

// The texts no screen shows yet: a defence's detail by type or by key, and the tips, each read under
// its own language key (a key the table lacks reads as itself).
TEST_F(BuildAndBattleTablesTest, WallDefenceDetailsAndTips) {
    GongShiConfig* wall = GongShiConfig::create();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getGongShiDetail(201)->getString(), "Shoots the nearest attacker");
    // 202 is a known type whose text is missing, so its key comes back. 999 is no known type and
    // gives an empty text.
    EXPECT_EQ(wall->getGongShiDetail(202)->getString(), "soldiersDetail202");
    EXPECT_EQ(wall->getGongShiDetail(999)->getString(), "");
    EXPECT_EQ(wall->getGongShiDetail(engine::String::create("soldiersDetail201"))->getString(),
              "Shoots the nearest attacker");
    // The overload for a text takes it as the complete language key, so a name's key returns the
    // name and not a detail.
    EXPECT_EQ(wall->getGongShiDetail(engine::String::create("soldiersName201"))->getString(), "Arrow tower");
    EXPECT_EQ(wall->getGongShiDetail(nullptr)->getString(), "");
    EXPECT_EQ(wall->getTipCjconUnEnough()->getString(), "tipCjconUnEnough");
    EXPECT_EQ(wall->getTipFtUnMax()->getString(), "tipFtUnMax");
    EXPECT_EQ(wall->getTipAttactCity()->getString(), "tipAttactCity");
}

TEST_F(BuildAndBattleTablesTest, MapsPathsAndArmyTypes) {
    BattleMapCfg* map = BattleMapCfg::create(1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLdpoint(), engine::Point(10, 20));
    EXPECT_EQ(map->getMapType(), 3);
    EXPECT_EQ(BattleMapCfg::create(2), nullptr);
    auto points = BastionPointsCfg::getBastionPointsByType(1, 1);
    ASSERT_TRUE(points.has_value());
    EXPECT_EQ(*points, (std::vector<engine::Point>{{1, 2}, {3, 4}}));
    // Two kinds of absence: an unknown type within an existing entry gives an empty list, while an
    // unknown first number gives no value at all.
    EXPECT_TRUE(BastionPointsCfg::getBastionPointsByType(1, 7)->empty());
    EXPECT_FALSE(BastionPointsCfg::getBastionPointsByType(2, 1).has_value());
    ArmyMemberTypeConfig* army = ArmyMemberTypeConfig::create();
    EXPECT_EQ(army->getJiangResourceType(1), 11);
    EXPECT_EQ(army->getBingResourceType(6), 66);
    // The reverse of getBingResourceType(): 6 leads to 66 and 66 back to 6. A resource that
    // belongs to no soldier gives 0.
    EXPECT_EQ(army->getSoldierTypeByResID(66), 6);
    EXPECT_EQ(army->getSoldierTypeByResID(1), 0);
}
