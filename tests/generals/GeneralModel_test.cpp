/*
 * Checks how GeneralModel reads its different dictionary forms: the full record, the base entry,
 * the army entry and the advancement entry. JSON text is parsed into a dictionary, handed to
 * create() or to a setter, and the fields are read back. The cases centre on what a form does with
 * missing keys, fractions, positions out of range and values already in the record, since several
 * forms can be applied to one object in turn.
 */
#include "core/model/GeneralModel.h"
#include "engine/Dictionary.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <string>

namespace {
// Gives null when the root of the text is not a dictionary.
engine::Dictionary* json(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str()));
}
} // namespace

class GeneralModelTest : public CoreTest {};

TEST_F(GeneralModelTest, TheEmptyRecordIsAnIdleGeneralOfLevelOne) {
    // Level 1 and state 2 belong to create() without an argument; a record read from a dictionary
    // does not start from them, as the test for missing keys shows.
    GeneralModel* general = GeneralModel::create();
    EXPECT_EQ(general->getGeneralLevel(), 1);
    EXPECT_EQ(general->getGeneralState(), 2);
    EXPECT_EQ(general->getGeneralId(), 0);
    EXPECT_EQ(general->getSkillC(0), 0);
}

TEST_F(GeneralModelTest, TheFullFormReadsEveryKeyAndDropsFractionsOfIntegers) {
    // Numbers arrive as text, and the values differ from field to field for the most part, so a
    // key read into the wrong field shows up.
    GeneralModel* g = GeneralModel::create(
        json(R"({"GeneralId":"41","GeneralType":"7","Location":"12","LeaderValue":"60","TrainWitValue":"3",
                 "ArmourId":"901","TrainSpeedValue":"4","SpeedValue":"33","ExpValue":"500","WeaponId":"902",
                 "GeneralLevel":"18","HelmetId":"903","BootsId":"904","JewelryId":"905","GeneralState":"1",
                 "ForceValue":"70","TrainForceValue":"5","TrainLeaderValue":"6","TakeType":"2","TakeNum":"12.7",
                 "SashId":"906","AdvanceNum":"2","WitValue":"55","CreateTime":"1700000000","PosId":"3",
                 "EnhanceAttack":"0.15","SkillC1":"301","SkillC3":"303","SkillC5":"-1",
                 "SpecialEffect":{"DurableValue":"1.5","AddAttckValue":"2","AddDefenceValue":"0.25","UpSpeedValue":"4"},
                 "SkillB":"77"})"));
    EXPECT_EQ(g->getGeneralId(), 41);
    EXPECT_EQ(g->getGeneralType(), 7);
    EXPECT_EQ(g->getLocation(), 12);
    EXPECT_EQ(g->getLeaderValue(), 60);
    EXPECT_EQ(g->getTrainWitvalue(), 3);
    EXPECT_EQ(g->getArmourId(), 901);
    EXPECT_EQ(g->getTrainSpeedValue(), 4);
    EXPECT_EQ(g->getSpeedValue(), 33);
    EXPECT_EQ(g->getExpValue(), 500);
    EXPECT_EQ(g->getWeaponId(), 902);
    EXPECT_EQ(g->getGeneralLevel(), 18);
    EXPECT_EQ(g->getHelmetId(), 903);
    EXPECT_EQ(g->getBootsId(), 904);
    EXPECT_EQ(g->getJewelryId(), 905);
    EXPECT_EQ(g->getForceValue(), 70);
    EXPECT_EQ(g->getTrainForceValue(), 5);
    EXPECT_EQ(g->getTrainLeaderValue(), 6);
    EXPECT_EQ(g->getTakeType(), 2);
    // The sent 12.7 is cut, not rounded, which would give 13.
    EXPECT_EQ(g->getTakeNum(), 12);
    EXPECT_EQ(g->getSashId(), 906);
    EXPECT_EQ(g->getAdvanceNum(), 2);
    EXPECT_EQ(g->getWitvalue(), 55);
    EXPECT_EQ(g->getCreateTime(), 1700000000);
    EXPECT_EQ(g->getpoIndex(), 3);
    // This field keeps its fraction, unlike the integer ones.
    EXPECT_FLOAT_EQ(g->getEnhanceAttack(), 0.15f);
    // The keys count from 1 and the slots from 0: SkillC3 lands in slot 2. SkillC2 was not sent,
    // so slot 1 reads 0, and the -1 of SkillC5 is stored as it is.
    EXPECT_EQ(g->getSkillC(0), 301);
    EXPECT_EQ(g->getSkillC(1), 0);
    EXPECT_EQ(g->getSkillC(2), 303);
    EXPECT_EQ(g->getSkillC(4), -1);
    // These four come from the nested SpecialEffect dictionary, not from the top level.
    EXPECT_FLOAT_EQ(g->getDurableValue(), 1.5f);
    EXPECT_FLOAT_EQ(g->getAddAttckValue(), 2.0f);
    EXPECT_FLOAT_EQ(g->getAddDefenceValue(), 0.25f);
    EXPECT_FLOAT_EQ(g->getUpSpeedValue(), 4.0f);
    EXPECT_EQ(g->getSkillB(), 77);
    // Fields no form reads stay 0.
    EXPECT_EQ(g->getTrainingState(), 0);
    EXPECT_EQ(g->getNextGCardNum(), 0);
}

