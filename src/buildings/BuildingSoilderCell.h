// BuildingSoilderCell: the soldier row of the first soldier building (type 6), "buildingSoilderCell":
// the soldier's logo and "soldiersName" + type when made, "BarracksScience" + type after a reload.
// isClickCell tells whether a screen point falls on the logo. Main thread only.
#pragma once

#include "buildings/BuildingCell.h"

namespace engine {
struct Point;
}

class BuildingSoilderCell : public BuildingCell {
public:
    static BuildingSoilderCell* create(int soldierType, const std::string& count);
    bool isClickCell(const engine::Point& screenPoint) const;

protected:
    std::string logoFile(int type) const override;
    std::string nameKey(int type, bool reload) const override;
};
