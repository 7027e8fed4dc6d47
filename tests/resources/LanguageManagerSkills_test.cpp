// Skill texts and the skill values computed from the skill table, the general table, the training table
// and a general's attributes.
#include "core/model/GeneralModel.h"
#include "resources/TextsTest.h"

#include <climits>
#include <gtest/gtest.h>

#include <string>

// Checks skill names, skill descriptions and the numbers worked out for their placeholders. SetUp
// writes the language, skill, general and training tables that the calculations combine. The
// skill's kind decides the route: kind 1 computes numbers, kind 2 inserts the caller's text and
// kind 3 gives nothing. For kind 1 there are two forms, one starting from a bare wit value and one
// from a GeneralModel, whose general row leads to a training row and to the attribute to read.
class LanguageSkillsTest : public TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
        writeLanguage(section("language", {{"interTechName2", "Walls"}}) +
                      section("skillNameDes", {{"skillName1", "Blaze"},
                                               {"skillDescription1", "Deals {S0} at {S1}"},
                                               {"skillDescription2", "Text {S0}"},
                                               {"skillDescription3", "Kind three {S0}"},
                                               {"skillDescription5", "Wall {S0}"}}) +
                      section("skill_intro_cn", {{"skillInName4", "Inner"}, {"skillInDesc4", "Inner {S0}"}}) +
                      section("bookskill_intro_cn", {{"bookskill_intro_6", "Profile"}}) +
                      section("bookskill_sub_cn", {{"6", "Sub {S0}"}}));
        // Skill 5 has Hurt 0, so its result shows only the part added by wit. Skill 3 does have a
        // description in the language table, so its empty result comes from its kind and not from
        // a missing text.
        writeResource("config/battle/tb_cfg_skill.plist",
                      plist(skill(1, 1, 100) + skill(2, 2, 50) + skill(3, 3, 70) + skill(5, 1, 0)));
        // Professions 1 and 2; working positions 1 to 4 (5 has no training row).
        writeGenerals({{101, 1, "J_1", 1, 1, 1, 1},
                       {102, 2, "J_2", 1, 2, 1, 2},
                       {103, 3, "J_3", 1, 1, 1, 3},
                       {104, 4, "J_4", 1, 1, 1, 4},
                       {105, 5, "J_5", 1, 1, 1, 5}});
        writeResource("config/city/skill_att.plist",
                      plist(train(1, "0.5", "0.5", "2", "0.5") + train(2, "0.5", "0", "1", "0") +
                            train(3, "0.5", "0.25", "9", "3") + train(4, "0.5", "0", "1", "0")));
    }
    // One row of the skill table, stored under its id as text.
    static std::string skill(int id, int kind, int hurt) {
        return dict(std::to_string(id), field("SkillType", kind) + field("Hurt", hurt));
    }
    // One training row, stored under the working position. The numbers are passed as text so that
    // they are written exactly as the test spells them.
    static std::string train(int position, const char* ee, const char* initSD, const char* maxSD,
                             const char* e) {
        return dict(std::to_string(position), "<key>ee</key><real>" + std::string(ee) +
                                                  "</real><key>InitSD</key><real>" + initSD +
                                                  "</real><key>MaxSD</key><real>" + maxSD +
                                                  "</real><key>e</key><real>" + e + "</real>");
    }
    // Mind the argument order: force, leadership, speed, wit. The type ties the model to its row
    // in the general table, which supplies profession and working position.
    static GeneralModel* general(int type, int force, int leader, int speed, int wit) {
        GeneralModel* g = GeneralModel::create();
        g->setGeneralType(type);
        g->setForceValue(force);
        g->setLeaderValue(leader);
        g->setSpeedValue(speed);
        g->setWitvalue(wit);
        return g;
    }
};

// Missing texts differ here too: skill and inter-skill names return their key, while inner names,
// descriptions and sealed book texts are empty. Direct getters leave {S0} and {S1} unfilled.
TEST_F(LanguageSkillsTest, NamesAndDirectTexts) {
    LanguageManager* l = lang();
    EXPECT_EQ(l->getSkillNameByType(1), "Blaze");
    EXPECT_EQ(l->getzhuanjingNamebyId(1), "Blaze");
    EXPECT_EQ(l->getSkillNameByType(9), "skillName9");
    EXPECT_EQ(l->getskillInNameByType(4), "Inner");
    EXPECT_EQ(l->getskillInDescByType(4), "Inner {S0}");
    // The second argument has no effect on this text: 99 gives the same result as the plain
    // getter.
    EXPECT_EQ(l->getUserSkillDescribeByType(4, 99), "Inner {S0}");
    EXPECT_EQ(l->getskillInNameByType(5), "");
    EXPECT_EQ(l->getInterSkillNameByType(2), "Walls");
    EXPECT_EQ(l->getInterSkillNameByType(3), "interTechName3");
    EXPECT_EQ(l->getSkillDesc(1), "Deals {S0} at {S1}");
    EXPECT_EQ(l->getSkillDesc(9), "");
    EXPECT_EQ(l->getSealedBookProfileByType(6), "Profile");
    EXPECT_EQ(l->getSealedBookProfileByType(7), "");
    EXPECT_EQ(l->getSealedBookDescByType(6), "Sub {S0}");
    EXPECT_EQ(l->getSealedBookDescByType(7), "");
}

