// Calls a target's member function with the node running the action. The target is held weakly.
#pragma once

#include "engine/ActionInstant.h"
#include "engine/Callback.h"

namespace engine {

class CallFuncNAction : public ActionInstant {
public:
    static CallFuncNAction* create(Object* target, SEL_CallFuncN selector);

    Object* getTargetCallback() const { return m_callback.target(); }
    void update(float progress) override;

private:
    CallFuncN m_callback;
};

} // namespace engine
