// TieJiangPuModel: the record of the smithy (type 11): how many strengthenings are left today, their
// maximum and the strengthen material held; written through the building list's smithy accessors.
#pragma once

#include "core/model/BuildingModel.h"

class TieJiangPuModel : public BuildingModel {
public:
    explicit TieJiangPuModel(engine::Dictionary* info) : BuildingModel(info) {}

    unsigned getCanIntensifyCount() const { return m_canIntensifyCount; }
    void setCanIntensifyCount(unsigned count) { m_canIntensifyCount = count; }
    unsigned getMaxCanIntensifyCount() const { return m_maxCanIntensifyCount; }
    void setMaxCanIntensifyCount(unsigned count) { m_maxCanIntensifyCount = count; }
    int getStrengthenMaterialNum() const { return m_strengthenMaterialNum; }
    void setStrengthenMaterialNum(int num) { m_strengthenMaterialNum = num; }

private:
    unsigned m_canIntensifyCount = 0;
    unsigned m_maxCanIntensifyCount = 0;
    int m_strengthenMaterialNum = 0;
};
