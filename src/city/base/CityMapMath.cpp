/*
 * Computes positions, scales and hits for the city map without keeping any state. Scrolls and
 * drags are clamped between a lower bound of window minus scaled background and an upper bound of
 * 0. startInertia turns the last two drag steps into a throw, which inertiaDistance then evaluates
 * for an elapsed time. pinchScale handles the upper zoom limit alone, so the lower one has to come
 * from minimumScale through clampScale.
 */
#include "city/base/CityMapMath.h"

#include <algorithm>
#include <cmath>

namespace CityMapMath {

bool passedDragThreshold(const engine::Point& start, const engine::Point& location) {
    // The axes are tested separately: a move of (4, 4) does not start a drag although it is longer
    // than 5 points, and neither does exactly 5.
    return std::fabs(location.x - start.x) > kDragThreshold ||
           std::fabs(location.y - start.y) > kDragThreshold;
}

engine::Point clampScroll(const engine::Point& target, const engine::Size& window,
                          const engine::Size& background, float scale) {
    float x = std::min(target.x, 0.0f);
    // The lower bound is applied last and so wins: window 960 and extent 900 give x = 60 for any
    // target.
    x = std::max(x, window.width - background.width * scale);
    float y = std::min(target.y, 0.0f);
    y = std::max(y, window.height - background.height * scale);
    return engine::Point(x, y);
}

engine::Point clampDrag(const engine::Point& position, const engine::Size& window,
                        const engine::Size& background, float scale) {
    // The cast cuts toward zero, so -10.7 becomes -10.
    int x = static_cast<int>(std::min(position.x, 0.0f));
    int y = static_cast<int>(std::min(position.y, 0.0f));
    const int minX = static_cast<int>(window.width - static_cast<int>(background.width * scale));
    const int minY = static_cast<int>(window.height - static_cast<int>(background.height * scale));
    if (x < minX) x = minX;
    if (y < minY) y = minY;
    return engine::Point(static_cast<float>(x), static_cast<float>(y));
}

bool startInertia(double lastMs, double previousMs, const engine::Point& last, const engine::Point& previous,
                  Inertia* out) {
    const double dt = (lastMs - previousMs) / 1000.0;
    const float dx = last.x - previous.x;
    const float dy = last.y - previous.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Rejecting dt of 0 or less here protects the division below.
    if (dt <= 0 || distance <= kInertiaMinDistance) return false;
    Inertia inertia;
    // 30 points in 10 ms would be 3000 a second, so the speed becomes 1500 and the deceleration
    // -3900.
    inertia.speed = static_cast<float>(std::min<double>(distance / dt, kInertiaMaxSpeed));
    inertia.deceleration = kInertiaDecelerationFactor * inertia.speed;
    const float angle = std::atan2(dy, dx);
    inertia.cosine = std::cos(angle);
    inertia.sine = std::sin(angle);
    if (out) *out = inertia;
    return true;
}

bool inertiaDistance(const Inertia& inertia, double elapsed, float* distance) {
    // At speed 1500 the throw has covered 222 points after 0.2 s and ends near 0.385 s; from then
    // on distance is left untouched.
    if (inertia.speed + inertia.deceleration * elapsed <= 0) return false;
    if (distance)
        *distance =
            static_cast<float>(inertia.deceleration * elapsed * elapsed / 2 + inertia.speed * elapsed);
    return true;
}

bool pinchScale(float scale, float currentDistance, float previousDistance, float* out) {
    const float s = scale + (currentDistance - previousDistance) / kPinchDivisor;
    // From 1.1, spreading by 100 points asks for 1.3 and is refused; from exactly 1.2 the same
    // step succeeds and yields 1.2.
    if (s > kPinchMaxScale && scale != kPinchMaxScale) return false;
    if (out) *out = std::min(s, kPinchMaxScale);
    return true;
}

float clampScale(float scale, float minimum) {
    return std::max(scale, minimum);
}

float minimumScale(const engine::Size& window, const engine::Size& background) {
    if (background.width <= 0 || background.height <= 0) return 1;
    // The larger ratio covers both axes: window 960 x 640 over background 1920 x 800 gives 0.5 and
    // 0.8, so 0.8.
    return std::max(window.width / background.width, window.height / background.height);
}

int firstHit(const std::vector<HitCandidate>& candidates, bool guideRunning) {
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const HitCandidate& c = candidates[i];
        if (!c.insideRect) continue;
        // Outside a guide step, a candidate without a pixel test never hits.
        if (guideRunning || (c.pixelHit && c.pixelHit())) return static_cast<int>(i);
    }
    return -1;
}

} // namespace CityMapMath
