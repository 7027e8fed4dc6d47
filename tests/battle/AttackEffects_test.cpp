// The attack effects that time every hit: volleys and their counts, one hit per effect whatever ends it,
// the registry by army, the skill cast's pause and hit moments, placements and their caps.
#include "battle/BattleTest.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/AttackManageEx.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/view/ArrowEffect.h"
#include "battle/view/AttackEffBase.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/AttackEffectParam.h"
#include "battle/view/CatapultEff.h"
#include "battle/view/InfantryEff.h"
#include "battle/view/TaLouEff.h"
#include "engine/Array.h"
#include "engine/Director.h"

#include <cmath>
#include <string>

namespace {

BattleControllerEx* controller() {
    return battleController();
}

AttackEffectManage* effects() {
    return AttackEffectManage::getShare();
}

// Counts the hit callbacks it gets and the state of the last one.
class HitProbe : public engine::Object {
public:
    // Counts a call even when the record is of another type; lastState then keeps its old value.
    // The tests expect state 1 for a hit that landed and 2 for one that was cancelled.
    void onHit(engine::Object* record) {
        ++hits;
        if (auto* p = dynamic_cast<AttackEffectParam*>(record)) lastState = p->m_nState;
    }
    int hits = 0;
    int lastState = 0;
};

// Builds one keyed entry without outer braces, so that entries can be joined with commas and
// wrapped by begin. In these tests side 1 is the own, left side and 3 the opposing, right one.
std::string army(int id, int side, int slot, int x, int y, int style = 1, int soldierType = 12,
                 int face = 2) {
    return "\"" + std::to_string(id) + "\":{\"armyId\":" + std::to_string(id) +
           ",\"armyType\":" + std::to_string(side) + ",\"generalPosId\":" + std::to_string(slot) +
           ",\"generalLine\":1,\"cur_armyLife\":5000,\"ful_armyLife\":5000," +
           "\"soldierType\":" + std::to_string(soldierType) + ",\"styleLevel\":" + std::to_string(style) +
           ",\"armyInitAttack\":100,\"armyAttackFre\":1,\"face\":" + std::to_string(face) +
           ",\"initX\":" + std::to_string(x) + ",\"initY\":" + std::to_string(y) + ",\"SpecialEffect\":{}}";
}

} // namespace

class AttackEffectsTest : public BattleTest {
protected:
    void begin(const std::string& armies) {
        ASSERT_TRUE(driver.start("{\"flag\":1,\"body\":{\"armyInfo\":{" + armies + "}}}", 1400000000000LL,
                                 1.0f / 60));
        // The fight itself stays still: only the effects' actions run.
        controller()->endFight(0);
        // Has to follow endFight: the fight is over, yet the effects must meet a battle that is
        // not marked finished.
        controller()->setHasFinish(false);
    }
    ArmyController* armyOf(int id) {
        for (ArmyController* a : controller()->armyList())
            if (a->getArmyModel()->getArmyId() == id) return a;
        return nullptr;
    }
    // The list must name at least one army, since the first becomes the target and is read without
    // a check. The target is also among the hurt armies. Callbacks go to the fixture's one probe,
    // so its count adds up over all effects of a test until it is reset.
    engine::RefPtr<AttackEffectParam> param(ArmyController* attacker,
                                            std::initializer_list<ArmyController*> hurt) {
        auto p = engine::RefPtr<AttackEffectParam>::adopt(new AttackEffectParam());
        p->m_pAttacker = attacker;
        p->m_pTarget = *hurt.begin();
        for (ArmyController* a : hurt)
            p->m_hurtArmies.emplace_back(a);
        p->m_pCallbackTarget = probe.get();
        p->m_pfnCallback = callfuncO_selector(HitProbe::onHit);
        return p;
    }
    // The clock moves before the director's step, by the same 1/60 s, so code that reads the time
    // and code that is given the delta agree within a frame.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            virtualClock().advance(1.0f / 60);
            engine::Director::sharedDirector()->step(1.0f / 60);
        }
    }
    engine::RefPtr<HitProbe> probe = engine::RefPtr<HitProbe>::adopt(new HitProbe());
};

