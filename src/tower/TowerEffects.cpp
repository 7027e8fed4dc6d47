/*
 * Runs ready-made actions on the nodes of its callers and keeps no state; popIn and sparkle first
 * load the sheet their frames come from.
 */
#include "tower/TowerEffects.h"

#include "core/views/CommonFunc.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tower/TowerSheet.h"

namespace {
constexpr float kTurnSeconds = 10.0f;
constexpr float kStarStart = 1.87f;
constexpr float kSparkleScale = 1.3f;
constexpr float kSparkleDelay = 0.05f;
} // namespace

namespace TowerEffects {

// A full turn in 10 s is 36 degrees a second; repeating it shows no jump, as each turn ends where
// it began.
void turnForever(engine::Node* light) {
    if (light) light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360)));
}

engine::Sprite* popIn(const std::string& frame, engine::Node* place, engine::Node* parent) {
    TowerSheet::load(TowerSheet::kReward);
    // Looked up first, so a missing frame ends in null before any sprite is made.
    if (!parent || !engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame))
        return nullptr;
    engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(frame.c_str());
    if (!star) return nullptr;
    star->setScale(kStarStart);
    // The position is copied unconverted, so place should share the coordinate space of parent's
    // children.
    if (place) star->setPosition(place->getPosition());
    parent->addChild(star);
    star->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.87f),
                                             engine::ScaleTo::create(0.125f, 0.82f),
                                             engine::ScaleTo::create(0.08f, 1.0f), nullptr));
    return star;
}

void sparkle(engine::Node* node) {
    TowerSheet::load("BRLizi.plist");
    if (!node) return;
    if (engine::ActionInterval* frames =
            CommonFunc::createAnimate("BR_lizi_%d.png", 1, 12, -1, kSparkleDelay))
        node->runAction(frames);
    // Set even when no animation could be made.
    node->setScale(kSparkleScale);
}

} // namespace TowerEffects
