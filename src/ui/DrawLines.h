// DrawLines: a colour layer that draws a tapering blade trail behind a finger, with a particle emitter on
// the finger.
//
// Rules:
// - The trail keeps at most 16 points in pixels (touch location times the content scale factor), oldest
//   first. A begin starts it afresh at the touch; a move adds a point at least 5 pixels from the last
//   (pushing the oldest out when full); an end stops the emitter.
// - Every frame's draw first counts ticks: at 11 or more the counter goes back to 0 and the oldest point
//   goes (while more than two remain); otherwise the clock's seconds are added (saturating), so in
//   practice a point goes every second frame. Then the trail is rebuilt: nothing below three points,
//   else 6 + 12 x (n - 2) vertices of a triangle list (white centre, orange-yellow left, yellow right
//   sides), the head pushed 10 points further along the last segment.
// - The emitter is "1024_768/skin1024_768/Particle.plist"; without that file the trail works on alone.
// Headless: the vertices are state. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/LayerColor.h"
#include "engine/ParticleSystemQuad.h"

#include <vector>

class DrawLines : public engine::LayerColor {
public:
    static constexpr int kMaxPoints = 16;

    struct Vertex {
        engine::Point position;
        engine::Color4B color;
    };

    static DrawLines* create();
    bool init() override;
    void draw() override;

    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;

    // Rebuilds the trail's triangle list from the points.
    void line();
    // The point beside a at width along the normal of a - b.
    static void triangle(engine::Point* out, const engine::Point& a, const engine::Point& b, float width);
    // Drops the oldest point while more than two remain.
    void erasureNail();

    int getPointCount() const { return m_nPointCount; }
    const engine::Point& getTrailPoint(int i) const { return m_points[static_cast<std::size_t>(i)]; }
    bool isTouching() const { return m_bTouching; }
    const engine::Point& getCurrentPoint() const { return m_currentPoint; }
    const engine::Point& getPreviousPoint() const { return m_previousPoint; }
    engine::ParticleSystemQuad* getEmitter() const { return m_pEmitter.get(); }
    // The triangle list of the last draw.
    const std::vector<Vertex>& getVertices() const { return m_vertices; }

private:
    static engine::Touch* firstTouch(engine::Set* touches);

    engine::Point m_points[kMaxPoints];
    engine::RefPtr<engine::ParticleSystemQuad> m_pEmitter;
    int m_nPointCount = 0;
    bool m_bTouching = false;
    engine::Point m_currentPoint;
    engine::Point m_previousPoint;
    int m_nTick = 0;
    std::vector<Vertex> m_vertices;
};
