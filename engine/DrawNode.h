// A node of drawn shapes, kept as records in the order drawn: dots (centre, radius, colour), segments
// (ends, radius, colour) and polygons (vertices, fill colour, border width and colour). Coordinates are
// in the node's space. clear() drops them. Headless: nothing is rasterised; clipping stencils and tests
// read the shapes back.
// - A polygon needs at least three vertices (fewer: logged, not kept); a negative (or not-a-number) radius
//   or border width counts as 0.
// - Blend pair (770, 771) until set.
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"

#include <vector>

namespace engine {

class DrawNode : public Node {
public:
    enum class Kind { Dot, Segment, Polygon };
    struct Shape {
        Kind kind = Kind::Dot;
        std::vector<Point> points; // dot: the centre; segment: both ends; polygon: the vertices
        float radius = 0;          // dot and segment radius; polygon border width
        Color4F fill;              // dot, segment and polygon fill colour
        Color4F border;            // polygon border colour
    };

    static DrawNode* create();

    void drawDot(const Point& centre, float radius, const Color4F& color);
    void drawSegment(const Point& from, const Point& to, float radius, const Color4F& color);
    void drawPolygon(const Point* vertices, unsigned int count, const Color4F& fill, float borderWidth,
                     const Color4F& borderColor);
    void clear() { m_shapes.clear(); }

    const std::vector<Shape>& getShapes() const { return m_shapes; }

    void setBlendFunc(const BlendFunc& blend) { m_sBlendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_sBlendFunc; }

private:
    std::vector<Shape> m_shapes;
    BlendFunc m_sBlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha};
};

} // namespace engine
