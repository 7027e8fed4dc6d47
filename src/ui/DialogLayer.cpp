#include "ui/DialogLayer.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "ui/DialogTouch.h"
#include "ui/PanelTouch.h"

DialogLayer* DialogLayer::create() {
    return engine::create<DialogLayer>(&DialogLayer::init);
}

bool DialogLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void DialogLayer::registerWithTouchDispatcher() {
    m_nTouchPriority = PanelTouch::registerTargeted(this, 0, true);
}

bool DialogLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return touchInBox(this, touch);
}
