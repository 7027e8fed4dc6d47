// NewCityLayer: the city map layer.
//
// So far the type that Global keeps a pointer to and its create(flag): true for the player's own city,
// false for a visited one; the flag is kept. The map itself joins with the city.
#pragma once

#include "engine/Layer.h"

class NewCityLayer : public engine::Layer {
public:
    static NewCityLayer* create();
    static NewCityLayer* create(bool ownCity);
    bool isOwnCity() const { return m_bOwnCity; }

    // City start: the buildings' names are shown again once the city's layers stand; counted until the
    // buildings join the map.
    void resetBuildName() { ++m_buildNameResets; }
    int getBuildNameResets() const { return m_buildNameResets; }

private:
    bool m_bOwnCity = true;
    int m_buildNameResets = 0;
};
