// The battle rules' edge cases: formulas, buffs and their value functions, passive triggers, HP and death,
// the skip settlement and the geometry, on armies of a small set-up (not stepped unless a test says so).
#include "battle/BattleTest.h"
#include "battle/rules/ArmyAI.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/AttackManageEx.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleDataConfig.h"
#include "battle/rules/BattlePosTarget.h"
#include "battle/rules/BuffFuncManage.h"
#include "battle/rules/BuffManage.h"
#include "battle/rules/BuffObj.h"
#include "battle/rules/EffectAttrConfig.h"
#include "battle/rules/FormulaManageEx.h"
#include "battle/rules/PointCalculate.h"
#include "battle/rules/SkillManageEx.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace {

BattleControllerEx* controller() {
    return battleController();
}

// An army of the set-up: side, slot, HP, soldier type and skill; placed on the diagonal by slot.
std::string army(int id, int side, int slot, int hp, int soldierType = 11, int skill = 0,
                 const std::string& specials = "{}", int x = -1, int y = -1) {
    // A negative coordinate means "place by id": army 1 stands at (500, 440) and army 2 at (700,
    // 580), about 244 apart. Tests that need an exact distance pass both coordinates.
    const int wx = x >= 0 ? x : 300 + 200 * id;
    const int wy = y >= 0 ? y : 300 + 140 * id;
    // Full HP is written 100 above the current HP, so a rule that mixes up starting and full HP
    // gives a different number. Attack 100, defence 0 and level 10 keep the expected damage easy
    // to work out by hand.
    return "\"" + std::to_string(id) + "\":{\"armyId\":" + std::to_string(id) +
           ",\"armyType\":" + std::to_string(side) + ",\"generalPosId\":" + std::to_string(slot) +
           ",\"generalLine\":1,\"cur_armyLife\":" + std::to_string(hp) +
           ",\"ful_armyLife\":" + std::to_string(hp + 100) +
           ",\"soldierType\":" + std::to_string(soldierType) + ",\"SkillId\":" + std::to_string(skill) +
           ",\"SkillHurt\":100,\"armyInitAttack\":100,\"armyDefense\":0," +
           "\"armyAttackFre\":1,\"generalLevel\":10,\"armyUserId\":\"70001\",\"soldierNum\":1000,"
           "\"generalId\":" +
           std::to_string(500 + id) + ",\"face\":2,\"initX\":" + std::to_string(wx) +
           ",\"initY\":" + std::to_string(wy) + ",\"SpecialEffect\":" + specials + "}";
}

// Wraps the armies in a whole battle reply that allows skipping. The two powers matter to the skip
// settlement, where equal ones give a ratio of 1.
std::string setup(const std::string& armies, int myPower = 1000, int npcPower = 1000) {
    return "{\"flag\":1,\"body\":{\"CanSkip\":1,\"myPower\":" + std::to_string(myPower) +
           ",\"npcPower\":" + std::to_string(npcPower) + ",\"armyInfo\":{" + armies + "}}}";
}

// Battle constants with neutral matchups: every restrain and resist 1, no base rates, avoid d 10, M 100.
const char* kNeutralConstants = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>InitData</key><dict><key>critical_rate</key><string>0</string><key>critical_hurt</key><string>0.5</string>
<key>normal_suck_hp</key><string>0</string><key>dodge</key><string>0</string><key>hurt_back</key><string>0</string>
<key>skill_suck_hp</key><string>0</string></dict>
<key>AvoidHurt</key><dict><key>d</key><string>10</string><key>M</key><string>100</string></dict>
<key>Restrain</key><dict>
<key>bu</key><dict><key>bu</key><string>1</string><key>gong</key><string>1</string><key>qi</key><string>1</string><key>xie</key><string>1</string></dict>
<key>gong</key><dict><key>bu</key><string>1</string><key>gong</key><string>1</string><key>qi</key><string>1</string><key>xie</key><string>1</string></dict>
<key>qi</key><dict><key>bu</key><string>1</string><key>gong</key><string>1</string><key>qi</key><string>1</string><key>xie</key><string>1</string></dict>
<key>xie</key><dict><key>bu</key><string>1</string><key>gong</key><string>1</string><key>qi</key><string>1</string><key>xie</key><string>1</string></dict>
</dict>
<key>Resist</key><dict>
<key>bu</key><dict><key>bu</key><string>1</string><key>gong</key><string>1</string><key>qi</key><string>1</string><key>xie</key><string>1</string></dict>
<key>gong</key><dict><key>bu</key><string>1</string><key>gong</key><string>1</string><key>qi</key><string>1</string><key>xie</key><string>1</string></dict>
<key>qi</key><dict><key>bu</key><string>1</string><key>gong</key><string>1</string><key>qi</key><string>1</string><key>xie</key><string>1</string></dict>
<key>xie</key><dict><key>bu</key><string>1</string><key>gong</key><string>1</string><key>qi</key><string>1</string><key>xie</key><string>1</string></dict>
</dict>
<key>UniqueSkill</key><dict><key>max_pw</key><string>100</string></dict>
<key>Duration</key><dict><key>effect_heal</key><dict><key>time</key><string>1</string></dict>
<key>effect_damage</key><dict><key>time</key><string>1</string></dict>
<key>total_recover</key><dict><key>time</key><string>5</string><key>number</key><string>0</string></dict></dict>
</dict></plist>
)";

} // namespace

// Puts small armies into a started battle and then calls single rules directly on them. Where a
// rule depends on constants, a test replaces the configuration file first and starts the battle
// afterwards.
class BattleRulesTest : public BattleTest {
protected:
    // Called before begin() by the tests that use it. With these constants a hit equals the plain
    // attack, so each deviation comes from the buff or flag under test.
    void neutral() { shadow("1024_768/battle/config/battle_data_config.plist", kNeutralConstants); }
    // Returns nothing because a fatal gtest assertion needs a void function. A test may call it
    // again to replace the battle, after which it must fetch its armies anew with armyOf().
    void begin(const std::string& armies, int myPower = 1000, int npcPower = 1000) {
        ASSERT_TRUE(driver.start(setup(armies, myPower, npcPower), 1400000000000LL, 1.0f / 60));
    }
    // Gives null for an unknown id; most tests use the result unchecked, so the id has to be among
    // the armies passed to begin().
    ArmyController* armyOf(int id) {
        for (ArmyController* a : controller()->armyList())
            if (a->getArmyModel()->getArmyId() == id) return a;
        return nullptr;
    }
    // A buff of an effect attribute row, straight on the holder.
    void addBuff(ArmyController* holder, int attribute, float value, int overlay, int effectId, int fun = 1,
                 int objA = 0, float paramA = 0, int objB = 0, float paramB = 0) {
        // The row is filled by hand, so no entry in the effect tables is needed. Function 1, the
        // default, yields the value itself; the other functions work on the parameters A and B,
        // each made of an object and a number.
        EffectAttrInfo row;
        row.effectAttr = attribute;
        row.effectFun = fun;
        row.overlay = overlay;
        row.objA = objA;
        row.paramA = paramA;
        row.objB = objB;
        row.paramB = paramB;
        // adopt() takes over the reference that new created, leaving the list as the owner. The
        // holder fills all three army roles of the buff. Fetching the list for change also moves
        // the look stamp, which the stamp test relies on.
        holder->getBuffManage()->getBuffsByAttribute(attribute).push_back(
            engine::RefPtr<BuffObj>::adopt(new BuffObj(row, effectId, value, 5, holder, holder, holder)));
    }
};

