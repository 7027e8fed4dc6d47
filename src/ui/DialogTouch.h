// The touch test of a node that claims the touches beginning on it (the dialog kit's layers, the
// academy's icons and detail panel): the touch, in the node's parent's space, lies inside its box.
#pragma once

#include "engine/Node.h"
#include "engine/Touch.h"

inline bool touchInBox(const engine::Node* node, const engine::Touch* touch) {
    if (!node || !touch) return false;
    const engine::Point at = node->getParent() ? node->getParent()->convertToNodeSpace(touch->getLocation())
                                               : touch->getLocation();
    return node->boundingBox().containsPoint(at);
}
