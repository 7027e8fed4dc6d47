/*
 * Keeps one weak record of the family's latest touch and uses a bus event to clear the pressed
 * flags of all buttons. A press saves its rectangle, the end of the touch is tested against that
 * rectangle, and forgetting it brings back the live bounding box. Because the sender hears its own
 * exit event, its flag must be raised after the dispatch.
 */
#include "widgets/BaseButton.h"

#include "core/base/GameEventListener.h"
#include "engine/Touch.h"

engine::WeakPtr<engine::Touch> BaseButton::m_lastTouch;

// The bus holds its targets weakly: nothing to unsubscribe when the button goes.
BaseButton::~BaseButton() = default;

bool BaseButton::init() {
    if (!engine::Layer::init()) return false;
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(BaseButton::onButtonExit), kTouchExitEvent, nullptr);
    return true;
}

void BaseButton::onButtonExit(engine::Object*) {
    m_bPressed = false;
}

engine::Touch* BaseButton::getLastTouch() {
    return m_lastTouch.get();
}

bool BaseButton::shownForTouch(const engine::Node* node, bool hiddenHitArea) {
    if (!node) return false;
    if (hiddenHitArea) return !node->getParent() || node->getParent()->isVisibleUpwards();
    return node->isVisibleUpwards();
}

void BaseButton::noteLastTouch(engine::Touch* touch) {
    m_lastTouch = touch;
}

bool BaseButton::isLastTouch(engine::Touch* touch) {
    // The null test matters: an expired record also reads null and would otherwise match a null
    // touch.
    return touch != nullptr && m_lastTouch.get() == touch;
}

void BaseButton::dispatchTouchExit(engine::Touch* touch) {
    GameEventListener::shareGameEventListener()->dispatcherEvent(kTouchExitEvent, touch);
}

void BaseButton::takePressRect(const engine::Rect& box) {
    // Origin and rectangle change together, since hasPressRect() reads the first and endRect() the
    // second.
    m_pressOrigin = box.origin;
    m_pressRect = box;
}

void BaseButton::forgetPressRect() {
    m_pressOrigin = noPressOrigin();
    m_pressRect = engine::Rect();
}

engine::Rect BaseButton::endRect() const {
    if (m_pressRect == engine::Rect()) return boundingBox();
    return m_pressRect;
}

bool BaseButton::parentContains(const engine::Rect& rect, engine::Touch* touch) const {
    engine::Node* parent = getParent();
    if (!parent || !touch) return false;
    return rect.containsPoint(parent->convertTouchToNodeSpace(touch));
}

void BaseButton::centreAnchorForZoom() {
    const engine::Point anchor = getAnchorPoint();
    if (anchor.x != 0.5f && anchor.y != 0.5f) {
        // At scale 1, a 100 by 40 button anchored at (1, 1) and placed at (110, 50) has its corner
        // at (10, 10). Ignoring the anchor moves the corner to (110, 50), so the position is
        // shifted by (-100, -40).
        const engine::Point before = boundingBox().origin;
        ignoreAnchorPointForPosition(true);
        setAnchorPoint(engine::Point(0.5f, 0.5f));
        // An anchor other than (0, 0) that counted for positioning would jump: move it back.
        const engine::Point after = boundingBox().origin;
        if (!(after == before)) setPosition(getPosition() + (before - after));
    }
}
