// Touch registration at the panel grade: the menu priority of grade 1, read from the game state when
// asked (it moves as panels open and close), plus an offset. Lower priorities are served first.
// Main thread only.
#pragma once

namespace engine {
class Layer;
class TouchDelegate;
} // namespace engine

class PanelTouch {
public:
    // The grade-1 menu priority plus offset.
    static int priority(int offset = 0);
    // The one form for a layer: it takes touches one by one at priority(offset), read each time it
    // registers (on entering the stage, or when switched on while running). Call it once, in init.
    static void follow(engine::Layer* layer, int offset = 0, bool swallowsTouches = true);
    // For a handler that is not a layer: registers it as a targeted handler at priority(offset) now;
    // answers that priority.
    static int registerTargeted(engine::TouchDelegate* handler, int offset, bool swallowsTouches);
};
