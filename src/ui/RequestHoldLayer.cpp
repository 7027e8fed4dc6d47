/*
 * Builds the layer and decides on each touch as it begins, asking Global afresh every time, so no
 * copy of the hold state is kept here.
 */
#include "ui/RequestHoldLayer.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "ui/PanelTouch.h"

bool RequestHoldLayer::init() {
    if (!Layer::init()) return false;
    PanelTouch::follow(this, kPriorityOffset);
    return true;
}

RequestHoldLayer* RequestHoldLayer::create() {
    return engine::create<RequestHoldLayer>(&RequestHoldLayer::init);
}

bool RequestHoldLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    Global* global = ::global();
    return global->getTopLayer() == this && global->topTouchHolds() > 0;
}
