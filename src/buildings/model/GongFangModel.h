// GongFangModel: the record of the workshop: how many machines it holds.
#pragma once

#include "core/model/BuildingModel.h"

class GongFangModel : public BuildingModel {
public:
    GongFangModel() = default;
    explicit GongFangModel(engine::Dictionary* info) : BuildingModel(info) {}

    int getMachineCount() const { return m_machineCount; }
    void setMachineCount(int count) { m_machineCount = count; }

private:
    int m_machineCount = 0;
};
