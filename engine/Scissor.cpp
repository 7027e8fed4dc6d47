#include "engine/Scissor.h"

#include "engine/Log.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// The rectangles in force, innermost last; each already cut to the ones before it.
std::vector<Rect>& stack() {
    static std::vector<Rect> s;
    return s;
}

// A rectangle given by a flipped transform has a negative size; the same area with a positive one.
Rect normalised(const Rect& r) {
    Rect n = r;
    if (n.size.width < 0) {
        n.origin.x += n.size.width;
        n.size.width = -n.size.width;
    }
    if (n.size.height < 0) {
        n.origin.y += n.size.height;
        n.size.height = -n.size.height;
    }
    return n;
}
} // namespace

Rect Scissor::intersect(const Rect& first, const Rect& second) {
    const Rect a = normalised(first);
    const Rect b = normalised(second);
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    if (maxX < minX || maxY < minY) {
        const float x = std::clamp(a.getMinX(), b.getMinX(), b.getMaxX());
        const float y = std::clamp(a.getMinY(), b.getMinY(), b.getMaxY());
        return Rect(x, y, 0, 0);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void Scissor::push(const Rect& rect) {
    std::vector<Rect>& s = stack();
    s.push_back(s.empty() ? normalised(rect) : intersect(rect, s.back()));
}

void Scissor::pop() {
    std::vector<Rect>& s = stack();
    if (s.empty()) {
        log("Scissor: a pop with nothing pushed");
        return;
    }
    s.pop_back();
}

bool Scissor::isEnabled() {
    return !stack().empty();
}

Rect Scissor::getRect() {
    return stack().empty() ? Rect() : stack().back();
}

std::size_t Scissor::depth() {
    return stack().size();
}

void Scissor::reset() {
    stack().clear();
}

} // namespace engine
