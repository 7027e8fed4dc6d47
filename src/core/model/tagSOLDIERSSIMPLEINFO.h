// tagSOLDIERSSIMPLEINFO: the state of one soldier type in one barracks building, owned by the building's
// BarracksModel. States: 1 not queued, 2 training (first in the queue), 3 waiting, 4 taken out or ended.
#pragma once

struct tagSOLDIERSSIMPLEINFO {
    static constexpr int kStateIdle = 1;
    static constexpr int kStateTraining = 2;
    static constexpr int kStateWaiting = 3;
    static constexpr int kStateOut = 4;

    int soldierType = -1;
    int level = 0; // rewritten from the hub's levels at every look-up
    int state = kStateIdle;
    int doneNum = 0;
    int num = 0;
    int speed = 0; // soldiers per second
    int startTime = 0;
};