// State and position stay text because they are pasted into the JSON between quotes.
struct PositionCase {
    const char* state;
    const char* pos;
    int expectedPos;
};

class GeneralModelPosition : public GeneralModelTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(GeneralModelPosition, AnIdleGeneralHoldsNoFormationSlot) {
    const PositionCase& c = GetParam();
    GeneralModel* g = GeneralModel::create(
        json(std::string(R"({"GeneralState":")") + c.state + R"(","PosId":")" + c.pos + R"("})"));
    EXPECT_EQ(g->getpoIndex(), c.expectedPos);
}

// State 2 is the idle one: it loses the position 3 that was sent. States 1 and 3 keep theirs.
INSTANTIATE_TEST_SUITE_P(States, GeneralModelPosition,
                         ::testing::Values(PositionCase{"2", "3", 0}, PositionCase{"1", "3", 3},
                                           PositionCase{"3", "5", 5}));

TEST_F(GeneralModelTest, AMissingKeyReadsZeroEvenForTheLevel) {
    GeneralModel* g = GeneralModel::create(json(R"({"GeneralId":"5"})"));
    // Reading a dictionary writes every one of these fields, so the level becomes 0 where the
    // empty record would have 1.
    EXPECT_EQ(g->getGeneralLevel(), 0);
    EXPECT_EQ(g->getGeneralState(), 0);
    EXPECT_FLOAT_EQ(g->getDurableValue(), 0.0f);
    // A null dictionary is accepted and also gives level 0, unlike create() without an argument.
    GeneralModel* none = GeneralModel::create(nullptr);
    EXPECT_EQ(none->getGeneralLevel(), 0);
}

TEST_F(GeneralModelTest, TheBaseFormClearsAPositionPastTheSixSlotsAndTheArmy) {
    GeneralModel* g = GeneralModel::create();
    // Army values are set first, so the zeros below prove that the base form clears them.
    g->setTakeNum(300);
    g->setarmyLife(900);
    g->setarmyAttackFre(2);
    g->setBaseDic(json(R"({"GeneralState":"1","PosId":"7","GeneralLevel":"9","GeneralType":"4"})"));
    // Position 7 is past the last slot: it becomes 0, and the state falls from the sent 1 to the
    // idle 2.
    EXPECT_EQ(g->getpoIndex(), 0);
    EXPECT_EQ(g->getGeneralState(), 2);
    EXPECT_EQ(g->getGeneralLevel(), 9);
    EXPECT_EQ(g->getTakeNum(), 0);
    EXPECT_EQ(g->getarmyLife(), 0);
    EXPECT_FLOAT_EQ(g->getarmyAttackFre(), 0.0f);
    // 6 is the last valid slot, so position and state stay as sent.
    g->setBaseDic(json(R"({"GeneralState":"1","PosId":"6"})"));
    EXPECT_EQ(g->getpoIndex(), 6);
    EXPECT_EQ(g->getGeneralState(), 1);
}

TEST_F(GeneralModelTest, TheArmyFormDropsTheFrequencyFractionAndIgnoresAnEmptyEntry) {
    GeneralModel* g = GeneralModel::create();
    g->setTakeNum(5);
    // An entry without keys is skipped as a whole; otherwise the 5 soldiers would read 0.
    g->setEmbattleDic(json("{}"));
    EXPECT_EQ(g->getTakeNum(), 5);
    g->setEmbattleDic(json(R"({"generalPosId":"2","soldierNum":"150","soldierType":"3","armyAttackFre":"2.5",
                                "armyLife":"800","armyInitAttack":"90","armyDefense":"40","armySpeed":"12",
                                "AdvanceNum":"1"})"));
    EXPECT_EQ(g->getpoIndex(), 2);
    EXPECT_EQ(g->getTakeNum(), 150);
    EXPECT_EQ(g->getTakeType(), 3);
    // The field is a float but is read as an integer: 2.5 becomes 2.
    EXPECT_FLOAT_EQ(g->getarmyAttackFre(), 2.0f);
    EXPECT_EQ(g->getarmyLife(), 800);
    EXPECT_EQ(g->getarmyInitAttack(), 90);
    EXPECT_EQ(g->getarmyDefense(), 40);
    EXPECT_EQ(g->getarmySpeed(), 12);
    EXPECT_EQ(g->getAdvanceNum(), 1);
}

TEST_F(GeneralModelTest, TheAdvancementFormReadsItsRenamedKeys) {
    GeneralModel* g = GeneralModel::create();
    // Null leaves the record alone, so the level is still that of the empty record.
    g->setAdvaceDic(nullptr);
    EXPECT_EQ(g->getGeneralLevel(), 1);
    g->setAdvaceDic(json(R"({"GeneralId":"8","NextGoodsNum":"5","HGoodsNum":"4","Quality":"3","LevelUp":"20",
                              "NextLevelUp":"30","NextCostType":"2","NextGoodsId":"7001","NextPropertyAdd":"6"})"));
    EXPECT_EQ(g->getGeneralId(), 8);
    // Two keys go by other names than their fields: NextGoodsNum fills NextGCardNum and HGoodsNum
    // fills HGCardNum.
    EXPECT_EQ(g->getNextGCardNum(), 5);
    EXPECT_EQ(g->getHGCardNum(), 4);
    EXPECT_EQ(g->getQuality(), 3);
    EXPECT_EQ(g->getLevelUp(), 20);
    EXPECT_EQ(g->getNextLevelUp(), 30);
    EXPECT_EQ(g->getNextCostType(), 2);
    EXPECT_EQ(g->getNextGoodsId(), 7001);
    EXPECT_EQ(g->getNextPropertyAdd(), 6);
}

TEST_F(GeneralModelTest, SkillSlotsOutsideTheFiveReadZeroAndStoreNothing) {
    GeneralModel* g = GeneralModel::create();
    // Valid slots run from 0 to 4. The writes to 5 and -1 must vanish, and only the one to 4 can
    // be read back.
    g->setSkillC(5, 9);
    g->setSkillC(-1, 9);
    g->setSkillC(4, 9);
    EXPECT_EQ(g->getSkillC(5), 0);
    EXPECT_EQ(g->getSkillC(-1), 0);
    EXPECT_EQ(g->getSkillC(4), 9);
}