// What the buffs show is gathered again only when the stamp moved: it moves with every buff added, run
// out or removed, and with every list handed out for change; a step that changes no buff leaves it.
TEST_F(BattleRulesTest, TheBuffsLookStampMovesWithEveryBuffAddedOrRemoved) {
    neutral();
    begin(army(1, 1, 1, 1000) + "," + army(2, 3, 1, 1000));
    BuffManage* buffs = armyOf(1)->getBuffManage();
    // Cleared before the first stamp is read, so that the clearing itself cannot be mistaken for a
    // later change.
    buffs->cleanAllBuff();
    const uint64_t empty = buffs->lookStamp();
    buffs->update(0.1f);
    EXPECT_EQ(buffs->lookStamp(), empty) << "a step that changes no buff";
    addBuff(armyOf(1), 1, 0.2f, 0, 7001); // lasts 5 s
    const uint64_t added = buffs->lookStamp();
    EXPECT_NE(added, empty);
    buffs->update(1.0f);
    EXPECT_EQ(buffs->lookStamp(), added) << "time passing";
    // Together with the second before, 5.5 s have passed, more than the buff's 5 s, so this step
    // removes it.
    buffs->update(4.5f);
    EXPECT_EQ(buffs->buffCount(), 0u);
    const uint64_t ranOut = buffs->lookStamp();
    EXPECT_NE(ranOut, added);
    addBuff(armyOf(1), 2, 0.2f, 0, 7002);
    // This fetch hands out the list for change and so moves the stamp by itself. The stamp to
    // compare with must therefore be read after it, or the check on removeBuff() would pass
    // without any removal.
    BuffObj* buff = buffs->getBuffsByAttribute(2).front().get();
    const uint64_t before = buffs->lookStamp();
    buffs->removeBuff(buff);
    EXPECT_NE(buffs->lookStamp(), before);
    const uint64_t removed = buffs->lookStamp();
    // The list of attribute 2 is already empty here, and the stamp still has to move: a removal by
    // attribute counts as a change even when it finds nothing.
    buffs->removeBuffByAttribute(2);
    EXPECT_NE(buffs->lookStamp(), removed);
}

// A dispel (57 drops losses, 58 gains) counts for each list in turn as it stands when that list's
// turn comes: one that runs out in a step still drops what comes before it, not what comes after.
TEST_F(BattleRulesTest, ADispelRunningOutInAStepDropsOnlyTheListsBeforeIt) {
    neutral();
    begin(army(1, 1, 1, 1000) + "," + army(2, 3, 1, 1000));
    ArmyController* holder = armyOf(1);
    BuffManage* buffs = holder->getBuffManage();
    struct Case {
        int dispel;    // 57 or 58
        int dropped;   // the polarity it drops
        float lasting; // the dispel's time left
    };
    // 57 drops polarity 2 and 58 drops polarity 1. In the first two cases the dispel has 0.05 s
    // left and ends within the 0.1 s step; in the third it has 1 s and outlives the step.
    for (const Case& c : {Case{57, 2, 0.05f}, Case{58, 1, 0.05f}, Case{57, 2, 1.0f}}) {
        // Emptied for every case, because the lists stand in the order in which their attributes
        // were added, not by number: 57 has to come between 11 and 12.
        buffs->cleanAllBuff();
        // Lists in this order: before (11), the dispel, after (12), a list of the other polarity (13).
        addBuff(holder, 11, 1, 0, 7101);
        addBuff(holder, c.dispel, 1, 0, 7102);
        addBuff(holder, 12, 1, 0, 7103);
        addBuff(holder, 13, 1, 0, 7104);
        // Polarity and time left are set on the buffs afterwards, since addBuff() has no argument
        // for either.
        buffs->getBuffsByAttribute(11).front()->polarity = c.dropped;
        buffs->getBuffsByAttribute(c.dispel).front()->remainingTime = c.lasting;
        buffs->getBuffsByAttribute(12).front()->polarity = c.dropped;
        // Turns 1 into 2 and 2 into 1, giving the polarity that this dispel must leave alone.
        buffs->getBuffsByAttribute(13).front()->polarity = 3 - c.dropped;
        buffs->update(0.1f);
        const bool runsOut = c.lasting < 0.1f;
        EXPECT_FALSE(buffs->hasAttribute(11)) << c.dispel << " drops the list before it";
        EXPECT_EQ(buffs->hasAttribute(c.dispel), !runsOut) << c.dispel;
        // List 12 is reached after the dispel. If the dispel ran out a moment before, the buff
        // stays; in the third case the dispel is still there and the buff goes.
        EXPECT_EQ(buffs->hasAttribute(12), runsOut) << c.dispel << ": the list after it";
        EXPECT_TRUE(buffs->hasAttribute(13)) << c.dispel << " leaves the other polarity";
    }
    buffs->cleanAllBuff();
}

