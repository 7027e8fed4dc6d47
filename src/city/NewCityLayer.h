// NewCityLayer: the city map layer.
//
// So far only the type that Global keeps a weak pointer to; the layer itself joins with the city.
#pragma once

#include "engine/Layer.h"

class NewCityLayer : public engine::Layer {
public:
    static NewCityLayer* create();
};
