/*
 * Runs one showing of the curtain as a set of timed actions. showCloud starts the frame animation
 * and the cloud moves and calls hideStep at once, whose own delays hold the fades back. The
 * background's fade ends in callBack, which stops what still runs and then calls the stored
 * target. m_bCalledBack links the two ends: showCloud clears it and callBack sets it. The target
 * and data have to be stored before the fade ends, and after init, which clears both.
 */
#include "core/scenes/CloubGone.h"

#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/ResourcePath.h"

#include <cmath>

namespace {

// Target x of each cloud in tag order, in pixels; showCloud divides them by the content scale
// factor.
constexpr float kCloudX[CloudAnimation::kCloudCount] = {300, 340, 780, 300, 980, 1024};
constexpr float kWait = 0.8f;
constexpr float kMove = 1.3f;
constexpr float kSpriteFadeIn = 0.8f;
// Just below 1.5 s, so the background's fade ends a hair before the clouds' moves do.
const float kHideWait = std::nextafter(1.5f, 0.0f);
constexpr float kCloudFade = 0.6f;
constexpr float kSpriteFade = 0.4f;
// Sets the length of a showing: about 1.5 + 0.6 = 2.1 s until callBack. A shorter value would cut
// off the clouds' fades, which last as long.
constexpr float kBackgroundFade = 0.6f;
// The fifth cloud's move ends by running the hide step once more.
constexpr std::size_t kRepeatingCloud = 4;

} // namespace

CloubGone* CloubGone::create() {
    return engine::create<CloubGone>(&CloubGone::init);
}

CloubGone::CloubGone() = default;

// Drops the layout's sheet and both animation sheets, whichever mode was shown. The event goes out
// whenever a curtain is destroyed, even one that was never shown.
CloubGone::~CloubGone() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    PathManager* paths = Singleton<PathManager>::instance();
    frames->removeSpriteFramesFromFile(paths->getPListFilePath("changeSceen.plist"));
    engine::TextureCache::sharedTextureCache()->removeTextureForKey(
        ResourcePath::getResourcePath("skin1024_768/changeSceen.png"));
    frames->removeSpriteFramesFromFile(paths->getPListFilePath("changesceenFight.plist"));
    frames->removeSpriteFramesFromFile(paths->getPListFilePath("changesceenvis.plist"));
    GameEventListener::shareGameEventListener()->dispatcherEvent("COMPLETELY_GET_INTO_DEPLOYMENT", nullptr);
}

bool CloubGone::init() {
    if (!engine::Layer::init()) return false;
    PanelTouch::follow(this, -kPriorityOffset);
    setTouchEnabled(true);
    m_callback = engine::CallFuncO();
    m_pData = nullptr;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("changeSceen.plist"));
    engine::Node* background = nullptr;
    engine::Node* marker = nullptr;
    m_pLayoutNode = buildLayout(this, {"CloubGone",
                                       "ChangeSceenAni.ccbi",
                                       {
                                           node(background, std::to_string(CloudAnimation::kBackgroundTag)),
                                           node(marker, std::to_string(CloudAnimation::kMarkerTag)),
                                       }});
    // The members hold references, so the pieces outlive a removal from the layout. Any of them
    // may be null: init still succeeds, and the later steps test each piece before using it.
    m_pBackground = background;
    m_pMarker = marker;
    const auto clouds = CloudAnimation::clouds(m_pLayoutNode.get());
    for (std::size_t i = 0; i < clouds.size(); ++i)
        m_clouds[i] = clouds[i];
    return true;
}

void CloubGone::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

// Claiming the touch brings its moves and its end here as well, where the empty handlers drop
// them.
bool CloubGone::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void CloubGone::ccTouchMoved(engine::Touch*, engine::Event*) {}

void CloubGone::ccTouchEnded(engine::Touch*, engine::Event*) {}

void CloubGone::setSelector(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_callback = engine::CallFuncO(target, selector);
}

