#include "city/CityScene.h"

CityScene* CityScene::create() {
    auto* layer = new CityScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