// Arrows per target are 2 * power + 2: power 1 gives 4, 2 gives 6, 6 gives 14, and 9 is held at 6
// and gives 14 again. With three hurt armies the totals are 12, 18, 42 and 42, but the callback
// comes once for the whole volley.
TEST_F(AttackEffectsTest, AVolleyFiresTwoArrowsPerPowerPlusTwoAtEveryTargetCappedAtPowerSix) {
    struct Case {
        int style;
        int perTarget;
    } cases[] = {{1, 4}, {2, 6}, {6, 14}, {9, 14}};
    for (const Case& c : cases) {
        begin(army(1, 1, 1, 300, 300, c.style) + "," + army(2, 3, 1, 500, 420) + "," +
              army(3, 3, 2, 560, 380) + "," + army(4, 3, 3, 620, 340));
        probe->hits = 0;
        // The extra reference keeps the volley readable after its last arrow has taken it off the
        // layer.
        engine::RefPtr<ArrowEffect> volley(ArrowEffect::create());
        effects()->getEffectLayer()->addChild(volley.get());
        volley->play(param(armyOf(1), {armyOf(2), armyOf(3), armyOf(4)}).get());
        EXPECT_EQ(volley->getArrowTotal(), 3 * c.perTarget) << "style " << c.style;
        frames(120);
        EXPECT_EQ(volley->getFinishedArrows(), volley->getArrowTotal()) << "style " << c.style;
        EXPECT_EQ(volley->getParent(), nullptr) << "the last arrow ends the effect";
        EXPECT_EQ(probe->hits, 1) << "one hit, with the first landing";
        EXPECT_EQ(probe->lastState, 1);
    }
}

// The hit count runs on through both halves: the cancelled volley leaves it at 1, and the slash
// raises it to 2 within a frame. The second delEff and the 120 frames after it check that neither
// a repeated cancel nor arrows that would have landed later report again.
TEST_F(AttackEffectsTest, ACancelBeforeTheHitCallsBackOnceCancelledAndAfterItNotAgain) {
    begin(army(1, 1, 1, 300, 300) + "," + army(2, 3, 1, 500, 420));
    engine::RefPtr<ArrowEffect> volley(ArrowEffect::create());
    effects()->getEffectLayer()->addChild(volley.get());
    volley->play(param(armyOf(1), {armyOf(2)}).get());
    volley->delEff();
    EXPECT_EQ(probe->hits, 1);
    EXPECT_EQ(probe->lastState, 2);
    volley->delEff();
    frames(120);
    EXPECT_EQ(probe->hits, 1);
    // A slash hits as it starts: its cancel only removes it.
    engine::RefPtr<InfantryEff> slash(InfantryEff::create());
    effects()->getEffectLayer()->addChild(slash.get());
    slash->play(param(armyOf(1), {armyOf(2)}).get());
    frames(1);
    EXPECT_EQ(probe->hits, 2);
    EXPECT_EQ(probe->lastState, 1);
    slash->delEff();
    EXPECT_EQ(probe->hits, 2);
}

