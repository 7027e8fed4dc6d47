#include "buildings/BuildLayerController.h"

BuildLayerController* BuildLayerController::create() {
    auto* hub = new BuildLayerController();
    if (!hub->init()) {
        delete hub;
        return nullptr;
    }
    hub->autorelease();
    return hub;
}
