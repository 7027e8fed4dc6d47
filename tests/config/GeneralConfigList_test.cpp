/*
 * Runs the look-ups of GeneralConfigList (generals, levels, training limits, costs, advances and
 * random slots) against the small fixture tables. The tests reach the list through its singleton,
 * and ConfigTest begins each one with no live singleton and the file utilities reset, so no table
 * state is carried from one test to the next. Expected numbers are literals that mirror fixture
 * rows, so a change to a row needs the matching change here. The last test swaps in its own table
 * file, while the slot tests take their input from arrays built in memory.
 */
#include "config/CommonTraincfg.h"
#include "config/ConfigTest.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GeneralLimitConfig.h"
#include "config/GeneralUpConfig.h"
#include "config/base/TableRow.h"
#include "engine/Random.h"
#include "engine/Value.h"

#include <set>

namespace {
// Builds the six-entry array that getRandPos and judgeisFull read by index: entries 0 to 2 belong
// to side 1 and entries 3 to 5 to side 2. An entry of -1 marks a slot that can't be given out;
// elsewhere these tests store the slot's own index.
engine::Array* slots(std::initializer_list<int> values) {
    engine::Array* a = engine::Array::create();
    for (int v : values)
        a->addObject(engine::Integer::create(v));
    return a;
}
} // namespace

class GeneralConfigListTest : public ConfigTest {
protected:
    // Asks the singleton on each call instead of keeping a pointer, so a test can write its files
    // before the list is first used.
    GeneralConfigList* list() { return Singleton<GeneralConfigList>::instance(); }
};

TEST_F(GeneralConfigListTest, GeneralsAreFiledByTypeAndTheLaterRowWins) {
    engine::LogCapture log;
    GeneralConfig* g = list()->getGeneralFromType(25);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getQuality(), 5);
    EXPECT_EQ(g->getHeadId(), 7);
    EXPECT_EQ(g->getModelId(), "m25");
    EXPECT_EQ(g->getPrice(), 500);
    EXPECT_EQ(g->getWorkPos(), 2);
    EXPECT_EQ(g->getType(), "Warrior");
    EXPECT_EQ(g->getProfession(), "Vanguard");
    EXPECT_EQ(g->getSex(), "Female");
    EXPECT_EQ(g->getInfluence(), "");
    ASSERT_EQ(g->getSkillIdArr()->count(), 3u);
    EXPECT_EQ(g->getQualityBgFrameName(), "e_OrangeUnselected.png");
    EXPECT_EQ(list()->getGeneralFromType(99), nullptr);
    // The same pointer comes back, so the list keeps one record per type; GoodsConfig's equipment
    // look-up, by contrast, builds a new one each time.
    EXPECT_EQ(list()->getGeneralFromType(25), g);
    EXPECT_EQ(list()->getGeneralInfoFromHeadId(8)->getGeneralType(), 30);
    EXPECT_EQ(list()->getGeneralFromGeneralIDandLevelId(25, 3), 16);
    // An unknown general gives 0 here, where the record look-ups give null.
    EXPECT_EQ(list()->getGeneralFromGeneralIDandLevelId(99, 3), 0);
}

TEST_F(GeneralConfigListTest, BestAptitudeAndTroopPart) {
    engine::LogCapture log;
    struct Case {
        int type, best, part;
    };
    // Aptitudes (5, 9, 5, 9), (7, 7, 7, 7), (3, 8, 8, 8).
    for (Case c : {Case{25, 2, 2}, Case{30, 1, 1}, Case{40, 3, 1}}) {
        // The part follows from the best aptitude's number through the JudgeSort rule checked
        // below: best 2 gives part 2, while best 1 and best 3 give part 1.
        GeneralConfig* g = list()->getGeneralFromType(c.type);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->getadjustSort(), c.best) << c.type;
        EXPECT_EQ(g->getSoldierPart(), c.part) << c.type;
    }
    for (int sort : {2, 4})
        EXPECT_EQ(GeneralConfigList::JudgeSort(sort), 2);
    // JudgeSort answers 1 for out-of-range numbers too, such as 0, -2 and 5, so its result doesn't
    // tell a caller that the input was invalid.
    for (int sort : {1, 3, 0, -2, 5})
        EXPECT_EQ(GeneralConfigList::JudgeSort(sort), 1);
}

