// CityMapMath: the pure arithmetic of the city map's scrolling and zoom, kept apart from the layer so
// that every rule can be tested alone.
//
// Coordinates: the map background is placed at a position p (its bottom-left corner, in window points);
// it covers background size x scale. A valid position has p <= 0 on both axes and p >= window - extent,
// so that no empty space shows; when the map is smaller than the window the second bound wins.
// - A drag starts only once the finger is more than kDragThreshold points from where it went down on
//   either axis.
// - A drag step and an inertia step truncate to whole points and compare against the integer extent;
//   a programmatic scroll keeps fractions.
// - A throw's speed is capped at kInertiaMaxSpeed points a second and it decelerates at
//   kInertiaDecelerationFactor x speed, so it lasts at most 1/2.6 s and travels speed / 5.2 points.
// - A pinch changes the scale by the change of the finger distance / kPinchDivisor, never above
// kPinchMaxScale.
#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <vector>

namespace CityMapMath {

constexpr float kDragThreshold = 5;
constexpr float kInertiaMinDistance = 5;
constexpr float kInertiaMaxSpeed = 1500;
constexpr float kInertiaDecelerationFactor = -2.6f;
constexpr float kPinchDivisor = 500;
constexpr float kPinchMaxScale = 1.2f;

// Whether location is far enough from start for the touch to drag the map.
bool passedDragThreshold(const engine::Point& start, const engine::Point& location);

// A programmatic scroll target clamped into range, x first then y.
engine::Point clampScroll(const engine::Point& target, const engine::Size& window,
                          const engine::Size& background, float scale);
// A drag or inertia position clamped into range in whole points.
engine::Point clampDrag(const engine::Point& position, const engine::Size& window,
                        const engine::Size& background, float scale);

// The throw that a finger lifting after a drag starts.
struct Inertia {
    float speed = 0;        // points per second
    float deceleration = 0; // points per second squared (negative)
    float cosine = 1;
    float sine = 0;
};
// From the times (milliseconds) and points of the last two drag steps; false when no throw starts (no
// time between the steps, or a move of kInertiaMinDistance points or less).
bool startInertia(double lastMs, double previousMs, const engine::Point& last, const engine::Point& previous,
                  Inertia* out);
// The distance travelled after elapsed seconds; false once the throw has stopped.
bool inertiaDistance(const Inertia& inertia, double elapsed, float* distance);

// The scale a pinch step asks for: false when it would pass the cap from below it (nothing changes).
bool pinchScale(float scale, float currentDistance, float previousDistance, float* out);
// The zoom kept at or above the smallest scale that still covers the window.
float clampScale(float scale, float minimum);
// The smallest scale at which the background covers the window.
float minimumScale(const engine::Size& window, const engine::Size& background);

// The first candidate, in order, whose rectangle holds the point and that passes its pixel test (asked
// only for those inside) or, while a guide step runs, whose rectangle alone holds it; -1 for none.
struct HitCandidate {
    bool insideRect = false;
    std::function<bool()> pixelHit;
};
int firstHit(const std::vector<HitCandidate>& candidates, bool guideRunning);

} // namespace CityMapMath