// Damage is checked step by step on one pair of armies, so each step first undoes what the last
// one changed, be it inspire, defence or buffs.
TEST_F(BattleRulesTest, CurrentValuesAndDamageFollowTheirFormulas) {
    neutral();
    begin(army(1, 1, 1, 1000) + "," + army(2, 3, 1, 1000));
    ArmyController* a = armyOf(1);
    ArmyController* b = armyOf(2);
    // A reference into the army, not a copy, so what is set here is what the formulas see for it.
    FormulaParam& p = a->getFormulaParam();
    p.inspire = 20;
    // 100 x (1 + 20 / 100) = 120.
    EXPECT_FLOAT_EQ(FormulaManageEx::getCurAttack(p), 120.0f) << "inspire is a percentage of the multiplier";
    p.inspire = 0;
    // Defence 0, level 10: avoid 0; neutral matchups: the attack itself.
    EXPECT_FLOAT_EQ(FormulaManageEx::getAttackHurt(p, b->getFormulaParam(), false, false), 100.0f);
    // The extra half is the critical_hurt of 0.5 in the neutral constants: 100 x (1 + 0.5) = 150.
    EXPECT_FLOAT_EQ(FormulaManageEx::getAttackHurt(p, b->getFormulaParam(), true, false), 150.0f)
        << "critical x1.5";
    // Attribute 3 changes the multiplier and attribute 4 adds a flat amount. With -1.5 held at -1
    // the result is 100 x 0 + 30 = 30; without the limit it would be 100 x -0.5 + 30 = -20.
    b->getFormulaParam().defense = 100;
    addBuff(b, 3, -1.5f, 0, 9001);
    addBuff(b, 4, 30, 0, 9002);
    EXPECT_FLOAT_EQ(FormulaManageEx::getCurDefense(b->getFormulaParam()), 30.0f)
        << "a multiplier below -1 counts -1";
    // Full reduction gives 0; any other zero product gives 1.
    b->getFormulaParam().defense = 0;
    b->getBuffManage()->cleanAllBuff();
    // Attribute 15 on the target takes off a share of the hurt, here the whole of it. The last
    // argument of getAttackHurt() leaves that reduction out, so the same hit gives 0 without it
    // and 100 with it.
    addBuff(b, 15, 1.0f, 0, 9003);
    EXPECT_FLOAT_EQ(FormulaManageEx::getAttackHurt(p, b->getFormulaParam(), false, false), 0.0f);
    EXPECT_FLOAT_EQ(FormulaManageEx::getAttackHurt(p, b->getFormulaParam(), false, true), 100.0f)
        << "unreduced";
    b->getBuffManage()->cleanAllBuff();
    // This zero comes from the attacker's side, a multiplier of 1 - 1 = 0, and not from a full
    // reduction, so the hit still costs 1 HP.
    addBuff(a, 11, -1.0f, 0, 9004);
    EXPECT_FLOAT_EQ(FormulaManageEx::getAttackHurt(p, b->getFormulaParam(), false, false), 1.0f);
    a->getBuffManage()->cleanAllBuff();
    // Attribute 22 on the target halves the skill's hurt: 100 x (1 - 0.5) = 50.
    addBuff(b, 22, 0.5f, 0, 9005);
    EXPECT_FLOAT_EQ(FormulaManageEx::getSkillHurt(p, b->getFormulaParam(), false), 50.0f);
}

TEST_F(BattleRulesTest, ARateOfOneNeverDrawsAndARateOfZeroNeverSucceeds) {
    begin(army(1, 1, 1, 1000) + "," + army(2, 3, 1, 1000));
    // The next number after three calls must equal the first number after seeding anew. If one of
    // the calls drew, the shared generator would be a step further and every later draw would
    // shift.
    engine::Random::shared().seed(42);
    EXPECT_TRUE(FormulaManageEx::drawRate(1.0f));
    EXPECT_FALSE(FormulaManageEx::drawRate(0.0f));
    // A NaN rate must count as a failure, again without a draw.
    EXPECT_FALSE(FormulaManageEx::drawRate(std::nanf("")));
    const long next = engine::Random::shared().nextLong();
    engine::Random::shared().seed(42);
    EXPECT_EQ(engine::Random::shared().nextLong(), next) << "no draw was consumed";
    FormulaParam p;
    p.skillTriggerRate = 1.0f;
    EXPECT_TRUE(FormulaManageEx::hasTriggerSkill(p, true))
        << "a rate of 1 triggers even when drawing is forbidden";
    // With drawing forbidden a rate between 0 and 1 cannot succeed, so this check does not depend
    // on luck.
    p.skillTriggerRate = 0.5f;
    EXPECT_FALSE(FormulaManageEx::hasTriggerSkill(p, true));
}

TEST_F(BattleRulesTest, OneEffectWithoutOverlayCountsItsStrongestBuff) {
    begin(army(1, 1, 1, 1000) + "," + army(2, 3, 1, 1000));
    ArmyController* a = armyOf(1);
    // Both buffs come from one effect id. Without overlay the strongest by size counts whatever
    // its sign, so -0.3 beats 0.2; with overlay they add up to -0.1.
    struct Case {
        int overlay;
        float expected;
    } cases[] = {{0, -0.3f}, {1, -0.1f}};
    for (const Case& c : cases) {
        a->getBuffManage()->cleanAllBuff();
        addBuff(a, 1, 0.2f, c.overlay, 7001);
        addBuff(a, 1, -0.3f, c.overlay, 7001);
        EXPECT_NEAR(a->getBuffManage()->getAttributeValue(1), c.expected, 1e-6) << "overlay " << c.overlay;
    }
    a->getBuffManage()->cleanAllBuff();
    // Overlay is off for both, yet the rule works within one effect id only: 7001 and 7002 give
    // 0.2 + 0.2.
    addBuff(a, 1, 0.2f, 0, 7001);
    addBuff(a, 1, 0.2f, 0, 7002);
    EXPECT_NEAR(a->getBuffManage()->getAttributeValue(1), 0.4f, 1e-6) << "different effects add up";
}

