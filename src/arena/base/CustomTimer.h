// CustomTimer: the process-wide relay on the engine's scheduler that the leaderboards poll through. Each
// registration is a target and a selector; every tick of the relay's one schedule calls them in
// registration order with the relay as the argument.
//
// Rules:
// - Targets are held weakly: a registration whose target has gone is skipped and dropped, never called.
// - addTarGet with a null target registers nothing but still starts the schedule; a later call with
//   another interval changes the interval of the one schedule. A target registered twice is called
//   twice a tick.
// - stopUpdate(target) ends that target's registrations only; the schedule stops once none are left.
//   stopUpdate() without a target ends every registration.
// - A callback that ends registrations during a tick takes effect at once: the count is read again
//   before each call.
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Callback.h"
#include "engine/Object.h"

#include <cstddef>
#include <vector>

class CustomTimer : public Singleton<CustomTimer>, public engine::Object {
public:
    ~CustomTimer() override;

    void addTarGet(engine::Object* target, engine::SEL_CallFuncO selector, float interval);
    void stopUpdate(engine::Object* target);
    void stopUpdate();
    void updateData(float);

    bool isScheduled() const { return m_bScheduled; }
    std::size_t registrations() const { return m_calls.size(); }

private:
    void unscheduleIfIdle();

    std::vector<engine::CallFuncO> m_calls;
    bool m_bScheduled = false;
    float m_interval = 0;
};
