// ChangeEquipPort: the equipment change panel's answer to the building hub (core/EquipmentPort.h).
// Main thread only.
#pragma once

#include "core/EquipmentPort.h"

class ChangeEquipPort final : public EquipmentPort {
public:
    engine::SEL_CallFunc smithyReturn() override;
};
