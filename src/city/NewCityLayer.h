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

private:
    bool m_bOwnCity = true;
};
