// Jumps its node to a position in hops, from where it was when the action started.
#pragma once

#include "engine/JumpBy.h"

namespace engine {

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Point& position, float height, unsigned int jumps);

    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override { return nullptr; }

private:
    Point m_endPosition;
};

} // namespace engine
