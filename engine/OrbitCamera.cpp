/*
 * Turns a progress value into a position for the target's camera. The create arguments are stored
 * as start values and deltas, and each update works the eye out afresh from them, so no rounding
 * builds up from frame to frame.
 */
#include "engine/OrbitCamera.h"

#include "engine/Camera.h"
#include "engine/Node.h"

#include <cmath>

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
double radiansOf(double degrees) {
    return degrees * kPi / 180.0;
}
} // namespace

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
    return make<OrbitCamera>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}

bool OrbitCamera::initWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                                   float deltaAngleZ, float angleX, float deltaAngleX) {
    m_fRadius = radius;
    m_fDeltaRadius = deltaRadius;
    m_fAngleZ = angleZ;
    m_fDeltaAngleZ = deltaAngleZ;
    m_fAngleX = angleX;
    m_fDeltaAngleX = deltaAngleX;
    return ActionInterval::initWithDuration(duration);
}

void OrbitCamera::startWithTarget(Node* target) {
    // The base call comes first because update reads m_pTarget and does nothing without one.
    ActionInterval::startWithTarget(target);
    // The look of progress 0 from the start, as a turn's first frame shows it.
    if (target) update(0);
}

void OrbitCamera::update(float progress) {
    if (!m_pTarget) return;
    const double r = m_fRadius + static_cast<double>(m_fDeltaRadius) * progress;
    const double z = radiansOf(m_fAngleZ + static_cast<double>(m_fDeltaAngleZ) * progress);
    const double x = radiansOf(m_fAngleX + static_cast<double>(m_fDeltaAngleX) * progress);
    Camera* camera = m_pTarget->getCamera();
    // The centre is read at each update, so the orbit follows a centre that moves. With radius 1,
    // zenith 0 plus 90 and azimuth 0, progress 0.5 puts the eye at about (0.707, 0, 0.707) from
    // it.
    const Vec3& c = camera->getCenter();
    camera->setEye({static_cast<float>(c.x + r * std::sin(z) * std::cos(x)),
                    static_cast<float>(c.y + r * std::sin(z) * std::sin(x)),
                    static_cast<float>(c.z + r * std::cos(z))});
}

} // namespace engine
