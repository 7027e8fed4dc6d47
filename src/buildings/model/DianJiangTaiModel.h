// DianJiangTaiModel: the record of a general platform (type 18): the time its development takes.
#pragma once

#include "core/model/BuildingModel.h"

class DianJiangTaiModel : public BuildingModel {
public:
    DianJiangTaiModel() = default;
    explicit DianJiangTaiModel(engine::Dictionary* info) : BuildingModel(info) {}

    uint32_t getDevelopTime() const { return m_developTime; }
    void setDevelopTime(uint32_t time) { m_developTime = time; }

private:
    uint32_t m_developTime = 0;
};
