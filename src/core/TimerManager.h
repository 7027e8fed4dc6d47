// TimerManager: the shared one-second timer and the client's copy of the server clock.
#pragma once

#include "core/Singleton.h"
#include "engine/Object.h"

class TimerManager : public Singleton<TimerManager>, public engine::Object {
public:
    TimerManager() = default;
    ~TimerManager() override = default;

    // Hours to add to the server clock for the server's local time of day (0 until login sets it).
    virtual int getTimezoneDif() const { return m_TimezoneDif; }
    virtual void setTimezoneDif(int hours) { m_TimezoneDif = hours; }

    void setServerTime(long t) { m_dServerTime = static_cast<double>(static_cast<int>(t)); }
    int getServerTime() const { return static_cast<int>(m_dServerTime); }

private:
    int m_TimezoneDif = 0;
    double m_dServerTime = 0;
};