TEST_F(GeneralConfigListTest, FirstActiveSkill) {
    engine::LogCapture log;
    // Skill ids "105,0,210": 105 has type 2, 210 type 1.
    EXPECT_EQ(list()->getGeneralFromType(25)->getUniqueSkillid(), 210);
    EXPECT_EQ(list()->getGeneralFromType(25)->getSkillAID(), 210);
    EXPECT_EQ(list()->getGeneralFromType(30)->getUniqueSkillid(), 0);
    EXPECT_EQ(list()->getGeneralFromType(40)->getUniqueSkillid(), 0);
}

TEST_F(GeneralConfigListTest, LevelsAreOneToTheRowCount) {
    // Keys "1", "2", "4": three levels, the third built without a row.
    ASSERT_NE(list()->getGeneralFromLevel(3), nullptr);
    EXPECT_EQ(list()->getGeneralFromLevel(3)->getExp(), 0);
    // Level 4 is null although the table has a key "4": the three rows set the upper bound, not
    // the largest key.
    EXPECT_EQ(list()->getGeneralFromLevel(4), nullptr);
    EXPECT_EQ(list()->getGeneralUpListInfo()->count(), 3u);
    // The argument is the current level and the answer is the experience stored for the one after
    // it: 0 reads level 1 (100) and 1 reads level 2 (200). Level 2 gives 0 because level 3 was
    // built without a row, and 3 and -1 give 0 because no level 4 or level 0 exists.
    EXPECT_EQ(list()->getNextGeneralLevelExp(0), 100);
    EXPECT_EQ(list()->getNextGeneralLevelExp(1), 200);
    EXPECT_EQ(list()->getNextGeneralLevelExp(3), 0);
    EXPECT_EQ(list()->getNextGeneralLevelExp(2), 0);
    EXPECT_EQ(list()->getNextGeneralLevelExp(-1), 0);
    // The experience must equal a level's stored value. 200 finds level 2, but 150, between levels
    // 1 and 2, gives 0 and is not rounded down to level 1.
    EXPECT_EQ(list()->getGeneralLevel(200), 2);
    EXPECT_EQ(list()->getGeneralLevel(150), 0);
}

TEST_F(GeneralConfigListTest, TrainingLimitByWorkPosition) {
    GeneralUpConfig* level = list()->getGeneralFromLevel(1);
    ASSERT_NE(level, nullptr);
    struct Case {
        int attribute, position, limit;
    };
    // Each position from 1 to 4 favours one attribute with the higher limit of 10: position 1
    // attribute 1, position 2 attribute 3, position 3 attribute 4, position 4 attribute 2. Other
    // pairs get 5, including 2/2, so equal numbers are not the rule, and positions outside the
    // range, such as 0 and 9.
    for (Case c : {Case{1, 1, 10}, Case{3, 2, 10}, Case{4, 3, 10}, Case{2, 4, 10}, Case{1, 4, 5},
                   Case{1, 0, 5}, Case{2, 2, 5}, Case{4, 9, 5}})
        EXPECT_EQ(level->getTrainLimitByPosition(c.attribute, c.position), c.limit)
            << c.attribute << "/" << c.position;
}

TEST_F(GeneralConfigListTest, LimitsCostsAndTips) {
    ASSERT_NE(list()->getGeneralLimitInfo(1), nullptr);
    EXPECT_EQ(list()->getGeneralLimitInfo(1)->getSpeed(), 12);
    EXPECT_EQ(list()->getGeneralLimitInfo(3), nullptr);
    // Sums fall into bands with inclusive upper ends: 100 still costs 5 and 101 already costs 7,
    // and 300 is the last sum that costs 9. Anything outside the bands, below 0 or above 300,
    // costs 30000.
    const int sums[][2] = {{0, 5}, {100, 5}, {101, 7}, {160, 7}, {300, 9}, {-1, 30000}, {301, 30000}};
    for (const auto& s : sums)
        EXPECT_EQ(list()->getConsumeBysum(s[0]), s[1]) << s[0];
    EXPECT_FLOAT_EQ(TableRow(list()->getTrainTipDataByTag(2)).real("ee"), 0.5f);
    EXPECT_EQ(list()->getTrainTipDataByTag(5), nullptr);
}

