/*
 * Builds the layer by arranging its touch priority before enabling touches, and leaves the hit
 * test to touchInBox, which refuses a null touch.
 */
#include "ui/DialogLayer.h"

#include "engine/Create.h"
#include "engine/Touch.h"
#include "ui/DialogTouch.h"
#include "ui/PanelTouch.h"

DialogLayer* DialogLayer::create() {
    return engine::create<DialogLayer>(&DialogLayer::init);
}

bool DialogLayer::init() {
    if (!Layer::init()) return false;
    PanelTouch::follow(this);
    setTouchEnabled(true);
    return true;
}

bool DialogLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return touchInBox(this, touch);
}
