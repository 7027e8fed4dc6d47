#include "ui/NodePlace.h"

#include "engine/Node.h"

namespace {
// Moves node so that its own point `local` stands at `at` in its parent's space.
void placeByPoint(engine::Node* node, const engine::Point& local, const engine::Point& at) {
    if (!node) return;
    node->setPosition(engine::Point(0, 0));
    const engine::Point lands = node->nodeToParentTransform().apply(local);
    node->setPosition(engine::Point(at.x - lands.x, at.y - lands.y));
}
} // namespace

void placeByCentre(engine::Node* node, const engine::Point& centre) {
    if (!node) return;
    const engine::Size size = node->getContentSize();
    placeByPoint(node, engine::Point(size.width / 2, size.height / 2), centre);
}

void placeByCorner(engine::Node* node, const engine::Point& corner) {
    placeByPoint(node, engine::Point(0, 0), corner);
}
