/*
 * Checks the skill, skill introduction, skill operation, effect, special effect and boss skill
 * tables against known rows. Each test gets its table from a Singleton and reads it either as a
 * whole record or through getters for single fields. Much of the checking is about ids without a
 * row: whole-record look-ups of skills and effects raise an assertion and log a message, while the
 * other look-ups quietly answer zeros or empty values. A caller has to know which of the two it is
 * using.
 */
#include "config/ConfigTest.h"
#include "config/SkillCfg.h"
#include "config/SkillEffectCfg.h"
#include "config/SkillOptCfg.h"
#include "config/SkillSpecialEffCfg.h"
#include "config/SpikeSkillCfg.h"
#include "config/UserSkillCfg.h"
#include "engine/String.h"

namespace {
// Copies the strings out in order. The cast is unchecked, so the array must hold engine::String
// objects.
std::vector<std::string> texts(engine::Array* a) {
    std::vector<std::string> out;
    for (engine::Object* o : *a)
        out.push_back(static_cast<engine::String*>(o)->getString());
    return out;
}
} // namespace

class SkillTablesTest : public ConfigTest {
protected:
    // Asked for on each use, so the fixture does not touch the table before a test body does.
    SkillCfg* skills() { return Singleton<SkillCfg>::instance(); }
};

TEST_F(SkillTablesTest, SkillInfoReadsEveryField) {
    SkillInfoS info = skills()->getSkillInfo(105);
    EXPECT_EQ(info.skillId, 105);
    EXPECT_EQ(info.skillType, 2);
    EXPECT_EQ(info.hurt, 100);
    // The record keeps the effect ids as one raw text; getEffectId is what splits it.
    EXPECT_EQ(info.effectId, "1001,1002");
    EXPECT_EQ(info.skillIcon, "105");
    EXPECT_EQ(info.affectId, 1);
    EXPECT_EQ(info.sound, 4);
    EXPECT_EQ(info.attackRange, 6);
    EXPECT_FLOAT_EQ(info.triggerRatio, 0.25f);
}

TEST_F(SkillTablesTest, MissingSkillAssertsOnceAndGivesTheEmptyRecord) {
    // Announces the one assertion that the look-up of 4242 raises. A second look-up in this test
    // would need a higher number.
    expectAssertions(1);
    engine::LogCapture log;
    SkillInfoS info = skills()->getSkillInfo(4242);
    // Searched for as written here, so the message in the table and this text must change
    // together.
    EXPECT_EQ(log.count("是不是配置表不是最新的？"), 1);
    // The numbers are added up so that one line compares them with 0.
    EXPECT_EQ(info.skillId + info.hurt + info.skillType + info.sound, 0);
    EXPECT_EQ(info.effectId, "");
    EXPECT_EQ(info.skillIcon, "");
}

TEST_F(SkillTablesTest, PerSkillLookUps) {
    // Ids of 0 and below give -1, while a positive id without a row, such as 999, gives 0.
    for (int id : {0, -5})
        EXPECT_EQ(skills()->getGeneralSkillType(id), -1);
    EXPECT_EQ(skills()->getGeneralSkillType(210), 1);
    EXPECT_EQ(skills()->getGeneralSkillType(999), 0);
    EXPECT_EQ(skills()->getGeneralSkillHurt(105), 100);
    EXPECT_EQ(skills()->getGeneralSkillHurtR(105), 6);
    EXPECT_EQ(skills()->getGeneralSkillShowR(105), 7);
    EXPECT_EQ(skills()->getSpeciallyEffectId(105), 1);
    EXPECT_EQ(skills()->getSoundId(105), 4);
    EXPECT_EQ(skills()->getSkillQuality(210), 4);
    EXPECT_EQ(skills()->getSkillQuality(999), 0);
    // The extension comes from the caller and is joined to the icon's name; the path from
    // getEffectpng carries none.
    EXPECT_EQ(skills()->getSkillIcon(105, ".jpg"), "skill_105.jpg");
    EXPECT_EQ(skills()->getEffectpng(105), "1024_768/skill/105");
    EXPECT_EQ(skills()->getSpecializationNextAdd(105), "x");
}

TEST_F(SkillTablesTest, EffectIdLists) {
    // "1001,1002" is cut at the comma into two entries, which stay texts.
    EXPECT_EQ(texts(skills()->getEffectId(105)), (std::vector<std::string>{"1001", "1002"}));
    EXPECT_EQ(texts(skills()->getEffectId(300)), (std::vector<std::string>{"1001"}));
    // Skill 210 has a row but no effect ids and 999 has no row at all. Both give an empty list,
    // never null, so callers can loop over it directly.
    EXPECT_TRUE(skills()->getEffectId(210)->empty());
    EXPECT_TRUE(skills()->getEffectId(301)->empty());
    EXPECT_TRUE(skills()->getEffectId(999)->empty());
}

TEST_F(SkillTablesTest, IntroductionRowsByKind) {
    engine::Array* kindOne = skills()->getUserSkillByType(1);
    ASSERT_EQ(kindOne->count(), 2u);
    auto* first = static_cast<UserSkillCfg*>(kindOne->objectAtIndex(0));
    // In these rows the skill id is a text, unlike the int in SkillInfoS.
    EXPECT_EQ(first->getSkillId(), "1");
    EXPECT_EQ(first->getskillName(), "Focus");
    EXPECT_EQ(first->getskillDesc(), "Sharpens the mind");
    EXPECT_EQ(first->getskillIcon(), "a");
    EXPECT_EQ(first->getskillChance(), 30);
    EXPECT_EQ(static_cast<UserSkillCfg*>(kindOne->objectAtIndex(1))->getskillIcon(), "");
    EXPECT_TRUE(skills()->getUserSkillByType(7)->empty());
}

