// Touch injection at screen points (origin bottom-left, y up), through the dispatcher's view-coordinate
// entry points, as the host delivers them.
#pragma once

#include "engine/Geometry.h"
#include "engine/TouchDispatcher.h"

namespace testsupport {

inline engine::Point toView(const engine::Point& screen) {
    return engine::Point(screen.x, engine::TouchDispatcher::sharedDispatcher()->getWindowHeight() - screen.y);
}
inline void touchBegan(int id, const engine::Point& screen) {
    engine::TouchDispatcher::sharedDispatcher()->injectTouchBegan(id, toView(screen));
}
inline void touchMoved(int id, const engine::Point& screen) {
    engine::TouchDispatcher::sharedDispatcher()->injectTouchMoved(id, toView(screen));
}
inline void touchEnded(int id, const engine::Point& screen) {
    engine::TouchDispatcher::sharedDispatcher()->injectTouchEnded(id, toView(screen));
}
inline void touchCancelled(int id, const engine::Point& screen) {
    engine::TouchDispatcher::sharedDispatcher()->injectTouchCancelled(id, toView(screen));
}
// Began and ended at the same place.
inline void tap(int id, const engine::Point& screen) {
    touchBegan(id, screen);
    touchEnded(id, screen);
}

} // namespace testsupport
