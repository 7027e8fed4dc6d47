// EventClock: a one-shot countdown. start(seconds, target, callback) arms it (again from the full time
// when already armed), cancel() disarms it, update(dt) counts down while armed and, once the time left
// falls below zero, disarms and calls the callback with no object. The target is held while the clock
// is armed, so a clock that fires never calls a target that has gone.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"

class EventClock {
public:
    void start(float seconds, engine::Object* target, engine::SEL_CallFuncO callback);
    void cancel();
    void update(float dt);

    bool isActive() const { return m_bActive; }
    float getRemaining() const { return m_remaining; }

private:
    float m_remaining = 0.0f;
    bool m_bActive = false;
    engine::RefPtr<engine::Object> m_target;
    engine::SEL_CallFuncO m_callback = nullptr;
};
