// Calls a target's member function with an object, which the action retains until it is destroyed.
// The target is held weakly.
#pragma once

#include "engine/CallbackAction.h"

namespace engine {

class CallFuncOAction : public CallbackAction<SEL_CallFuncO> {
public:
    static CallFuncOAction* create(Object* target, SEL_CallFuncO selector, Object* object);

    Object* getObject() const { return m_object.get(); }
    void update(float progress) override;

private:
    RefPtr<Object> m_object;
};

} // namespace engine
