// BaseButton: the base of every touchable widget, carrying the single-press protocol of the family.
//
// Rules:
// - Every touch-began handler of the family first notes its touch as the family's last touch
//   (m_lastTouch, held weakly: never owned, reads null once the touch is gone).
// - A button that accepts a press dispatches "BUTTON_TOUCH_EXIT" on the bus with the touch before it
//   sets its own pressed flag; every button (the sender too) clears its flag on that event, so at most
//   one button holds a press at a time.
// - A touch that ends while it is no longer the last touch counts as cancelled: the button goes back to
//   its rest look and fires nothing. A click fires only when the touch ends inside with the flag set.
// - A button claims no touch while it or any node above it is hidden; a hit area hidden on purpose
//   (setHiddenHitArea) is excused its own visibility, never its containers'. The other touch widgets
//   ask the same rule through shownForTouch.
// - The press rectangle (the unscaled bounding box in the parent's space) is taken when a press is
//   accepted, so the press zoom does not shrink the area the touch may end in; (10000, 10000) as its
//   origin means none is taken.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class Touch;
}

class BaseButton : public engine::Layer {
public:
    static constexpr const char* kTouchExitEvent = "BUTTON_TOUCH_EXIT";

    ~BaseButton() override;

    // The layer's initialisation, then the "BUTTON_TOUCH_EXIT" subscription.
    bool init() override;
    virtual void onButtonExit(engine::Object* object);

    bool isPressed() const { return m_bPressed; }
    bool hasPressRect() const { return !(m_pressOrigin == noPressOrigin()); }
    const engine::Rect& getPressRect() const { return m_pressRect; }
    // The touch that most recently began on any button of the family; null once it is gone.
    static engine::Touch* getLastTouch();
    // Whether node may claim a touch: it and every node above it shown; with hiddenHitArea only the
    // nodes above it count. The touch dispatcher does not look at visibility, so every widget asks here.
    static bool shownForTouch(const engine::Node* node, bool hiddenHitArea = false);
    // Says that this button is hidden on purpose as a hit area: it takes touches while its containers
    // are shown.
    void setHiddenHitArea(bool hiddenHitArea) { m_bHiddenHitArea = hiddenHitArea; }
    bool takesTouches() const { return shownForTouch(this, m_bHiddenHitArea); }

protected:
    static engine::Point noPressOrigin() { return engine::Point(10000, 10000); }
    static void noteLastTouch(engine::Touch* touch);
    static bool isLastTouch(engine::Touch* touch);
    // Makes every button of the family forget its press, this one included.
    static void dispatchTouchExit(engine::Touch* touch);
    void takePressRect(const engine::Rect& box);
    void forgetPressRect();
    // The rectangle a touch must end in: the press rectangle, or the bounding box when it is all zero.
    engine::Rect endRect() const;
    // Whether the touch lies in rect, both in the parent's space; false without a parent.
    bool parentContains(const engine::Rect& rect, engine::Touch* touch) const;
    // A press scales about the centre: an anchor with neither coordinate at 0.5 becomes (0.5, 0.5)
    // with the anchor ignored for positioning; the button keeps its place on screen whatever its anchor.
    void centreAnchorForZoom();

    bool m_bPressed = false;
    engine::Point m_pressOrigin = noPressOrigin();
    engine::Rect m_pressRect;

private:
    bool m_bHiddenHitArea = false;
    static engine::WeakPtr<engine::Touch> m_lastTouch;
};
