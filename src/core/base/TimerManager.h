// TimerManager: the shared one-second timer and the client's copy of the server clock.
//
// - openTimer() installs one engine schedule (1.0 s, forever); each tick adds the time the scheduler
//   measured to the server clock, then calls every registered (target, selector) in registration
//   order with a null object. A second openTimer() does nothing.
// - A pair is registered once; registering it again changes nothing. Targets are held weakly:
//   a registration whose target died is skipped and dropped.
// - During a tick: a registration removed by a callback is not called after its removal, one added
//   is first called on the next tick.
// - The clock is a double of seconds; getServerTime() is its whole seconds. The time-zone difference
//   (hours, 0 until the login reply sets it) gives the server's time of day.
// Reached as Singleton<TimerManager>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Callback.h"
#include "engine/Object.h"

namespace engine {
class Array;
class Scheduler;
} // namespace engine

// A time of day on the server's clock.
struct TimerHMS {
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..59
};

class TimerManager : public Singleton<TimerManager>, public engine::Object {
public:
    TimerManager();
    // Closes the timer and drops every registration.
    ~TimerManager() override;

    virtual int getTimezoneDif() const { return m_TimezoneDif; }
    virtual void setTimezoneDif(int hours) { m_TimezoneDif = hours; }

    void openTimer();
    void closeTimer();
    bool isTimerOpen() const { return m_bTimerOpen; }
    // The tick; called by the engine's scheduler.
    void updateSchedule(float dt);

    void addTimerObjectForKey(engine::Object* target, engine::SEL_CallFuncO selector);
    void removeTimerObjectForKey(engine::Object* target, engine::SEL_CallFuncO selector);
    void clearCallBack();
    // Live registrations (tests and diagnostics).
    unsigned int timerObjectCount() const;

    // Seconds on the server's clock, taken as a signed 32-bit value.
    void setServerTime(long t);
    // Whole seconds, truncated toward zero (held within the 32-bit range).
    int getServerTime() const;
    double getServerTimeExact() const { return m_dServerTime; }
    TimerHMS getDateHMSFromServerTime() const;

private:
    void dropOrphans();

    int m_TimezoneDif = 0;
    double m_dServerTime = 0;
    bool m_bTimerOpen = false;
    engine::RefPtr<engine::Array> m_pItems;
    // The scheduler the tick was installed on, so closing never builds a director.
    engine::WeakPtr<engine::Scheduler> m_pScheduler;
};
