// Camera: where a node is looked at from, in the node's own space about its anchor: an eye, a centre and
// an up vector (3D). A fresh camera looks straight at the node down the z axis from kDefaultEyeZ;
// restore() puts it back and clears the changed mark.
//
// Headless: nothing is projected. The look a camera gives is an affine map of the node's plane (about
// its anchor): seen from an eye at zenith angle z (between the line of sight and the z axis) and azimuth
// x, lengths along the azimuth shrink by cos(z) and lengths across it stay, so an eye at azimuth 0 gives
// an x-scale of cos(z): 1 straight on, 0 edge-on, -1 from behind (mirrored). The up vector turns
// nothing. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

class Camera : public Object {
public:
    static constexpr float kDefaultEyeZ = 1.0f;

    static Camera* create();
    Camera();

    // Back to the straight look; not changed afterwards.
    void restore();
    // Whether a setter has moved it since it was made or restored.
    bool isDirty() const { return m_bDirty; }

    void setEye(const Vec3& eye);
    void setCenter(const Vec3& center);
    void setUp(const Vec3& up);
    const Vec3& getEye() const { return m_eye; }
    const Vec3& getCenter() const { return m_center; }
    const Vec3& getUp() const { return m_up; }

    // The look as a linear map of the node's plane (tx, ty 0); identity when the eye sits on the centre.
    AffineTransform getViewTransform() const;
    float getViewScaleX() const { return getViewTransform().a; }

private:
    Vec3 m_eye;
    Vec3 m_center;
    Vec3 m_up;
    bool m_bDirty = false;
};

} // namespace engine
