// YongBingChuModel: the record of the mercenary office: how many mercenaries it holds.
#pragma once

#include "core/model/BuildingModel.h"

class YongBingChuModel : public BuildingModel {
public:
    YongBingChuModel() = default;
    explicit YongBingChuModel(engine::Dictionary* info) : BuildingModel(info) {}

    int getMercenaryCount() const { return m_mercenaryCount; }
    void setMercenaryCount(int count) { m_mercenaryCount = count; }

private:
    int m_mercenaryCount = 0;
};