TEST_F(AttackEffectsTest, TheRegistryListsEachArmysEffectsAndADeathCancelsThem) {
    begin(army(1, 1, 1, 300, 300) + "," + army(2, 3, 1, 500, 420) + "," + army(3, 3, 2, 560, 380, 1, 12, 6));
    effects()->playAttack(param(armyOf(1), {armyOf(2)}).get());
    effects()->playAttack(param(armyOf(1), {armyOf(2)}).get());
    effects()->playAttack(param(armyOf(3), {armyOf(2)}).get());
    EXPECT_EQ(effects()->effectCount(1), 2u);
    EXPECT_EQ(effects()->effectCount(3), 1u);
    // A right-side skill in flight: the dying caster's cancel lowers the count once.
    auto skill = param(armyOf(3), {armyOf(2)});
    skill->m_nSkillId = 2001;
    // Set by hand, as playing the attack directly does not raise the count. The caster's death
    // cancels its ordinary attack and its skill together, and only the skill may lower the count,
    // so 1 has to become 0.
    AttackManageEx::g_nRightSkillCount = 1;
    effects()->playAttack(skill.get());
    EXPECT_EQ(effects()->effectCount(3), 2u);
    armyOf(3)->dead();
    EXPECT_EQ(effects()->effectCount(3), 0u);
    EXPECT_EQ(AttackManageEx::g_nRightSkillCount, 0);
    // No frame has run, so no arrow could land: both calls come from army 3's cancelled effects,
    // and army 1's two attacks have not reported.
    EXPECT_EQ(probe->hits, 2) << "both cancelled effects called back once";
    EXPECT_EQ(probe->lastState, 2);
    // A left-side skill cancelled leaves the right side's count alone.
    auto own = param(armyOf(1), {armyOf(2)});
    own->m_nSkillId = 2001;
    effects()->playAttack(own.get());
    armyOf(1)->dead();
    EXPECT_EQ(AttackManageEx::g_nRightSkillCount, 0);
    EXPECT_EQ(effects()->effectCount(1), 0u);
}

// 1.5 s and 1.6 s are 90 and 96 frames of 1/60 s, checked with one frame of tolerance. The own
// side's skill has the battle paused after its first frame, and the pause is over once it hits;
// the effect's actions have to keep running meanwhile, or the hit would not come.
TEST_F(AttackEffectsTest, AnOwnSkillPausesTheBattleAndHitsAtOneAndAHalfSecondsAnOpposingOneAtOnePointSix) {
    struct Case {
        int attacker;
        bool pauses;
        int hitFrame; // at 1/60 s
    } cases[] = {{1, true, 90}, {3, false, 96}};
    for (const Case& c : cases) {
        begin(army(1, 1, 1, 300, 300) + "," + army(2, 3, 1, 500, 420) + "," + army(3, 3, 2, 560, 380));
        controller()->setHasFinish(false);
        probe->hits = 0;
        auto skill = param(armyOf(c.attacker), {armyOf(2)});
        skill->m_nSkillId = 2001;
        effects()->playAttack(skill.get());
        frames(1);
        EXPECT_EQ(controller()->isPaused(), c.pauses) << c.attacker;
        int hitAt = -1;
        for (int i = 1; i < 200 && hitAt < 0; ++i) {
            frames(1);
            // One frame ran before the loop, hence i + 1. A hit that does not come leaves -1,
            // which fails the check below.
            if (probe->hits > 0) hitAt = i + 1;
        }
        EXPECT_NEAR(hitAt, c.hitFrame, 1) << c.attacker;
        EXPECT_FALSE(controller()->isPaused()) << c.attacker;
        EXPECT_EQ(effects()->effectCount(armyOf(c.attacker)->getArmyModel()->getArmyId()), 0u);
    }
}

// A skill sprite's scale is its width over its frames' body: twice the width, twice the scale; a width of
// 0 (a row without "Zoom") draws it at scale 0.
TEST_F(AttackEffectsTest, ASkillSpriteIsScaledToItsWidthAndAWidthOfZeroHidesIt) {
    begin(army(1, 1, 1, 300, 300) + "," + army(2, 3, 1, 500, 420));
    engine::Node* layer = effects()->getEffectLayer();
    ASSERT_NE(layer, nullptr);
    float scaleOf[3] = {-1, -1, -1};
    const float widths[3] = {0, 100, 200};
    for (int i = 0; i < 3; ++i) {
        effects()->playSkillEff(2001, engine::Point(400, 400), 0, false, widths[i]);
        ASSERT_GT(layer->getChildrenCount(), 0u);
        auto* sprite = dynamic_cast<engine::Node*>(layer->getChildren()->lastObject());
        ASSERT_NE(sprite, nullptr);
        frames(3); // shown, its frames started
        scaleOf[i] = sprite->getScale();
    }
    EXPECT_FLOAT_EQ(scaleOf[0], 0.0f);
    EXPECT_GT(scaleOf[1], 0.0f);
    // Compares two scales instead of expecting a fixed number, so the test does not depend on the
    // size of the skill's frames.
    EXPECT_NEAR(scaleOf[2], 2 * scaleOf[1], 1e-4f);
}

