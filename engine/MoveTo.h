// Moves its node to a position, from where it was when the action started.
#pragma once

#include "engine/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);
    bool initWithDuration(float duration, const Point& position);

    void startWithTarget(Node* target) override;
    // No reverse: the start is only known once it runs.
    FiniteTimeAction* reverse() const override { return nullptr; }

private:
    Point m_endPosition;
};

} // namespace engine
