/*
 * Keeps a layer's registration with the touch dispatcher in step with its touch switch and its
 * running state. The switch, onEnter() and the setters all lead to registerWithTouchDispatcher(),
 * which reads mode, priority and swallowing afresh, so a changed setting takes effect by removing
 * the layer and adding it again.
 */
#include "engine/Layer.h"

#include "engine/Create.h"
#include "engine/Director.h"

namespace engine {

Layer* Layer::create() {
    return engine::create<Layer>(&Layer::init);
}

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool Layer::init() {
    setContentSize(Director::sharedDirector()->getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = TouchDispatcher::sharedDispatcher();
    if (m_touchPriorityFrom) m_nTouchPriority = m_touchPriorityFrom();
    if (m_eTouchMode == kTouchesAllAtOnce)
        dispatcher->addStandardDelegate(this, m_nTouchPriority);
    else
        dispatcher->addTargetedDelegate(this, m_nTouchPriority, m_bSwallowsTouches);
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_bTouchEnabled == enabled) return;
    m_bTouchEnabled = enabled;
    // Off stage only the flag changes; onEnter() reads it later.
    if (!m_bRunning) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        TouchDispatcher::sharedDispatcher()->removeDelegate(this);
}

void Layer::setTouchMode(TouchMode mode) {
    if (m_eTouchMode == mode) return;
    m_eTouchMode = mode;
    reregister();
}

void Layer::setTouchPriority(int priority) {
    if (m_nTouchPriority == priority) return;
    m_nTouchPriority = priority;
    reregister();
}

void Layer::setTouchPriorityFrom(std::function<int()> priority) {
    // Functions cannot be compared, so every call registers again. After an empty one, the last
    // priority read stays in force.
    m_touchPriorityFrom = std::move(priority);
    reregister();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (m_bSwallowsTouches == swallows) return;
    m_bSwallowsTouches = swallows;
    reregister();
}

void Layer::reregister() {
    if (!m_bTouchEnabled) return;
    // Off first, because setTouchEnabled(true) returns early while the flag is still true.
    setTouchEnabled(false);
    setTouchEnabled(true);
}

void Layer::onEnter() {
    // Before the children enter, so that a parent registers ahead of its children.
    if (m_bTouchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    if (m_bTouchEnabled) TouchDispatcher::sharedDispatcher()->removeDelegate(this);
    Node::onExit();
}

} // namespace engine
