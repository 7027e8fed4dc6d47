/*
 * Puts the task guide's hand on screen in two ways: handIn adds one to a parent itself and returns
 * it, while aboveButton only works out a world point and hands it to the guide.
 */
#include "generals/GuideHand.h"

#include "engine/Node.h"
#include "guide/TaskIndexController.h"

int GuideHand::mark(const char* key) {
    return tasks()->getNumbyTag(key);
}

engine::Point GuideHand::worldAnchor(const engine::Node* node) {
    // The anchor itself, also on a layer that ignores it for its position (a text button).
    return node ? node->convertToWorldSpaceAR(engine::Point()) : engine::Point();
}

engine::Node* GuideHand::handIn(engine::Node* parent, int kind, const engine::Point& at,
                                const engine::Point& anchor, int z, int tag) {
    if (!parent) return nullptr;
    tasks()->createTaskCell(kind, at, parent);
    // The new hand is found by the guide's shared tag; giving it the caller's tag below keeps the
    // next lookup from finding this one.
    engine::Node* hand = parent->getChildByTag(TaskIndexController::kTaskHandTag);
    if (!hand) return nullptr;
    hand->ignoreAnchorPointForPosition(false);
    hand->setAnchorPoint(anchor);
    hand->setPosition(at);
    hand->setTag(tag);
    parent->reorderChild(hand, z);
    return hand;
}

void GuideHand::aboveButton(const engine::Node* button, int buildType, int handKind) {
    if (!button) return;
    engine::Point at = worldAnchor(button);
    at.y += button->getContentSize().height / 3;
    tasks()->setButtonPos(at, buildType, handKind, nullptr);
}
