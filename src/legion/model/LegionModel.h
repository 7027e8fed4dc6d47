// LegionModel: the city's legion hall record (building type 15), read from the same building dictionary
// as any city record. The legion's own state (members, contribution) is the legion controller's; this
// record is how the controller knows the hall of the player's city. Main thread only.
#pragma once

#include "buildings/model/BuildingModel.h"

class LegionModel : public BuildingModel {
public:
    LegionModel() = default;
    explicit LegionModel(engine::Dictionary* info) : BuildingModel(info) {}
};
