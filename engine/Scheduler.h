// The scheduler: per-frame updates and timers, stepped once per frame by the Director.
//
// Rules game code relies on:
// - A pass first runs the updates by priority (negative, 0, positive; ties in registration order), then
//   the timers, target by target in the order of each target's first timer, each target's timers in
//   scheduling order.
// - A timer's first pass only starts its clock. Afterwards time accumulates; it fires once the
//   accumulated time reaches its threshold (the delay for the first call when the delay is above 0,
//   else the interval) with dt = the accumulated time, and starts again from 0. At most one call per
//   timer per pass: nothing catches up. Repeat n gives 1 + n calls; kRepeatForever never ends.
//   So a one-shot with delay 0 fires in the second pass after it was scheduled.
// - Updates fire from the first pass that sees them.
// - Scheduling a selector already scheduled for the target only changes its interval and keeps the
//   elapsed time (it is not postponed).
// - Unscheduling inside a callback (the running timer or any other) is safe; a timer or update added
//   during a pass is first seen in the next one.
// - Targets are held weakly, and strongly during each call: timers of a destroyed target are dropped.
// - Pausing is per target and covers its timers and its update; paused timers do not accumulate time.
//   A new timer or update of a target the scheduler already knows takes that target's paused state.
// - update(dt) multiplies dt by the time scale.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"

#include <climits>
#include <memory>

namespace engine {

constexpr unsigned int kRepeatForever = UINT_MAX;

class Scheduler : public Object {
public:
    Scheduler();
    ~Scheduler() override;

    float getTimeScale() const { return m_fTimeScale; }
    void setTimeScale(float scale) { m_fTimeScale = scale; }

    // One pass; dt is multiplied by the time scale.
    void update(float dt);

    void scheduleSelector(SEL_SCHEDULE selector, Object* target, float interval, unsigned int repeat,
                          float delay, bool paused);
    // Repeats forever, no delay.
    void scheduleSelector(SEL_SCHEDULE selector, Object* target, float interval, bool paused);
    // A per-frame call of selector; one per target (a second request is ignored).
    void scheduleUpdateForTarget(Object* target, SEL_SCHEDULE selector, int priority, bool paused);

    void unscheduleSelector(SEL_SCHEDULE selector, Object* target);
    void unscheduleUpdateForTarget(Object* target);
    // Timers and update of the target.
    void unscheduleAllForTarget(Object* target);
    void unscheduleAll();

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;

private:
    // Marks the target as held; a node's first hold tells its ancestors (Node keeps whether anything
    // below it was ever held).
    static void noteHeld(Object* target);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    float m_fTimeScale = 1.0f;
};

} // namespace engine