TEST_F(BattleRulesTest, ValueFunctionsAndParameters) {
    begin(army(1, 1, 1, 1000) + "," + army(2, 3, 1, 1000));
    ArmyController* a = armyOf(1);
    // The rows pair each limit with its neighbour. Function 3 yields V while A is not above B.
    // Function 6 multiplies V by the excess of A over B, 2 x (5 - 3) = 4, and gives 0 when A is
    // smaller. Function 9 divides V by A, 2 / 4 = 0.5, and a divisor of 0 reads 0. An unknown
    // function, 99, reads 0 as well.
    struct Case {
        int fun;
        float v, a, b, expected;
    } cases[] = {
        {3, 2, 5, 5, 2},    {3, 2, 6, 5, 0},  {6, 2, 3, 5, 0},  {6, 2, 5, 3, 4},     {10, 2, 3, 6, 6},
        {10, 2, 3, 7, 6},   {11, 3, 2, 9, 9}, {11, 3, 3, 9, 0}, {11, 0.5f, 2, 9, 0}, {9, 2, 0, 0, 0},
        {9, 2, 4, 0, 0.5f}, {7, 2, 1, 1, 1},  {15, 2, 1, 2, 6}, {99, 2, 1, 1, 0},
    };
    for (const Case& c : cases) {
        a->getBuffManage()->cleanAllBuff();
        // Object -2 makes the number itself the parameter, so the functions are tested without any
        // army's state coming in.
        addBuff(a, 2, c.v, 0, 7100, c.fun, -2, c.a, -2, c.b);
        EXPECT_FLOAT_EQ(a->getBuffManage()->getAttributeValue(2), c.expected)
            << "function " << c.fun << " A " << c.a;
    }
    // Object 3 without an attack target, objects outside -2..3 and 201 on an army read 0.
    a->getBuffManage()->cleanAllBuff();
    // Three buffs of different effects add up, so one check covers them: if a single one read
    // something else than 0, the sum would show it.
    addBuff(a, 2, 2, 0, 7101, 2, 3, 111);
    addBuff(a, 2, 2, 0, 7102, 2, 7, 111);
    addBuff(a, 2, 2, 0, 7103, 2, 2, 201);
    EXPECT_FLOAT_EQ(a->getBuffManage()->getAttributeValue(2), 0.0f);
    // Holder's current HP (object 2, id 111) and the battle-wide elapsed time (object -1, id 9).
    a->getBuffManage()->cleanAllBuff();
    // Function 2 multiplies V by what A reads, here 0.5 x 1000 HP.
    addBuff(a, 2, 0.5f, 0, 7104, 2, 2, 111);
    EXPECT_FLOAT_EQ(a->getBuffManage()->getAttributeValue(2), 500.0f);
    a->getBuffManage()->cleanAllBuff();
    addBuff(a, 2, 1, 0, 7105, 2, -1, 9);
    EXPECT_FLOAT_EQ(a->getBuffManage()->getAttributeValue(2), 0.0f) << "180 - 180 at the start";
}

TEST_F(BattleRulesTest, HpAtOrBelowZeroKillsOnceUnlessAttribute42HoldsIt) {
    // Three armies because each one is used up by its part: the first dies, the second is held at
    // 1 HP, the third is wounded and healed.
    begin(army(1, 1, 1, 1000) + "," + army(2, 3, 1, 1000) + "," + army(3, 3, 2, 1000));
    ArmyController* a = armyOf(1);
    a->subHP(1000);
    EXPECT_TRUE(a->getIsDead()) << "exactly 0 HP kills";
    EXPECT_EQ(a->getCurHP(), 0);
    EXPECT_EQ(a->getDeathCount(), 1);
    // A hit without an attacker on an army that is already dead must pass without effect, as must
    // the plain loss of HP after it.
    a->normalHurt(nullptr, 50, false);
    a->subHP(10);
    EXPECT_EQ(a->getDeathCount(), 1) << "a late hit does not kill again";
    EXPECT_EQ(a->getCurHP(), 0);
    ArmyController* b = armyOf(2);
    // Attribute 42 keeps its holder at 1 HP. Of the 1500 only 999 are really lost, and the fight's
    // total counts those 999.
    addBuff(b, 42, 1, 0, 7200);
    b->subHP(1500);
    EXPECT_FALSE(b->getIsDead());
    EXPECT_EQ(b->getCurHP(), 1);
    EXPECT_EQ(b->getTotalFightHurt(), 999);
    ArmyController* c = armyOf(3);
    c->subHP(300);
    // 700 + 1000 would pass the full HP of 1100 as well; the result stops at 1000, the HP the army
    // entered with.
    c->addHP(1000);
    EXPECT_EQ(c->getCurHP(), 1000) << "healing stops at the starting HP, not the maximum";
}

TEST_F(BattleRulesTest, SkipSettlesByPowerAndHpRatios) {
    // The shares are taken of the HP at the start, 100 and 200, so 50 and 100 left are one half
    // each. In the second case k squared is 1.44 and 0.5 - 0.5 / 1.44 = 0.153, which leaves 15 of
    // 100. An exact draw, as in the first case, goes against the own side.
    struct Case {
        int myPower;
        int ownHp, enemyHp;
        int code;
        int ownLeft; // HP of the own army after the skip
    } cases[] = {
        {1000, 50, 100, 2, 0},  // k = 1: the own side is wiped
        {1200, 50, 100, 3, 15}, // k = 1.2: 0.5 - 0.5 / 1.44 of 100
        {1000, 0, 100, 2, 0},   // no own HP: lost without comparing
        {1000, 50, 0, 3, 50},   // every enemy dead: won, HP untouched
    };
    for (const Case& c : cases) {
        begin(army(1, 1, 1, 100) + "," + army(2, 3, 1, 200), c.myPower, 1000);
        ArmyController* own = armyOf(1);
        ArmyController* enemy = armyOf(2);
        // An army without HP is killed through dead(), so that it counts as fallen, which the last
        // two cases need.
        if (c.ownHp == 0)
            own->dead();
        else
            own->setCurHP(c.ownHp);
        if (c.enemyHp == 0)
            enemy->dead();
        else
            enemy->setCurHP(c.enemyHp);
        controller()->skipFight();
        EXPECT_EQ(controller()->getResultType(), c.code) << c.myPower << " " << c.ownHp << " " << c.enemyHp;
        EXPECT_EQ(own->getCurHP(), c.ownLeft) << c.myPower << " " << c.ownHp << " " << c.enemyHp;
    }
}

TEST_F(BattleRulesTest, ASideWithoutStartingHpEndsTheSkipInsteadOfComparingNan) {
    // A side's share of its starting HP would be 0 / 0 here, and comparisons with NaN are false.
    // The side without HP has to lose, whichever it is: code 2 for the own side, 3 for the enemy.
    begin(army(1, 1, 1, 0) + "," + army(2, 3, 1, 200));
    controller()->skipFight();
    EXPECT_EQ(controller()->getResultType(), 2);
    begin(army(1, 1, 1, 100) + "," + army(2, 3, 1, 0));
    controller()->skipFight();
    EXPECT_EQ(controller()->getResultType(), 3);
}

TEST_F(BattleRulesTest, AFightOfUnderASecondIsAssertedWithItsFileFunctionAndLine) {
    begin(army(1, 1, 1, 100) + "," + army(2, 3, 1, 100));
    // Must exist before startFight(), as it gathers only what is logged during its life.
    engine::LogCapture log;
    controller()->startFight(0);
    const std::vector<std::string> lines = log.lines(engine::LogLevel::Error);
    // The assertion writes two lines, the message "error" and right after it the place. The second
    // is checked to exist before it is read.
    const auto at = std::find(lines.begin(), lines.end(), "error");
    ASSERT_NE(at, lines.end());
    ASSERT_NE(at + 1, lines.end());
    // The line number is matched as any positive number, so edits in the controller do not break
    // the test; file and function name are fixed.
    EXPECT_TRUE(std::regex_search(
        *(at + 1), std::regex("BattleControllerEx\\.cpp function:startFight line:[1-9][0-9]*$")))
        << *(at + 1);
}

