/*
 * Plays short effects on the top layer or a given node. A tagged effect takes the next
 * m_tagCounter value, stores its callback in m_records and holds the top layer's touch; the last
 * step of its action leads to endTagged, which runs the callback and lets the touch go once no tag
 * is left. Untagged effects end in generalCallBack, some of them then invoking the single callback
 * slot m_follow or m_fightPower. Scale pulses draw on the same counter but keep their end values
 * in m_pulses. Actions call back on this controller, so it has to outlive them.
 */
#include "ui/ParticleController.h"

#include "core/CityPort.h"
#include "core/Global.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/CallFuncNAction.h"
#include "engine/CallFuncNDAction.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/Hide.h"
#include "engine/LabelBMFont.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"
#include "resources/PathManager.h"
#include "ui/EffectData.h"
#include "ui/FrameAnimation.h"
#include "ui/GoodsFlyEffectCell.h"
#include "ui/base/ResourcePath.h"

#include <string>

using namespace engine;

namespace {

constexpr int kIPhonePlatform = 4;

bool loadSheet(const char* name) {
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(name));
}

// The sprite loops until it is removed, and the caller has to add it to a node. Null when the
// sheet cannot be loaded.
Sprite* loopingGlow(const char* sheet, const std::string& stem, int count) {
    if (!loadSheet(sheet)) return nullptr;
    Sprite* sprite = Sprite::create();
    sprite->runAction(RepeatForever::create(Animate::create(frameAnimation(stem, count, 0.1f))));
    return sprite;
}

// to_string writes six decimals: 0.8 is kept as "0.800000", and anything finer is lost when the
// pulse reads it back.
std::string decimal(float value) {
    return std::to_string(value);
}

} // namespace

ParticleController::ParticleController() = default;

ParticleController::~ParticleController() {
    m_pCoinBurst = nullptr;
    m_records.clear();
}

EffectData* ParticleController::getEffectData(int tag) const {
    // An effect that has ended answers null, because endTagged erases its record. The pointer is
    // borrowed from the map and should not be kept past that.
    auto it = m_records.find(tag);
    return it == m_records.end() ? nullptr : it->second.get();
}

void ParticleController::addEffectData(Object* data, Object* target, SEL_CallFuncO callback, int tag) {
    RefPtr<EffectData> record = EffectData::create();
    record->setEffectData(data);
    record->setTarget(target);
    record->setCallBack(callback);
    // A record already under this tag is replaced without its callback being run; the rising
    // counter keeps tags apart.
    m_records[tag] = record;
}

void ParticleController::startTagged(int tag) {
    // The touch is let go only when m_running is empty, so a tag stranded on an earlier top layer
    // would hold it for good.
    if (m_runningRound != global()->topLayerRound()) {
        // Those left running were on a top layer that has gone without ending them.
        m_running.clear();
        m_runningRound = global()->topLayerRound();
    }
    m_running.insert(tag);
    global()->setTopTouch(Global::TopTouchOwner::Effects, true);
}

void ParticleController::endTagged(int tag) {
    // Taken before the callback runs, since that may itself change the top layer.
    const bool current = m_runningRound == global()->topLayerRound();
    if (current)
        m_running.erase(tag);
    else
        m_running.clear();
    auto it = m_records.find(tag);
    if (it != m_records.end()) {
        // Dropped before it runs: the callback may start the next effect.
        RefPtr<EffectData> record = it->second;
        // The local reference keeps the record alive between the erase and its run.
        m_records.erase(it);
        record->run();
    }
    // Tested after the callback, so chained effects keep the hold without a gap: if tag 5 ends and
    // its callback starts tag 6, the set is {6} and the touch stays held. An effect from an
    // earlier round releases nothing on the present layer.
    if (current && m_running.empty()) global()->setTopTouch(Global::TopTouchOwner::Effects, false);
}

void ParticleController::effectCallBack(Node* node) {
    if (!node) return;
    // The callback or the removal below may drop the last other reference to the node.
    RefPtr<Node> hold(node);
    // Also ends actions running beside the sequence, such as the flying cell's ScaleTo.
    node->stopAllActions();
    endTagged(node->getTag());
    node->removeFromParentAndCleanup(true);
}

