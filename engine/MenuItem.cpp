#include "engine/MenuItem.h"

#include "engine/Create.h"

namespace engine {

MenuItem* MenuItem::create(Object* target, SEL_MenuHandler selector) {
    return engine::create<MenuItem>(&MenuItem::initWithTarget, target, selector);
}

bool MenuItem::initWithTarget(Object* target, SEL_MenuHandler selector) {
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    m_callback = CallFuncO(target, selector);
    return true;
}

void MenuItem::activate() {
    if (!m_bEnabled) return;
    RefPtr<MenuItem> hold(this);
    m_callback.invoke(static_cast<Object*>(this));
}

} // namespace engine
