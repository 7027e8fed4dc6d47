// Calls a target's member function with no argument. The target is held weakly: a call to a target
// that is gone is dropped. (Named apart from the CallFunc callback type of engine/Callback.h.)
#pragma once

#include "engine/CallbackAction.h"

namespace engine {

class CallFuncAction : public CallbackAction<SEL_CallFunc> {
public:
    static CallFuncAction* create(Object* target, SEL_CallFunc selector);

    void update(float progress) override;
};

} // namespace engine
