// EffectLayer: the scene's uppermost layer (Global's top layer) that swallows every touch while its touch
// handling is on: a targeted handler at (menu priority of grade 1) - 65535 that claims every touch that
// begins and ignores moves and ends. The loading spinner switches it on and off.
//
// The city's top layer (z 8) and role creation's. Its destructor removes its children, with clean-up,
// before the layer goes. Main thread only.
#pragma once

#include "engine/Layer.h"

class EffectLayer : public engine::Layer {
public:
    static EffectLayer* create();
    // Removes every child, with clean-up, before the layer goes.
    ~EffectLayer() override;

    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
