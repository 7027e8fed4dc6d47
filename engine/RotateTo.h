// Rotates its node to an angle (degrees, clockwise) the short way round, from its rotation when the
// action started.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float m_fDstAngle = 0;
    float m_fStartAngle = 0;
    float m_fDiffAngle = 0;
};

} // namespace engine
