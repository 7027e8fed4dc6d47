// Rotates its node by an angle (degrees, clockwise) from its rotation when the action started.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    bool initWithDuration(float duration, float deltaAngle);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float m_fAngle = 0;
    float m_fStartAngle = 0;
};

} // namespace engine
