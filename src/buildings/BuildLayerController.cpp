#include "buildings/BuildLayerController.h"

#include "engine/Create.h"

BuildLayerController* BuildLayerController::create() {
    return engine::create<BuildLayerController>(&BuildLayerController::init);
}
