// KWProgressBarEx: the stretchable bar of the battle HUD (power, hit points, run-war progress).
//
// A nine-slice bar over an optional nine-slice trail: a rise pulls the trail along at once, a fall
// leaves it behind to close in on the bar at 2 units every 0.1 s. Power bars add two glows: one at the
// growing end while 0 < fraction < 1, one over the whole bar at 1. A maximum of 0 shows an empty bar.
// Main thread only; the trail tick and the glows run on the engine's scheduler.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class Sprite;
}
class XScale9Sprite;

class KWProgressBarEx : public engine::Node {
public:
    static constexpr float kTrailStep = 2.0f;
    static constexpr float kTrailInterval = 0.1f;

    static KWProgressBarEx* create();
    // A single-picture bar; false when the frame is not in the sprite-frame cache.
    bool initWithStyleAndSize(const char* bar, const engine::Size& size, bool fromRight);
    // A bar with a trail under it.
    bool initWithStyleAndSize(const char* bar, const char* trail, const engine::Size& size, bool fromRight);

    bool setValue(float fraction);
    bool setValue(float current, float maximum);
    void setBarAni();
    void setBarFull(bool full);
    void updateBar();
    void updateMinus(float dt);

    float getFraction() const { return m_fraction; }
    float getBarWidth() const { return m_barWidth; }
    float getTrailWidth() const { return m_trailWidth; }
    bool isTrailRunning() const { return m_trailRunning; }
    bool isFull() const { return m_full; }
    XScale9Sprite* getBar() const { return m_pBar; }
    XScale9Sprite* getTrail() const { return m_pTrail; }
    engine::Sprite* getAddGlow() const { return m_pAddGlow; }
    engine::Sprite* getFullGlow() const { return m_pFullGlow; }

private:
    bool initBar(const char* bar, const char* trail, const engine::Size& size, bool fromRight);
    static void setSides(XScale9Sprite* slice, float inset);

    engine::Size m_size;
    float m_cap = 0;
    float m_fraction = 0;
    bool m_fromRight = false;
    XScale9Sprite* m_pBar = nullptr;
    XScale9Sprite* m_pTrail = nullptr;
    bool m_valueSet = false;
    bool m_trailRunning = false;
    float m_barWidth = 0;
    float m_trailWidth = 0;
    engine::Sprite* m_pAddGlow = nullptr;
    engine::Sprite* m_pFullGlow = nullptr;
    engine::RefPtr<engine::ActionInterval> m_pAddAnimation;
    engine::RefPtr<engine::ActionInterval> m_pFullAnimation;
    bool m_full = false;
};
