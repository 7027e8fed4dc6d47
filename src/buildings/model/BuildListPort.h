// BuildListPort: what the building list tells the player state above it when it is filled: the lord's
// mansion's level is the player's, the stock limit follows the new buildings, and the barracks record goes
// to the soldier hub.
//
// Answered by BuildListPlayerPort (buildings/), installed by installGameHooks. The default (no player):
// nothing is told. Main thread only.
#pragma once

class BarracksModel;

class BuildListPort {
public:
    class Default;

    virtual void setShugunLevel(int level) = 0;
    virtual void updateStockLimit() = 0;
    virtual void setBarracksInfo(BarracksModel* model, int buildId) = 0;

protected:
    ~BuildListPort() = default;
};

class BuildListPort::Default : public BuildListPort {
public:
    void setShugunLevel(int) override {}
    void updateStockLimit() override {}
    void setBarracksInfo(BarracksModel*, int) override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installBuildListPort(BuildListPort* port);
BuildListPort& buildListPort();
bool buildListPortInstalled();
