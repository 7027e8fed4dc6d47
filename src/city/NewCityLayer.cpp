#include "city/NewCityLayer.h"

#include "engine/Create.h"

NewCityLayer* NewCityLayer::create() {
    return create(true);
}

NewCityLayer* NewCityLayer::create(bool ownCity) {
    return engine::create<NewCityLayer>([ownCity](NewCityLayer* layer) {
        layer->m_bOwnCity = ownCity;
        return layer->init();
    });
}
