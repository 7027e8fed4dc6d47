// The touch test of the dialog kit's layers: a touch is theirs when it begins inside the node's box.
#pragma once

#include "engine/Node.h"
#include "engine/Touch.h"

inline bool touchInBox(const engine::Node* node, const engine::Touch* touch) {
    if (!node || !touch) return false;
    const engine::Point at = node->getParent() ? node->getParent()->convertToNodeSpace(touch->getLocation())
                                               : touch->getLocation();
    return node->boundingBox().containsPoint(at);
}
