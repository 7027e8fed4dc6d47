// A layer: a window-sized node (anchor (0.5, 0.5), ignored for position) that can take touches.
//
// The touch switch registers the layer with the touch dispatcher at once when it is running, otherwise
// when it enters (before its children, so a parent registers first); it unregisters on exit or when
// switched off. registerWithTouchDispatcher() decides how: by default all touches at once (a standard
// handler) at the touch priority, or one by one (a targeted handler, swallowing unless switched off)
// at that priority. A priority that follows state elsewhere (the panels open when the layer enters)
// is given as a function, read at each registration; the priority it gave is then the touch priority.
// Changing mode, priority or swallowing while registered registers again.
#pragma once

#include "engine/Node.h"
#include "engine/TouchDispatcher.h"

#include <functional>

namespace engine {

enum TouchMode {
    kTouchesAllAtOnce,
    kTouchesOneByOne,
};

class Layer : public Node, public TouchDelegate {
public:
    static Layer* create();
    Layer();
    bool init() override;

    // Overridable registration; called when the switch is on and the layer is or becomes running.
    virtual void registerWithTouchDispatcher();
    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return m_bTouchEnabled; }
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_eTouchMode; }
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return m_nTouchPriority; }
    // Read at each registration in place of the fixed priority; an empty function drops it.
    void setTouchPriorityFrom(std::function<int()> priority);
    // One by one only: whether a claimed touch is kept from handlers after this one (on by default).
    void setSwallowsTouches(bool swallows);
    bool getSwallowsTouches() const { return m_bSwallowsTouches; }

    void onEnter() override;
    void onExit() override;

protected:
    bool m_bTouchEnabled = false;
    TouchMode m_eTouchMode = kTouchesAllAtOnce;
    int m_nTouchPriority = 0;

private:
    std::function<int()> m_touchPriorityFrom;
    bool m_bSwallowsTouches = true;

    void reregister();
};

} // namespace engine
