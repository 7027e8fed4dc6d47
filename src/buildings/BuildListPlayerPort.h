// BuildListPlayerPort: the building list's port (buildings/model/BuildListPort.h) answered by
// Singleton<PlayerInfo>. Holds nothing itself.
#pragma once

#include "buildings/model/BuildListPort.h"

class BuildListPlayerPort final : public BuildListPort {
public:
    void setShugunLevel(int level) override;
    void updateStockLimit() override;
};
