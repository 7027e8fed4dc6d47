// ZhuBiChangeModel: the record of the mint (type 5), a producing building.
#pragma once

#include "core/model/YieldBuildingModel.h"

class ZhuBiChangeModel : public YieldBuildingModel {
public:
    explicit ZhuBiChangeModel(engine::Dictionary* info) : YieldBuildingModel(info) {}
};
