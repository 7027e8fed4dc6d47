// LiFanYuanModel: the record of the vassal office (type 10): how many vassals the player holds, set from
// the hub's vassal reply (the entries of "Holds").
#pragma once

#include "core/model/BuildingModel.h"

class LiFanYuanModel : public BuildingModel {
public:
    explicit LiFanYuanModel(engine::Dictionary* info) : BuildingModel(info) {}

    unsigned getVassalStateSum() const { return m_vassalStateSum; }
    void setVassalStateSum(unsigned sum) { m_vassalStateSum = sum; }

private:
    unsigned m_vassalStateSum = 0;
};
