// OrbitCamera: moves its node's camera on a sphere about the camera's centre over its duration: radius
// from r by dr, zenith angle from z by dz and azimuth from x by dx (degrees), each linear in progress:
// eye = centre + r (sin z cos x, sin z sin x, cos z). The start values are the action's own, not read
// from the camera, so each half of a card flip starts where it says. The node's look follows the
// camera (Camera: an x-scale of cos z at azimuth 0).
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ,
                               float deltaAngleZ, float angleX, float deltaAngleX);
    bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                          float angleX, float deltaAngleX);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float m_fRadius = 0, m_fDeltaRadius = 0;
    float m_fAngleZ = 0, m_fDeltaAngleZ = 0;
    float m_fAngleX = 0, m_fDeltaAngleX = 0;
};

} // namespace engine
