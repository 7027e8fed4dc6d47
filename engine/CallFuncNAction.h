// Calls a target's member function with the node running the action. The target is held weakly.
#pragma once

#include "engine/CallbackAction.h"

namespace engine {

class CallFuncNAction : public CallbackAction<SEL_CallFuncN> {
public:
    static CallFuncNAction* create(Object* target, SEL_CallFuncN selector);

    void update(float progress) override;
};

} // namespace engine
