/*
 * Runs one attack effect from its start to its single hit and then takes the node out of the
 * scene. The flag m_hit ties the exits together: deliverHit, delEff and the slash steps set it,
 * and once it is set neither deliverHit nor delEff calls the description's callBack again. A hit
 * reports normally, while an effect torn down before its hit reports state 2. The remaining
 * functions supply angles, stand-off positions and random draws.
 */
#include "battle/view/AttackEffBase.h"

#include "battle/rules/ArmyController.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/BattleFrames.h"
#include "engine/CallFuncNAction.h"
#include "engine/Clock.h"
#include "engine/Create.h"
#include "engine/Random.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// An effect draws nothing of its own (its sprites are children): an emptied one is skipped by the visit.
[[maybe_unused]] const bool kAttackEffBaseDrawless =
    (engine::Node::declareDrawless(typeid(AttackEffBase)), true);
} // namespace

AttackEffBase::AttackEffBase() = default;

AttackEffBase::~AttackEffBase() = default;

AttackEffBase* AttackEffBase::create(AttackEffectParam* param) {
    return engine::create<AttackEffBase>([param](AttackEffBase* effect) {
        if (!effect->init()) return false;
        effect->m_pParam = param;
        return true;
    });
}

// The x difference goes first into atan2, so the angle is measured from the positive y axis
// towards positive x: b straight above a gives 0, b to the right gives 90, b to the left gives
// -90.
float AttackEffBase::getTwoPointAngle(const engine::Point& a, const engine::Point& b) {
    const double radians = std::atan2(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y));
    if (radians == 0) return 0;
    return static_cast<float>(radians * 180 / 3.1415926);
}

float AttackEffBase::Distance(const engine::Point& a, const engine::Point& b) {
    return a.distance(b);
}

engine::Point AttackEffBase::calculatePoint(const engine::Point& a, const engine::Point& b) {
    if (a.y == b.y) return {b.x - 70, a.y};
    if (a.x == b.x) return {b.x, a.y};
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // Equal points have already left through the first return, so d is not zero here. The result
    // lies on the line from a, 70 units short of b: a (0, 0) and b (300, 400) give d 500 and the
    // point (258, 344).
    const float d = Distance(a, b);
    return {b.x - 70 * dx / d, b.y - 70 * dy / d};
}

// Reseeds the shared generator on each call, which also changes the sequence for its other users.
// The counter is added to the clock's milliseconds so that two draws within one millisecond get
// different seeds.
int AttackEffBase::getRandNum() {
    ++m_drawCounter;
    const engine::TimeValue now = engine::clock().now();
    const uint32_t millis =
        static_cast<uint32_t>(now.seconds) * 1000u + static_cast<uint32_t>(now.microseconds / 1000);
    const int32_t seed = static_cast<int32_t>(millis + static_cast<uint32_t>(m_drawCounter));
    engine::Random::shared().seed(seed);
    const float drawn = static_cast<float>(engine::Random::shared().nextLong());
    return static_cast<int>(drawn);
}

// For a draw that is not negative the remainder is 0 to 29, so an angle of 90 comes back as 75 to
// 104.
int AttackEffBase::getRandAngle(int angle) {
    ++m_drawCounter;
    return angle + (getRandNum() % 30) - 15;
}

engine::Point AttackEffBase::getRandPos(const engine::Point& base, int index) {
    if (m_offsets.empty()) return base;
    // Every entry handed out: the table starts over.
    if (m_usedOffsets.size() >= m_offsets.size()) m_usedOffsets.clear();
    const int count = static_cast<int>(m_offsets.size());
    ++m_drawCounter;
    // The unsigned remainder keeps the index inside the table even when the draw is negative.
    if (index < 0)
        index = static_cast<int>(static_cast<unsigned int>(getRandNum()) % static_cast<unsigned int>(count));
    if (index >= count) index %= count;
    // Steps to the next free entry, wrapping at the end. With three offsets and entry 1 used,
    // index 4 becomes 1 and then 2. The loop ends because a full list was cleared above.
    while (std::find(m_usedOffsets.begin(), m_usedOffsets.end(), index) != m_usedOffsets.end()) {
        index = index + 1 < count ? index + 1 : 0;
        ++m_drawCounter;
    }
    m_usedOffsets.push_back(index);
    return base + m_offsets[static_cast<std::size_t>(index)];
}

void AttackEffBase::deliverHit(bool forget) {
    if (m_hit) return;
    // Set before the callback, so a callback that comes back here or into delEff finds the hit
    // already delivered.
    m_hit = true;
    // Unlisting may drop the last other reference, and m_pParam is still read afterwards.
    engine::RefPtr<AttackEffBase> keep(this);
    if (forget) AttackEffectManage::getShare()->removeEffectSprite(m_pParam.get(), this);
    if (m_pParam) m_pParam->callBack();
}

void AttackEffBase::finish() {
    engine::RefPtr<AttackEffBase> keep(this);
    // An effect that has hit is not looked up again; one that has not is unlisted first, and
    // delEff then reports it as cancelled.
    if (!m_hit) AttackEffectManage::getShare()->removeEffectSprite(m_pParam.get(), this);
    delEff();
}

void AttackEffBase::delEff() {
    engine::RefPtr<AttackEffBase> keep(this);
    if (!m_hit) {
        m_hit = true;
        if (m_pParam) {
            // The state has to be written before callBack, since the receiver can tell a cancelled
            // attack from a hit only by it.
            m_pParam->m_nState = 2;
            m_pParam->callBack();
        }
    }
    stopAllActions();
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}

void AttackEffBase::playSlash(AttackEffectParam* param, const engine::Point& targetPos,
                              const char* sheetPattern, int frames, engine::SEL_CallFuncN hit,
                              engine::SEL_CallFuncN end) {
    m_pParam = param;
    ArmyController* attacker = param ? param->m_pAttacker.get() : nullptr;
    const int level = attacker ? attacker->getAttackEffPower() : 1;
    const std::string sheet = BattleFrames::format(sheetPattern, level);
    if (!BattleFrames::unseen()) BattleFrames::loadAttackSheet(sheet + ".plist");
    const std::string framePattern = sheet + "_%d.png";
    engine::Sprite* sprite = engine::Sprite::create();
    addChild(sprite);
    engine::ActionInterval* length = BattleFrames::play(sprite, framePattern.c_str(), 1, frames, 0.1f, 1);
    // The sequence runs on the sprite but calls back into this effect, so both steps receive the
    // sprite as their node.
    sprite->runAction(engine::Sequence::create(engine::CallFuncNAction::create(this, hit), length,
                                               engine::CallFuncNAction::create(this, end), nullptr));
    // Without an attacker both points are the target's, which places the slash 70 units to the
    // target's left.
    setPosition(calculatePoint(attacker ? attacker->getWorldPos() : targetPos, targetPos));
    // Each facing step turns the sprite by 45 degrees: facing 1 gives 360, facing 3 gives 270.
    sprite->setRotation(static_cast<float>(405 - 45 * (attacker ? attacker->getCurFace() : 1)));
}

void AttackEffBase::onSlashHit(engine::Node*) {
    deliverHit(true);
}

void AttackEffBase::onSlashEnd(engine::Node* sprite) {
    // Marking the hit first makes finish a plain removal, with no cancelled state and no second
    // callback.
    m_hit = true;
    if (sprite) sprite->stopAllActions();
    finish();
}
