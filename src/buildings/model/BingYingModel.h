// BingYingModel: the record of a soldiers' camp: how many soldiers it trains at most.
#pragma once

#include "core/model/BuildingModel.h"

class BingYingModel : public BuildingModel {
public:
    BingYingModel() = default;
    explicit BingYingModel(engine::Dictionary* info) : BuildingModel(info) {}

    int getTrainLimit() const { return m_trainLimit; }
    void setTrainLimit(int limit) { m_trainLimit = limit; }

private:
    int m_trainLimit = 0;
};
