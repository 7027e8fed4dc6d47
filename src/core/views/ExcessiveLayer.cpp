/*
 * Sets up a layer that accepts each touch offered to it and does nothing with it.
 */
#include "core/views/ExcessiveLayer.h"

#include "engine/Create.h"
#include "ui/PanelTouch.h"

ExcessiveLayer* ExcessiveLayer::create() {
    return engine::create<ExcessiveLayer>(&ExcessiveLayer::init);
}

bool ExcessiveLayer::init() {
    if (!engine::Layer::init()) return false;
    PanelTouch::follow(this, -kPriorityOffset);
    setTouchEnabled(true);
    return true;
}

void ExcessiveLayer::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool ExcessiveLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    // True claims the touch, so its moves and its end come here too and are dropped by the empty
    // handlers.
    return true;
}

void ExcessiveLayer::ccTouchMoved(engine::Touch*, engine::Event*) {}

void ExcessiveLayer::ccTouchEnded(engine::Touch*, engine::Event*) {}
