// An action that takes time. Its first step only starts the clock (progress 0); later steps add dt;
// progress = min(1, elapsed / duration), and a duration of 0 completes at the first step.
#pragma once

#include "engine/Action.h"
#include "engine/Create.h"

#include <algorithm>
#include <utility>

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    // Elapsed times this close to the duration count as reaching it, so that frame steps which add up
    // to the duration in decimal (ten steps of 0.1 s for 1 s) finish on the last of them.
    static constexpr double kTimeEpsilon = 1e-6;

    // An interval that only takes its time.
    static ActionInterval* create(float duration);
    bool initWithDuration(float duration);

    double getElapsed() const { return m_elapsed; }
    bool isDone() const override {
        return !m_firstTick && (m_fDuration <= 0 || m_elapsed + kTimeEpsilon >= m_fDuration);
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    // The create() of an interval: an auto-released T set up by its initWithDuration(args...).
    template <typename T, typename... Args> static T* make(Args&&... args) {
        return engine::create<T>(
            [&](T* action) { return action->initWithDuration(std::forward<Args>(args)...); });
    }

    // Progress for an elapsed time (in seconds) against this action's duration.
    float progressAt(double elapsed) const {
        if (m_fDuration <= 0 || elapsed + kTimeEpsilon >= m_fDuration) return 1;
        return static_cast<float>(std::clamp(elapsed / m_fDuration, 0.0, 1.0));
    }
    // Called by step with the elapsed time; composites override it to split time exactly, others get
    // update(progress).
    virtual void advance(double elapsed) { update(progressAt(elapsed)); }

    double m_elapsed = 0;
    bool m_firstTick = true;
};

} // namespace engine