void ParticleController::goodsFlyEffectCallBack(Node* node) {
    effectCallBack(node);
}

// Writes endScale only for the user head. For the gold and copper labels the caller's value
// stands, which is 0.5 in showGoodsFlyMovie.
Node* ParticleController::flyTarget(int awardClass, int awardId, float& endScale) const {
    if (awardClass == 3 && awardId == 1) return cityPort().getGoldLabel();
    if (awardClass == 3 && awardId == 3) return cityPort().getCopperLabel();
    endScale = 0.8f;
    return cityPort().getUserHead();
}

void ParticleController::showGoodsFlyMovie(int awardClass, int awardId, const Point& from, Object* target,
                                           SEL_CallFuncO callback, Object* data, const Point& to,
                                           float duration) {
    Layer* top = global()->getTopLayer();
    // With no top layer there is nothing to show, but the callback still runs at once so that
    // whatever waits for it goes on.
    if (!top) {
        CallFuncO(target, callback).invoke(data);
        return;
    }
    float endScale = 0.5f;
    Point destination = to;
    // A destination of (0, 0) means none was given, and the award's own element is looked up. If
    // there is none either, the cell flies to (0, 0).
    if (to == Point(0, 0)) {
        // The element's position is in its parent's space, so the parent converts it. The result
        // is then used as a position in the top layer, which matches while that layer sits
        // unscaled at the origin.
        if (Node* element = flyTarget(awardClass, awardId, endScale))
            destination = element->getParent()
                              ? element->getParent()->convertToWorldSpace(element->getPosition())
                              : element->getPosition();
    }
    GoodsFlyEffectCell* cell = GoodsFlyEffectCell::create(awardClass, awardId);
    if (!cell) return;
    m_pGoodsFlyCell = cell;
    // Makes position refer to the anchor set next, so the cell's centre follows the path and it
    // shrinks about that centre.
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(Point(0.5f, 0.5f));
    cell->setPosition(from);
    const int tag = ++m_tagCounter;
    cell->setTag(tag);
    // The record goes in before the action starts, so the end step finds it under the cell's tag.
    addEffectData(data, target, callback, tag);
    top->addChild(cell);
    startTagged(tag);
    cell->runAction(Sequence::create(
        MoveTo::create(duration, destination),
        CallFuncNAction::create(this, callfuncN_selector(ParticleController::goodsFlyEffectCallBack)),
        nullptr));
    // Runs beside the move over the same duration, so the cell reaches its end scale as it lands.
    cell->runAction(ScaleTo::create(duration, endScale));
    if (Node* content = cell->getCellContent()) {
        Array* children = content->getChildren();
        // The content's direct children fade in the last 30 percent of the flight: for a duration
        // of 1 second they wait 0.7 and fade for 0.3, reaching 0 on landing. The array may be null
        // when the content has no children.
        for (unsigned int i = 0; children && i < children->count(); ++i)
            static_cast<Node*>(children->objectAtIndex(i))
                ->runAction(Sequence::create(DelayTime::create(0.7f * duration),
                                             FadeTo::create(0.3f * duration, 0), nullptr));
    }
}

// False means the sheet could not be loaded: the callback has not run and nothing was registered.
// Without a top layer the callback runs at once and the answer is true.
bool ParticleController::showLegionBlessingOpenEffect(const Point& point, Object* target,
                                                      SEL_CallFuncO callback, Object* data,
                                                      float frameDelay) {
    Layer* top = global()->getTopLayer();
    if (!top) {
        CallFuncO(target, callback).invoke(data);
        return true;
    }
    if (!loadSheet("legionBlessing.plist")) return false;
    Animation* animation = frameAnimation("blessingOpen", 9, frameDelay);
    animation->setLoops(1);
    Sprite* sprite = Sprite::create();
    const int tag = ++m_tagCounter;
    sprite->setTag(tag);
    sprite->setPosition(point);
    addEffectData(data, target, callback, tag);
    top->addChild(sprite);
    startTagged(tag);
    sprite->runAction(Sequence::create(
        Animate::create(animation),
        CallFuncNAction::create(this, callfuncN_selector(ParticleController::effectCallBack)), nullptr));
    return true;
}

