/*
 * Claims touches that begin inside its rectangle and does nothing with them, which keeps them from
 * whatever lies under it.
 */
#include "widgets/ShieldingLayer.h"

#include "engine/Create.h"
#include "engine/Touch.h"
#include "ui/PanelTouch.h"

using namespace engine;

ShieldingLayer* ShieldingLayer::create() {
    return engine::create<ShieldingLayer>(&ShieldingLayer::init);
}

bool ShieldingLayer::init() {
    if (!Layer::init()) return false;
    PanelTouch::follow(this, kPriorityOffset);
    return true;
}

void ShieldingLayer::onEnter() {
    Layer::onEnter();
    // init runs inside create, before the layer can have a parent, so the size is taken only here.
    if (Node* parent = getParent()) setContentSize(parent->getContentSize());
}

bool ShieldingLayer::ccTouchBegan(Touch* touch, Event*) {
    const Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

void ShieldingLayer::ccTouchMoved(Touch*, Event*) {}

void ShieldingLayer::ccTouchEnded(Touch*, Event*) {}
