#include "city/NewCityLayer.h"

NewCityLayer* NewCityLayer::create() {
    return create(true);
}

NewCityLayer* NewCityLayer::create(bool ownCity) {
    auto* layer = new NewCityLayer();
    layer->m_bOwnCity = ownCity;
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
