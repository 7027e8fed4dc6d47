// NodePlace: a node put by one of its own points, whatever its class. A layer ignores its anchor point
// for its position (its position is its lower-left corner however it is anchored), other nodes stand
// their anchor point on their position; both put here account for that flag, the anchor point, the
// scale (and turn) and the content size, so a caller names the point it means and not the node's
// conventions. The node's anchor and flags are left as they are; only its position changes. A null node
// is ignored. Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// Puts node so that its centre stands at `centre` in its parent's space.
void placeByCentre(engine::Node* node, const engine::Point& centre);
// Puts node so that its lower-left corner stands at `corner` in its parent's space.
void placeByCorner(engine::Node* node, const engine::Point& corner);
