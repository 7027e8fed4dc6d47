#include "generals/GuideHand.h"

#include "engine/Node.h"
#include "guide/TaskIndexController.h"

int GuideHand::mark(const char* key) {
    return tasks()->getNumbyTag(key);
}

engine::Point GuideHand::worldAnchor(const engine::Node* node) {
    if (!node) return engine::Point();
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void GuideHand::aboveButton(const engine::Node* button, int buildType, int handKind) {
    if (!button) return;
    engine::Point at = worldAnchor(button);
    at.y += button->getContentSize().height / 3;
    tasks()->setButtonPos(at, buildType, handKind, nullptr);
}
