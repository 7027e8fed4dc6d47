/*
 * Each update() hands m_pTarget to the callback that make() stored, ignoring the progress.
 */
#include "engine/CallFuncNAction.h"

namespace engine {

CallFuncNAction* CallFuncNAction::create(Object* target, SEL_CallFuncN selector) {
    return make<CallFuncNAction>(target, selector);
}

void CallFuncNAction::update(float) {
    m_callback.invoke(m_pTarget);
}

} // namespace engine
