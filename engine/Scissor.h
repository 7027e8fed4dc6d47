// The scissor rectangle: the part of the screen (world points, origin bottom-left) that drawing is limited
// to while a clipping node, a masked sprite or a scroll view visits what it clips.
//
// - push(rect) limits drawing to rect within whatever is in force already (their intersection; no
//   overlap gives an empty rectangle at rect's origin, so nothing may draw); pop() goes back to the one
//   before. Pushes and pops pair up around a visit (ScissorScope does it); a pop with nothing pushed is
//   logged and ignored. A rectangle of negative width or height (a flipped transform) counts as the same
//   area with a positive one.
// - isEnabled(): something is pushed. getRect(): the rectangle in force; (0, 0, 0, 0) when not enabled.
//   A draw reads them to know what it may touch (tests read them from a draw override).
// - reset() drops everything pushed (a visit that never came back).
// Hit tests ignore the scissor. Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <cstddef>

namespace engine {

class Scissor {
public:
    static void push(const Rect& rect);
    static void pop();
    static bool isEnabled();
    static Rect getRect();
    static std::size_t depth();
    static void reset();

    // The intersection of two rectangles; empty (at a's origin, clamped into b) when they do not overlap.
    static Rect intersect(const Rect& a, const Rect& b);
};

// Pushes a rectangle for the life of the scope.
class ScissorScope {
public:
    explicit ScissorScope(const Rect& rect) { Scissor::push(rect); }
    ~ScissorScope() { Scissor::pop(); }
    ScissorScope(const ScissorScope&) = delete;
    ScissorScope& operator=(const ScissorScope&) = delete;
};

} // namespace engine
