#include "city/EffectLayer.h"

#include "core/Global.h"

EffectLayer* EffectLayer::create() {
    auto* layer = new EffectLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void EffectLayer::registerWithTouchDispatcher() {
    const int priority =
        Singleton<Global>::instance()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 65535;
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, priority, true);
}

bool EffectLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
