// StarPlatformController: the way into the star platform (view 100000) from the activities hub and the
// jumps: enter closes the hub and opens the platform by its view id; when the platform's frame then
// closes, the hub opens again (asked anew through its own road). No state of its own. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class StarPlatformController : public Singleton<StarPlatformController>, public engine::Object {
public:
    // Whether the panel opened.
    bool enter();
    // The close record of the platform's frame.
    void onPanelCBBack(engine::Object* unused);
};
