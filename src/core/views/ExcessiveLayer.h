// ExcessiveLayer: the empty layer that swallows every touch on the outgoing scene while a scene change
// runs. It registers far ahead of every menu and panel (the panel priority minus 65535) and claims
// every touch; it is never removed and goes with the scene it was put on.
// Main thread only.
#pragma once

#include "engine/Layer.h"

class ExcessiveLayer : public engine::Layer {
public:
    static constexpr int kPriorityOffset = 65535;

    static ExcessiveLayer* create();
    bool init() override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
};
