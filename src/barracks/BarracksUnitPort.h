// BarracksUnitPort: the soldier unit factor for the tables (config/BarracksPort.h), read from the
// current BarracksController. Stateless.
#pragma once

#include "config/BarracksPort.h"

class BarracksUnitPort final : public BarracksPort {
public:
    float getUnitNum() override;
    int getSoldierLevelByID(int type) override;
};
