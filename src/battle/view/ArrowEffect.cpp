/*
 * Turns one attack into a volley of arrows and tells the base effect when to deliver the hit and
 * when to finish. play sets the arrow count from the attacker's power, volley picks a direction
 * sector for each hurt army and draws each arrow's start, landing and delay, and shoot chooses the
 * path and rotations. The playArrow functions turn that choice into an ArrowFlight plan, which
 * launch either flies on a new sprite or, when unseen, only measures. Both ways come back through
 * landArrow and endArrow, and m_finishedArrows has to reach m_arrowTotal before finish is called.
 */
#include "battle/view/ArrowEffect.h"

#include "battle/rules/ArmyController.h"
#include "battle/view/BattleFrames.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/Sequence.h"

#include <algorithm>

namespace {
// Draws nothing of its own (what it shows are its children): skipped by the visit when they are too.
[[maybe_unused]] const bool kArrowEffectDrawless = (engine::Node::declareDrawless(typeid(ArrowEffect)), true);
} // namespace

namespace {

// The cast turns a member of ArrowEffect into the engine's general selector type, so the target
// passed in must really be an ArrowEffect.
engine::CallFuncNAction* call(engine::Object* target, void (ArrowEffect::*f)(engine::Node*)) {
    return engine::CallFuncNAction::create(target, static_cast<engine::SEL_CallFuncN>(f));
}

} // namespace

ArrowEffect::ArrowEffect() {
    // There are fourteen offsets, as many as the arrows one target gets at the power cap: 2 * 6 +
    // 2 = 14. Raising kMaxPower calls for more entries here.
    m_offsets = {{-40, 30}, {-50, -40}, {-10, -10}, {-20, 40}, {10, 10},  {40, 10}, {0, 0},
                 {50, -30}, {10, -40},  {20, 30},   {30, 40},  {30, -20}, {20, 40}, {10, 20}};
}

ArrowEffect* ArrowEffect::create() {
    return engine::create<ArrowEffect>(&ArrowEffect::init);
}

engine::Point ArrowEffect::volleyOrigin() const {
    ArmyController* attacker = getParam() ? getParam()->m_pAttacker.get() : nullptr;
    return attacker ? attacker->getWorldPos() : engine::Point();
}

engine::Point ArrowEffect::arrowStart() {
    ArmyController* attacker = getParam() ? getParam()->m_pAttacker.get() : nullptr;
    engine::Point start = attacker ? attacker->getSoldierWorldPos() : engine::Point();
    // For a draw of 0 or more the scatter runs from -15 to 14 on each axis. x is drawn before y,
    // and swapping them would change what a given run of random numbers gives.
    start.x += static_cast<float>(getRandNum() % 30 - 15);
    start.y += static_cast<float>(getRandNum() % 30 - 15);
    return start;
}

// The angle arrives cut to a whole number towards zero, so -45.7 becomes -45 and lands in sector
// 8. The tests lean on their order: the last line is left with -45 to -1 only. For example 100
// gives sector 3 and -100 gives sector 6.
int ArrowEffect::sectorOf(int c) const {
    if (c >= 0 && c <= 44) return 1;
    if (c >= 45 && c <= 89) return 2;
    if (c >= 90 && c <= 134) return 3;
    if (c >= 135) return 4;
    if (c <= -136) return 5;
    if (c <= -91) return 6;
    if (c <= -46) return 7;
    return 8;
}

// The x lies part of the way from start to end, while the height is counted from the end, not the
// start. With ratio 0.4 and height 300, a start of (100, 50) and an end of (300, 200) give (180,
// 500).
engine::Point ArrowEffect::controlOf(const engine::Point& start, const engine::Point& end) const {
    return {start.x + (end.x - start.x) * m_arcRatio, end.y + m_arcHeight};
}

void ArrowEffect::play(AttackEffectParam* param) {
    // The param is stored before the null test, so a null one also replaces the param of an
    // earlier play, and nothing is shot.
    setParam(param);
    if (!param) return;
    ArmyController* attacker = param->m_pAttacker.get();
    // Without an attacker the effect keeps the power it had. Power 3 gives 8 arrows for each
    // target.
    m_power = std::min(attacker ? attacker->getAttackEffPower() : m_power, kMaxPower);
    m_arrowsPerTarget = 2 * m_power + 2;
    volley(param);
}

