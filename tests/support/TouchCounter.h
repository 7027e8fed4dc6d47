// Small recorders for scene-change tests: a one-by-one touch layer that claims and counts every touch
// it is offered, and an object that counts the deliveries of bus events it is subscribed to.
#pragma once

#include "engine/Layer.h"

namespace testsupport {

struct TouchCounter : engine::Layer {
    int began = 0;
    // Initialised, auto-released, registered at priority (when it enters).
    static TouchCounter* make(int priority = -150) {
        auto* l = new TouchCounter();
        l->init();
        l->setTouchMode(engine::kTouchesOneByOne);
        l->setTouchPriority(priority);
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
};

struct EventCounter : engine::Object {
    int count = 0;
    void onEvent(engine::Object*) { ++count; }
};

} // namespace testsupport
