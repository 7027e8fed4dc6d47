/*
 * Stores the data pointer once make() has returned; it must stay valid until the last update()
 * passes it on.
 */
#include "engine/CallFuncNDAction.h"

namespace engine {

CallFuncNDAction* CallFuncNDAction::create(Object* target, SEL_CallFuncND selector, void* data) {
    auto* a = make<CallFuncNDAction>(target, selector);
    a->m_pData = data;
    return a;
}

void CallFuncNDAction::update(float) {
    m_callback.invoke(m_pTarget, m_pData);
}

} // namespace engine
