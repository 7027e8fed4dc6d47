// Shade: the guide's touch mask. An invisible panel over the whole screen that claims and swallows every
// touch beginning outside its hole (a rectangle in the shade's own space, edges inside) and lets those
// beginning inside reach the control below. It draws nothing.
//
// Rules:
// - Registered while in the scene, swallowing, at the grade-1 menu priority minus 65535, read when it
//   registers.
// - One shade at a time: showTip first removes the shade it last put up, wherever it was put, and any
//   child tagged 113 of the guide layer; without a layer the new shade goes to the guide layer as tag 113.
//   With neither a layer nor a guide layer nothing is shown (logged) and null comes back.
// - hideTip removes the last shade wherever it was put, and the guide layer's tag 113.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "ui/BaseView.h"

class Shade : public BaseView {
public:
    static constexpr int kTag = 113;

    static Shade* create(const engine::Rect& hole);
    static Shade* showTip(const engine::Rect& hole, engine::Layer* layer);
    static void hideTip();

    bool initWithHole(const engine::Rect& hole);
    const engine::Rect& getHole() const { return m_hole; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    engine::Rect m_hole;
};
