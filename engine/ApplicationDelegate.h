// What the host tells the game about its life: launched, gone to the background, coming back.
// The game's delegate implements it; engine::Application holds it and calls it on the main thread.
#pragma once

#include "engine/Object.h"

namespace engine {

class ApplicationDelegate : public Object {
public:
    // Set-up and the first scene; false stops the application before its first frame.
    virtual bool applicationDidFinishLaunching() = 0;
    // The window went to the background: the game stops its loop, music and connections.
    virtual void applicationDidEnterBackground() = 0;
    // The window is coming back.
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
