#include "engine/Camera.h"

#include "engine/Create.h"

#include <cmath>

namespace engine {

Camera* Camera::create() {
    return engine::create<Camera>([](Camera*) { return true; });
}

Camera::Camera() {
    restore();
}

void Camera::restore() {
    m_eye = {0, 0, kDefaultEyeZ};
    m_center = {0, 0, 0};
    m_up = {0, 1, 0};
    m_bDirty = false;
}

void Camera::setEye(const Vec3& eye) {
    m_eye = eye;
    m_bDirty = true;
}

void Camera::setCenter(const Vec3& center) {
    m_center = center;
    m_bDirty = true;
}

void Camera::setUp(const Vec3& up) {
    m_up = up;
    m_bDirty = true;
}

AffineTransform Camera::getViewTransform() const {
    const double dx = static_cast<double>(m_eye.x) - m_center.x;
    const double dy = static_cast<double>(m_eye.y) - m_center.y;
    const double dz = static_cast<double>(m_eye.z) - m_center.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    AffineTransform t;
    if (!(length > 0) || !std::isfinite(length)) return t;
    const double cosZenith = dz / length;
    const double across = std::sqrt(dx * dx + dy * dy);
    // Straight on or straight from behind: no azimuth, the x axis carries the sign.
    const double ux = across > 0 ? dx / across : 1.0;
    const double uy = across > 0 ? dy / across : 0.0;
    // I - (1 - cos z) u u^T: the azimuth direction shrinks, the one across it stays.
    const double shrink = 1.0 - cosZenith;
    t.a = static_cast<float>(1.0 - shrink * ux * ux);
    t.b = static_cast<float>(-shrink * ux * uy);
    t.c = t.b;
    t.d = static_cast<float>(1.0 - shrink * uy * uy);
    return t;
}

} // namespace engine
