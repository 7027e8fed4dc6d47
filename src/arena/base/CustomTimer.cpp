/*
 * Fans one scheduler entry out to a list of weakly held callbacks. Registering starts or retimes
 * the entry, and the stop methods shrink the list and end the entry when it is empty. The list may
 * change while a tick walks it, which shapes the loop in updateData.
 */
#include "arena/base/CustomTimer.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <algorithm>

CustomTimer::~CustomTimer() {
    if (m_bScheduled)
        engine::Director::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(CustomTimer::updateData), this);
}

void CustomTimer::addTarGet(engine::Object* target, engine::SEL_CallFuncO selector, float interval) {
    if (target && selector)
        m_calls.emplace_back(target, selector);
    else
        engine::log("CustomTimer::addTarGet: no target");
    m_bScheduled = true;
    // The interval is shared: after one target registers with 5 and another with 1, both are
    // called at interval 1.
    m_interval = interval;
    // One schedule: scheduling again only changes its interval.
    engine::Director::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(CustomTimer::updateData), this, interval, false);
}

void CustomTimer::stopUpdate(engine::Object* target) {
    if (!target) return;
    m_calls.erase(std::remove_if(m_calls.begin(), m_calls.end(),
                                 [target](const engine::CallFuncO& call) {
                                     // Dead registrations go too, so they can't keep the schedule
                                     // running on their own.
                                     return call.hasTarget(target) || !call.alive();
                                 }),
                  m_calls.end());
    unscheduleIfIdle();
}

void CustomTimer::stopUpdate() {
    m_calls.clear();
    unscheduleIfIdle();
}

void CustomTimer::unscheduleIfIdle() {
    if (!m_bScheduled || !m_calls.empty()) return;
    m_bScheduled = false;
    engine::Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(CustomTimer::updateData), this);
}

void CustomTimer::updateData(float) {
    // Keeps the relay alive should a callback release the last other reference to it.
    engine::RefPtr<CustomTimer> hold(this);
    for (std::size_t i = 0; i < m_calls.size();) {
        // A copy, because the callback may add or erase registrations and so invalidate a
        // reference into the vector.
        const engine::CallFuncO call = m_calls[i];
        if (!call.alive()) {
            m_calls.erase(m_calls.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // With A, B, C and i at 1, B ending itself moves C to index 1; the comparison fails, i
        // stays and C is called next. A registration added meanwhile goes to the end and is
        // reached in the same tick.
        call.invoke(this);
        // The call may have ended registrations; only step on when ours is still where it was.
        if (i < m_calls.size() && m_calls[i] == call) ++i;
    }
}