void ArrowEffect::volley(AttackEffectParam* param) {
    m_finishedArrows = 0;
    const int perTarget = m_arrowsPerTarget;
    // The total must stand before any arrow is launched, since finishPlay compares its count with
    // it.
    m_arrowTotal = static_cast<int>(param->m_hurtArmies.size()) * perTarget;
    // The loop walks a copy, so a change to the param's own list meanwhile does not disturb it.
    const auto hurt = param->m_hurtArmies;
    for (const auto& army : hurt) {
        m_drawCounter = 0;
        // shoot overwrites the arc for sectors 2 and 6. Without this reset a sector 7 target that
        // follows a sector 6 one would fly with height 400 instead of 300.
        resetArc();
        m_usedOffsets.clear();
        const engine::Point target = army->getWorldPos();
        const engine::Point origin = volleyOrigin();
        const int c = static_cast<int>(getTwoPointAngle(origin, target));
        const float d = Distance(target, origin);
        // The sector and the distance are measured once from the volley's origin, so all arrows at
        // one target share them although their own starts are scattered.
        const int sector = sectorOf(c);
        for (int i = 0; i < perTarget; ++i) {
            const engine::Point start = arrowStart();
            const engine::Point landing = getRandPos(target, -1);
            // Sectors 2, 3 and 6 spread their arrows over delays of 0 to 0.4 s, the others over 0
            // to 0.2 s, in steps of 0.1 s.
            const bool slow = sector == 2 || sector == 3 || sector == 6;
            const float delay = static_cast<float>((getRandNum() % (slow ? 5 : 3)) * 0.1);
            shoot(sector, c, d, start, landing, delay);
        }
    }
    // Only timeArrow fills m_firstLanding, so a volley with visible arrows skips this.
    if (!m_firstLanding.empty()) launchUnseen();
}

void ArrowEffect::timeArrow(std::initializer_list<float> untilLanding) {
    // The ends as a sequence of these parts adds them up: in double, part after part.
    std::vector<float> parts(untilLanding);
    double landing = 0;
    for (float part : untilLanding)
        landing += part;
    const double end = landing + kArrowLinger;
    // An arrow that only ties keeps the earlier one in place. Parts of 0.2, 0.01 and 0.4 s land at
    // 0.61 and end at 1.11.
    if (m_firstLanding.empty() || landing < m_firstLandingAt) {
        m_firstLanding = parts;
        m_firstLandingAt = landing;
    }
    if (m_lastEnding.empty() || end > m_lastEndingAt) {
        m_lastEnding = parts;
        m_lastEndingAt = end;
    }
}

void ArrowEffect::launchUnseen() {
    // The earliest landing and the latest end, each on the same parts as its arrow's own timeline, so
    // both fall in the frames the arrows' would; the effect's one entry stands where the arrows' stood.
    std::vector<engine::FiniteTimeAction*> landing;
    for (float part : m_firstLanding)
        landing.push_back(engine::DelayTime::create(part));
    landing.push_back(call(this, &ArrowEffect::onUnseenLanding));
    std::vector<engine::FiniteTimeAction*> ending;
    for (float part : m_lastEnding)
        ending.push_back(engine::DelayTime::create(part));
    ending.push_back(engine::DelayTime::create(kArrowLinger));
    ending.push_back(call(this, &ArrowEffect::onUnseenEnd));
    // Cleared once the delays are built from them, so that the next volley starts its search for
    // the earliest and latest arrow afresh.
    m_firstLanding.clear();
    m_lastEnding.clear();
    runAction(engine::Sequence::create(landing));
    runAction(engine::Sequence::create(ending));
}

void ArrowEffect::onUnseenLanding(engine::Node*) {
    // The null passes through buckleBlood, whose cast then yields no sprite: no picture is played,
    // but the hit is still delivered.
    landArrow(nullptr);
}

void ArrowEffect::onUnseenEnd(engine::Node*) {
    // Every arrow ends with this one.
    m_finishedArrows = m_arrowTotal - 1;
    endArrow(nullptr);
}

void ArrowEffect::shoot(int sector, int, float d, const engine::Point& start, const engine::Point& landing,
                        float delay) {
    // The arc has to be set before controlOf reads it below. Sectors 3 and 7 keep what resetArc
    // gave.
    if (sector == 2) {
        m_arcHeight = 150;
        m_arcRatio = 0.3f;
    } else if (sector == 6) {
        m_arcHeight = 400;
        m_arcRatio = 0.4f;
    }
    const float straight = getTwoPointAngle(start, landing) - 90;
    // Past this test only sectors 2, 3, 6 and 7 remain, at more than m_straightDistance.
    if (d <= static_cast<float>(m_straightDistance) || sector == 1 || sector == 4 || sector == 5 ||
        sector == 8) {
        playArrow1(start, landing, straight, delay);
        return;
    }
    const engine::Point control = controlOf(start, landing);
    if (sector == 2) {
        // If start to control is at 145 degrees, k2 is 45 and the arrow turns from 45 through 115
        // to 145. At 130 degrees k2 is 30, outside the range, and the rotations follow the path's
        // own directions.
        const int k2 = static_cast<int>(getTwoPointAngle(start, control) - 100);
        if (k2 >= 40 && k2 <= 50)
            playArrow(start, control, landing, static_cast<float>(k2), static_cast<float>(k2 + 70),
                      static_cast<float>(k2 + 100), delay);
        else
            playArrow(start, control, landing, getTwoPointAngle(start, control) - 90, straight,
                      getTwoPointAngle(control, landing) - 94, delay);
    } else if (sector == 3) {
        const int k = static_cast<int>(getTwoPointAngle(start, landing) - 140);
        playArrow(start, landing, static_cast<float>(k), static_cast<float>(k + 90), delay);
    } else if (sector == 6) {
        // This overload works out its control point again, and gets the same one because the arc
        // has not changed since.
        playArrow(start, landing, getTwoPointAngle(start, control) - 90,
                  getTwoPointAngle(control, landing) - 90, delay);
    } else {
        // Sector 7: at -60 degrees the arrow starts at -90 and turns to -210.
        const int k = static_cast<int>(getTwoPointAngle(start, landing) - 30);
        playArrow(start, landing, static_cast<float>(k), static_cast<float>(k - 120), delay);
    }
}

