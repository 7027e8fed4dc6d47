// Calls a target's member function with the node running the action and a data pointer (not owned).
// The target is held weakly.
#pragma once

#include "engine/CallbackAction.h"

namespace engine {

class CallFuncNDAction : public CallbackAction<SEL_CallFuncND> {
public:
    static CallFuncNDAction* create(Object* target, SEL_CallFuncND selector, void* data);

    void update(float progress) override;

private:
    void* m_pData = nullptr;
};

} // namespace engine
