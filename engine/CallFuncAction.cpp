/*
 * An instant action whose update() invokes the stored callback, whatever progress it is given.
 */
#include "engine/CallFuncAction.h"

namespace engine {

CallFuncAction* CallFuncAction::create(Object* target, SEL_CallFunc selector) {
    return make<CallFuncAction>(target, selector);
}

void CallFuncAction::update(float) {
    m_callback.invoke();
}

} // namespace engine