TEST_F(BattleRulesTest, APassiveRatioWithIntegerPartZeroNeverFires) {
    // 3003 fires every 3rd attack; a row with ratio 0.5 of the same type never fires.
    shadow("1024_768/config/battle/tb_cfg_skill.plist",
           R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
<key>3003</key><dict><key>SkillId</key><integer>3003</integer><key>TriggerType</key><integer>4</integer>
<key>TriggerRatio</key><real>3</real><key>TriggerTimes</key><integer>-99</integer><key>EffectId</key><string>5103</string></dict>
<key>3103</key><dict><key>SkillId</key><integer>3103</integer><key>TriggerType</key><integer>4</integer>
<key>TriggerRatio</key><real>0.5</real><key>TriggerTimes</key><integer>-99</integer><key>EffectId</key><string>5103</string></dict>
</dict></plist>)");
    // The passives arrive as keys of "SpecialEffect": army 1 gets the row with ratio 0.5 and army
    // 2 the one with ratio 3.
    begin(army(1, 1, 1, 1000, 11, 0, "{\"3103\":\"1\"}") + "," +
          army(2, 3, 1, 1000, 11, 0, "{\"3003\":\"1\"}"));
    int fired = 0;
    int firedZero = 0;
    // The integer part of the ratio is the step: 3 fires at each multiple of 3, zero included. For
    // 0.5 that part is 0, which cannot divide a count, so the row has to stay silent even at count
    // 0.
    for (int count = 0; count <= 9; ++count) {
        fired += armyOf(2)->getSkillManage()->triggerPassivitySkill(4, armyOf(1), static_cast<float>(count),
                                                                    nullptr);
        firedZero += armyOf(1)->getSkillManage()->triggerPassivitySkill(4, armyOf(2),
                                                                        static_cast<float>(count), nullptr);
    }
    EXPECT_EQ(fired, 4) << "counts 0, 3, 6, 9";
    EXPECT_EQ(firedZero, 0);
}

TEST_F(BattleRulesTest, DirectionsAndArmyCoordinates) {
    PointCalculate* calc = Singleton<PointCalculate>::instance();
    const float r = 100;
    // A point on a circle of radius 100, with the angle counted from the positive x axis towards
    // positive y.
    auto at = [&](double degrees) {
        return engine::Point(static_cast<float>(r * std::cos(degrees * M_PI / 180)),
                             static_cast<float>(r * std::sin(degrees * M_PI / 180)));
    };
    // The facings are 45 degrees apart and numbered from 1 along growing angles, so -45 degrees is
    // the last one, 8. Two equal points have no angle and fall back to 1.
    EXPECT_EQ(calc->ppDirection(at(0), {}), 1);
    EXPECT_EQ(calc->ppDirection(at(45), {}), 2);
    EXPECT_EQ(calc->ppDirection(at(90), {}), 3);
    EXPECT_EQ(calc->ppDirection(at(180), {}), 5);
    EXPECT_EQ(calc->ppDirection(at(-90), {}), 7);
    EXPECT_EQ(calc->ppDirection(at(-45), {}), 8);
    EXPECT_EQ(calc->ppDirection({}, {}), 1) << "two equal points";
    begin(army(1, 1, 1, 100, 11, 0, "{}", 100, 100) + "," + army(2, 3, 1, 100, 11, 0, "{}", 143, 130) + "," +
          army(3, 3, 2, 100, 11, 0, "{}", 130, 143));
    // The army's y axis runs along (30, 43) and its x axis along (-43, 30), both of length
    // sqrt(2749) = 52.43. For the offset (43, 30) this gives y = (1290 + 1290) / 52.43 = 49.2 and
    // x = (900 - 1849) / 52.43 = -18.1.
    const engine::Point diagonal = controller()->transToArmyCoord(armyOf(1), armyOf(2));
    EXPECT_NEAR(diagonal.x, -18.1f, 0.05f);
    EXPECT_NEAR(diagonal.y, 49.2f, 0.05f);
    // The offset (30, 43) lies right on the y axis, so x vanishes and y is the whole length.
    const engine::Point across = controller()->transToArmyCoord(armyOf(1), armyOf(3));
    EXPECT_NEAR(across.x, 0.0f, 1e-4);
    EXPECT_NEAR(across.y, std::sqrt(2749.0f), 1e-3);
}

TEST_F(BattleRulesTest, AnArmysFirstAttackWaitsForAQuietMomentOfMoreThanAThirdOfASecond) {
    begin(army(1, 1, 1, 5000, 11, 0, "{}", 300, 300) + "," + army(2, 3, 1, 5000, 11, 0, "{}", 343, 330));
    ArmyController* a = armyOf(1);
    ArmyController* b = armyOf(2);
    a->getAttackManage()->startAttack(b);
    b->getAttackManage()->startAttack(a);
    // One static value serves all armies, so the order of the two updates matters: the first army
    // finds 0.31, above the limit of 0.3, and its attack closes the gate for the second within the
    // same moment.
    AttackManageEx::g_fAttackInterval = 0.31f;
    a->getAttackManage()->update(0.01f);
    b->getAttackManage()->update(0.01f);
    EXPECT_EQ(a->getAttackManage()->getAttackCount(), 1);
    EXPECT_EQ(b->getAttackManage()->getAttackCount(), 0) << "the gate closed behind the first attack";
    // Just below the limit the second army still has to wait.
    AttackManageEx::g_fAttackInterval = 0.29f;
    b->getAttackManage()->update(0.01f);
    EXPECT_EQ(b->getAttackManage()->getAttackCount(), 0);
    // Compared in double precision: the float nearest 0.3 lies above 0.3.
    AttackManageEx::g_fAttackInterval = 0.3f;
    b->getAttackManage()->update(0.01f);
    EXPECT_EQ(b->getAttackManage()->getAttackCount(), 1);
}

