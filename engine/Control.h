// A control node: the base of buttons and other controls that report (sender, event) to their targets.
//
// - Targeted and swallowing at its touch priority (1 until set), touches switched on by init(); it
//   registers as a layer does, so a priority function and swallowing switched off hold for it too.
// - State: enabled (true), selected, highlighted; each setter stores and calls needsLayout().
// - Targets register for a mask of events (engine/ControlEvent.h); the same target and selector for
//   the same event is kept once. Sending an event calls, in registration order, every target registered
//   for it, with the control and that single event. Targets are held weakly: a gone one is skipped.
// - isTouchInside: the touch in the parent's space lies in the bounding box (edges included).
// - A layout's control selector (engine/LayoutReader.h) registers its target for the entry's events; a
//   menu selector means nothing to a control (logged, dropped).
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/ControlEvent.h"
#include "engine/Layer.h"
#include "engine/LayoutCallbackReceiver.h"

#include <vector>

namespace engine {

class Control : public Layer, public LayoutCallbackReceiver {
public:
    enum State : unsigned int {
        kStateNormal = 1u << 0,
        kStateHighlighted = 1u << 1,
        kStateDisabled = 1u << 2,
        kStateSelected = 1u << 3,
    };

    static Control* create();
    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_bEnabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_bSelected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_bHighlighted; }
    // Disabled wins over highlighted, highlighted over selected.
    State getState() const;

    void addTargetWithActionForControlEvents(Object* target, SEL_ControlHandler action, unsigned int events);
    void removeTargetWithActionForControlEvents(Object* target, SEL_ControlHandler action,
                                                unsigned int events);
    void sendActionsForControlEvents(unsigned int events);

    bool isTouchInside(Touch* touch) const;
    // Whether the control and every ancestor are visible.
    bool hasVisibleParents() const;
    virtual void needsLayout() {}

    void registerWithTouchDispatcher() override;

    void setLayoutMenuCallback(const CallFuncO& callback) override;
    void addLayoutControlCallback(const ControlCallback& callback, unsigned int controlEvents) override;

private:
    struct Target {
        ControlCallback callback;
        unsigned int event;
    };
    std::vector<Target> m_targets;
    bool m_bEnabled = true;
    bool m_bSelected = false;
    bool m_bHighlighted = false;
};

} // namespace engine
