#include "engine/CallFuncNAction.h"

namespace engine {

CallFuncNAction* CallFuncNAction::create(Object* target, SEL_CallFuncN selector) {
    auto* a = new CallFuncNAction();
    a->m_callback = CallFuncN(target, selector);
    a->autorelease();
    return a;
}

void CallFuncNAction::update(float) {
    m_callback.invoke(m_pTarget);
}

} // namespace engine
