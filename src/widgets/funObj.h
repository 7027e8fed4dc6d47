// funObj: one callback registered with a tab panel: a target (held weakly), a selector taking one object
// and an argument (one reference kept while set). callBg calls the selector with the argument when the
// target is alive; a null or gone target is skipped. Main thread only.
#pragma once

#include "engine/Callback.h"

class funObj {
public:
    funObj(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* argument);
    funObj(const funObj&) = delete;
    funObj& operator=(const funObj&) = delete;

    engine::Object* getTarget() const { return m_callback.target(); }
    void callBg() const;

private:
    engine::CallFuncO m_callback;
    engine::RefPtr<engine::Object> m_pArgument;
};
