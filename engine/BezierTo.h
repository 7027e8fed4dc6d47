// Moves its node along a cubic Bézier curve given in absolute positions, from where it was when the
// action started.
#pragma once

#include "engine/BezierBy.h"

namespace engine {

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;

private:
    BezierConfig m_absolute;
};

} // namespace engine