// The strike spot lies 70 to the left of the target, x 30 for a target at 100, even when the
// striker comes from the right; a striker already at the target's x stays where it stands. For the
// angles, right is 90 and down is 180, so they grow clockwise.
TEST_F(AttackEffectsTest, StrikeSpotsAnglesAndLandingPoints) {
    EXPECT_EQ(AttackEffBase::calculatePoint({0, 0}, {100, 0}), engine::Point(30, 0));
    EXPECT_EQ(AttackEffBase::calculatePoint({200, 0}, {100, 0}), engine::Point(30, 0))
        << "also from the right";
    EXPECT_EQ(AttackEffBase::calculatePoint({100, 50}, {100, 0}), engine::Point(100, 50));
    EXPECT_FLOAT_EQ(AttackEffBase::getTwoPointAngle({0, 0}, {10, 0}), 90.0f);
    EXPECT_FLOAT_EQ(AttackEffBase::getTwoPointAngle({0, 0}, {0, -10}), 180.0f);
    // The volley remembers which entries it has handed out, so these calls depend on their order.
    // The first five use 3, 4, 5, 13 and 0 of the fourteen entries; nine calls with -1 take the
    // rest, and only a restarted table can then give an entry again.
    engine::RefPtr<ArrowEffect> volley(ArrowEffect::create());
    // Entries 3 and 4 used: asking for 3 gives 5; the last entry wraps to 0.
    EXPECT_EQ(volley->getRandPos({0, 0}, 3), engine::Point(-20, 40));
    EXPECT_EQ(volley->getRandPos({0, 0}, 4), engine::Point(10, 10));
    EXPECT_EQ(volley->getRandPos({0, 0}, 3), engine::Point(40, 10));
    EXPECT_EQ(volley->getRandPos({1, 1}, 13), engine::Point(11, 21));
    EXPECT_EQ(volley->getRandPos({0, 0}, 13), engine::Point(-40, 30)) << "wrapped to entry 0";
    // Every entry handed out: the table starts over instead of looping for ever.
    for (int i = 0; i < 9; ++i)
        volley->getRandPos({0, 0}, -1);
    EXPECT_EQ(volley->getRandPos({0, 0}, 6), engine::Point(0, 0));
}

TEST_F(AttackEffectsTest, PlacementsAndTheirCaps) {
    const engine::Point p{100, 100};
    EXPECT_EQ(effects()->getZpos(p, true, 1), std::vector<engine::Point>{p});
    EXPECT_EQ(effects()->getZpos(p, true, 0), std::vector<engine::Point>{p});
    const auto back = effects()->getZpos(p, false, 4);
    ASSERT_EQ(back.size(), 4u);
    // Point 3 lies three steps of 150 back along a fixed direction whose x share is 43 /
    // sqrt(2749), about 0.82, so its x is about 100 - 369 = -269.
    EXPECT_NEAR(back[3].x, 100 - 3 * 150 * 43 / std::sqrt(2749.0f), 1e-3);
    const auto lines = effects()->getHpos(p, 2);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], p) << "a target on line 2 comes last";
    EXPECT_TRUE(effects()->getEnemyRandPos(p, true, 1, 0).empty());
    EXPECT_EQ(effects()->getEnemyRandPos(p, true, 1, 9).size(), 9u);
    EXPECT_EQ(effects()->getEnemyRandPos(p, true, 1, 40).size(), 9u)
        << "capped at the order table's nine cells";
}

