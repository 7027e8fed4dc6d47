/*
 * Throws the stones of one attack, each a sprite with its own action timeline. play sorts the
 * angle from start to target into a sector, and sector and distance decide the delay, the arc, the
 * rotation and whether a stone flies straight (playStone1) or along a curve (playStone). Both
 * timelines call buckleBlood on landing and finishPlay 0.9 s later, which counts the stones and
 * ends the effect with the last one. playStone reads m_arcHeight and m_arcRatio, so play has to
 * set them before it throws.
 */
#include "battle/view/CatapultEff.h"

#include "battle/rules/ArmyController.h"
#include "battle/view/BattleFrames.h"
#include "core/MusicController.h"
#include "engine/BezierTo.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/FadeTo.h"
#include "engine/MoveTo.h"
#include "engine/RotateTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"

namespace {

// The cast to the engine's selector type holds only while target really is a CatapultEff; the
// calls here pass this.
engine::CallFuncNAction* call(engine::Object* target, void (CatapultEff::*f)(engine::Node*)) {
    return engine::CallFuncNAction::create(target, static_cast<engine::SEL_CallFuncN>(f));
}

// Takes whole degrees. The negative limits are tested from the lowest up, so their order matters:
// -95 fails <= -161, passes <= -91 and gives 6, while -20 to -1 fall through to 8.
int sectorOf(int c) {
    if (c >= 0 && c <= 19) return 1;
    if (c >= 20 && c <= 89) return 2;
    if (c >= 90 && c <= 159) return 3;
    if (c >= 160) return 4;
    if (c <= -161) return 5;
    if (c <= -91) return 6;
    if (c <= -21) return 7;
    return 8;
}

} // namespace

CatapultEff::CatapultEff() {
    m_offsets = {{-20, 25}, {30, 30}, {-30, -25}, {10, -10}, {0, 0}};
}

CatapultEff* CatapultEff::create() {
    return engine::create<CatapultEff>(&CatapultEff::init);
}

// The stone leaves 100 above the soldier, and 20 to the left as well for faces 1 to 5 and 8. A
// soldier at (300, 200) gives (280, 300) with face 3 and (300, 300) with face 6; a face outside 1
// to 8 leaves the position as it is.
engine::Point CatapultEff::getStartPos() const {
    ArmyController* attacker = getParam() ? getParam()->m_pAttacker.get() : nullptr;
    if (!attacker) return {};
    engine::Point p = attacker->getSoldierWorldPos();
    const int face = attacker->getFace();
    if ((face >= 1 && face <= 5) || face == 8) {
        p.x -= 20;
        p.y += 100;
    } else if (face == 6 || face == 7) {
        p.y += 100;
    }
    return p;
}

void CatapultEff::play(AttackEffectParam* param) {
    setParam(param);
    if (!param) return;
    // The count and the total start afresh with each attack and must be set before a stone is
    // thrown, since finishPlay compares them.
    m_finishedStones = 0;
    m_stoneTotal = m_stonesPerAttack;
    m_drawCounter = 0;
    m_usedOffsets.clear();
    const engine::Point target = param->m_pTarget ? param->m_pTarget->getWorldPos() : engine::Point();
    const engine::Point start = getStartPos();
    // The cast cuts towards zero, so an angle of -20.7 becomes -20 and falls in sector 8, not 7.
    const int c = static_cast<int>(getTwoPointAngle(start, target));
    const float d = Distance(target, start);
    // The height is reset on each play but the ratio is not, so every sector that can curve (2, 3,
    // 6 and 7) sets its own ratio; otherwise the one of the attack before would stay.
    m_arcHeight = 200;
    const int sector = sectorOf(c);
    if (sector == 2) {
        m_arcHeight = 250;
        m_arcRatio = 0.5f;
    } else if (sector == 3) {
        m_arcHeight = 350;
        m_arcRatio = 0.5f;
    } else if (sector == 6) {
        m_arcHeight = 450;
        m_arcRatio = 0.5f;
    } else if (sector == 7) {
        m_arcHeight = 200;
        m_arcRatio = 0.7f;
    }
    for (int i = 0; i < m_stonesPerAttack; ++i) {
        const engine::Point landing = getRandPos(target, -1);
        float delay = 0;
        // The delay comes in tenths of a second: up to 0.4 in sectors 2 and 3, none in sector 6,
        // up to 0.2 elsewhere.
        if (sector == 2 || sector == 3)
            delay = static_cast<float>((getRandNum() % 5) * 0.1);
        else if (sector != 6)
            delay = static_cast<float>((getRandNum() % 3) * 0.1);
        // Used by the straight throw alone: in sector 1 a flight angle of 10 turns the stone to
        // -60.
        const float r = (sector == 1 || sector == 2 || sector == 5 || sector == 6) ? -70.0f : -80.0f;
        const bool curve = d > 100 && (sector == 2 || sector == 3 || sector == 6 || sector == 7);
        if (!curve) {
            playStone1(start, landing, getTwoPointAngle(start, landing) + r, delay);
            continue;
        }
        // The same bend point that playStone works out for its path, needed here only for the
        // angle at which the stone sets off. From (0, 0) to (200, 100) in sector 2 it is (100,
        // 350).
        const engine::Point control{start.x + (landing.x - start.x) * m_arcRatio, landing.y + m_arcHeight};
        if (sector == 2) {
            // A near target gets more spin: with a start angle of 60, k is -30 and the stone turns
            // from -40 to 120 up to a distance of 190, but from -30 to 80 beyond it.
            const int k = static_cast<int>(getTwoPointAngle(start, control) - 90);
            if (d <= 190)
                playStone(start, landing, static_cast<float>(k - 10), static_cast<float>(k + 150), delay);
            else
                playStone(start, landing, static_cast<float>(k), static_cast<float>(k + 110), delay);
        } else if (sector == 3) {
            const int k = static_cast<int>(getTwoPointAngle(start, landing) - 130);
            playStone(start, landing, static_cast<float>(k), static_cast<float>(k + 90), delay);
        } else if (sector == 6) {
            const int k = static_cast<int>(getTwoPointAngle(start, control) - 80);
            playStone(start, landing, static_cast<float>(k), static_cast<float>(k - 90), 0);
        } else {
            const int k = static_cast<int>(getTwoPointAngle(start, landing) - 40);
            playStone(start, landing, static_cast<float>(k), static_cast<float>(k - 80), delay);
        }
    }
}

