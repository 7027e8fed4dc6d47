// Look-ups of the inheritance tests: a node's centre on the screen, and the bag picker's button of a
// piece anywhere under a node.
#pragma once

#include "engine/Node.h"
#include "smithy/UniversalBackpackButton.h"

namespace pickersearch {

inline engine::Point centreOf(engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
}

inline UniversalBackpackButton* buttonOf(engine::Node* root, int equipId) {
    if (!root) return nullptr;
    if (auto* b = dynamic_cast<UniversalBackpackButton*>(root); b && b->getEquipId() == equipId) return b;
    if (root->getChildren())
        for (engine::Object* o : *root->getChildren())
            if (auto* hit = buttonOf(static_cast<engine::Node*>(o), equipId)) return hit;
    return nullptr;
}

} // namespace pickersearch
