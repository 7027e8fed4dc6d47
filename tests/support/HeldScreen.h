// The city's top layer (EffectLayer, which claims every touch while its touch is on) on the running
// scene, as Global's top layer for as long as a HeldScreen lives: with it, a request that holds the
// screen swallows every touch as it does in the city.
#pragma once

#include "city/EffectLayer.h"
#include "core/Global.h"
#include "engine/Director.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace testsupport {

class HeldScreen {
public:
    HeldScreen() : m_layer(EffectLayer::create()) {
        if (engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene())
            scene->addChild(m_layer.get(), 10000);
        global()->setTopLayer(m_layer.get());
    }
    ~HeldScreen() {
        if (Global::hasInstance() && global()->getTopLayer() == m_layer.get()) global()->setTopLayer(nullptr);
        m_layer->removeFromParentAndCleanup(true);
    }
    HeldScreen(const HeldScreen&) = delete;
    HeldScreen& operator=(const HeldScreen&) = delete;

    EffectLayer* layer() const { return m_layer.get(); }

private:
    engine::RefPtr<EffectLayer> m_layer;
};

// Whether a request holds the screen's touches now.
inline bool screenHeld() {
    return global()->topTouchHolds() > 0;
}

} // namespace testsupport
