#include "city/EffectLayer.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "ui/PanelTouch.h"

EffectLayer* EffectLayer::create() {
    return engine::create<EffectLayer>(&EffectLayer::init);
}

EffectLayer::~EffectLayer() {
    removeAllChildrenWithCleanup(true);
}

void EffectLayer::registerWithTouchDispatcher() {
    const int priority = PanelTouch::priority() - 65535;
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, priority, true);
}

bool EffectLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
