// NewBuilding: a building node of a slot of the city map.
//
// So far only its type and open state, which the building hub and the per-building menu read; its
// picture, hit test and tap join this same class. Main thread only.
#pragma once

#include "buildings/model/BuildingModel.h"
#include "engine/Node.h"

class NewBuilding : public engine::Node {
public:
    static NewBuilding* create(BuildType type, bool open);
    bool initBuilding(BuildType type, bool open);

    BuildType getBuildType() const { return m_buildType; }
    bool getBuildOpen() const { return m_bOpen; }
    void setBuildOpen(bool open) { m_bOpen = open; }

private:
    BuildType m_buildType = 0;
    bool m_bOpen = false;
};
