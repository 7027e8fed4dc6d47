/*
 * Collects touch positions in a fixed array and turns them into coloured triangles. The touch
 * handlers write points and steer the emitter; draw ages the array through erasureNail, then has
 * line rebuild m_vertices, so a new point shows at the next draw. Lifting the finger keeps the
 * points, and later draws wear the trail away.
 */
#include "ui/DrawLines.h"

#include "engine/Clock.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Set.h"
#include "engine/ShaderCache.h"
#include "engine/Touch.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
const engine::Color4B kCentre(255, 255, 255, 255);
const engine::Color4B kLeft(255, 200, 0, 255);
const engine::Color4B kRight(255, 255, 0, 255);

float contentScale() {
    return engine::Director::sharedDirector()->getContentScaleFactor();
}
} // namespace

DrawLines* DrawLines::create() {
    return engine::create<DrawLines>(&DrawLines::init);
}

bool DrawLines::init() {
    if (!engine::LayerColor::init()) return false;
    setShaderProgram(engine::ShaderCache::sharedShaderCache()->programForKey(engine::kShaderPositionColor));
    // The layer works without an emitter, so later uses test m_pEmitter. It stays hidden until the
    // first move.
    if (engine::ParticleSystemQuad* emitter =
            engine::ParticleSystemQuad::create("1024_768/skin1024_768/Particle.plist")) {
        m_pEmitter = emitter;
        addChild(emitter, 10);
        emitter->setVisible(false);
    }
    std::fill(std::begin(m_points), std::end(m_points), engine::Point(0, 0));
    m_nPointCount = 0;
    m_nTick = 0;
    m_currentPoint = m_previousPoint = engine::Point(0, 0);
    setTouchEnabled(true);
    return true;
}

engine::Touch* DrawLines::firstTouch(engine::Set* touches) {
    return touches ? dynamic_cast<engine::Touch*>(touches->anyObject()) : nullptr;
}

void DrawLines::ccTouchesBegan(engine::Set* touches, engine::Event*) {
    engine::Touch* touch = firstTouch(touches);
    if (!touch) return;
    const engine::Point at = touch->getLocation();
    m_currentPoint = m_previousPoint = at;
    m_bTouching = true;
    m_points[0] = at * contentScale();
    m_nPointCount = 1;
    if (m_pEmitter) {
        m_pEmitter->resetSystem();
        m_pEmitter->setPosition(at);
    }
}

void DrawLines::ccTouchesMoved(engine::Set* touches, engine::Event*) {
    engine::Touch* touch = firstTouch(touches);
    if (!touch) return;
    m_currentPoint = touch->getLocation();
    m_previousPoint = touch->getPreviousLocation();
    m_bTouching = true;
    if (m_pEmitter) {
        m_pEmitter->setVisible(true);
        m_pEmitter->setPosition(m_currentPoint);
    }
    const engine::Point p = m_currentPoint * contentScale();
    // The emitter has already moved, so it follows even the steps dropped here. At a content scale
    // of 2, a step of 2 points is 4 pixels and is dropped; 3 points are 6 and are kept. The count
    // test avoids index -1 when no begin came first.
    if (m_nPointCount > 0 && p.distance(m_points[m_nPointCount - 1]) < 5) return;
    if (m_nPointCount < kMaxPoints) {
        m_points[m_nPointCount++] = p;
    } else {
        std::copy(std::begin(m_points) + 1, std::end(m_points), std::begin(m_points));
        m_points[kMaxPoints - 1] = p;
    }
}

void DrawLines::ccTouchesEnded(engine::Set* touches, engine::Event*) {
    m_bTouching = false;
    if (engine::Touch* touch = firstTouch(touches)) m_previousPoint = touch->getLocation();
    if (m_pEmitter) m_pEmitter->stopSystem();
}

void DrawLines::erasureNail() {
    if (m_nPointCount <= 2 || m_nPointCount > 1024) return;
    --m_nPointCount;
    // The count is already lowered: from 5 points, entries 1 to 4 move to 0 to 3.
    std::copy(std::begin(m_points) + 1, std::begin(m_points) + m_nPointCount + 1, std::begin(m_points));
}

void DrawLines::draw() {
    if (m_nTick >= 11) {
        m_nTick = 0;
        erasureNail();
    } else {
        // The wall-clock seconds; held within the int range.
        const int64_t seconds = engine::clock().now().seconds;
        // Summed in 64 bits and clamped before the cast, as the sum could overflow an int.
        m_nTick = static_cast<int>(std::clamp<int64_t>(int64_t{m_nTick} + seconds, INT_MIN, INT_MAX));
    }
    line();
}

void DrawLines::triangle(engine::Point* out, const engine::Point& a, const engine::Point& b, float width) {
    if (!out) return;
    // With a at (10, 0), b at (0, 0) and width 4 the result is (10, -4); width -4 gives (10, 4),
    // which is how line gets both edges.
    const float angle = std::atan2(a.y - b.y, a.x - b.x);
    *out = engine::Point(a.x + std::sin(angle) * width, a.y - std::cos(angle) * width);
}

void DrawLines::line() {
    m_vertices.clear();
    const int n = m_nPointCount;
    if (n < 3 || n > 1024) return;
    const engine::Point* P = m_points;
    engine::Point Q[kMaxPoints];
    // Q is a copy, so the lengthened head never gets into m_points and cannot grow from draw to
    // draw.
    std::copy(P, P + n, Q);
    const float head = std::atan2(P[n - 1].y - P[n - 2].y, P[n - 1].x - P[n - 2].x);
    Q[n - 1] = Q[n - 1] + engine::Point(std::cos(head), std::sin(head)) * (10 * contentScale());

    engine::Point L[kMaxPoints], R[kMaxPoints];
    for (int k = 1; k <= n - 2; ++k) {
        // The side arrays run from head to tail, against the points: L[1] lies beside P[n - 2].
        // With 16 points the width falls from 7 at i = 14 to 3 at i = 6 and below.
        const int i = n - 1 - k;
        const float w = std::clamp(static_cast<float>(i) * 0.5f, 3.0f, 8.0f);
        triangle(&L[k], P[i], P[i - 1], w);
        triangle(&R[k], P[i], P[i - 1], -w);
    }
    // Both edges end in the oldest point, which closes the tail to a tip.
    L[n - 1] = R[n - 1] = P[0];

    auto put = [this](const engine::Point& p, const engine::Color4B& c) { m_vertices.push_back({p, c}); };
    put(Q[n - 1], kCentre);
    put(Q[n - 2], kCentre);
    put(L[1], kLeft);
    put(Q[n - 1], kCentre);
    put(R[1], kRight);
    put(Q[n - 2], kCentre);
    // Each pass covers one segment with two triangles a side. For n = 4 it runs twice, giving 6 +
    // 24 = 30 vertices.
    for (int k = 0; k <= n - 3; ++k) {
        const engine::Point& c0 = Q[n - 2 - k];
        const engine::Point& c1 = Q[n - 3 - k];
        put(c0, kCentre);
        put(c1, kCentre);
        put(L[k + 1], kLeft);
        put(L[k + 1], kLeft);
        put(c1, kCentre);
        put(L[k + 2], kLeft);
        put(R[k + 1], kRight);
        put(R[k + 2], kRight);
        put(c0, kCentre);
        put(c0, kCentre);
        put(R[k + 2], kRight);
        put(c1, kCentre);
    }
}
