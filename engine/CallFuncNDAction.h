// Calls a target's member function with the node running the action and a data pointer (not owned).
// The target is held weakly.
#pragma once

#include "engine/ActionInstant.h"
#include "engine/Callback.h"

namespace engine {

class CallFuncNDAction : public ActionInstant {
public:
    static CallFuncNDAction* create(Object* target, SEL_CallFuncND selector, void* data);

    Object* getTargetCallback() const { return m_callback.target(); }
    void update(float progress) override;

private:
    CallFuncND m_callback;
    void* m_pData = nullptr;
};

} // namespace engine
