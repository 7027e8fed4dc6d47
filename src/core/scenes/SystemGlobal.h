// SystemGlobal: starts the game on its intro scene and brings it back there on a restart. Everything a
// restart must reset first (connections, pending callbacks, scene pointers) is its callers' work; it only
// switches the scene and takes the loading spinner away. Every other singleton lives on through a restart.
// Made at launch and kept for the whole process. Main thread only.
#pragma once

#include "core/base/Singleton.h"

class SystemGlobal : public Singleton<SystemGlobal> {
public:
    SystemGlobal() = default;
    virtual ~SystemGlobal() = default;

    // Runs a new intro scene as the first scene, or in place of the running one; an intro already
    // running stays (a second call changes nothing). True.
    virtual bool init();
    // Replaces the running scene with a new intro scene, then closes the loading spinner.
    void reStartGame();
};
