// BuildListPlayerPort: the building list's port (buildings/model/BuildListPort.h) answered by
// Singleton<PlayerInfo> and the barracks, academy and legion controllers. Holds nothing itself.
#pragma once

#include "core/model/BuildListPort.h"

class BuildListPlayerPort final : public BuildListPort {
public:
    void setShugunLevel(int level) override;
    void updateStockLimit() override;
    void setBarracksInfo(BarracksModel* model, int buildId) override;
    void setAcademyInfo(AcademyModel* model) override;
    void setLegionInfo(LegionModel* model) override;
};
