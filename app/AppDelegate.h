// The host's stand-in for the game's application delegate: the engine-side start-up (search paths, the
// fit of the 960 x 640 design resolution, the frame interval) and a first, empty scene. The game's own
// delegate takes its place once the core starts through it.
#pragma once

#include "engine/ApplicationDelegate.h"

class AppDelegate : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
