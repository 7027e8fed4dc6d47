// Calls a target's member function with an object, which the action retains until it is destroyed.
// The target is held weakly.
#pragma once

#include "engine/ActionInstant.h"
#include "engine/Callback.h"

namespace engine {

class CallFuncOAction : public ActionInstant {
public:
    static CallFuncOAction* create(Object* target, SEL_CallFuncO selector, Object* object);

    Object* getTargetCallback() const { return m_callback.target(); }
    Object* getObject() const { return m_object.get(); }
    void update(float progress) override;

private:
    CallFuncO m_callback;
    RefPtr<Object> m_object;
};

} // namespace engine