Sprite* ParticleController::createCellSelectedEffect() {
    Sprite* sprite = loopingGlow("selectedEffect.plist", "selectedEffectS_", 26);
    // The sprite is created without a picture, so it is given a size here for callers that lay it
    // out before a frame is shown.
    if (sprite) sprite->setContentSize(Size(100, 100));
    return sprite;
}

Sprite* ParticleController::createAchieveEffect() {
    Sprite* sprite = loopingGlow("achieveBtnEffect.plist", "achieveBtnEffect", 11);
    // The size comes from the first frame before trimming; if that frame is not in the cache, the
    // size stays as created.
    if (sprite)
        if (SpriteFrame* first =
                SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("achieveBtnEffect1.png"))
            sprite->setContentSize(first->getOriginalSize());
    return sprite;
}

void ParticleController::showFollow(Object* target, SEL_CallFunc callback) {
    // The local variable hides the function of the same name, hence the leading colons.
    Global* global = ::global();
    Layer* top = global->getTopLayer();
    if (!top) return;
    // One slot for the whole controller: a call made while an earlier effect is still playing
    // replaces that effect's callback.
    m_follow = CallFunc(target, callback);
    if (!loadSheet("flower.plist")) return;
    Sprite* sprite = Sprite::create();
    sprite->setPosition(global->getScreenCenter());
    sprite->setScale(2.0f);
    top->addChild(sprite);
    sprite->runAction(Sequence::create(
        Show::create(), Animate::create(frameAnimation("follow_", 15, 0.1f)), Hide::create(),
        CallFuncNAction::create(this, callfuncN_selector(ParticleController::buildSmokeEffectCallBack)),
        nullptr));
}

void ParticleController::buildSmokeEffectCallBack(Node* node) {
    generalCallBack(node);
    // Runs after the sprite has been removed, unlike a tagged effect's callback, which still finds
    // its node in the layer.
    m_follow.invoke();
}

void ParticleController::showFightPowerEffect(Object* target, SEL_CallFunc callback, Node* node, int) {
    if (!node) return;
    m_fightPower = CallFunc(target, callback);
    if (!loadSheet("build_Movie.plist")) return;
    Node* parent = node->getParent();
    if (!parent) return;
    Sprite* sprite = Sprite::create();
    sprite->setAnchorPoint(Point(0.5f, 0.5f));
    // The sprite becomes a sibling of the node, so the node's position can be used without
    // conversion.
    sprite->setPosition(node->getPosition());
    parent->addChild(sprite);
    sprite->runAction(Sequence::create(
        Show::create(), Animate::create(frameAnimation("powerMovie", 8, 0.1f)), Hide::create(),
        CallFuncNAction::create(this, callfuncN_selector(ParticleController::fightPowerCallBack)), nullptr));
}

void ParticleController::fightPowerCallBack(Node* node) {
    generalCallBack(node);
    m_fightPower.invoke();
}

