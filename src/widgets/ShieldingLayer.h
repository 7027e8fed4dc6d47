// ShieldingLayer: an invisible layer that, while its touch handling is on, swallows every touch that
// begins on it, so that nothing below it (panel buttons included) reacts. Panels add one over
// themselves and switch it on while they must not be touched.
//
// Rules:
// - On entering the scene it takes its parent's content size (fixed then; later changes of the parent
//   are not followed).
// - Registered at the grade-1 menu priority minus 150 (one panel level above the topmost panel's
//   buttons), swallowing; it claims a touch that begins inside its own rectangle.
// Main thread only.
#pragma once

#include "engine/Layer.h"

class ShieldingLayer : public engine::Layer {
public:
    static constexpr int kPriorityOffset = -150;

    static ShieldingLayer* create();

    bool init() override;
    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
};
