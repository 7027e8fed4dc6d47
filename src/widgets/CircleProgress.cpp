/*
 * Sweeps a radial timer to a target percentage and then reports the finish, while a separate
 * transparent layer decides where clicks land. The finish and click callbacks share one touch
 * priority, so whichever is set last decides it. No touch is taken until addClickCallBack has
 * built the area. Duration and percentage are only stored by their setters and take effect at the
 * next runAction().
 */
#include "widgets/CircleProgress.h"

#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"

namespace {
constexpr const char* kFace = SystemStyle::kDefFontName;
}

CircleProgress* CircleProgress::create(std::string fillFrame, std::string bgFrame, float duration,
                                       float percent, std::string plistName) {
    return engine::create<CircleProgress>(
        [&](CircleProgress* c) { return c->initData(fillFrame, bgFrame, duration, percent, plistName); });
}

bool CircleProgress::initData(std::string fillFrame, std::string bgFrame, float duration, float percent,
                              std::string plistName) {
    if (!Layer::init()) return false;
    // One-by-one mode is what delivers single touches to ccTouchBegan and ccTouchEnded.
    setTouchMode(engine::kTouchesOneByOne);
    setTouchEnabled(true);
    m_fDuration = duration;
    m_fPercent = percent;
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath(plistName.c_str());
    if (!sheet || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet))
        return false;
    // The background is optional: an empty name or a picture that cannot be made leaves the circle
    // without one, whereas a missing fill picture fails the whole creation.
    if (!bgFrame.empty())
        if (engine::Sprite* bg = engine::Sprite::createWithSpriteFrameName(bgFrame)) addChild(bg);
    m_pFill = engine::Sprite::createWithSpriteFrameName(fillFrame);
    if (!m_pFill) return false;
    // The fill sprite is handed to the timer and not added as a child, so it is shown through the
    // timer's sweep.
    m_pTimer = engine::ProgressTimer::create(m_pFill);
    if (!m_pTimer) return false;
    addChild(m_pTimer);
    SystemStyle* style = ::style();
    m_pLabel = engine::LabelTTF::create("", kFace, static_cast<float>(style->getFontSize16()));
    if (!m_pLabel) return false;
    style->setDefaultFont(m_pLabel, static_cast<float>(style->getFontSize16()), 26, kFace);
    addChild(m_pLabel, 1);
    return true;
}

void CircleProgress::runAction() {
    // Stops a sweep still under way, together with its queued finish call, so a restarted
    // animation reports its finish once.
    m_pTimer->stopAllActions();
    m_pTimer->runAction(engine::Sequence::create(
        engine::ProgressTo::create(m_fDuration, m_fPercent),
        engine::CallFuncAction::create(this, callfunc_selector(CircleProgress::callFuncByFinsh)), nullptr));
}

void CircleProgress::setString(std::string text) {
    m_pLabel->setString(text.c_str());
}

void CircleProgress::setLabDef(int size, int colour) {
    style()->setDefaultFont(m_pLabel, static_cast<float>(size), colour, kFace);
}

void CircleProgress::addFinshTgrGet(engine::SEL_CallFunc selector, engine::Object* target, int priority) {
    m_finish = engine::CallFunc(target, selector);
    m_nTouchPriority = priority;
    reregister();
}

void CircleProgress::addClickCallBack(engine::SEL_CallFuncO selector, engine::Object* target, int priority) {
    m_click = engine::CallFuncO(target, selector);
    m_nTouchPriority = priority;
    // A second call replaces the old area, so there is one area at a time. If the new one cannot
    // be made, the pointer is null and ccTouchBegan declines every touch.
    if (m_pTouchArea) m_pTouchArea->removeFromParentAndCleanup(true);
    m_pTouchArea = engine::LayerColor::create(engine::Color4B(180, 180, 180, 0));
    if (!m_pTouchArea) return reregister();
    // The size is copied here once; a picture swapped in later by setAfterClicking does not resize
    // the area.
    m_pTouchArea->setContentSize(m_pFill->getContentSize());
    // A layer ignores its anchor for positioning by default. Turning that off lets the centre
    // anchor put the area's middle on the origin, like the other parts.
    m_pTouchArea->ignoreAnchorPointForPosition(false);
    m_pTouchArea->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pTouchArea->setPosition(engine::Point(0, 0));
    addChild(m_pTouchArea, 2);
    reregister();
}

void CircleProgress::reregister() {
    // A registered circle takes the new priority at once.
    if (isRunning() && isTouchEnabled()) {
        // Switching touches off and on again goes through registration anew, which is where the
        // priority is read. A circle outside the scene needs none of this, since it registers on
        // entering.
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void CircleProgress::callFuncByFinsh() {
    m_finish.invoke();
}

void CircleProgress::callFuncBtn() {
    m_click.invoke(this);
}

void CircleProgress::setAfterClicking(std::string frameName) {
    // The name is looked up first so that an unknown frame leaves the present picture in place.
    if (engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName))
        m_pFill->initWithSpriteFrameName(frameName);
}

bool CircleProgress::insideArea(engine::Touch* touch) const {
    if (!m_pTouchArea || !m_pTouchArea->getParent()) return false;
    // The bounding box is expressed in the parent's space, so the touch is converted to that same
    // space.
    const engine::Point p = m_pTouchArea->getParent()->convertTouchToNodeSpace(touch);
    return m_pTouchArea->boundingBox().containsPoint(p);
}

void CircleProgress::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool CircleProgress::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_bEnable || !m_pTouchArea) return false;
    m_bPressed = BaseButton::shownForTouch(this) && insideArea(touch);
    return m_bPressed;
}

void CircleProgress::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    const bool pressed = m_bPressed;
    // The flag is lowered before the click runs, so the callback already finds the circle at rest.
    m_bPressed = false;
    if (pressed && insideArea(touch)) callFuncBtn();
}
