// CityScene: the city scene's layer, which builds the city's layer stack and stores it in Global.
//
// So far only the type that Global keeps a weak pointer to; the layer itself joins with the city.
#pragma once

#include "engine/Layer.h"

class CityScene : public engine::Layer {
public:
    static CityScene* create();
};