engine::Sprite* CatapultEff::newStone(const engine::Point& start, float rotation, const engine::Point& anchor,
                                      float scale) {
    engine::Sprite* stone = nullptr;
    if (BattleFrames::unseen()) {
        // Unseen, a stone is only the holder of its timeline.
        stone = engine::Sprite::create();
    } else {
        BattleFrames::loadAttackSheet("shitou.plist");
        ArmyController* attacker = getParam() ? getParam()->m_pAttacker.get() : nullptr;
        stone = BattleFrames::spriteOfFrame(
            BattleFrames::format("shitou%d.png", attacker ? attacker->getAttackEffPower() : 1));
    }
    stone->setAnchorPoint(anchor);
    stone->setScale(scale);
    addChild(stone, 1);
    stone->setPosition(start);
    stone->setRotation(rotation);
    // Transparent until the timeline's fade after the delay, so a stone that still waits does not
    // show at the start point.
    stone->setOpacity(0);
    return stone;
}

void CatapultEff::playStone1(const engine::Point& start, const engine::Point& end, float rotation,
                             float delay) {
    engine::Sprite* stone = newStone(start, rotation, {0.5f, 0.5f}, 0.6f);
    // The two scalings take 0.2 s and 0.1 s and so end together with the 0.3 s flight. The 0.9 s
    // wait after the hit covers the nine burst frames of 0.1 s that buckleBlood plays; a longer
    // burst needs a longer wait.
    stone->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), BattleFrames::stepIn(engine::FadeTo::create(0.01f, 255)),
        BattleFrames::stepIn(
            engine::Spawn::create(engine::MoveTo::create(0.3f, end),
                                  engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f),
                                                           engine::ScaleTo::create(0.1f, 0.6f), nullptr),
                                  nullptr)),
        call(this, &CatapultEff::buckleBlood), BattleFrames::stepIn(engine::ScaleTo::create(0.01f, 1.0f)),
        engine::DelayTime::create(0.9f), call(this, &CatapultEff::finishPlay), nullptr));
}

void CatapultEff::playStone(const engine::Point& start, const engine::Point& end, float startRotation,
                            float endRotation, float delay) {
    engine::Sprite* stone = newStone(start, startRotation, {1.0f, 0.5f}, 0.4f);
    // The start doubles as the first control point, so only the last point bends the path.
    engine::BezierConfig path{end, start, {start.x + (end.x - start.x) * m_arcRatio, end.y + m_arcHeight}};
    // After landing the stone is turned back to 0 and scaled to 1, because the flight leaves it at
    // endRotation and 0.6 and the burst is shown on the same sprite.
    stone->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), BattleFrames::stepIn(engine::FadeTo::create(0.01f, 255)),
        BattleFrames::stepIn(engine::Spawn::create(
            engine::BezierTo::create(m_flightTime, path), engine::RotateTo::create(m_flightTime, endRotation),
            engine::Sequence::create(engine::ScaleTo::create(m_flightTime / 2, 0.8f),
                                     engine::ScaleTo::create(m_flightTime / 2, 0.6f), nullptr),
            nullptr)),
        call(this, &CatapultEff::buckleBlood), BattleFrames::stepIn(engine::RotateTo::create(0.01f, 0)),
        BattleFrames::stepIn(engine::ScaleTo::create(0.01f, 1.0f)), engine::DelayTime::create(0.9f),
        call(this, &CatapultEff::finishPlay), nullptr));
}

void CatapultEff::buckleBlood(engine::Node* stone) {
    // Once the hit is marked, a stone that lands later brings no sound, burst or damage.
    if (m_hit) return;
    if (!BattleFrames::unseen()) Singleton<MusicController>::instance()->playEffect(89);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(stone))
        BattleFrames::play(sprite, "stBaoza%d.png", 1, 9, 0.1f, 1);
    deliverHit(true);
}

void CatapultEff::finishPlay(engine::Node* stone) {
    // Holds the effect to the end of this method, as removing the stone or finish() may let go of
    // other references to it.
    engine::RefPtr<CatapultEff> keep(this);
    if (stone) {
        stone->stopAllActions();
        stone->removeFromParentAndCleanup(true);
    }
    if (++m_finishedStones == m_stoneTotal) finish();
}
