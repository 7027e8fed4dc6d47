// JiaoChangModel: the record of the drill ground: the troops stationed there.
#pragma once

#include "core/model/BuildingModel.h"

class JiaoChangModel : public BuildingModel {
public:
    JiaoChangModel() = default;
    explicit JiaoChangModel(engine::Dictionary* info) : BuildingModel(info) {}

    int getStationedTroops() const { return m_stationedTroops; }
    void setStationedTroops(int troops) { m_stationedTroops = troops; }

private:
    int m_stationedTroops = 0;
};
