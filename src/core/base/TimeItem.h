// TimeItem: one registration of the shared one-second timer, a target and a one-object selector.
// The target is held weakly (strongly during each call): a registration whose target is gone is
// skipped, never called.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"

class TimeItem : public engine::Object {
public:
    // A new auto-released item.
    static TimeItem* create(engine::Object* target, engine::SEL_CallFuncO selector);
    // Public for engine::create; made only through create().
    TimeItem(engine::Object* target, engine::SEL_CallFuncO selector) : m_callback(target, selector) {}

    // The live target; null once it is destroyed.
    engine::Object* getTarget() const { return m_callback.target(); }
    engine::SEL_CallFuncO getFunc() const { return m_callback.selector(); }
    // Registered for this very target (alive) and selector.
    bool matches(engine::Object* target, engine::SEL_CallFuncO selector) const;
    // Its target was destroyed while it was registered.
    bool isOrphaned() const { return !m_callback.alive(); }

    // Set when the item is unregistered, so a tick already walking it does not call it.
    void setRemoved() { m_bRemoved = true; }

    // Calls the selector with a null object when the target is alive; returns whether it ran.
    bool fire() const;

private:
    engine::CallFuncO m_callback;
    bool m_bRemoved = false;
};
