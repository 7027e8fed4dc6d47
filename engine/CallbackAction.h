// Base of the call-back actions (CallFuncAction, CallFuncNAction, CallFuncNDAction, CallFuncOAction): an
// instant holding a selector of one form on a weakly held target. Each form says in update() what it
// passes.
#pragma once

#include "engine/ActionInstant.h"
#include "engine/Callback.h"
#include "engine/Create.h"

namespace engine {

template <typename Sel> class CallbackAction : public ActionInstant {
public:
    Object* getTargetCallback() const { return m_callback.target(); }

protected:
    // An auto-released T calling selector on target.
    template <typename T> static T* make(Object* target, Sel selector) {
        return engine::create<T>([&](T* action) { action->m_callback = Callback<Sel>(target, selector); });
    }

    Callback<Sel> m_callback;
};

} // namespace engine