TEST_F(GeneralConfigListTest, LevelAdvance) {
    EXPECT_EQ(list()->getIsCanAdvance(10), 1);
    EXPECT_EQ(list()->getIsCanAdvance(11), 0);
    // Level 11 is past the 10 that forward 1 needs, so the look-up moves on to the next row,
    // forward 2 at level 20.
    CommonTraincfg* next = list()->getGeneralAdvanceByLevel(11);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getNeedLevel(), 20);
    EXPECT_EQ(next->getForward(), 2);
    EXPECT_EQ(list()->getGeneralAdvanceByLevel(1)->getCostId1(), 3);
    CommonTraincfg* past = list()->getGeneralAdvanceByLevel(25);
    EXPECT_EQ(past->getForward(), 6);
    EXPECT_EQ(past->getNeedLevel(), 3);
    EXPECT_EQ(list()->getGeneralAdvanceByForward(1)->getNeedLevel(), 10);
    // Unlike the look-up by level, which still returns a record for level 25, the look-up by
    // forward gives null past the last row.
    CommonTraincfg* beyond = list()->getGeneralAdvanceByForward(3);
    EXPECT_EQ(beyond, nullptr);
}

TEST_F(GeneralConfigListTest, RandomSlotOfASide) {
    engine::Random::shared().seed(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(list()->getRandPos(1, slots({0, 1, -1, 3, 4, 5})), 1);
    std::set<int> seen;
    // Slot 1 holds -1, so only 0 and 2 can come up. The 200 draws make it practically certain that
    // both do, and the fixed seed keeps the sequence the same on every run.
    for (int i = 0; i < 200; ++i)
        seen.insert(list()->getRandPos(1, slots({0, -1, 2, 3, 4, 5})));
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
    seen.clear();
    for (int i = 0; i < 200; ++i)
        seen.insert(list()->getRandPos(2, slots({0, 1, 2, 3, -1, 5})));
    EXPECT_EQ(seen, (std::set<int>{3, 5}));
    EXPECT_EQ(list()->getRandPos(2, slots({0, 1, 2, -1, 4, -1})), 4);
    // A side other than 1 or 2 gives 0, which is also a real slot of side 1, so a caller can't
    // recognise a bad side from the result.
    EXPECT_EQ(list()->getRandPos(3, slots({0, 1, 2, 3, 4, 5})), 0);
}

TEST_F(GeneralConfigListTest, FullSideGivesNoSlotInsteadOfSpinning) {
    EXPECT_EQ(list()->judgeisFull(1, slots({-1, -1, -1, 3, 4, 5})), 1);
    EXPECT_EQ(list()->judgeisFull(1, slots({-1, 1, -1, 3, 4, 5})), 0);
    EXPECT_EQ(list()->judgeisFull(2, slots({0, 1, 2, -1, -1, -1})), 1);
    EXPECT_EQ(list()->getRandPos(1, slots({-1, -1, -1, 3, 4, 5})), -1);
    EXPECT_EQ(list()->getRandPos(2, slots({0, 1, 2, -1, -1, -1})), -1);
    // An array too short to hold entries 3 to 5 counts as having no free slot on side 2, and a
    // null array is treated likewise.
    EXPECT_EQ(list()->getRandPos(2, slots({0, 1})), -1);
    EXPECT_EQ(list()->getRandPos(1, nullptr), -1);
}

TEST_F(GeneralConfigListTest, MissingGeneralFileIsReadAgainUntilItAppears) {
    writeFile("1024_768/config/city/tb_cfg_general.plist", plist(""));
    engine::LogCapture log;
    EXPECT_EQ(list()->getGeneralFromType(25), nullptr);
    // The new row is keyed "x" yet found as 25, because generals are filed by their GeneralType
    // field. Finding it also needs the list not to treat the earlier empty read as final, and
    // writeFile to drop the cached file names.
    writeFile("1024_768/config/city/tb_cfg_general.plist",
              plist("<key>x</key><dict><key>GeneralType</key><string>25</string><key>Quality</key>"
                    "<string>6</string></dict>"));
    ASSERT_NE(list()->getGeneralFromType(25), nullptr);
    EXPECT_EQ(list()->getGeneralFromType(25)->getQuality(), 6);
}
