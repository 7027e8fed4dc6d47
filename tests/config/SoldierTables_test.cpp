/*
 * Tests the soldier, academy and soldier level tables, and the rows that BarracksController reads
 * for itself. Two things outside the tables change the answers: the player's camp, which filters
 * the soldier lists and the group maxima, and the unit number, which the level table gets through
 * the installed BarracksPort and divides the soldier count by. Tests therefore set the camp or the
 * port first and ask afterwards. The helpers sort ids where the order of a list is not part of the
 * check.
 */
#include "GameHooks.h"
#include "barracks/BarracksController.h"
#include "config/AcademyTable.h"
#include "config/BarracksPort.h"
#include "config/BarracksTable.h"
#include "config/ConfigTest.h"
#include "config/SoldierBaseCfg.h"
#include "config/SoldierLevelTable.h"
#include "core/PlayerInfo.h"
#include "engine/String.h"

#include <algorithm>

namespace {
// Sorts the ids but keeps duplicates, so two rows with one id show up as two entries.
std::vector<int> ids(const std::vector<tagSOLDIERSDETAILEDINFO>& list) {
    std::vector<int> out;
    for (const auto& s : list)
        out.push_back(s.id);
    std::sort(out.begin(), out.end());
    return out;
}
// Takes its vector by value, so a returned list can be passed straight in and sorted.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}
} // namespace

class SoldierTablesTest : public ConfigTest {
protected:
    BarracksTable* barracks() { return Singleton<BarracksTable>::instance(); }
};

TEST_F(SoldierTablesTest, SoldierRecordsAndMissingIds) {
    tagSOLDIERSDETAILEDINFO one = barracks()->getInfoByID(1);
    EXPECT_EQ(one.name, "Spearman");
    EXPECT_FLOAT_EQ(one.attackFre, 1.5f);
    EXPECT_FLOAT_EQ(one.speed, 2.5f);
    EXPECT_EQ(one.attackRangeType, 2u);
    EXPECT_FLOAT_EQ(one.rangeTypeR, 3.0f);
    engine::LogCapture log;
    tagSOLDIERSDETAILEDINFO none = barracks()->getInfoByID(404);
    // The id of -1 marks a missing soldier. The type does not: getTypeByID answers 6 here, which
    // is also the type of real soldiers.
    EXPECT_EQ(none.id, -1);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(barracks()->getTypeByID(404), 6);
    EXPECT_EQ(barracks()->getOpenLevelByID(404), 0);
    EXPECT_EQ(barracks()->getTypeByID(5), 8);
    EXPECT_EQ(barracks()->getNameByID(404), "");
    // The key "07" reads as 7, after the row "7": the first match wins.
    EXPECT_EQ(barracks()->getSoldierType(7), 1);
}

TEST_F(SoldierTablesTest, CampRuleForPlayerOfCampTwo) {
    // Must be set before the lists are asked for, since they depend on the player's camp.
    player()->setUserCamp(2);
    EXPECT_EQ(ids(barracks()->getAllInfoByType(6)), (std::vector<int>{2, 4, 8}));
    EXPECT_EQ(sorted(barracks()->getOtherSideID()), (std::vector<int>{1, 3}));
    // Workshops leave out class 3 even of the player's camp; mercenary camps keep it.
    EXPECT_EQ(ids(barracks()->getAllInfoByType(8)), (std::vector<int>{6}));
    // The rows "7" and "07" both read as id 7 and both are listed.
    EXPECT_EQ(ids(barracks()->getAllInfoByType(9)), (std::vector<int>{7, 7}));
}

