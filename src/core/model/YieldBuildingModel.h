// YieldBuildingModel: the record of a building that produces (the military-supply depot, type 2, and the
// mint, type 5): its yield ("Storage" as a float) and the time it was last collected ("CalTime").
#pragma once

#include "core/model/BuildingModel.h"

class YieldBuildingModel : public BuildingModel {
public:
    explicit YieldBuildingModel(engine::Dictionary* info);

    float getYieldSum() const { return m_yieldSum; }
    void setYieldSum(float sum) { m_yieldSum = sum; }
    int getCollectionTime() const { return m_collectionTime; }
    void setCollectionTime(int time) { m_collectionTime = time; }

private:
    float m_yieldSum = 0;
    int m_collectionTime = 0;
};