engine::Sprite* ArrowEffect::newArrow(const engine::Point& start, float rotation, bool curve,
                                      const engine::Point& anchor) {
    // Once a volley: a loaded sheet stays loaded while its arrows fly.
    if (!m_sheetLoaded) m_sheetLoaded = BattleFrames::loadAttackSheet("jianEff.plist");
    engine::Sprite* arrow =
        BattleFrames::spriteOfFrame(BattleFrames::format("jian_%d.png", pictureNumber(curve)));
    arrow->setAnchorPoint(anchor);
    arrow->setScale(0.6f);
    addChild(arrow, 1);
    arrow->setPosition(start);
    arrow->setRotation(rotation);
    // Hidden until the fade in, so the arrow does not show at its start during its wait.
    arrow->setOpacity(0);
    return arrow;
}

void ArrowEffect::launch(const ArrowFlight::Plan& plan, const engine::Point& start, float rotation,
                         bool curve, const engine::Point& anchor) {
    // The lengths go in as the same parts, in the same order, that ArrowFlight adds up. A change
    // to one side must be made on the other, or unseen hits fall at another time.
    if (BattleFrames::unseen()) {
        if (plan.fadeIn >= 0)
            timeArrow({plan.waitDuration(), plan.fadeIn, plan.flightDuration()});
        else
            timeArrow({plan.waitDuration(), plan.flightDuration()});
        return;
    }
    engine::Sprite* arrow = newArrow(start, rotation, curve, anchor);
    arrow->runAction(ArrowFlight::create(plan, kArrowLinger, this,
                                         static_cast<engine::SEL_CallFuncN>(&ArrowEffect::landArrow),
                                         static_cast<engine::SEL_CallFuncN>(&ArrowEffect::endArrow)));
}

// Each flight: its wait, a fade in of 0.01 s, then its tracks side by side.
void ArrowEffect::playArrow1(const engine::Point& start, const engine::Point& end, float rotation,
                             float delay) {
    ArrowFlight::Plan plan;
    plan.wait = delay;
    plan.fadeIn = kFadeIn;
    // The zoom takes the arrow from newArrow's 0.6 up to 1.0 and back within 0.3 s, inside the 0.4
    // s move that straightTime gives by default.
    plan.add(ArrowFlight::Leaf::move(straightTime(), end))
        .chain(ArrowFlight::Leaf::zoom(0.2f, 1.0f), ArrowFlight::Leaf::zoom(0.1f, 0.6f));
    launch(plan, start, rotation, false, {0.5f, 0.5f});
}

void ArrowEffect::playArrow(const engine::Point& start, const engine::Point& control,
                            const engine::Point& end, float startRotation, float midRotation,
                            float endRotation, float delay) {
    ArrowFlight::Plan plan;
    plan.wait = delay;
    plan.fadeIn = kFadeIn;
    // With a flight of 0.8 s the arrow has midRotation half way, at 0.4 s, and endRotation as it
    // lands. A flight shorter than 0.4 s would be stretched to 0.4 s by the first turn.
    plan.add(ArrowFlight::Leaf::curve(m_flightTime, {end, start, control}))
        .chain(ArrowFlight::Leaf::turn(0.4f, midRotation),
               ArrowFlight::Leaf::turn(m_flightTime - 0.4f, endRotation));
    launch(plan, start, startRotation, true, {1.0f, 0.5f});
}

void ArrowEffect::playArrow(const engine::Point& start, const engine::Point& end, float startRotation,
                            float endRotation, float delay) {
    ArrowFlight::Plan plan;
    plan.wait = delay;
    plan.fadeIn = kFadeIn;
    plan.add(ArrowFlight::Leaf::curve(m_flightTime, {end, start, controlOf(start, end)}))
        .add(ArrowFlight::Leaf::turn(m_flightTime, endRotation));
    launch(plan, start, startRotation, true, {1.0f, 0.5f});
}

void ArrowEffect::buckleBlood(engine::Node* arrow) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(arrow))
        BattleFrames::play(sprite, "jianFankui%d.png", 1, 5, 0.1f, 1);
    // Runs for every arrow that lands, not only the first.
    deliverHit(true);
}

void ArrowEffect::finishPlay(engine::Node* arrow) {
    // Holds the effect until this function returns, even if finish lets go of the last other
    // reference to it.
    engine::RefPtr<ArrowEffect> keep(this);
    if (arrow) {
        arrow->stopAllActions();
        arrow->removeFromParentAndCleanup(true);
    }
    if (++m_finishedArrows == m_arrowTotal) finish();
}
