// PointCalculate: the battle's angle and point helpers: the angle and 8-way facing of a vector, and
// points on a circle. DIRECTION: 1 right, then counter-clockwise in 45-degree steps (3 up, 5 left, 7 down).
#pragma once

#include "core/base/Singleton.h"
#include "engine/Geometry.h"

#include <vector>

class PointCalculate : public Singleton<PointCalculate> {
public:
    // √2749, the length of the battlefield's diagonal step (43, 30).
    static float axisLength();

    // Degrees (-180..180) of the vector from b to a.
    float ppAngle(const engine::Point& a, const engine::Point& b) const;
    // The facing of the vector from b to a; 1 for an angle in no interval (NaN).
    int ppDirection(const engine::Point& a, const engine::Point& b) const;
    std::vector<engine::Point> getRoundPoints(int n, int radius, const engine::Point& centre) const;
};
