#include "city/NewCityLayer.h"

NewCityLayer* NewCityLayer::create() {
    auto* layer = new NewCityLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
