/*
 * Provides a layer that claims every touch reaching it, registered through PanelTouch with the
 * priority offset of RequestHoldLayer, and that removes its children on destruction.
 */
#include "city/EffectLayer.h"

#include "engine/Create.h"
#include "ui/PanelTouch.h"
#include "ui/RequestHoldLayer.h"

bool EffectLayer::init() {
    if (!Layer::init()) return false;
    PanelTouch::follow(this, RequestHoldLayer::kPriorityOffset);
    return true;
}

EffectLayer* EffectLayer::create() {
    return engine::create<EffectLayer>(&EffectLayer::init);
}

EffectLayer::~EffectLayer() {
    removeAllChildrenWithCleanup(true);
}

bool EffectLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
