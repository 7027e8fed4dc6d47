/*
 * Asks Global for the layer on each call and keeps no pointer of its own, so a layer replaced
 * there is picked up at once.
 */
#include "buildings/BottomMenuLayer.h"

#include "core/Global.h"
#include "engine/Layer.h"

engine::Layer* BottomMenuLayer::layer() {
    return global()->getBottomMenuLayer();
}

bool BottomMenuLayer::shows(int tag) {
    engine::Layer* menus = layer();
    return menus && menus->getChildByTag(tag);
}

void BottomMenuLayer::clear() {
    if (engine::Layer* menus = layer()) menus->removeAllChildrenWithCleanup(true);
}

void BottomMenuLayer::clearIfShowing(int tag) {
    if (shows(tag)) clear();
}
