/*
 * Shows one icon, animates it with repeating pairs of actions, and calls a selector when a press
 * both begins and ends inside the hit area. setTarGet comes first: it builds the icon and sets the
 * sizes and timings that the click area and the animations read. A touch passes from ccTouchBegan,
 * which decides the press, to ccTouchEnded, which tests the position again before calling.
 */
#include "widgets/ZoomEffectButton.h"

#include "core/GuidePort.h"
#include "engine/Create.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"

namespace {
// The pair n times, or forever for n = 0.
void runPair(engine::Node* node, engine::FiniteTimeAction* first, engine::FiniteTimeAction* second,
             int count) {
    // A missing icon or a step that could not be created means no animation at all, never half a
    // pair.
    if (!node || !first || !second) return;
    engine::Sequence* pair = engine::Sequence::createWithTwoActions(first, second);
    if (count <= 0)
        node->runAction(engine::RepeatForever::create(pair));
    else
        node->runAction(engine::Repeat::create(pair, static_cast<unsigned int>(count)));
}
} // namespace

ZoomEffectButton* ZoomEffectButton::create() {
    return engine::create<ZoomEffectButton>(&ZoomEffectButton::init);
}

ZoomEffectButton::~ZoomEffectButton() = default;

void ZoomEffectButton::setTarGet(engine::SEL_CallFuncO selector, engine::Object* target,
                                 const std::string& frame, const std::string& sheet, int touchPriority,
                                 engine::Object* data) {
    // The touch settings and the callback are stored before the pictures are loaded, so they hold
    // even when loading fails and the method returns early.
    setTouchEnabled(true);
    setTouchMode(engine::kTouchesOneByOne);
    setTouchPriority(touchPriority);
    m_callback = engine::CallFuncO(target, selector);
    m_pData = data;
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(sheet.c_str());
    if (!path || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path)) {
        engine::log("ZoomEffectButton: sheet %s cannot be loaded", sheet.c_str());
        return;
    }
    engine::Sprite* icon = engine::Sprite::create();
    if (!icon || !icon->initWithSpriteFrameName(frame)) {
        engine::log("ZoomEffectButton: no picture %s", frame.c_str());
        return;
    }
    // Assigned only after the frame was found, so a failure leaves the member as it was; the
    // methods using it test for null.
    m_pIcon = icon;
    addChild(m_pIcon);
    m_pIcon->setPosition(engine::Point(0, 0));
    m_defaultSize = m_pIcon->getContentSize();
    m_defaultScale = m_pIcon->getScale();
    // These defaults overwrite earlier values, so setNarrow, setAmplification and setSwingOffset
    // must be called after setTarGet to have an effect.
    m_shrinkTime = 0.7f;
    m_shrinkScale = 0.9f;
    m_enlargeTime = 0.7f;
    m_enlargeScale = 1.0f;
    m_swingTime = 1.0f;
    m_swingX = 1.0f;
    m_swingY = 1.0f;
}

// Does not stop an animation that is already running; a second call adds its actions to the same
// icon. Call stopAction first to replace one.
void ZoomEffectButton::runAction(int type, int count) {
    if (type == kZoom)
        ZoomAnimation(count);
    else if (type == kSwing)
        UpAndDownSwingAnimation(count);
    m_bRunning = true;
}

void ZoomEffectButton::ZoomAnimation(int count) {
    if (!m_pIcon) return;
    // With the defaults the icon goes to 0.9 in 0.7 seconds and to 1.0 in another 0.7, a cycle of
    // 1.4 seconds. It ends at the enlarge scale, whatever scale it had before.
    runPair(m_pIcon, engine::ScaleTo::create(m_shrinkTime, m_shrinkScale),
            engine::ScaleTo::create(m_enlargeTime, m_enlargeScale), count);
    if (count > 0) engine::log("%s", "不循环播放");
}

void ZoomEffectButton::UpAndDownSwingAnimation(int count) {
    if (!m_pIcon) return;
    engine::MoveBy* move = engine::MoveBy::create(m_swingTime, engine::Point(m_swingX, m_swingY));
    // The move is relative and followed by its reverse, so each complete pair brings the icon back
    // to where it started.
    runPair(m_pIcon, move, move->reverse(), count);
}

void ZoomEffectButton::stopAction() {
    // The icon stays at the scale and position it had reached; nothing here restores the defaults.
    if (m_pIcon) m_pIcon->stopAllActions();
    m_bRunning = false;
}

// width and height are margins added to the icon's unscaled size: an icon 80 wide with a width of
// 20 gets an area 100 wide. Before setTarGet has built the icon that size is still zero.
void ZoomEffectButton::setClickSize(float width, float height, const engine::Color4B& color) {
    engine::LayerColor* area =
        engine::LayerColor::create(color, m_defaultSize.width + width, m_defaultSize.height + height);
    if (!area) return;
    addChild(area);
    // A colour layer ignores its anchor by default; with the anchor in use its centre sits on the
    // button's origin, like the icon's.
    area->ignoreAnchorPointForPosition(false);
    area->setAnchorPoint(engine::Point(0.5f, 0.5f));
    area->setPosition(engine::Point(0, 0));
    m_pClickArea = area;
}

// The values are read when an animation is created, so a change shows from the next start and
// leaves a running one alone.
void ZoomEffectButton::setNarrow(float time, float scale) {
    m_shrinkTime = time;
    m_shrinkScale = scale;
}

void ZoomEffectButton::setAmplification(float time, float scale) {
    m_enlargeTime = time;
    m_enlargeScale = scale;
}

void ZoomEffectButton::setSwingOffset(float time, float x, float y) {
    m_swingTime = time;
    m_swingX = x;
    m_swingY = y;
}

bool ZoomEffectButton::hitTest(engine::Touch* touch) const {
    engine::Node* area = m_pClickArea ? static_cast<engine::Node*>(m_pClickArea) : m_pIcon;
    if (!area || !area->getParent() || !touch) return false;
    // A bounding box is in the parent's coordinates, so the touch is converted through the parent.
    // The box follows the scale: an icon 80 wide is hit over 72 while at 0.9, whereas a click area
    // is not animated and keeps its size.
    return area->boundingBox().containsPoint(area->getParent()->convertTouchToNodeSpace(touch));
}

// Targeted and swallowing at the priority setTarGet stored.
void ZoomEffectButton::registerWithTouchDispatcher() {
    BaseButton::registerWithTouchDispatcher();
}

bool ZoomEffectButton::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // Noted before the enabled test, so a disabled button records the touch too.
    noteLastTouch(touch);
    if (!m_bEnabled) return false;
    m_bPressed = takesTouches() && hitTest(touch);
    return m_bPressed;
}

// Sliding off does not drop the press; only the position at release counts, so sliding out and
// back is still a tap.
void ZoomEffectButton::ccTouchMoved(engine::Touch*, engine::Event*) {}

void ZoomEffectButton::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isLastTouch(touch)) return;
    if (hitTest(touch) && m_bPressed) {
        guidePort().removeTaskIndex();
        m_callback.invoke(m_pData.get());
    }
    m_bPressed = false;
}

void ZoomEffectButton::ccTouchCancelled(engine::Touch*, engine::Event*) {
    m_bPressed = false;
}
