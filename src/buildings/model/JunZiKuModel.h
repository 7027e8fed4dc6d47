// JunZiKuModel: the record of the military-fund store (type 3): its stock limit, one hundred million
// whatever the level, and the capacity held for it (0 until set).
#pragma once

#include "core/model/BuildingModel.h"

class JunZiKuModel : public BuildingModel {
public:
    JunZiKuModel() = default;
    explicit JunZiKuModel(engine::Dictionary* info) : BuildingModel(info) {}

    static constexpr int kStockLimit = 100000000;

    int getStockLimit() const { return kStockLimit; }
    int getCapacity() const { return m_capacity; }
    void setCapacity(int capacity) { m_capacity = capacity; }

private:
    int m_capacity = 0;
};