namespace {
// A generalType of 0 stands for a call without a general.
struct WitCase {
    int skill;
    int wit;
    int generalType;
    const char* want;
};
} // namespace

// Wit adds a flat part and scales Hurt. For general 102 a wit of 100 gives 30 + 100 x 1.08 = 138,
// and a wit of 10 gives 103.8, which is cut to 103 and not rounded to 104. This form has one
// number to offer, so {S1} stays. Skill ids without a row give an empty text.
TEST_F(LanguageSkillsTest, DescriptionFromAWitValue) {
    const WitCase cases[] = {
        // trunc(3 + 100 x 1.013) with the growth of profession 1 (or no general).
        {1, 10, 0, "Deals 104 at {S1}"},
        {1, 10, 101, "Deals 104 at {S1}"},
        // trunc(3 + 100 x 1.008) for another profession.
        {1, 10, 102, "Deals 103 at {S1}"},
        {1, 0, 0, "Deals 100 at {S1}"},
        {1, 0, 102, "Deals 100 at {S1}"},
        {1, 100, 102, "Deals 138 at {S1}"},
        {5, 10, 0, "Wall 3"},
        {2, 10, 0, "Text caller"},
        {3, 10, 0, ""},
        {0, 10, 0, ""},
        {-1, 10, 0, ""},
    };
    for (const WitCase& c : cases)
        EXPECT_EQ(lang()->getSkillDescribeByType(c.skill, c.wit, c.generalType, "caller"), c.want)
            << c.skill << " wit " << c.wit << " general " << c.generalType;
}

// An unknown type does not empty the text. The result is 104, as for profession 1, and not the 103
// of other professions.
TEST_F(LanguageSkillsTest, DescriptionFromAWitValueOfAnUnknownGeneralKeepsTheFirstGrowth) {
    EXPECT_EQ(lang()->getSkillDescribeByType(1, 10, 999, ""), "Deals 104 at {S1}");
}

namespace {
struct GeneralCase {
    const char* name;
    GeneralModel* general;
    const char* want;
};
} // namespace

// Damage is Hurt x (1 + attribute x ee). In the leadership row that is 100 x (1 + 4 x 0.5) = 300,
// while the 8 in the other attributes would give 500 if the wrong one were read. At INT_MAX the
// product is about 1.07 x 10^11, and converting that to int without a limit would be undefined.
TEST_F(LanguageSkillsTest, DescriptionOfAGeneralsOwnSkill) {
    const GeneralCase cases[] = {
        // Position 1 reads force: 100 x (1 + 2 x 0.5); rate (0.5 + 1) + (2 x 0.5 x 2) / (1 + 0.5 x 2).
        {"force", general(101, 2, 8, 8, 2), "Deals 200 at 250%"},
        // Position 2 reads leadership; InitSD 0, MaxSD 1, e 0 make the rate 1.
        {"leadership", general(102, 8, 4, 8, 8), "Deals 300 at 100%"},
        // Position 3 reads speed; a wit of 0 leaves the rate at InitSD + 1.
        {"speed", general(103, 8, 8, 6, 0), "Deals 400 at 125%"},
        // Any other position reads wit.
        {"wit", general(104, 8, 8, 8, 2), "Deals 200 at 100%"},
        // No training row: its numbers read 0.
        {"no training row", general(105, 8, 8, 8, 8), "Deals 100 at 100%"},
        {"unknown general", general(999, 8, 8, 8, 8), "Deals 100 at 100%"},
        // A force past what the damage can hold in int: the damage stops at the top.
        {"force at INT_MAX", general(101, INT_MAX, 8, 8, 2), "Deals 2147483647 at 250%"},
    };
    // Skill 1 is of kind 1, so the caller's "x" must not appear in the result.
    for (const GeneralCase& c : cases)
        EXPECT_EQ(lang()->getSkillDescribeByType1(1, c.general, "x"), c.want) << c.name;
}

// Kind 2 ignores the general's attributes and inserts the caller's text. A skill id without a row
// gives an empty text, and so does a null general for a kind that needs one.
TEST_F(LanguageSkillsTest, GeneralFormOfOtherKinds) {
    GeneralModel* g = general(101, 2, 2, 2, 2);
    EXPECT_EQ(lang()->getSkillDescribeByType1(2, g, "caller"), "Text caller");
    EXPECT_EQ(lang()->getSkillDescribeByType1(3, g, "caller"), "");
    EXPECT_EQ(lang()->getSkillDescribeByType1(0, g, "caller"), "");
    EXPECT_EQ(lang()->getSkillDescribeByType1(1, nullptr, "caller"), "");
}
