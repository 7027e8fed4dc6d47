// BuildLayerController: the city's building hub, which opens city panels by operation and by view id.
//
// So far only the type that Global keeps a weak pointer to; the hub itself joins with the city buildings.
#pragma once

#include "engine/Layer.h"

class BuildLayerController : public engine::Layer {
public:
    static BuildLayerController* create();
};
