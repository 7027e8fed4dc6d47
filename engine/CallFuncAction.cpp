#include "engine/CallFuncAction.h"

namespace engine {

CallFuncAction* CallFuncAction::create(Object* target, SEL_CallFunc selector) {
    auto* a = new CallFuncAction();
    a->m_callback = CallFunc(target, selector);
    a->autorelease();
    return a;
}

void CallFuncAction::update(float) {
    m_callback.invoke();
}

} // namespace engine
