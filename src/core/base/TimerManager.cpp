/*
 * Keeps a running server clock and calls registered targets from a single scheduler callback. Each
 * tick advances the clock, fires a snapshot of the registrations and then discards those whose
 * target has died. The removed mark on an item links the live list to that snapshot: whoever takes
 * an item off the list must set it, or a tick in progress would still call it.
 */
#include "core/base/TimerManager.h"

#include "core/base/TimeItem.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "net/base/ReplyNumber.h"

#include <climits>
#include <cstdint>
#include <vector>

TimerManager::TimerManager() : m_pItems(engine::Array::create()) {}

TimerManager::~TimerManager() {
    closeTimer();
    clearCallBack();
}

void TimerManager::openTimer() {
    if (m_bTimerOpen) return;
    m_bTimerOpen = true;
    engine::logDebug("TimerManager::openTimer");
    engine::Scheduler* scheduler = engine::Director::sharedDirector()->getScheduler();
    m_pScheduler = scheduler;
    scheduler->scheduleSelector(schedule_selector(TimerManager::updateSchedule), this, 1.0f,
                                engine::kRepeatForever, 0.0f, false);
}

void TimerManager::closeTimer() {
    m_bTimerOpen = false;
    // Null if the timer was not opened or the scheduler is already gone; then there is nothing to
    // unschedule.
    if (engine::Scheduler* scheduler = m_pScheduler.get())
        scheduler->unscheduleSelector(schedule_selector(TimerManager::updateSchedule), this);
    m_pScheduler.reset();
}

void TimerManager::updateSchedule(float dt) {
    // Advanced before the callbacks, so they read this tick's time.
    m_dServerTime += static_cast<double>(dt);
    if (!m_pItems) return;
    // The items as they stand now; callbacks may add or remove registrations meanwhile.
    std::vector<engine::RefPtr<TimeItem>> snapshot;
    snapshot.reserve(m_pItems->count());
    // The snapshot's references keep an item alive even if a callback unregisters it.
    for (engine::Object* o : *m_pItems)
        snapshot.emplace_back(static_cast<TimeItem*>(o));
    for (const auto& item : snapshot)
        item->fire();
    // Last, to catch targets destroyed by the callbacks; one of them may also have cleared the
    // list, hence the null check there.
    dropOrphans();
}

void TimerManager::dropOrphans() {
    if (!m_pItems) return;
    // Walks backwards so a removal does not shift items still to be visited; with three items, i
    // takes 2, 1 and 0.
    for (unsigned int i = m_pItems->count(); i-- > 0;) {
        auto* item = static_cast<TimeItem*>(m_pItems->objectAtIndex(i));
        if (item->isOrphaned()) {
            item->setRemoved();
            m_pItems->removeObjectAtIndex(i);
        }
    }
}

void TimerManager::addTimerObjectForKey(engine::Object* target, engine::SEL_CallFuncO selector) {
    if (!target || !selector) return;
    // clearCallBack may have dropped the array.
    if (!m_pItems) m_pItems = engine::Array::create();
    dropOrphans();
    for (engine::Object* o : *m_pItems)
        if (static_cast<TimeItem*>(o)->matches(target, selector)) return;
    m_pItems->addObject(TimeItem::create(target, selector));
}

void TimerManager::removeTimerObjectForKey(engine::Object* target, engine::SEL_CallFuncO selector) {
    if (!m_pItems || m_pItems->empty()) return;
    for (unsigned int i = 0; i < m_pItems->count(); ++i) {
        auto* item = static_cast<TimeItem*>(m_pItems->objectAtIndex(i));
        if (item->matches(target, selector)) {
            // Marked before removal, which may release the last reference to the item. Returning
            // at once is enough, since adding refuses duplicates.
            item->setRemoved();
            m_pItems->removeObjectAtIndex(i);
            return;
        }
    }
}

// The clock and the engine schedule carry on; only the registrations go.
void TimerManager::clearCallBack() {
    if (!m_pItems || m_pItems->empty()) return;
    for (engine::Object* o : *m_pItems)
        static_cast<TimeItem*>(o)->setRemoved();
    m_pItems->removeAllObjects();
    m_pItems.reset();
}

unsigned int TimerManager::timerObjectCount() const {
    if (!m_pItems) return 0;
    unsigned int n = 0;
    // Dead targets can stay listed until the next tick or add, so they are skipped here.
    for (engine::Object* o : *m_pItems)
        if (!static_cast<TimeItem*>(o)->isOrphaned()) ++n;
    return n;
}

void TimerManager::setServerTime(long t) {
    // Replaces the clock outright, including any fraction gathered by ticks.
    m_dServerTime = static_cast<double>(ReplyNumber::narrow<int32_t>(t));
}

int TimerManager::getServerTime() const {
    // Truncation toward zero, kept inside the 32-bit range the callers compare with.
    if (m_dServerTime >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (m_dServerTime <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(m_dServerTime);
}

TimerHMS TimerManager::getDateHMSFromServerTime() const {
    double shifted = m_dServerTime + static_cast<double>(static_cast<int64_t>(getTimezoneDif()) * 3600);
    // Whole seconds of the day; a time before 1970 counts back from midnight instead of wrapping.
    int64_t whole = static_cast<int64_t>(shifted);
    // C++ remainders keep the sign, so a day is added and the remainder taken again. Time 3600
    // with a difference of -2 shifts to -3600, which becomes 82800, or 23:00:00.
    int64_t seconds = ((whole % 86400) + 86400) % 86400;
    TimerHMS hms;
    hms.hour = static_cast<int>(seconds / 3600);
    hms.minute = static_cast<int>(seconds % 3600 / 60);
    hms.second = static_cast<int>(seconds % 60);
    return hms;
}