void CloubGone::showCloud(int mode) {
    m_nMode = mode;
    // Opens the guard for this showing. It starts out true, so a callBack before the first showing
    // does nothing.
    m_bCalledBack = false;

    // The sprite of an earlier showing was only hidden by callBack; it is replaced so that its
    // endless frame animation does not add up with the new one.
    if (m_pAnimationSprite) m_pAnimationSprite->removeFromParentAndCleanup(true);
    m_pAnimationSprite = engine::Sprite::create();
    addChild(m_pAnimationSprite.get());
    m_pAnimationSprite->setPosition(global()->getScreenCenter());
    m_pAnimationSprite->setScale(1.2f);
    if (mode == kFightMode)
        CloudAnimation::playFrames(m_pAnimationSprite.get(), "changesceenFight.plist", "T_081_%02d.png", 12);
    else
        CloudAnimation::playFrames(m_pAnimationSprite.get(), "changesceenvis.plist", "T_082_%02d.png", 6);

    const float scale = engine::Director::sharedDirector()->getContentScaleFactor();
    for (std::size_t i = 0; i < m_clouds.size(); ++i) {
        engine::Node* cloud = m_clouds[i].get();
        if (!cloud) continue;
        // Only x is converted: with a scale factor of 2 the sixth cloud goes to 1024 / 2 = 512,
        // while y stays as laid out.
        engine::Point to(kCloudX[i] / scale, cloud->getPositionY());
        if (i == kRepeatingCloud)
            cloud->runAction(engine::Sequence::create(
                engine::DelayTime::create(kWait), engine::MoveTo::create(kMove, to),
                engine::CallFuncAction::create(this, callfunc_selector(CloubGone::hideStep)), nullptr));
        else
            cloud->runAction(engine::Sequence::create(engine::DelayTime::create(kWait),
                                                      engine::MoveTo::create(kMove, to), nullptr));
    }

    // Transparent from the start, or the sprite would be seen during the 0.8 s before its fade-in.
    m_pAnimationSprite->setOpacity(0);
    m_pAnimationSprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(kWait), engine::FadeTo::create(kSpriteFadeIn, 255), nullptr));
    hideStep();
}

// Runs at the start of a showing and could run again when the fifth cloud arrives at 0.8 + 1.3 =
// 2.1 s. The background's fade ends just before that, so callBack normally stops that cloud's
// sequence first.
void CloubGone::hideStep() {
    for (const auto& cloud : m_clouds)
        if (cloud)
            cloud->runAction(engine::Sequence::create(engine::DelayTime::create(kHideWait),
                                                      engine::FadeOut::create(kCloudFade), nullptr));
    if (m_pAnimationSprite)
        m_pAnimationSprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(kHideWait), engine::FadeOut::create(kSpriteFade), nullptr));
    // The callback rides on the background's fade; without a background the curtain itself times it.
    engine::Node* timer = m_pBackground ? m_pBackground.get() : this;
    timer->runAction(engine::Sequence::create(
        engine::DelayTime::create(kHideWait), engine::FadeOut::create(kBackgroundFade),
        engine::CallFuncAction::create(this, callfunc_selector(CloubGone::callBack)), nullptr));
}

void CloubGone::callBack() {
    // A second hideStep can queue a second callBack; the flag lets only the first one through.
    if (m_bCalledBack) return;
    m_bCalledBack = true;
    for (const auto& cloud : m_clouds)
        if (cloud) cloud->stopAllActions();
    if (m_pBackground) m_pBackground->stopAllActions();
    // Also ends the timer that runs on the curtain itself when there is no background.
    stopAllActions();
    if (m_pAnimationSprite) {
        m_pAnimationSprite->stopAllActions();
        m_pAnimationSprite->setVisible(false);
    }
    if (m_pMarker) m_pMarker->setVisible(false);
    // The local reference keeps the data alive through the call, even if the target stores other
    // data with setData meanwhile. Calling out last lets the target start a new showing at once,
    // since the stops above are already done.
    engine::RefPtr<engine::Object> data = m_pData;
    m_callback.invoke(data.get());
}
