// tagCHATCFG: the waits in seconds between two messages of the legion, world and private channels at a
// player level.
#pragma once

struct tagCHATCFG {
    int Level = 0;
    int Club = 0;
    int World = 0;
    int Private = 0;
};
