/*
 * Holds a sprite and the settings that say how much of it shows, and computes the shown part on
 * request in shownRect. Setters clamp their input, so shownRect can rely on a percentage of 0-100
 * and on fractions of 0-1. Colour and opacity are passed through to the sprite and not kept here.
 */
#include "engine/ProgressTimer.h"

#include "engine/Create.h"

#include <algorithm>

namespace engine {

namespace {
float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// getColor returns a reference, so its answer without a sprite must outlive the call.
const Color3B kNoColor = colors::white;
} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return engine::create<ProgressTimer>(&ProgressTimer::initWithSprite, sprite);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite || !Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    setSprite(sprite);
    m_eType = kProgressTimerTypeRadial;
    m_fPercentage = 0.0f;
    m_tMidpoint = Point(0.5f, 0.5f);
    m_tBarChangeRate = Point(1.0f, 1.0f);
    m_bReverseDirection = false;
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite) return;
    m_pSprite = sprite;
    // The size is taken once, here; a later change of the sprite's own size does not reach the
    // timer.
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    m_fPercentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Point& midpoint) {
    m_tMidpoint = Point(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Point& rate) {
    m_tBarChangeRate = Point(clamp01(rate.x), clamp01(rate.y));
}

Rect ProgressTimer::shownRect() const {
    const Size size = getContentSize();
    const float f = m_fPercentage / 100.0f;
    const Point mid(m_tMidpoint.x * size.width, m_tMidpoint.y * size.height);
    if (m_eType == kProgressTimerTypeRadial)
        return f > 0 ? Rect(0, 0, size.width, size.height) : Rect(mid.x, mid.y, 0, 0);
    // Along each axis that changes, the part grows from the midpoint towards both edges in proportion;
    // an axis that does not change is shown whole.
    auto span = [f](float length, float rate, float midpoint, float& origin, float& extent) {
        // At 25% with length 200 and rate 1, 50 is shown; midpoint 0 places it at 0, midpoint 0.5
        // at 75 and midpoint 1 at 150. Rate 0 gives the whole 200 at origin 0, whatever the
        // percentage.
        const float shown = length * (1.0f - rate * (1.0f - f));
        origin = (length - shown) * midpoint;
        extent = shown;
    };
    Rect r;
    span(size.width, m_tBarChangeRate.x, m_tMidpoint.x, r.origin.x, r.size.width);
    span(size.height, m_tBarChangeRate.y, m_tMidpoint.y, r.origin.y, r.size.height);
    return r;
}

uint8_t ProgressTimer::getOpacity() const {
    return m_pSprite ? m_pSprite->getOpacity() : 255;
}
void ProgressTimer::setOpacity(uint8_t opacity) {
    if (m_pSprite) m_pSprite->setOpacity(opacity);
}
const Color3B& ProgressTimer::getColor() const {
    return m_pSprite ? m_pSprite->getColor() : kNoColor;
}
void ProgressTimer::setColor(const Color3B& color) {
    if (m_pSprite) m_pSprite->setColor(color);
}

} // namespace engine
