// The sector and footprint tests of PointCalculate.
#include "battle/rules/PointCalculate.h"

#include <cmath>

const std::vector<engine::Point>& PointCalculate::getDia8Point(const engine::Point& centre, int w, int h) {
    const float cx = centre.x;
    const float cy = centre.y;
    const float hw = static_cast<float>(w / 2);
    const float hh = static_cast<float>(h / 2);
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    m_points8 = {
        engine::Point(cx - fw, cy),      engine::Point(cx - hw, cy + hh), engine::Point(cx, cy + fh),
        engine::Point(cx + hw, cy + hh), engine::Point(cx + fw, cy),      engine::Point(cx + hw, cy - hh),
        engine::Point(cx, cy - fh),      engine::Point(cx - hw, cy - hh),
    };
    return m_points8;
}

bool PointCalculate::angelInHitSector(float angle, float dirAngle, float halfWidth) {
    if (std::isnan(angle) || std::isnan(dirAngle) || std::isnan(halfWidth)) return false;
    float difference = std::fmod(std::fabs(angle - dirAngle), 360.0f);
    if (difference > 180.0f) difference = 360.0f - difference;
    return difference <= halfWidth;
}

bool PointCalculate::pointInHitSector(const engine::Point& point, const engine::Point& centre, float radius,
                                      float dirAngle, float halfWidth) const {
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    if (dx * dx + dy * dy > radius * radius || radius < 0) return false;
    if (dx == 0 && dy == 0) return true;
    return angelInHitSector(ppAngle(point, centre), dirAngle, halfWidth);
}

bool PointCalculate::pointInDir(const engine::Point& point, const engine::Point& centre, float radius,
                                int direction, float halfWidth) const {
    if (direction < 1 || direction > 8) return false;
    return pointInHitSector(point, centre, radius, 45.0f * static_cast<float>(direction - 1), halfWidth);
}
