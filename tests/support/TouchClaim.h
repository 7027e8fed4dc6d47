// Whether a touch handler claims a touch beginning at a world point, asked directly as the dispatcher
// would ask it (not through it: no other handler is asked first). A claim is cancelled at once, so nothing
// follows from it.
#pragma once

#include "engine/Geometry.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace testsupport {

inline bool claimsAt(engine::TouchDelegate* handler, const engine::Point& world, int id) {
    engine::RefPtr<engine::Touch> touch = engine::RefPtr<engine::Touch>::adopt(new engine::Touch());
    const float height = engine::TouchDispatcher::sharedDispatcher()->getWindowHeight();
    touch->setTouchInfo(id, engine::Point(world.x, height - world.y), height);
    const bool claimed = handler->ccTouchBegan(touch.get(), nullptr);
    if (claimed) handler->ccTouchCancelled(touch.get(), nullptr);
    return claimed;
}

} // namespace testsupport
