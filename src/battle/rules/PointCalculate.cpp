/*
 * Geometry helpers: the angle between two points, its eight-way direction, and points spread
 * evenly on a circle.
 */
#include "battle/rules/PointCalculate.h"

#include <cmath>

float PointCalculate::axisLength() {
    static const float length = std::sqrt(2749.0f);
    return length;
}

float PointCalculate::ppAngle(const engine::Point& a, const engine::Point& b) const {
    // Measured from b to a, so swapping the points turns the result by 180 degrees.
    const float radians = std::atan2(a.y - b.y, a.x - b.x);
    return static_cast<float>(radians * 180.0 / 3.1415926);
}

int PointCalculate::ppDirection(const engine::Point& a, const engine::Point& b) const {
    const float angle = ppAngle(a, b);
    if (angle > -22.5f && angle <= 22.5f) return 1;
    if (angle > 22.5f && angle <= 67.5f) return 2;
    if (angle > 67.5f && angle <= 112.5f) return 3;
    if (angle > 112.5f && angle <= 157.5f) return 4;
    // Direction 5 straddles the jump between 180 and -180, so its two halves are joined by an or.
    if (angle > 157.5f || angle <= -157.5f) return 5;
    if (angle > -157.5f && angle <= -112.5f) return 6;
    if (angle > -112.5f && angle <= -67.5f) return 7;
    if (angle > -67.5f && angle <= -22.5f) return 8;
    // The ranges above cover every number; only a NaN angle gets here.
    return 1;
}

std::vector<engine::Point> PointCalculate::getRoundPoints(int n, int radius,
                                                          const engine::Point& centre) const {
    std::vector<engine::Point> points;
    if (n <= 0) return points;
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // n = 4 gives 0, 90, 180 and 270 degrees, starting on the +x side of the centre.
        const double theta = (360.0 / n) * i * 0.017453292222222222;
        points.emplace_back(centre.x + static_cast<float>(radius * std::cos(theta)),
                            centre.y + static_cast<float>(radius * std::sin(theta)));
    }
    return points;
}
