/*
 * The object is stored in a RefPtr before create() returns, so callers may drop their own
 * reference before update() runs.
 */
#include "engine/CallFuncOAction.h"

namespace engine {

CallFuncOAction* CallFuncOAction::create(Object* target, SEL_CallFuncO selector, Object* object) {
    auto* a = make<CallFuncOAction>(target, selector);
    a->m_object = object;
    return a;
}

void CallFuncOAction::update(float) {
    m_callback.invoke(m_object.get());
}

} // namespace engine
