/*
 * Keeps one target and callback, counting down to a single call.
 */
#include "battle/rules/EventClock.h"

void EventClock::start(float seconds, engine::Object* target, engine::SEL_CallFuncO callback) {
    m_remaining = seconds;
    m_target = target;
    m_callback = callback;
    // Without both a target and a callback the clock stays disarmed, so update never calls through
    // null.
    m_bActive = target && callback;
}

void EventClock::cancel() {
    m_bActive = false;
    m_target = nullptr;
    m_callback = nullptr;
}

void EventClock::update(float dt) {
    if (!m_bActive) return;
    m_remaining -= dt;
    // Exactly 0 does not fire yet: 1 second with steps of 0.5 fires on the third update.
    if (m_remaining >= 0.0f) return;
    // Disarmed before the call, so the callback may start the clock again.
    engine::RefPtr<engine::Object> target = m_target;
    const engine::SEL_CallFuncO callback = m_callback;
    cancel();
    (target.get()->*callback)(nullptr);
}
