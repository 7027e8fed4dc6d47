// BuildListPort: what the building list tells the player state above it when it is filled: the lord's
// mansion's level is the player's, the stock limit follows the new buildings, and the academy, barracks and
// legion records go to their controllers.
//
// Answered by BuildListPlayerPort (buildings/), installed by installGameHooks. The default (no player):
// nothing is told. Main thread only.
#pragma once

class AcademyModel;
class BarracksModel;
class LegionModel;

class BuildListPort {
public:
    class Default;

    virtual void setShugunLevel(int level) = 0;
    virtual void updateStockLimit() = 0;
    virtual void setBarracksInfo(BarracksModel* model, int buildId) = 0;
    virtual void setAcademyInfo(AcademyModel* model) = 0;
    virtual void setLegionInfo(LegionModel* model) = 0;

protected:
    ~BuildListPort() = default;
};

class BuildListPort::Default : public BuildListPort {
public:
    void setShugunLevel(int) override {}
    void updateStockLimit() override {}
    void setBarracksInfo(BarracksModel*, int) override {}
    void setAcademyInfo(AcademyModel*) override {}
    void setLegionInfo(LegionModel*) override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installBuildListPort(BuildListPort* port);
BuildListPort& buildListPort();
bool buildListPortInstalled();
