// A menu item: a node that a menu (engine/Menu.h) selects under a finger and activates when the finger
// lifts on it, calling its target with the item. Enabled at first; the target is held weakly (a call to a
// gone one is dropped). rect() is the item's box in its parent's space. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    static MenuItem* create(Object* target, SEL_MenuHandler selector);
    bool initWithTarget(Object* target, SEL_MenuHandler selector);

    void setTarget(Object* target, SEL_MenuHandler selector) { m_callback = CallFuncO(target, selector); }
    const CallFuncO& getCallback() const { return m_callback; }
    virtual void activate();
    virtual void selected() { m_bSelected = true; }
    virtual void unselected() { m_bSelected = false; }
    bool isSelected() const { return m_bSelected; }
    virtual void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }
    Rect rect() const { return boundingBox(); }

private:
    CallFuncO m_callback;
    bool m_bSelected = false;
    bool m_bEnabled = true;
};

} // namespace engine