TEST_F(BattleRulesTest, IndexesOffTheTablesAndMissingRowsReadNeutrally) {
    begin(army(1, 1, 1, 1000) + "," + army(2, 3, 1, 1000));
    // An index on either side of the table gives an empty list, so callers can walk the result
    // without checking the index.
    EXPECT_TRUE(Singleton<BattlePosTarget>::instance()->getTargetsByIndex(-1).empty());
    EXPECT_TRUE(Singleton<BattlePosTarget>::instance()->getTargetsByIndex(12).empty())
        << "twelve rows, 0 to 11";
    EXPECT_EQ(Singleton<BattlePosTarget>::instance()->getTargetsByIndex(0).front(), 7);
    BattleDataConfig* config = Singleton<BattleDataConfig>::instance();
    // Starts before the misses below, because their log lines are counted afterwards.
    engine::LogCapture log;
    // A missing matchup reads 1, which leaves a product as it is, while a missing factor reads 0.
    EXPECT_FLOAT_EQ(config->getSoldierRestrain(11, 9999), 1.0f) << "a soldier type without a sort";
    EXPECT_FLOAT_EQ(config->getSoldierResist(9999, 9998), 1.0f);
    EXPECT_FLOAT_EQ(config->getFactor(5, 0), 0.0f);
    // Each miss is logged as an assertion of its own function, one per argument off the table.
    const struct {
        const char* function;
        int lines;
    } asserted[] = {{"function:getSoldierRestrain", 1},
                    {"function:getSoldierResist", 2},
                    {"function:getFactor", 1},
                    {"function:getEffectAttrByID", 1}};
    // Looked up before the loop, since its assertion is one of those counted there. The row that
    // comes back for an unknown id has attribute and function 0.
    const EffectAttrInfo none = Singleton<EffectAttrConfig>::instance()->getEffectAttrByID(424242);
    for (const auto& a : asserted)
        EXPECT_EQ(log.count(a.function, engine::LogLevel::Error), a.lines) << a.function;
    EXPECT_EQ(log.count("[EffectAttrConfig::getEffectAttrByID] 配置没有更新吧？", engine::LogLevel::Error),
              1);
    // 1 + 2 + 1 from the restrain, resist and factor misses; the effect lookup logs its own
    // message and does not add to them.
    EXPECT_EQ(log.count("error", engine::LogLevel::Error), 4) << "the matchup and factor misses";
    EXPECT_EQ(none.effectAttr, 0);
    EXPECT_EQ(none.effectFun, 0);
    // An army without "SpecialEffect" has no passives; a general type without a row has head id 0.
    EXPECT_EQ(armyOf(1)->getSkillManage()->passiveCount(), 0u);
    EXPECT_EQ(armyOf(1)->getArmyModel()->getSpecialistEffects()->count(), 0u);
    EXPECT_EQ(armyOf(1)->getArmyModel()->getHeadID(), 0);
}

TEST_F(BattleRulesTest, TheMatchupTablesReadEveryCellBySoldierSortBothWays) {
    // Sixteen distinct cells a table, written in another order than the keys' own: a transposed read,
    // a read by place or a read with another table's column keys misses.
    shadow("1024_768/battle/config/battle_data_config.plist", data("matchup_constants.plist"));
    // One soldier type for each sort from 1 to 4, as the tables are indexed by sort while the
    // functions take types.
    const int typeOfSort[4] = {11, 12, 13, 105}; // foot, bow, horse and machine troops
    // Each number names its own cell: the first digit is the table, the decimals are row and
    // column, so 1.23 is row 2, column 3 of the restrain table. A swapped pair would read 1.32 and
    // show at once what went wrong.
    const float restrain[4][4] = {{1.11f, 1.12f, 1.13f, 1.14f},
                                  {1.21f, 1.22f, 1.23f, 1.24f},
                                  {1.31f, 1.32f, 1.33f, 1.34f},
                                  {1.41f, 1.42f, 1.43f, 1.44f}};
    const float resist[4][4] = {{0.11f, 0.12f, 0.13f, 0.14f},
                                {0.21f, 0.22f, 0.23f, 0.24f},
                                {0.31f, 0.32f, 0.33f, 0.34f},
                                {0.41f, 0.42f, 0.43f, 0.44f}};
    const float factor[5][4] = {{3.11f, 3.12f, 3.13f, 3.14f},
                                {3.21f, 3.22f, 3.23f, 3.24f},
                                {3.31f, 3.32f, 3.33f, 3.34f},
                                {3.41f, 3.42f, 3.43f, 3.44f},
                                {3.51f, 3.52f, 3.53f, 3.54f}};
    BattleDataConfig* config = Singleton<BattleDataConfig>::instance();
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            EXPECT_FLOAT_EQ(config->getSoldierRestrain(typeOfSort[a], typeOfSort[b]), restrain[a][b])
                << "restrain, sorts " << a + 1 << " on " << b + 1;
            EXPECT_FLOAT_EQ(config->getSoldierResist(typeOfSort[a], typeOfSort[b]), resist[a][b])
                << "resist, sorts " << a + 1 << " and " << b + 1;
        }
    // The factor table takes plain indexes from 0, five rows by four columns, and no soldier
    // types.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_FLOAT_EQ(config->getFactor(r, c), factor[r][c]) << "factor " << r << ", " << c;
}

// Runs on the data as it lies, without a replaced file. A cell that read 0 would fail the lower
// bound, and the second set of soldier types must hit the same cells as the first.
TEST_F(BattleRulesTest, EveryCellOfTheSampleMatchupTablesHoldsAFactor) {
    BattleDataConfig* config = Singleton<BattleDataConfig>::instance();
    const int typeOfSort[4] = {11, 12, 13, 105};
    // Types 1 to 4 share the sorts of 11, 12, 13 and 105 in that order.
    const int otherTypeOfSort[4] = {1, 2, 3, 4};
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            const float restrain = config->getSoldierRestrain(typeOfSort[a], typeOfSort[b]);
            const float resist = config->getSoldierResist(typeOfSort[a], typeOfSort[b]);
            EXPECT_GT(restrain, 0.5f) << "restrain, sorts " << a + 1 << " on " << b + 1;
            EXPECT_GT(resist, 0.5f) << "resist, sorts " << a + 1 << " and " << b + 1;
            // By sort, not by soldier type.
            EXPECT_FLOAT_EQ(config->getSoldierRestrain(otherTypeOfSort[a], otherTypeOfSort[b]), restrain);
            EXPECT_FLOAT_EQ(config->getSoldierResist(otherTypeOfSort[a], otherTypeOfSort[b]), resist);
        }
}

