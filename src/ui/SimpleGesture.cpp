/*
 * Follows one swipe from begin to end: the begin resets the flags and the result, the moves gather
 * directions, and the end turns the last offset into a result. Direction flags build up over the
 * whole swipe, so an ambiguous one stays so until the next begin.
 */
#include "ui/SimpleGesture.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Set.h"
#include "engine/Touch.h"

#include <cmath>

SimpleGesture* SimpleGesture::create() {
    return engine::create<SimpleGesture>(&SimpleGesture::init);
}

bool SimpleGesture::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Leaves out untouched when there is no touch, so callers can pass their fields directly.
bool SimpleGesture::pointOf(engine::Set* touches, engine::Point& out) {
    auto* touch = touches ? dynamic_cast<engine::Touch*>(touches->anyObject()) : nullptr;
    if (!touch) return false;
    engine::Point at = touch->getLocation();
    out = engine::Point(at.x, engine::Director::sharedDirector()->getWinSize().height - at.y);
    return true;
}

void SimpleGesture::ccTouchesBegan(engine::Set* touches, engine::Event*) {
    if (!pointOf(touches, m_startPoint)) return;
    m_currentPoint = m_startPoint;
    m_bTap = true;
    m_bAmbiguous = false;
    m_nResult = kNone;
    m_bLeft = m_bRight = m_bUp = m_bDown = false;
}

void SimpleGesture::ccTouchesMoved(engine::Set* touches, engine::Event*) {
    if (!pointOf(touches, m_currentPoint)) return;
    m_bTap = false;
    // Measured from the start point, not the previous move: from (100, 100), a move to (130, 110)
    // sets right, and a later one to (130, 150) also sets down, which makes the swipe ambiguous.
    float dx = m_currentPoint.x - m_startPoint.x;
    float dy = m_currentPoint.y - m_startPoint.y;
    if (std::fabs(dx) > std::fabs(dy))
        (dx < 0 ? m_bLeft : m_bRight) = true;
    else
        (dy < 0 ? m_bUp : m_bDown) = true;
    int flags = int(m_bLeft) + int(m_bRight) + int(m_bUp) + int(m_bDown);
    if (flags >= 2) m_bAmbiguous = true;
}

void SimpleGesture::ccTouchesEnded(engine::Set*, engine::Event*) {
    if (m_bAmbiguous || m_bTap) return;
    float dx = m_currentPoint.x - m_startPoint.x;
    float dy = m_currentPoint.y - m_startPoint.y;
    if (std::fabs(dx) > std::fabs(dy))
        m_nResult = dx < 0 ? kLeft : kRight;
    else
        m_nResult = dy < 0 ? kUp : kDown;
}
