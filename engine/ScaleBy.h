// Multiplies its node's scale (at the start of the action) by a factor, uniform or x and y.
#pragma once

#include "engine/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    // A scale by the inverse factors; null when a factor is 0 (nothing can undo it).
    FiniteTimeAction* reverse() const override;
};

} // namespace engine
