// RequestHoldLayer: a scene's top layer (Global's) for the scenes whose own touches must go on under the
// spinner and the effects (the battle and the visit): registered where the city's top layer is (a
// targeted, swallowing handler at the grade-1 menu priority - 65535), it claims a touch that begins only
// while it is Global's top layer and a request holds the screen (Global::topTouchHolds). Global switches
// its touch on and off as it does any top layer's; moves and ends do nothing. Main thread only.
#pragma once

#include "engine/Layer.h"

class RequestHoldLayer : public engine::Layer {
public:
    // Where the scenes' top layers register, from the grade-1 menu priority: ahead of every panel and
    // menu, behind the system notice and the battle's subtitle.
    static constexpr int kPriorityOffset = -65535;

    static RequestHoldLayer* create();
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
