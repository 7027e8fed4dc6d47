/*
 * Plays a short banner of four parts, each a node with its own timeline that ends in the same
 * removal callback. init binds the layout's nodes, play reads their positions and starts all the
 * timelines at once, and removeRes counts the parts as they leave and clears the banner after the
 * last. The parts share nothing but that count and the start time, so their durations have to be
 * tuned against each other by hand. The count starts at 0 with the object and play does not set it
 * back, so one banner serves one play.
 */
#include "battle/view/skillNameEff.h"

#include "battle/view/BattleFrames.h"
#include "config/SkillCfg.h"
#include "engine/CallFuncNAction.h"
#include "engine/CallFuncNDAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/MoveTo.h"
#include "engine/RGBAProtocol.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"

#include <cstdio>

namespace {
// A banner draws nothing of its own (its parts are children): an empty one is skipped by the visit.
[[maybe_unused]] const bool kskillNameEffDrawless =
    (engine::Node::declareDrawless(typeid(skillNameEff)), true);
} // namespace

namespace {

// A sprite of the picture, or an empty one (the miss is logged) so the part still keeps its time.
engine::Sprite* pictureOrEmpty(const std::string& file) {
    if (engine::Sprite* sprite = engine::Sprite::create(file)) return sprite;
    return engine::Sprite::create();
}

// A node without colour support is left as it is, which lets play pass in whatever kind of node
// the layout holds.
void setOpacityOf(engine::Node* node, uint8_t opacity) {
    if (auto* rgba = dynamic_cast<engine::RGBAProtocol*>(node)) rgba->setOpacity(opacity);
}

} // namespace

skillNameEff::~skillNameEff() = default;

skillNameEff* skillNameEff::create() {
    return engine::create<skillNameEff>(&skillNameEff::init);
}

bool skillNameEff::init() {
    if (!AttackEffBase::init()) return false;
    // Only the strip is itself animated. The other three nodes serve as marks: play reads where
    // they stand and adds its own sprites there as children of the banner.
    buildLayout(this, {.panel = "skillNameEff",
                       .file = kLayout,
                       .rows = {node(m_pStrip, "1"), node(m_pPortraitAnchor, "4"),
                                node(m_pSparkleAnchor, "2"), node(m_pNameAnchor, "3")},
                       .attach = PanelLayout::Attach::Add});
    return true;
}

// Head 7 gives "playerHalf_7.png" for a lord and "J_007.png" for a general, whose number is padded
// to three digits. Either path needs at most 38 characters even for the longest int, so the buffer
// holds it.
std::string skillNameEff::portraitFile(int headId, bool isLord) {
    char name[64];
    if (isLord)
        std::snprintf(name, sizeof name, "logo/player/playerHalf_%d.png", headId);
    else
        std::snprintf(name, sizeof name, "logo/generalTalkLogo/J_%03d.png", headId);
    return ResourcePath::resourcePath(name);
}

// Each timeline gets an action of its own, and it has to stand last in the sequence, because it
// stops and removes the node that runs it. The null is the data argument, which removeRes ignores.
engine::CallFuncNDAction* skillNameEff::removal() {
    return engine::CallFuncNDAction::create(
        this, static_cast<engine::SEL_CallFuncND>(&skillNameEff::removeRes), nullptr);
}

void skillNameEff::play(int skillId, int headId, bool isLord) {
    m_skillId = skillId;
    BattleFrames::loadAttackSheet("skillNameEff.plist");
    const float width = engine::Director::sharedDirector()->getWinSize().width;

    engine::Point strip;
    if (m_pStrip) {
        // The layout position is the strip's resting place, so it is saved before the strip is
        // moved out to the right edge. It also feeds the portrait's start below, and stays (0, 0)
        // if there is no strip.
        strip = m_pStrip->getPosition();
        m_pStrip->setPosition({width, strip.y});
        setOpacityOf(m_pStrip, 10);
        m_pStrip->runAction(
            engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(0.15f, strip),
                                                           engine::FadeTo::create(0.15f, 180), nullptr),
                                     engine::DelayTime::create(1.0f),
                                     engine::Spawn::create(engine::MoveTo::create(0.15f, {0, strip.y}),
                                                           engine::FadeTo::create(0.15f, 10), nullptr),
                                     removal(), nullptr));
    }

    const engine::Point rest = m_pPortraitAnchor ? m_pPortraitAnchor->getPosition() : engine::Point();
    engine::Sprite* portrait = pictureOrEmpty(portraitFile(headId, isLord));
    addChild(portrait);
    // Starts the portrait as far from its rest as the strip is from its own, so that both slide in
    // as one piece over the same 0.15 s. With width 960, strip x 100 and rest x 150 it starts at
    // 1010, and both travel 860.
    portrait->setPosition({width - strip.x + rest.x, rest.y});
    portrait->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.15f, rest), engine::FadeTo::create(0.15f, 255),
                              nullptr),
        engine::DelayTime::create(1.0f), engine::FadeTo::create(0.2f, 10), removal(), nullptr));

    const int effectId = Singleton<SkillCfg>::instance()->getSpeciallyEffectId(skillId);
    engine::Sprite* name =
        pictureOrEmpty(Singleton<PathManager>::instance()->getBattleSkillNameEff(effectId));
    addChild(name);
    name->setPosition(m_pNameAnchor ? m_pNameAnchor->getPosition() : engine::Point());
    // Hidden until 0.14 s, just before the strip and the portrait come to rest at 0.15 s. The pop
    // then goes from 1.2 to 1.8 and back.
    name->setOpacity(0);
    name->setScale(1.2f);
    name->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.13f), engine::FadeTo::create(0.01f, 255),
                                 engine::ScaleTo::create(0.1f, 1.8f), engine::ScaleTo::create(0.15f, 1.2f),
                                 engine::DelayTime::create(0.6f), removal(), nullptr));

    // Applies to the whole banner, so the children's scales are multiplied by it: the name rests
    // at 0.96 and peaks at 1.44.
    setScale(0.8f);

    // Created without a picture: startSparkle gives it frames once it has been made visible. The
    // wait after that call is computed from the same two constants as the animation, 9 frames of
    // 0.1 s, so changing either keeps them in step.
    engine::Sprite* sparkle = engine::Sprite::create();
    addChild(sparkle);
    sparkle->setPosition(m_pSparkleAnchor ? m_pSparkleAnchor->getPosition() : engine::Point());
    sparkle->setOpacity(0);
    sparkle->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.13f), engine::FadeTo::create(0.01f, 255),
        engine::CallFuncNAction::create(this,
                                        static_cast<engine::SEL_CallFuncN>(&skillNameEff::startSparkle)),
        engine::DelayTime::create(kSparkleFrames * kFrameDelay), removal(), nullptr));
}

void skillNameEff::startSparkle(engine::Node* node) {
    // The frames run beside the part's own timeline, which waits their length.
    BattleFrames::play(dynamic_cast<engine::Sprite*>(node), "sLiziEff%d.png", 1, kSparkleFrames, kFrameDelay,
                       1);
}

void skillNameEff::removeRes(engine::Node* node, void*) {
    if (!node) return;
    // Removing the node can release the action that is making this call, and with it a reference
    // to the banner, so one is held until the method ends.
    engine::RefPtr<skillNameEff> keep(this);
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
    // Only the fourth removal goes on to clear what is left, such as the layout's nodes. The
    // banner node itself stays in its parent.
    if (++m_removedCount < kParts) return;
    stopAllActions();
    removeAllChildrenWithCleanup(true);
}
