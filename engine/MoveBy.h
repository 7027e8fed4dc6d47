// Moves its node by a delta from where it was when the action started.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);
    bool initWithDuration(float duration, const Point& delta);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    // A move by the opposite delta.
    FiniteTimeAction* reverse() const override;

protected:
    Point m_delta;
    Point m_startPosition;
};

} // namespace engine
