/*
 * Binds a selector to its argument so that one call fires both.
 */
#include "widgets/funObj.h"

funObj::funObj(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* argument)
    : m_callback(target, selector), m_pArgument(argument) {}

void funObj::callBg() const {
    m_callback.invoke(m_pArgument.get());
}
