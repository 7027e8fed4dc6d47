// EquipmentPort: what the building hub asks of the equipment panels above it: the road back to the
// smithy's strengthening window, which the hub keeps as the callback of the smithy opened from the
// treasure view (152). The hub keeps it and never calls it.
//
// Answered by ChangeEquipPort (inventory/), installed by installGameHooks. The default (no equipment
// panels): no road (null). Main thread only.
#pragma once

#include "engine/Callback.h"

class EquipmentPort {
public:
    class Default;

    // ChangeEquip::returnTiejiangpu.
    virtual engine::SEL_CallFunc smithyReturn() = 0;

protected:
    ~EquipmentPort() = default;
};

class EquipmentPort::Default : public EquipmentPort {
public:
    engine::SEL_CallFunc smithyReturn() override { return nullptr; }
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installEquipmentPort(EquipmentPort* port);
EquipmentPort& equipmentPort();
bool equipmentPortInstalled();