void ParticleController::CollectMoneyByParticleSystem(const Point& point, int coinType, int particleCount,
                                                      int amount, int multiplier) {
    // There is one coin burst at a time: the earlier one is removed with its particles before a
    // new one is made.
    if (ParticleSystemQuad* old = m_pCoinBurst.get()) {
        old->stopSystem();
        old->removeFromParentAndCleanup(true);
    }
    m_pCoinBurst = nullptr;
    Layer* top = global()->getTopLayer();
    // The count test also keeps a negative number from turning into a huge unsigned one in the
    // cast below. Neither burst nor label appears in these cases.
    if (!top || particleCount < 1) return;
    ParticleSystemQuad* burst =
        ParticleSystemQuad::createWithTotalParticles(static_cast<unsigned int>(particleCount));
    if (!burst) return;
    m_pCoinBurst = burst;
    top->addChild(burst);
    burst->setPosition(point);
    const char* picture = coinType == 2   ? "logo/collectLogo/collectJcopper.png"
                          : coinType == 3 ? "logo/collectLogo/collectCopper.png"
                                          : nullptr;
    // Coin types other than 2 and 3 keep the particle system's own texture and take the smaller
    // size, 22.
    if (picture)
        if (Texture2D* texture =
                TextureCache::sharedTextureCache()->addImage(ResourcePath::resourcePath(picture)))
            burst->setTexture(texture);

    const bool iPhone = Application::getTargetPlatform() == kIPhonePlatform;
    // Emission has no end of its own; stopEmitterSystem, scheduled below, ends it.
    burst->setDuration(ParticleSystemQuad::kDurationInfinity);
    burst->setGravity(iPhone ? Point(0, -150) : Point(0, -230));
    burst->setRadialAccel(0);
    burst->setRadialAccelVar(0);
    // Speed and gravity belong together. A particle sent straight up at 160 against 150 peaks
    // after about 1.07 seconds, and at 300 against 230 after about 1.3, while its life averages 1
    // second; changing one alone changes how much of the fall is seen.
    burst->setSpeed(iPhone ? 160 : 300);
    burst->setSpeedVar(iPhone ? 25 : 50);
    burst->setAngle(90);
    burst->setAngleVar(35);
    burst->setLife(1.0f);
    burst->setLifeVar(0.5f);
    // Reads the life back, so setLife has to come first. With 20 particles and a life of 1 the
    // rate is 20 / 2 = 10 a second, about 2 particles in the 0.2 seconds before the stop:
    // particleCount sets the density, not the number seen.
    burst->setEmissionRate(static_cast<float>(particleCount) / (burst->getLife() + 1));
    burst->setStartColor(Color4F(1, 1, 1, 1));
    burst->setStartColorVar(Color4F(0, 0, 0, 0));
    burst->setEndColor(Color4F(1, 1, 1, 0.4f));
    burst->setEndColorVar(Color4F(0, 0, 0, 0));
    const float scale = Director::sharedDirector()->getContentScaleFactor();
    // Sizes shrink as the content scale grows: 40 becomes 20 at a scale of 2. A scale of 0 or
    // below counts as 1, which avoids a division by zero.
    const float size = (coinType == 2 ? 40.0f : 22.0f) / (scale > 0 ? scale : 1.0f);
    burst->setStartSize(size);
    burst->setEndSize(size);
    burst->setStartSizeVar(0);
    burst->setBlendAdditive(false);

    Director::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(ParticleController::stopEmitterSystem), this, 0.2f, 0, 0.2f, false);
    showCoinAddEffect(point, amount, multiplier);
}

void ParticleController::stopEmitterSystem(float) {
    Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(ParticleController::stopEmitterSystem), this);
    // Ends emission only: particles already out live on, and the node stays until the next burst
    // removes it or its layer goes.
    if (ParticleSystemQuad* burst = m_pCoinBurst.get()) burst->stopSystem();
}

void ParticleController::showCoinAddEffect(const Point& point, int amount, int multiplier) {
    Layer* top = global()->getTopLayer();
    if (!top) return;
    LabelBMFont* label = LabelBMFont::create("0", ResourcePath::resourcePath("fnt/fntIconEffect.fnt"));
    if (!label) return;
    label->setPosition(point);
    label->setScale(0.6f);
    // An amount of 50 with multiplier 2 reads "+50X2"; with a multiplier of 1 or less it reads
    // "+50".
    const std::string text = multiplier > 1 ? "+" + std::to_string(amount) + "X" + std::to_string(multiplier)
                                            : "+" + std::to_string(amount);
    label->setString(text.c_str());
    top->addChild(label);
    const float c = Director::sharedDirector()->getContentScaleFactor() > 0
                        ? Director::sharedDirector()->getContentScaleFactor()
                        : 1.0f;
    // A small hop up 20 and back, a rise of 110, then the fade: 0.2 + 0.4 + 0.4 + 0.5 = 1.5
    // seconds. At a content scale of 2 the distances are 10 and 55.
    label->runAction(Sequence::create(
        MoveBy::create(0.2f, Point(0, 20 / c)), MoveBy::create(0.4f, Point(0, -20 / c)),
        MoveBy::create(0.4f, Point(0, 110 / c)), FadeOut::create(0.5f),
        CallFuncNAction::create(this, callfuncN_selector(ParticleController::generalCallBack)), nullptr));
}

