// ShuYuanModel: the record of the academy building: the scale by which it lessens costs.
#pragma once

#include "core/model/BuildingModel.h"

class ShuYuanModel : public BuildingModel {
public:
    ShuYuanModel() = default;
    explicit ShuYuanModel(engine::Dictionary* info) : BuildingModel(info) {}

    float getLessenScale() const { return m_lessenScale; }
    void setLessenScale(float scale) { m_lessenScale = scale; }

private:
    float m_lessenScale = 0.0f;
};
