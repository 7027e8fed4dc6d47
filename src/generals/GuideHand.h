// GuideHand: what the generals' and barracks' panels share of the task guide: its marks and the task
// hand placed over a button (at the button's anchor in world space, raised by a third of its height).
// Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
}

class GuideHand {
public:
    // The task guide's mark under key; 0 when unset.
    static int mark(const char* key);
    // The node's anchor point in world space; (0, 0) for none.
    static engine::Point worldAnchor(const engine::Node* node);
    // Nothing for no button.
    static void aboveButton(const engine::Node* button, int buildType, int handKind);
    // The task guide's pointing hand of that kind (TaskHand) in parent at a point of parent's space, at
    // z under tag, with that anchor (not ignored); null when no hand could be made.
    static engine::Node* handIn(engine::Node* parent, int kind, const engine::Point& at,
                                const engine::Point& anchor, int z, int tag);
};
