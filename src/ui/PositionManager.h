// PositionManager: one layout offset of the city, fixed when it is built from the window height in
// pixels: twice the city's half tile height on a 640-pixel-high window, five times on any other, whole
// points towards zero. Reached as Singleton<PositionManager>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class PositionManager : public engine::Object, public Singleton<PositionManager> {
public:
    PositionManager();
    int getGoodWineOffset() const { return goodWineOffset; }

private:
    int goodWineOffset = 0;
};