TEST_F(BattleRulesTest, AnArmyThatEntersWithoutHpIsDeadFromTheStart) {
    // Their full HP is 100 and 50, so it is the current HP that decides. The negative one is
    // raised to 0 and counts as one death, like a death in the fight.
    begin(army(1, 1, 1, 0) + "," + army(2, 3, 1, -50) + "," + army(3, 3, 2, 100));
    EXPECT_TRUE(armyOf(1)->getIsDead());
    EXPECT_EQ(armyOf(2)->getCurHP(), 0);
    EXPECT_EQ(armyOf(2)->getDeathCount(), 1);
    EXPECT_FALSE(armyOf(3)->getIsDead());
    // The outcome is read after one step of the battle. Army 3 is still standing for the other
    // side, so it is a loss.
    driver.step();
    EXPECT_EQ(controller()->getResultType(), 2) << "the local side has nobody standing";
}

TEST_F(BattleRulesTest, SlotsLinesAndAttacksAtTheIntsLimitsFallOffTheTablesInsteadOfOverflowing) {
    constexpr int kMax = 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be formed by negating it.
    constexpr int kMin = -kMax - 1;
    // army(id, side, slot, hp) writes line 1 and attack 100; these armies take the limits instead.
    auto edge = [](int id, int side, int slot, int line, int attack) {
        // The limits are put in by replacing text that army() has written. The lengths 15 and 20
        // are those of the searched strings, so a change of army()'s wording must be followed
        // here; otherwise find() gives npos and replace() throws.
        std::string a = army(id, side, slot, 1000);
        a.replace(a.find("\"generalLine\":1"), 15, "\"generalLine\":" + std::to_string(line));
        a.replace(a.find("\"armyInitAttack\":100"), 20, "\"armyInitAttack\":" + std::to_string(attack));
        return a;
    };
    begin(edge(1, 1, kMin, kMin, 5) + "," + edge(2, 3, kMax, kMax, kMax) + "," + edge(3, 3, 1, 1, kMax) +
          "," + edge(4, 1, 2, 3, 7));
    // The line index is the line less one, and slots of side 3 lie six further on: slot 1 becomes
    // 7. At the limits both stop instead of wrapping, so the lowest line stays as it is and slot
    // kMax plus six stays kMax.
    struct Case {
        int id, targetPos, lineIndex;
    } cases[] = {{1, kMin, kMin}, {2, kMax, kMax - 1}, {3, 7, 0}, {4, 2, 2}};
    for (const Case& c : cases) {
        // Adds the army id to the message of a failing check below.
        SCOPED_TRACE(c.id);
        ASSERT_NE(armyOf(c.id), nullptr);
        EXPECT_EQ(armyOf(c.id)->getArmyModel()->getTargetPos(), c.targetPos);
        EXPECT_EQ(armyOf(c.id)->getArmyModel()->getLineIndex(), c.lineIndex);
    }
    controller()->startFight(180);
    // The target position selects a row of the table; a position off the table has no row and
    // therefore no target, even though enemies are standing.
    EXPECT_EQ(armyOf(1)->getAI()->findTarget(), nullptr) << "no row of the target table";
    EXPECT_EQ(armyOf(2)->getAI()->findTarget(), nullptr);
    EXPECT_EQ(armyOf(4)->getAI()->findTarget(), armyOf(3))
        << "slot 2 looks for the other side's slot 2, then its slot 1";
    // Lines 2^32 - 1 apart: far beyond any attack distance, whichever way round.
    EXPECT_FALSE(armyOf(1)->getAttackManage()->checkFight(armyOf(2)));
    EXPECT_FALSE(armyOf(2)->getAttackManage()->checkFight(armyOf(1)));
    // Only the armies of the given side count: 5 + 7.
    EXPECT_EQ(BuffFuncManage::getTotalArmyAttack(1), 12);
    EXPECT_EQ(BuffFuncManage::getTotalArmyAttack(3), kMax) << "two armies of the largest attack saturate";
}

// The point ahead of an army lies (61, 43) towards its destination's side; another army within 110
// of that point stands in front of it.
TEST_F(BattleRulesTest, AnotherArmyStandsInFrontWithin110OfThePointAhead) {
    // The others stand in pairs one unit apart around the limit. Seen from (161, 143), army 2 is
    // exactly 110 away and still in front, army 3 is 111 away and not. Armies 4 and 5 do the same
    // for the point (39, 57).
    begin(army(1, 1, 1, 100, 11, 0, "{}", 100, 100) + "," + army(2, 3, 1, 100, 11, 0, "{}", 271, 143) + "," +
          army(3, 3, 2, 100, 11, 0, "{}", 272, 143) + "," + army(4, 3, 3, 100, 11, 0, "{}", 39, 167) + "," +
          army(5, 3, 4, 100, 11, 0, "{}", 39, 168));
    ArmyAI* ai = armyOf(1)->getAI();
    ASSERT_NE(ai, nullptr);
    // Only the x of the destination picks the point. The third one has the army's own x and is
    // treated like the left, although it lies straight above.
    const engine::Point right(500, 100), left(0, 100), above(100, 400);
    const struct {
        int other;
        engine::Point destination;
        bool inFront;
    } cases[] = {
        {2, right, true}, {3, right, false}, {4, right, false}, // ahead is (161, 143)
        {4, left, true},  {5, left, false},  {2, left, false},  // ahead is (39, 57)
        {4, above, true}, {2, above, false},                    // no step to the right: ahead is (39, 57)
    };
    for (const auto& c : cases)
        EXPECT_EQ(ai->isCollideFront(armyOf(c.other), c.destination), c.inFront)
            << c.other << " towards " << c.destination.x;
}

TEST_F(BattleRulesTest, TheSideToMoveToFollowsTheArmyType) {
    begin(army(1, 1, 1, 100) + "," + army(2, 3, 1, 100));
    // Army types are 1 and 3 but sides are numbered 1 and 2, and each army heads for the opposite
    // one.
    EXPECT_EQ(armyOf(1)->getAI()->willMoveToSide(), 2);
    EXPECT_EQ(armyOf(2)->getAI()->willMoveToSide(), 1);
}