// The launch point is 100 above the army, at its own x for faces 6 and 7 and 20 to the left for 3
// and 8. It is fixed in play, so it can be read before any frame runs; 150 frames, or 2.5 s, then
// cover the flight, the hit and the removal.
TEST_F(AttackEffectsTest, ACatapultLaunchesFromAboveItsSoldiersByFace) {
    struct Case {
        int face;
        engine::Point start;
    } cases[] = {{6, {300, 400}}, {3, {280, 400}}, {8, {280, 400}}, {7, {300, 400}}};
    for (const Case& c : cases) {
        begin(army(1, 1, 1, 300, 300, 1, 12, c.face) + "," + army(2, 3, 1, 500, 420));
        engine::RefPtr<CatapultEff> stone(CatapultEff::create());
        effects()->getEffectLayer()->addChild(stone.get());
        probe->hits = 0;
        stone->play(param(armyOf(1), {armyOf(2)}).get());
        EXPECT_EQ(stone->getStartPos(), c.start) << "face " << c.face;
        frames(150);
        EXPECT_EQ(probe->hits, 1) << "face " << c.face;
        EXPECT_EQ(stone->getParent(), nullptr);
    }
}

// The tower's curves: 0.5 s along the path, the turn through the middle rotation taking 0.3 s and then
// 0.3 s more; the arc-setting curve turns over its 0.5 s with the straight flight's scale pulse. Each
// lands (the one hit) and ends as a tower arrow.
TEST_F(AttackEffectsTest, TheTowersCurvesFlyTheirOwnTimesAndLandOnce) {
    begin(army(1, 1, 1, 300, 300) + "," + army(2, 3, 1, 500, 420));
    // Through a control point the flight takes 0.6 s because the turns outlast the 0.5 s path: 0.1
    // + 0.01 + 0.6 = 0.71 s, or 43 frames rounded up. By the arc settings it is 0.61 s, or 37
    // frames; there the scale is at its peak of 1.0 after 0.2 s, while the other curve stays at
    // 0.6.
    struct Case {
        bool throughControl;
        int hitFrame;   // frames of 1/60 s after the start (0.1 s delay, 0.01 s fade, then the flight)
        float midScale; // the arrow's scale 0.2 s into the flight
    } cases[] = {{true, 43, 0.6f}, {false, 37, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throughControl ? "through a control point" : "by the arc settings");
        probe->hits = 0;
        engine::RefPtr<TaLouEff> tower(TaLouEff::create());
        effects()->getEffectLayer()->addChild(tower.get());
        // A shot with nobody hurt fires no straight arrow of its own.
        auto shot = param(armyOf(1), {armyOf(2)});
        // With no attacker and no hurt armies play fires nothing itself, so the one child of the
        // tower is the arrow launched by hand below.
        shot->m_pAttacker = nullptr;
        shot->m_hurtArmies.clear();
        tower->play(shot.get());
        ASSERT_EQ(tower->getArrowTotal(), 0);
        const engine::Point start(100, 100), control(160, 300), end(400, 120);
        if (c.throughControl)
            tower->playArrow(start, control, end, 10, 50, 100, 0.1f);
        else
            tower->playArrow(start, end, 10, 100, 0.1f);
        ASSERT_EQ(tower->getChildrenCount(), 1u);
        auto* arrow = static_cast<engine::Node*>(tower->getChildren()->objectAtIndex(0));
        engine::RefPtr<engine::Node> held(arrow);
        EXPECT_FLOAT_EQ(arrow->getRotation(), 10);
        frames(7 + 12); // 0.1 + 0.01, then 0.2 s of flight
        EXPECT_NEAR(arrow->getScale(), c.midScale, 0.05f);
        // Brings the total to one frame before the expected landing: 19 have already run, so 43
        // leaves 23 and 37 leaves 17. The next two frames then have to contain the hit.
        frames(c.hitFrame - 19 - 1);
        EXPECT_EQ(probe->hits, 0) << "not before the flight's end";
        frames(2);
        EXPECT_EQ(probe->hits, 1);
        EXPECT_NEAR(arrow->getPosition().x, end.x, 0.01f);
        EXPECT_NEAR(arrow->getPosition().y, end.y, 0.01f);
        EXPECT_NEAR(arrow->getRotation(), 100, 0.01f);
        EXPECT_NEAR(arrow->getScale(), 0.6f, 0.01f);
        frames(40); // the impact frames, then the arrow goes
        EXPECT_EQ(arrow->getParent(), nullptr);
        EXPECT_EQ(probe->hits, 1);
        // Takes the tower off the layer so that the next case starts without it.
        tower->removeFromParentAndCleanup(true);
    }
}
