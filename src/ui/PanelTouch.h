// Touch registration at the panel grade: the menu priority of grade 1, read from the game state when
// asked (it moves as panels open and close), plus an offset. Lower priorities are served first.
// Main thread only.
#pragma once

namespace engine {
class TouchDelegate;
}

class PanelTouch {
public:
    // The grade-1 menu priority plus offset.
    static int priority(int offset = 0);
    // Registers handler as a targeted handler at priority(offset); answers that priority.
    static int registerTargeted(engine::TouchDelegate* handler, int offset, bool swallowsTouches);
};
