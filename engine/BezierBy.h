// Moves its node along a cubic Bézier curve whose points are relative to where it was when the action
// started.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

struct BezierConfig {
    Point endPosition;
    Point controlPoint_1;
    Point controlPoint_2;
};

class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    BezierConfig m_config;
    Point m_startPosition;
};

} // namespace engine
