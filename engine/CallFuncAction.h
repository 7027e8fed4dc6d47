// Calls a target's member function with no argument. The target is held weakly: a call to a target
// that is gone is dropped. (Named apart from the CallFunc callback type of engine/Callback.h.)
#pragma once

#include "engine/ActionInstant.h"
#include "engine/Callback.h"

namespace engine {

class CallFuncAction : public ActionInstant {
public:
    static CallFuncAction* create(Object* target, SEL_CallFunc selector);

    Object* getTargetCallback() const { return m_callback.target(); }
    void update(float progress) override;

private:
    CallFunc m_callback;
};

} // namespace engine
