// A progress timer: shows a part of a sprite, as a pie (radial, the default) or as a bar, by a
// percentage clamped to 0-100. State only: nothing is drawn headless.
//
// - Radial: the pie opens clockwise from 12 o'clock (counter-clockwise when reversed) about the midpoint.
// - Bar: the shown part grows from the midpoint along the bar change rate: (1, 0) with midpoint (0, 0)
//   is a bar growing from the left, (0, 1) with midpoint (0, 0) from the bottom.
// - The content size is the sprite's; colour and opacity are the sprite's.
// Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/RGBAProtocol.h"
#include "engine/Sprite.h"

namespace engine {

enum ProgressTimerType {
    kProgressTimerTypeRadial,
    kProgressTimerTypeBar,
};

class ProgressTimer : public Node, public RGBAProtocol {
public:
    // Null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return m_pSprite.get(); }
    // Replaces the shown sprite (a null sprite is refused) and takes its content size.
    void setSprite(Sprite* sprite);

    ProgressTimerType getType() const { return m_eType; }
    void setType(ProgressTimerType type) { m_eType = type; }
    float getPercentage() const { return m_fPercentage; }
    // Clamped to 0-100.
    void setPercentage(float percentage);
    const Point& getMidpoint() const { return m_tMidpoint; }
    // Each coordinate clamped to 0-1.
    void setMidpoint(const Point& midpoint);
    const Point& getBarChangeRate() const { return m_tBarChangeRate; }
    // Each coordinate clamped to 0-1.
    void setBarChangeRate(const Point& rate);
    bool isReverseDirection() const { return m_bReverseDirection; }
    void setReverseProgress(bool reverse) { m_bReverseDirection = reverse; }

    // The rectangle of the content a bar shows at the present percentage (in the timer's space); for a
    // radial timer the whole content while the percentage is above 0, else an empty rectangle at the
    // midpoint.
    Rect shownRect() const;

    uint8_t getOpacity() const override;
    void setOpacity(uint8_t opacity) override;
    const Color3B& getColor() const override;
    void setColor(const Color3B& color) override;
    uint8_t getDisplayedOpacity() const override { return getOpacity(); }

private:
    RefPtr<Sprite> m_pSprite;
    ProgressTimerType m_eType = kProgressTimerTypeRadial;
    float m_fPercentage = 0.0f;
    Point m_tMidpoint{0.5f, 0.5f};
    Point m_tBarChangeRate{1.0f, 1.0f};
    bool m_bReverseDirection = false;
};

} // namespace engine
