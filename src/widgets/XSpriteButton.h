// XSpriteButton: a small bouncing picture button of the city map: its picture is the first of n equal
// horizontal parts of one frame, jumping 10 points up and back every 1.2 s.
// Touches: targeted and swallowing at the menu priority (of the topmost panel when relative, else the
// base one) plus 10; a touch is taken inside the button while it and its parent are visible; a tap
// (ended inside while pressed) calls the target with the button; a cancel drops the press. No sound.
// Null when the sheet or the frame cannot be used, or n is below 1. The target is held weakly.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class Sprite;
}

class XSpriteButton : public engine::Layer {
public:
    static XSpriteButton* create(const std::string& frame, int parts, const std::string& sheet,
                                 engine::Object* target, engine::SEL_CallFuncO selector,
                                 bool relativePriority, float unused);
    ~XSpriteButton() override;

    bool initSpriteButton(const std::string& frame, int parts, const std::string& sheet,
                          engine::Object* target, engine::SEL_CallFuncO selector, bool relativePriority);
    void setScaleFlag(bool flag) { m_bScaleFlag = flag; }
    bool isPressed() const { return m_bPressed; }
    engine::Sprite* getPicture() const { return m_pPicture; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    bool inside(engine::Touch* touch) const;

    bool m_bPressed = false;
    bool m_bScaleFlag = true;
    bool m_bRelativePriority = false;
    engine::CallFuncO m_callback;
    engine::Sprite* m_pPicture = nullptr; // a child
};
