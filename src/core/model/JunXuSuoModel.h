// JunXuSuoModel: the record of the military-supply depot (type 2), a producing building.
#pragma once

#include "core/model/YieldBuildingModel.h"

class JunXuSuoModel : public YieldBuildingModel {
public:
    explicit JunXuSuoModel(engine::Dictionary* info) : YieldBuildingModel(info) {}
};
