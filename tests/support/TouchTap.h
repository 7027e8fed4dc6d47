// Touch injection in world points: the dispatcher takes view points (origin top-left), so each helper
// flips y by the window height before injecting.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/TouchDispatcher.h"

namespace testsupport {

inline engine::Point toView(const engine::Point& world) {
    return engine::Point(world.x, engine::TouchDispatcher::sharedDispatcher()->getWindowHeight() - world.y);
}

inline void touchBegan(int id, const engine::Point& world) {
    engine::TouchDispatcher::sharedDispatcher()->injectTouchBegan(id, toView(world));
}

inline void touchEnded(int id, const engine::Point& world) {
    engine::TouchDispatcher::sharedDispatcher()->injectTouchEnded(id, toView(world));
}

// A press and release at one world point.
inline void tap(int id, const engine::Point& world) {
    touchBegan(id, world);
    touchEnded(id, world);
}

// The centre of a node's content, in world points: where a finger taps it.
inline engine::Point centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

} // namespace testsupport
