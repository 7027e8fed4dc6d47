/*
 * Keeps a control's state flags and its list of targets, and delivers events from that list. A
 * mask given at registration is split into entries of one event bit each, which sending and
 * removing then match against. The state setters store a flag and call needsLayout(), the hook
 * through which a derived control shows the new state.
 */
#include "engine/Control.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Touch.h"

#include <algorithm>

namespace engine {

Control* Control::create() {
    return engine::create<Control>(&Control::init);
}

bool Control::init() {
    if (!Layer::init()) return false;
    // Placed by its centre and sized by its content, unlike a layer.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Size());
    // Priority and mode are set before touches are switched on, so that enabling finds both in
    // place.
    m_nTouchPriority = 1;
    setTouchMode(kTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

void Control::setEnabled(bool enabled) {
    m_bEnabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    m_bSelected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    m_bHighlighted = highlighted;
    needsLayout();
}

// The flags are independent: a control highlighted while disabled reads as disabled, and as
// highlighted once it is enabled again.
Control::State Control::getState() const {
    if (!m_bEnabled) return kStateDisabled;
    if (m_bHighlighted) return kStateHighlighted;
    if (m_bSelected) return kStateSelected;
    return kStateNormal;
}

void Control::addTargetWithActionForControlEvents(Object* target, SEL_ControlHandler action,
                                                  unsigned int events) {
    if (!target || !action) return;
    // Mask 0x21 (touch down and up inside) makes two entries, with events 1 and 32. The test for 0
    // ends the loop when the mask has its top bit set, as the shift past that bit gives 0.
    for (unsigned int bit = 1; bit != 0 && bit <= events; bit <<= 1) {
        if (!(events & bit)) continue;
        const bool known = std::any_of(m_targets.begin(), m_targets.end(), [&](const Target& t) {
            return t.event == bit && t.callback.matches(target, action);
        });
        if (!known) m_targets.push_back({ControlCallback(target, action), bit});
    }
}

void Control::removeTargetWithActionForControlEvents(Object* target, SEL_ControlHandler action,
                                                     unsigned int events) {
    // Drops the target's entries whose event is in the mask; a null action matches whatever
    // selector they have.
    m_targets.erase(std::remove_if(m_targets.begin(), m_targets.end(),
                                   [&](const Target& t) {
                                       return (t.event & events) && t.callback.hasTarget(target) &&
                                              (!action || t.callback.selector() == action);
                                   }),
                    m_targets.end());
}

void Control::sendActionsForControlEvents(unsigned int events) {
    // A target may drop the last outside reference to this control; this one keeps it alive until
    // the loops end.
    RefPtr<Control> hold(this);
    // A target may register or remove others while it runs: call over a copy.
    const std::vector<Target> targets = m_targets;
    // Lowest bit first: with several events in the mask, one event reaches its targets before the
    // next is sent.
    for (unsigned int bit = 1; bit != 0 && bit <= events; bit <<= 1) {
        if (!(events & bit)) continue;
        for (const Target& t : targets)
            if (t.event == bit) t.callback.invoke(this, bit);
    }
}

bool Control::isTouchInside(Touch* touch) const {
    Node* parent = getParent();
    // The bounding box is in the parent's space, so without a parent there is nothing to test
    // against.
    if (!touch || !parent) return false;
    return boundingBox().containsPoint(parent->convertTouchToNodeSpace(touch));
}

bool Control::hasVisibleParents() const {
    return isVisibleUpwards();
}

void Control::registerWithTouchDispatcher() {
    Layer::registerWithTouchDispatcher();
}

void Control::setLayoutMenuCallback(const CallFuncO&) {
    log("Control: a control takes no menu selector; dropped");
}

void Control::addLayoutControlCallback(const ControlCallback& callback, unsigned int controlEvents) {
    addTargetWithActionForControlEvents(callback.target(), callback.selector(), controlEvents);
}

} // namespace engine