// Army coordinates back to the world: the army's position plus the reflected offset, so the way there
// and back ends where it began.
TEST_F(BattleRulesTest, ArmyCoordinatesMapBackToTheWorld) {
    begin(army(1, 1, 1, 100, 11, 0, "{}", 100, 100) + "," + army(2, 3, 1, 100, 11, 0, "{}", 143, 130));
    // Taken from the army and subtracted below, so the checks see the offset alone.
    const engine::Point origin = armyOf(1)->getWorldPos();
    // The full length along the army's y axis must give back the offset (30, 43), and along its x
    // axis the offset (-43, 30), the same axes that transToArmyCoord() uses.
    const engine::Point across =
        BattleControllerEx::transToWorldCoord(armyOf(1), {0, std::sqrt(2749.0f)}) - origin;
    EXPECT_NEAR(across.x, 30.0f, 1e-3);
    EXPECT_NEAR(across.y, 43.0f, 1e-3);
    const engine::Point side =
        BattleControllerEx::transToWorldCoord(armyOf(1), {std::sqrt(2749.0f), 0}) - origin;
    EXPECT_NEAR(side.x, -43.0f, 1e-3);
    EXPECT_NEAR(side.y, 30.0f, 1e-3);
    const engine::Point back = BattleControllerEx::transToWorldCoord(
        armyOf(1), controller()->transToArmyCoord(armyOf(1), armyOf(2)));
    EXPECT_NEAR(back.x, armyOf(2)->getWorldPos().x, 1e-3);
    EXPECT_NEAR(back.y, armyOf(2)->getWorldPos().y, 1e-3);
}

TEST(PointCalculateTest, TheDiamondAndTheFootprintGiveTheirEightPointsInTurn) {
    PointCalculate& calc = *Singleton<PointCalculate>::instance();
    // The third and fourth arguments are half the width and half the height. The order of the
    // points is part of the result, since the vectors are compared place by place: from the left
    // corner over the top to the right and back below.
    const std::vector<engine::Point> diamond = calc.getDia8Point({0, 0}, 10, 7);
    // Half-width 10, half-height 7; the edge points at 5 and 3 (halves towards zero).
    EXPECT_EQ(diamond, (std::vector<engine::Point>{
                           {-10, 0}, {-5, 3}, {0, 7}, {5, 3}, {10, 0}, {5, -3}, {0, -7}, {-5, -3}}));
    // One tile of 64 x 32 around (100, 50): its four corners and the midpoints of its edges.
    const std::vector<engine::Point> tile = calc.get8Point({100, 50}, engine::Size(1, 1), 64, 32);
    EXPECT_EQ(tile,
              (std::vector<engine::Point>{
                  {68, 50}, {84, 58}, {100, 66}, {116, 58}, {132, 50}, {116, 42}, {100, 34}, {84, 42}}));
}

TEST(PointCalculateTest, SectorsHoldTheirEdgesAndFoldAcrossTheHalfTurn) {
    PointCalculate& calc = *Singleton<PointCalculate>::instance();
    // The span from 170 to -170 is the narrow one of 20 degrees across the half turn, not the 340
    // the other way: (-5, -0.5) at about -174 degrees is inside, (0, -5) at -90 is not. (0, 11)
    // has the right angle but lies beyond the radius of 10.
    const struct {
        engine::Point point;
        float from, to;
        bool in;
    } spans[] = {
        {{0, 5}, 80, 100, true},    {{5, 0}, 80, 100, false},       {{0, 11}, 80, 100, false},
        {{-5, 0}, 170, -170, true}, {{-5, -0.5f}, 170, -170, true}, {{0, -5}, 170, -170, false},
        {{0, 0}, 80, 100, true}, // the centre lies in every sector
    };
    for (const auto& s : spans) {
        EXPECT_EQ(calc.pointHitSector(s.point, {0, 0}, 10, s.from, s.to), s.in)
            << s.point.x << "," << s.point.y << " in " << s.from << ".." << s.to;
    }
    // -170 and 170 are 20 degrees apart across the half turn. The last argument is the allowed
    // distance to either side, and the edge itself counts.
    EXPECT_TRUE(PointCalculate::angelInHitSector(-170, 170, 20));
    EXPECT_FALSE(PointCalculate::angelInHitSector(-170, 170, 19));
    // Even the widest sector must not accept a NaN angle.
    EXPECT_FALSE(PointCalculate::angelInHitSector(std::nanf(""), 0, 180));
    // Facing 3 looks along 90 degrees. The point (5, 5) is about 7 away and so within reach, but
    // at 45 degrees it misses the 22.5 allowed.
    EXPECT_TRUE(calc.pointInDir({0, 5}, {0, 0}, 10, 3, 22.5f));
    EXPECT_FALSE(calc.pointInDir({5, 5}, {0, 0}, 10, 3, 22.5f));
    EXPECT_TRUE(calc.pointInDir({-5, 0}, {0, 0}, 10, 5, 1));
    // With 180 degrees to either side any angle would fit, so the refusal comes from the facing
    // number alone.
    EXPECT_FALSE(calc.pointInDir({0, 5}, {0, 0}, 10, 9, 180)) << "no ninth facing";
}

TEST(PointCalculateTest, AFootprintIsReachedThroughItsNearestPointScaledByTheContentScale) {
    PointCalculate& calc = *Singleton<PointCalculate>::instance();
    engine::Director* director = engine::Director::sharedDirector();
    // The director is shared with the other tests, so its scale is kept and put back at the end.
    // The checks in between are EXPECTs, which do not leave the test when they fail.
    const float kept = director->getContentScaleFactor();
    const struct {
        float scale;
        engine::Point attacker;
        float range;
        bool reached;
    } cases[] = {
        {1, {40, 0}, 8, true}, // the right corner (32, 0), the edge included
        {1, {40, 0}, 7.9f, false},
        {2, {72, 0}, 8, true},  // at twice the scale the corner stands at (64, 0)
        {2, {40, 0}, 8, false}, // (32, 0) is no corner any more: the nearest, (32, 16), lies further
    };
    for (const auto& c : cases) {
        director->setContentScaleFactor(c.scale);
        // The corner is half the tile's width, 32, times the scale. At scale 1 an attacker at 40
        // is 8 away from it. At scale 2 the same attacker is sqrt(64 + 256) = 17.9 from the
        // nearest point, out of its range of 8.
        EXPECT_EQ(calc.checkSingleArmy({0, 0}, 64, 32, c.attacker, c.range), c.reached)
            << c.scale << " " << c.attacker.x << " " << c.range;
    }
    // The last case left the scale at 2, where the corner would stand at 64 and the checks below
    // would miss it.
    director->setContentScaleFactor(1);
    // The same corner within a sector seen from the attacker: facing it (180), or facing away (0).
    EXPECT_TRUE(calc.checkInAttack({40, 0}, 8, 180, 10, {0, 0}, engine::Size(1, 1), 64, 32));
    EXPECT_FALSE(calc.checkInAttack({40, 0}, 8, 0, 10, {0, 0}, engine::Size(1, 1), 64, 32));
    EXPECT_TRUE(calc.checkAttack({40, 0}, 8, {0, 0}, engine::Size(1, 1), 64, 32));
    director->setContentScaleFactor(kept);
}
