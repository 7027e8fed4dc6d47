/*
 * Ties a weakly held target and selector to an event name and filter, and makes the call.
 */
#include "core/base/Monitor.h"

#include "engine/Log.h"

Monitor::Monitor(engine::Object* target, engine::SEL_CallFuncO selector, const char* name,
                 engine::Object* param)
    : m_callback(target, selector), m_sName(name ? name : ""), m_param(param) {}

void Monitor::setTarget(engine::Object* target) {
    ENGINE_ASSERT(target == nullptr, "Monitor::setTarget only disarms");
    m_callback = engine::CallFuncO();
}

bool Monitor::callBackFun(engine::Object* object) {
    ENGINE_ASSERT(isArmed(), "Monitor::callBackFun on a disarmed subscription");
    if (!isArmed()) return false;
    // With no object the filter stands in, but only while alive; otherwise the callback receives
    // null.
    engine::Object* argument = object ? object : m_param.get();
    return m_callback.invoke(argument);
}