TEST_F(SoldierTablesTest, CampRuleWithoutACamp) {
    player()->setUserCamp(0);
    // Without a camp, soldiers 1 and 3 are no longer left out and 8 is, the reverse of what camp 2
    // sees.
    EXPECT_EQ(ids(barracks()->getAllInfoByType(6)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(barracks()->getOtherSideID(), (std::vector<int>{8}));
}

TEST_F(SoldierTablesTest, ListsBySortClassAndOpenLevel) {
    // Soldier 7 comes up once, although two rows carry that id.
    EXPECT_EQ(sorted(barracks()->getSameTypeSoldier(1)), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(barracks()->getYongBinByType(1), (std::vector<int>{7}));
    EXPECT_EQ(ids(barracks()->getAllInfoByClass(3)), (std::vector<int>{2, 5, 7}));
    engine::Array* open = barracks()->getCheckSoldierOpenLv(1, 6);
    EXPECT_EQ(open->count(), 2u);
    // Nine rows for eight ids: 1 to 8, with 7 twice.
    EXPECT_EQ(barracks()->getAllBaseInfo().size(), 9u);
}

TEST_F(SoldierTablesTest, AcademyTechnologies) {
    AcademyTable* academy = Singleton<AcademyTable>::instance();
    EXPECT_EQ(academy->getSoldierTechList().size(), 2u);
    EXPECT_EQ(academy->getMachineTechList().size(), 2u);
    // The last soldier technology in the file has 5 levels, an earlier one 10.
    EXPECT_EQ(academy->getMaxLevel(1, 12345), 5);
    EXPECT_EQ(academy->getMaxLevel(3, 0), 3);
    EXPECT_EQ(academy->getMaxLevel(2, 0), 2);
    // The kind 7 gets the same answer as kind 2.
    EXPECT_EQ(academy->getMaxLevel(7, 0), 2);
    EXPECT_EQ(academy->getSoldierTechByIDAddLevel(99, 10).learnCost, 100);
    EXPECT_EQ(academy->getMachineTechByIDAddLevel(100, 2).level, 2);
    tagTECHNOLOGYSIMPLEINFO missing = academy->getMachineTechByIDAddLevel(100, 9);
    // A level that the technology lacks gives a record of zeros, not an error.
    EXPECT_EQ(missing.level + missing.learnCost + missing.learnTime + missing.costType, 0);
    EXPECT_FLOAT_EQ(academy->getInterTechByIDAddLevel(1, 2).interEffect, 0.5f);
    EXPECT_FLOAT_EQ(academy->getTech(2, 1, 1).interEffect, 0.5f);
    // The first argument picks the kind of technology, 1 for soldiers here and 2 for the inter
    // ones above; the id and the level follow.
    EXPECT_EQ(academy->getTech(1, 99, 3).learnTime, 3);
    engine::RefPtr<engine::Dictionary> open = academy->getCurOpenTech(1);
    ASSERT_EQ(open->count(), 3u);
    // The keys are the same kind numbers that getTech takes. intptr_t selects the look-up by
    // integer key instead of the one by text.
    auto* soldier = static_cast<engine::Array*>(open->objectForKey(intptr_t{1}));
    EXPECT_EQ(soldier->count(), 2u);
    EXPECT_EQ(static_cast<engine::String*>(soldier->objectAtIndex(0))->getString(),
              "1024_768/soldier/soldier99.jpg");
    auto* inter = static_cast<engine::Array*>(open->objectForKey(intptr_t{2}));
    EXPECT_EQ(static_cast<engine::String*>(inter->objectAtIndex(0))->getString(),
              "1024_768/soldier/inter1.png");
}

TEST_F(SoldierTablesTest, SoldierLevelTable) {
    // adopt takes over the reference that new created, so no release is needed here.
    engine::RefPtr<SoldierLevelTable> table =
        engine::RefPtr<SoldierLevelTable>::adopt(new SoldierLevelTable());
    EXPECT_EQ(table->getMaxLevel(1), 2);
    EXPECT_EQ(table->getMaxLevel(9), 0);
    auto level = table->getInfoByIDAndLevel(1, 2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->life, 200);
    EXPECT_EQ(table->getInfoByIDAndLevel(1, 3), nullptr);
    EXPECT_EQ(table->getCostByIDLevel(1, 1), 20);
    // The unit number is not set yet, and the cost is 0 instead of a division by zero.
    EXPECT_EQ(table->getCostBuIDLevelNum(1, 1, 25), 0);
    Singleton<BarracksController>::instance()->setUnitNum(10.0f);
    // 25 soldiers in units of 10 make 2.5, rounded up to 3, at 20 each: 60.
    EXPECT_EQ(table->getCostBuIDLevelNum(1, 1, 25), 60);
    EXPECT_EQ(table->getCostBuIDLevelNum(1, 9, 25), 0);
}

TEST_F(SoldierTablesTest, UnitFactorComesThroughThePort) {
    // Puts the real hooks back on every way out of the test, so that no later test meets the null
    // port or a pointer to the local one below.
    struct Restore {
        ~Restore() { installGameHooks(); }
    } restore;
    SoldierLevelTable table;
    // Without a port there is no unit number, so the cost is 0.
    installBarracksPort(nullptr);
    EXPECT_EQ(table.getCostBuIDLevelNum(1, 1, 25), 0);
    // The table must not reach for the controller itself, as that would create it.
    EXPECT_FALSE(Singleton<BarracksController>::hasInstance());

    // Overrides the unit number only; Default answers the rest. The object has to live for as long
    // as it is installed.
    struct Four final : BarracksPort::Default {
        float getUnitNum() override { return 4.0f; }
    } four;
    installBarracksPort(&four);
    EXPECT_EQ(table.getCostBuIDLevelNum(1, 1, 25), 140); // ceil(25 / 4) units of 20

    installGameHooks();
    Singleton<BarracksController>::instance()->setUnitNum(5.0f);
    // The controller answers again: 25 / 5 = 5 units of 20.
    EXPECT_EQ(table.getCostBuIDLevelNum(1, 1, 25), 100);
}

TEST_F(SoldierTablesTest, GroupMaxima) {
    player()->setUserCamp(2);
    SoldierLevelTable table;
    // Starting at -1 proves that the zeros below are written by the call and not left over.
    int life = -1, attack = -1, defence = -1;
    // No soldier falls into this group, so all three maxima are set to 0.
    table.getMaxValueByLevel(200, 1, life, attack, defence);
    EXPECT_EQ(life + attack + defence, 0);
    // Ids up to 99 skip the other camps' soldiers (1 and 3).
    table.getMaxValueByLevel(5, 1, life, attack, defence);
    EXPECT_EQ(life, 150);
    EXPECT_EQ(attack, 5);
    EXPECT_EQ(defence, 9);
    table.getMaxValueByLevel(120, 1, life, attack, defence);
    EXPECT_EQ(defence, 70);
    table.getMaxValueByLevel(300, 1, life, attack, defence);
    EXPECT_EQ(attack, 2);
}

TEST_F(SoldierTablesTest, SoldierRowsOfTheBarracksController) {
    BarracksController* controller = Singleton<BarracksController>::instance();
    SoldierBaseCfg* row = controller->getCfgBySoldiertype(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getSize(), "big");
    EXPECT_FLOAT_EQ(row->getAttackFre(), 1.5f);
    // This row keeps whole numbers for speed: soldier 1 has 2.5 in BarracksTable and 2 here, while
    // the attack frequency keeps its fraction.
    EXPECT_EQ(row->getSpeed(), 2);
    EXPECT_EQ(row->getMaxLevel(), 0);
    // Soldier 2 has a row, but size and attack frequency are empty there and read as "" and 0.
    EXPECT_EQ(controller->getCfgBySoldiertype(2)->getSize(), "");
    EXPECT_FLOAT_EQ(controller->getCfgBySoldiertype(2)->getAttackFre(), 0.0f);
    EXPECT_EQ(controller->getCfgBySoldiertype(99), nullptr);
    SoldierBaseCfg* level = controller->getCfgBySoldiertypeLvel(1, 2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getLife(), 200);
    // Null for a soldier without level rows and, below, for a level past the last one.
    EXPECT_EQ(controller->getCfgBySoldiertypeLvel(3, 1), nullptr);
    EXPECT_EQ(controller->getCfgBySoldiertypeLvel(1, 5), nullptr);
}
