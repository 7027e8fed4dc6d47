/*
 * Adds one record to a single list for each accepted draw call. Radii and border widths pass
 * through width() first, so readers of the list never meet a negative one.
 */
#include "engine/DrawNode.h"
#include "engine/Create.h"

#include "engine/Log.h"

namespace engine {

namespace {
// Negative and not-a-number widths draw nothing.
float width(float w) {
    // The comparison is false for not-a-number, so NaN and -2 both become 0 while 1.5 stays 1.5.
    return w > 0 ? w : 0;
}
} // namespace

DrawNode* DrawNode::create() {
    return engine::create<DrawNode>(&DrawNode::init);
}

void DrawNode::drawDot(const Point& centre, float radius, const Color4F& color) {
    m_shapes.push_back(Shape{Kind::Dot, {centre}, width(radius), color, color});
}

void DrawNode::drawSegment(const Point& from, const Point& to, float radius, const Color4F& color) {
    m_shapes.push_back(Shape{Kind::Segment, {from, to}, width(radius), color, color});
}

void DrawNode::drawPolygon(const Point* vertices, unsigned int count, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
    // With null vertices the log shows 0, whatever count said.
    if (!vertices || count < 3) {
        log("DrawNode: a polygon needs three vertices, not %u", vertices ? count : 0u);
        return;
    }
    // The vertices are copied, so the caller's array may go once this returns.
    m_shapes.push_back(Shape{Kind::Polygon, std::vector<Point>(vertices, vertices + count),
                             width(borderWidth), fill, borderColor});
}

} // namespace engine
