/*
 * Runs a level-up celebration on one clock, the action sequence of the title sprite. setEffect
 * builds the title and that sequence; the sequence then calls playEffect1, playEffect2 and, at its
 * end, removeEffect, so without a title none of them runs. The bursts loop with no end of their
 * own and rely on removeEffect to take them down. removeEffect also runs the stored finish
 * callback and turns off the texture switch that setEffect turned on.
 */
#include "core/views/UpgradeEffectFnt.h"

#include "core/Global.h"
#include "core/MusicController.h"
#include "core/base/StringUtils.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/FadeOut.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleBy.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Texture2D.h"
#include "ui/base/ResourcePath.h"

using namespace engine;

namespace {
constexpr int kUpgradeSound = 77;
// One above the bursts, so the title stays in front of both.
constexpr int kTitleZOrder = 101;
constexpr int kBurstZOrder = 100;
const char* const kTitleSheet = "skin1024_768/UpgradeEffectFnt.plist";
const char* const kBurstSheet = "skin1024_768/UpgradeEffect.plist";
} // namespace

UpgradeEffectFnt* UpgradeEffectFnt::create() {
    return engine::create<UpgradeEffectFnt>(&UpgradeEffectFnt::init);
}

UpgradeEffectFnt::~UpgradeEffectFnt() = default;

void UpgradeEffectFnt::ChooseEffect(int kind) {
    Singleton<MusicController>::instance()->playEffect(kUpgradeSound);
    setEffect("EffectFnt_" + StringUtils::intToString(kind) + ".png");
}

// Holds a single callback: a later call replaces the earlier one. It is read only in removeEffect,
// so it can still be set after ChooseEffect has started the sequence.
void UpgradeEffectFnt::addCallFunc(Object* target, SEL_CallFuncO selector, Object* object) {
    m_finish = CallFuncO(target, selector);
    m_pFinishObject = object;
}

void UpgradeEffectFnt::setEffect(const std::string& frameName) {
    // Turned on before the sheet is loaded, because the switch acts on textures as they are made.
    Texture2D::PVRImagesHavePremultipliedAlpha(true);
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(ResourcePath::getResourcePath(kTitleSheet));
    SpriteFrame* frame = cache->spriteFrameByName(frameName);
    if (!frame) {
        // Nothing will show, so nothing would switch it off again.
        Texture2D::PVRImagesHavePremultipliedAlpha(false);
        log("UpgradeEffectFnt: no title %s", frameName.c_str());
        return;
    }
    const Size win = Director::sharedDirector()->getWinSize();
    m_pTitle = Sprite::createWithSpriteFrame(frame);
    if (!m_pTitle) return;
    m_pTitle->setPosition(Point(win.width / 2, win.height / 4));
    addChild(m_pTitle, kTitleZOrder);
    // Half size first: the rise doubles it to 0.5 * 2 = 1 and the last step halves it again. In a
    // window 768 high the title starts at 192 and rises by 192 to the middle, 384.
    m_pTitle->setScale(0.5f);
    // The parts of a Spawn start together, so playEffect1 runs as the rise begins, while
    // playEffect2 has to wait until the rise is over.
    m_pTitle->runAction(Sequence::create(
        Spawn::create(MoveBy::create(kRiseTime, Point(0, win.height / 4)),
                      CallFuncAction::create(this, callfunc_selector(UpgradeEffectFnt::playEffect1)),
                      ScaleBy::create(kRiseTime, 2), nullptr),
        CallFuncAction::create(this, callfunc_selector(UpgradeEffectFnt::playEffect2)),
        MoveBy::create(kDropTime, Point(0, -20)),
        Spawn::create(MoveBy::create(kFadeTime, Point(0, 220)), ScaleBy::create(kFadeTime, 0.5f),
                      FadeOut::create(kFadeTime), nullptr),
        CallFuncAction::create(this, callfunc_selector(UpgradeEffectFnt::removeEffect)), nullptr));
}

Sprite* UpgradeEffectFnt::playBurst(int first, int last) {
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(ResourcePath::getResourcePath(kBurstSheet));
    Array* frames = Array::create();
    // A frame the cache lacks is skipped and the burst plays with the rest; only an empty list
    // gives up.
    for (int n = first; n <= last; ++n) {
        if (SpriteFrame* frame =
                cache->spriteFrameByName(String::createWithFormat("UpgradeEffect%d.png", n)->getString()))
            frames->addObject(frame);
    }
    if (frames->count() == 0) {
        log("UpgradeEffectFnt: no burst frames %d to %d", first, last);
        return nullptr;
    }
    Sprite* burst = Sprite::createWithSpriteFrame(static_cast<SpriteFrame*>(frames->objectAtIndex(0)));
    if (!burst) return nullptr;
    burst->setScale(2);
    // At 0.1 s a frame, frames 1 to 5 loop every 0.5 s and frames 6 to 11 every 0.6 s.
    burst->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f))));
    burst->setPosition(global()->getScreenCenter());
    addChild(burst, kBurstZOrder);
    return burst;
}

void UpgradeEffectFnt::playEffect1() {
    m_pBurst1 = playBurst(1, 5);
}

// Burst 1 is not stopped here: both loop together until removeEffect.
void UpgradeEffectFnt::playEffect2() {
    m_pBurst2 = playBurst(6, 11);
}

void UpgradeEffectFnt::removeEffect() {
    // The title's own sequence runs this: keep everything alive until it is done.
    RefPtr<UpgradeEffectFnt> hold(this);
    // A burst without frames left its pointer null and is passed over. The others are cleared, so
    // the getters return null from here on.
    for (Sprite** sprite : {&m_pTitle, &m_pBurst1, &m_pBurst2}) {
        if (!*sprite) continue;
        (*sprite)->stopAllActions();
        removeChild(*sprite, true);
        *sprite = nullptr;
    }
    m_finish.invoke(m_pFinishObject.get());
    removeFromParentAndCleanup(true);
    Texture2D::PVRImagesHavePremultipliedAlpha(false);
}
