// Moves its node by a delta in a number of parabolic hops of a height, from where it was when the
// action started.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Point& delta, float height, unsigned int jumps);
    bool initWithDuration(float duration, const Point& delta, float height, unsigned int jumps);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    // A jump by the opposite delta with the same height and hops.
    FiniteTimeAction* reverse() const override;

protected:
    Point m_startPosition;
    Point m_delta;
    float m_height = 0;
    unsigned int m_nJumps = 1;
};

} // namespace engine
