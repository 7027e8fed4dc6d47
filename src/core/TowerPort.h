// TowerPort: what the battles ask of the tower features above them: the team instance (Mushouden)
// entered, and the hero tower's rest panel between two groups of a floor.
//
// Answered by TowerScreensPort (tower/), installed by installGameHooks. The default (no tower): the
// entry does nothing, no rest panel is made (null) and starting one does nothing. Main thread only.
#pragma once

#include "engine/Callback.h"

namespace engine {
class Node;
class Object;
} // namespace engine

class TowerPort {
public:
    class Default;

    // The team instance's first panel, as a return (back 1) or a first entry (0).
    virtual void enterMushouden(int back) = 0;
    // A new rest panel; null when none could be made.
    virtual engine::Node* createRunWarRest() = 0;
    // The rest panel counts seconds down, then calls done on target once (at once for 0 or less);
    // last marks the floor's last group. Anything but a rest panel is left alone.
    virtual void startRunWarRest(engine::Node* panel, int seconds, engine::Object* target,
                                 engine::SEL_CallFunc done, bool last) = 0;

protected:
    ~TowerPort() = default;
};

class TowerPort::Default : public TowerPort {
public:
    void enterMushouden(int) override {}
    engine::Node* createRunWarRest() override { return nullptr; }
    void startRunWarRest(engine::Node*, int, engine::Object*, engine::SEL_CallFunc, bool) override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installTowerPort(TowerPort* port);
TowerPort& towerPort();
bool towerPortInstalled();
