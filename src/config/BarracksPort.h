// BarracksPort: the soldier unit factor of the login data, in which SoldierLevelTable counts the cost
// of making soldiers, and the soldier levels the barracks records read. BarracksController holds it, a layer
// above the tables. Answered by BarracksUnitPort (barracks/), installed by installGameHooks. The default (no
// barracks): a factor of 0, a freshly made controller's, so such costs read 0. Main thread only.
#pragma once

class BarracksPort {
public:
    class Default;

    virtual float getUnitNum() = 0;
    // The level of a soldier type as the soldier hub holds it (the barracks records read it).
    virtual int getSoldierLevelByID(int type) = 0;

protected:
    ~BarracksPort() = default;
};

class BarracksPort::Default : public BarracksPort {
public:
    float getUnitNum() override { return 0; }
    int getSoldierLevelByID(int) override { return 0; }
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installBarracksPort(BarracksPort* port);
BarracksPort& barracksPort();
bool barracksPortInstalled();