TEST_F(SkillTablesTest, SkillOperationTable) {
    SkillOptCfg* opt = Singleton<SkillOptCfg>::instance();
    SkillOpenPosCostT pos = opt->getOpenPosCost(1);
    EXPECT_EQ(pos.costGold, 50);
    EXPECT_EQ(pos.needGrade, 10);
    EXPECT_EQ(pos.costType, 1);
    // Position 9 has no row and gives a record of zeros, without the assertion that getSkillInfo
    // raises.
    SkillOpenPosCostT none = opt->getOpenPosCost(9);
    EXPECT_EQ(none.costGold + none.needGrade, 0);
    EXPECT_EQ(opt->getSkillBProp(1).skillId, 105);
    EXPECT_EQ(opt->getSkillCUpdateCost(1).needGoodsNum2, 3);
    EXPECT_EQ(opt->getSkillCProp(0).maxLevel, 9);
    // The argument 0 gives the stored values; 1 gives zeros.
    SkillCPropT other = opt->getSkillCProp(1);
    EXPECT_EQ(other.maxLevel + other.second + other.third, 0);
    EXPECT_EQ(opt->getChangeCost(), 100);
    EXPECT_EQ(opt->getSkillChangeCostType(), 2);
    EXPECT_EQ(opt->getSkillPosCostType(), 1);
    EXPECT_EQ(opt->getSkillUpCostType(), 3);
}

TEST_F(SkillTablesTest, SkillOperationTableWithoutItsFileAnswersZero) {
    // Must come before the first use of the table in this test, or the table could already have
    // read the good file.
    writeFile("1024_768/config/battle/tb_cfg_skill_opt.plist", "garbage");
    engine::LogCapture log;
    SkillOptCfg* opt = Singleton<SkillOptCfg>::instance();
    EXPECT_EQ(opt->getOpenPosCost(1).costType, 0);
    EXPECT_EQ(opt->getChangeCost(), 0);
}

TEST_F(SkillTablesTest, EffectTable) {
    SkillEffectCfg* effects = Singleton<SkillEffectCfg>::instance();
    SkillEffectInfo info = effects->getSkillEffectInfo(1001);
    EXPECT_EQ(info.effectId, 1001);
    EXPECT_FLOAT_EQ(info.effectTime, 2.5f);
    EXPECT_FLOAT_EQ(info.effectValue, 0.3f);
    EXPECT_EQ(info.wordIcon, "w");
    // The single getter drops the fraction: 2.5 in the record becomes 2 here.
    EXPECT_EQ(effects->getEffectTime(1001), 2);
    EXPECT_FLOAT_EQ(effects->getEffectValue(1001), 0.3f);
    EXPECT_EQ(effects->getEffectR(1001), 2);
    EXPECT_EQ(effects->getEffectTo(1001), 1);
    EXPECT_EQ(effects->getEffectAffectType(1001), 4);
    EXPECT_EQ(effects->getIsTip(1001), 1);
    EXPECT_EQ(effects->getSkillType(1001), 2);
    // The answer is 0 for the known effect 1001 just as for ids without a row.
    for (int id : {1001, 5, 0}) {
        EXPECT_EQ(effects->getTriggerType(id), 0);
        EXPECT_EQ(effects->getTriggerProcs(id), 0);
    }
    // Effect 77 has no row. This getter answers 0, while getSkillEffectInfo asserts for the same
    // id.
    EXPECT_FLOAT_EQ(effects->getEffectValue(77), 0.0f);
}

TEST_F(SkillTablesTest, MissingEffectAssertsOnce) {
    expectAssertions(1);
    engine::LogCapture log;
    SkillEffectInfo info = Singleton<SkillEffectCfg>::instance()->getSkillEffectInfo(77);
    EXPECT_EQ(log.count("配置表没有更新吧？"), 1);
    EXPECT_EQ(info.effectId + info.effectType + info.stateIcon, 0);
    EXPECT_EQ(info.wordIcon, "");
}

TEST_F(SkillTablesTest, SpecialEffectsAndBossSkills) {
    SkillSpecialEffInfo info = Singleton<SkillSpecialEffCfg>::instance()->getSpecialEffInof(1);
    EXPECT_EQ(info.cartoon, 12);
    EXPECT_FLOAT_EQ(info.spreadRadius, 35.0f);
    EXPECT_FLOAT_EQ(info.spreadAddRadius, 2.0f);
    EXPECT_FLOAT_EQ(info.locusSpace, 1.5f);
    // Starts after the look-up of effect 1, so the empty log at the end speaks for the missing
    // effect 2: no record, and no message either.
    engine::LogCapture log;
    SkillSpecialEffInfo none = Singleton<SkillSpecialEffCfg>::instance()->getSpecialEffInof(2);
    EXPECT_EQ(none.cartoon + none.zoom, 0);
    EXPECT_TRUE(log.lines().empty());
    SpikeSkillCfg* boss = Singleton<SpikeSkillCfg>::instance();
    // The getter returns a plain object, so the cast also proves that the ids come as one text and
    // not as an array.
    auto* ids = dynamic_cast<engine::String*>(boss->getBossSpikeEffectIds());
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(ids->getString(), "9");
    EXPECT_EQ(boss->getEffectShowType(9), 2);
    EXPECT_EQ(boss->getEffectShowDis(9), 100);
    EXPECT_EQ(boss->getEffectShowDis(8), 0);
}