// The end step of untagged effects: it removes the node but runs no record and leaves the touch
// hold alone.
void ParticleController::generalCallBack(Node* node) {
    if (!node) return;
    RefPtr<Node> hold(node);
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

// Scales the node to baseScale * firstScale, then to baseScale * secondScale, and
// ScaleEffectCallBack finally sets baseScale itself. With 1.0, 1.2 and 0.9 the node goes to 1.2,
// then 0.9, then 1.0.
void ParticleController::showScaleEffect(Node* node, float firstScale, float firstDuration,
                                         float secondDuration, float secondScale, float baseScale) {
    if (!node) return;
    if (node->getActionByTag(m_tagCounter)) {
        node->stopActionByTag(m_tagCounter);
        // A stopped sequence never reaches its end step, which is what would otherwise erase the
        // record.
        m_pulses.erase(m_tagCounter);
    }
    // A node pulsed again may be caught halfway at a passing scale. It goes back to the scale
    // remembered from its first pulse, so repeated calls do not drift.
    if (node == m_pPulsedNode.get()) {
        node->setScale(m_rememberedScale);
    } else {
        m_rememberedScale = node->getScale();
        m_pPulsedNode = node;
    }
    const int tag = ++m_tagCounter;
    RefPtr<Dictionary> pulse = Dictionary::create();
    pulse->setObject(Integer::create(tag), "count");
    pulse->setObject(String::create(decimal(baseScale)), "curScale");
    pulse->setObject(String::create(decimal(node->getAnchorPoint().x)), "anchorPointX");
    pulse->setObject(String::create(decimal(node->getAnchorPoint().y)), "anchorPointY");
    // The action carries the dictionary as a bare pointer; this entry keeps it alive until the end
    // step.
    m_pulses[tag] = pulse;
    Action* action =
        Sequence::create(ScaleTo::create(firstDuration, baseScale * firstScale),
                         ScaleTo::create(secondDuration, baseScale * secondScale),
                         CallFuncNDAction::create(
                             this, callfuncND_selector(ParticleController::ScaleEffectCallBack), pulse.get()),
                         nullptr);
    // The tag goes on the action, not the node, so a pulse can be stopped without touching the
    // node's other actions or its own tag.
    action->setTag(tag);
    node->runAction(action);
}

void ParticleController::ScaleEffectCallBack(Node* node, void* data) {
    // Only a pulse this controller still keeps is read: its dictionary is alive.
    auto it = m_pulses.begin();
    while (it != m_pulses.end() && static_cast<void*>(it->second.get()) != data)
        ++it;
    if (it == m_pulses.end() || !node) return;
    // Keeps the dictionary alive past the erase, as its values are read below.
    RefPtr<Dictionary> pulse = it->second;
    m_pulses.erase(it);
    node->stopActionByTag(pulse->valueForKey("count")->intValue());
    // The stored value is the baseScale the caller passed, so the node ends there whatever its
    // scale was before the pulse.
    node->setScale(pulse->valueForKey("curScale")->floatValue());
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(Point(pulse->valueForKey("anchorPointX")->floatValue(),
                               pulse->valueForKey("anchorPointY")->floatValue()));
}

void ParticleController::showBuildSmokeEffect(Node* parent, const Point& point, float scale) {
    // The smoke goes on the given parent, not on the top layer, so point is in the parent's space
    // and no touch is held while it plays.
    if (!parent || !loadSheet("buildSmodeEffect.plist")) return;
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
    Texture2D::PVRImagesHavePremultipliedAlpha(true);
    Animation* animation = frameAnimation("buildSmodeEffect", 9, 0.05f);
    animation->setLoops(1);
    Sprite* sprite = Sprite::create();
    sprite->setScale(scale);
    sprite->setPosition(point);
    parent->addChild(sprite);
    sprite->runAction(Sequence::create(
        Animate::create(animation),
        CallFuncNAction::create(this, callfuncN_selector(ParticleController::buildSmokeEffectCallBack)),
        nullptr));
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
    Texture2D::PVRImagesHavePremultipliedAlpha(false);
}
