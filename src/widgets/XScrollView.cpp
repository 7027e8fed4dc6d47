/*
 * Adds a long press and a tap to the engine's scrolling. A claimed touch records the content
 * offset and starts a timer; movement or scrolling stops it, and if it runs out beenDown asks the
 * began callback whether it takes the press. From then on m_bBeenDownHandled decides the route: a
 * taken press goes to the callbacks, another one to the base class. The end, the cancellation and
 * leaving the scene all clear m_bPressing and stop the timer.
 */
#include "widgets/XScrollView.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "ui/PanelTouch.h"

#include <cmath>

using namespace engine;

XScrollView* XScrollView::create() {
    return engine::create<XScrollView>(&XScrollView::init);
}

bool XScrollView::init() {
    if (!ScrollView::initWithViewSize(Size(200, 200), nullptr)) return false;
    m_fBeenDownTime = kDefaultBeenDownTime;
    m_bBeenDownHandled = false;
    m_nProiority = PanelTouch::priority() + kPriorityOffset;
    setSwallowsTouches(true);
    // Captures the view, not the number, so a priority stored later is the one read at
    // registration.
    setTouchPriorityFrom([this] { return m_nProiority; });
    return true;
}

void XScrollView::setCallBack(Object* target, SEL_CallFuncO began, SEL_CallFuncO moved, SEL_CallFuncO ended) {
    m_began = CallFuncO(target, began);
    m_moved = CallFuncO(target, moved);
    m_ended = CallFuncO(target, ended);
}

void XScrollView::setCancelCallBack(Object* target, SEL_CallFuncO cancelled) {
    m_cancelled = CallFuncO(target, cancelled);
}

void XScrollView::setTapCallBack(Object* target, SEL_CallFuncO tapped) {
    m_tapped = CallFuncO(target, tapped);
}

void XScrollView::openSchedule() {
    if (m_bScheduled) return;
    m_bScheduled = true;
    schedule(schedule_selector(XScrollView::beenDown), m_fBeenDownTime);
}

void XScrollView::closeSchedule() {
    if (!m_bScheduled) return;
    unschedule(schedule_selector(XScrollView::beenDown));
    m_bScheduled = false;
}

void XScrollView::beenDown(float) {
    if (!m_began.isSet()) return;
    // Stopped before the callback runs, so one press cannot fire twice and the callee may open the
    // schedule again.
    closeSchedule();
    // openSchedule is public, so the timer can also run out with no finger down; then there is no
    // press to mark.
    if (m_bPressing) m_bPressLapsed = true;
    Dictionary* info = Dictionary::create();
    info->setObject(String::create("0"), "flag");
    info->setObject(PointValue::create(getTouchPoint()), "position");
    m_began.invoke(info);
    // The callee answers by replacing "flag" in the same dictionary, so it is read after the call;
    // left at "0", the press goes on as a scroll.
    if (info->valueForKey("flag")->boolValue()) m_bBeenDownHandled = true;
}

// Setting m_bPressMoved also rules out a tap on release, which stopping the timer alone would not
// do.
void XScrollView::cancelPressCheck() {
    m_bPressMoved = true;
    closeSchedule();
}

// Targeted and swallowing at the view's own priority (setProiority), read as it registers.
void XScrollView::registerWithTouchDispatcher() {
    ScrollView::registerWithTouchDispatcher();
}

bool XScrollView::ccTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::ccTouchBegan(touch, event)) return false;
    m_bPressing = true;
    m_bPressMoved = false;
    m_bPressLapsed = false;
    m_bBeenDownHandled = false;
    // The reference that didScroll compares with to notice that the content has shifted under the
    // finger.
    m_tPressOffset = getContentOffset();
    if (m_began.isSet()) {
        // A new press times from zero: rescheduling a running timer would keep its elapsed time.
        closeSchedule();
        openSchedule();
    }
    return true;
}

void XScrollView::ccTouchMoved(Touch* touch, Event* event) {
    if (!hasTouch(touch)) return;
    // Returning before the base class keeps the content still while the callee owns the press.
    if (m_bPressing && m_bBeenDownHandled) {
        m_moved.invoke(touch);
        return;
    }
    if (m_bPressing && !m_bPressMoved) {
        const Point fromStart = touch->getLocation() - touch->getStartLocation();
        // Straight-line distance from the start, not per axis: a move of (3, 4) counts as 5.
        if (std::hypot(fromStart.x, fromStart.y) >= kDragThreshold) cancelPressCheck();
    }
    ScrollView::ccTouchMoved(touch, event);
}

void XScrollView::ccTouchEnded(Touch* touch, Event* event) {
    if (!hasTouch(touch)) return;
    // A callback may drop the last reference to this view; the hold keeps it alive until the
    // method returns.
    RefPtr<Object> hold(this);
    // Outcome and point are read first, because the lines below clear m_bPressing and let the base
    // class finish the touch.
    const bool taken = m_bPressing && m_bBeenDownHandled;
    const bool tap = m_bPressing && !taken && !m_bPressMoved && !m_bPressLapsed;
    const Point pressPoint = getTouchPoint();
    m_bPressing = false;
    closeSchedule();
    if (taken) {
        // The content did not follow this finger, so nothing glides after it.
        ScrollView::ccTouchCancelled(touch, event);
        m_ended.invoke(touch);
        return;
    }
    ScrollView::ccTouchEnded(touch, event);
    if (tap && m_tapped.isSet()) {
        Dictionary* info = Dictionary::create();
        info->setObject(PointValue::create(pressPoint), "position");
        m_tapped.invoke(info);
    }
}

void XScrollView::ccTouchCancelled(Touch* touch, Event* event) {
    if (!hasTouch(touch)) return;
    RefPtr<Object> hold(this);
    const bool taken = m_bPressing && m_bBeenDownHandled;
    m_bPressing = false;
    closeSchedule();
    ScrollView::ccTouchCancelled(touch, event);
    if (taken) m_cancelled.invoke(touch);
}

void XScrollView::onExit() {
    // Noted before the flags are cleared; the callback itself comes last, once the view has left
    // the scene.
    const bool taken = m_bPressing && m_bBeenDownHandled;
    m_bPressing = false;
    closeSchedule();
    // The dispatcher forgets this view on leaving, so the held touch would never end here.
    if (getTouchCount() > 0) clearTouches();
    ScrollView::onExit();
    if (taken) m_cancelled.invoke(nullptr);
}

void XScrollView::didScroll() {
    // A taken press is left alone even if the owner moves the content. Comparing offsets ignores a
    // notification that shifted nothing.
    if (m_bPressing && !m_bBeenDownHandled && !m_bPressMoved && getContentOffset() != m_tPressOffset)
        cancelPressCheck();
    ScrollView::didScroll();
}
