// A city scene as the login road brings it up, for the tests, the city benchmark and the city fuzz
// target: runCity replaces (or runs) the scene with a new city and steps one frame (dt 0); startCity
// also gives its map a building hub when the map has none (the hub joins the map later), announces
// that the outgoing scene has left, which starts the city, and takes the guide's entry marks away. Header
// only. Main thread only.
#pragma once

#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "guide/NewIndexController.h"

namespace testsupport {

// The new city's layer (null when it cannot be made).
inline CityScene* runCity() {
    engine::Director* director = engine::Director::sharedDirector();
    engine::Scene* scene = CityScene::scene();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    director->step(0);
    return Singleton<CityContext>::instance()->getCityScene();
}

inline void giveMapAHub() {
    CityContext* city = Singleton<CityContext>::instance();
    NewCityLayer* map = city->getCityMapLayer();
    if (!map || city->getBuildLayerController()) return;
    BuildLayerController* hub = BuildLayerController::create();
    map->addChild(hub);
    city->setBuildLayerController(hub);
}

// What the outgoing scene announces when it has left the stage.
inline void switchOver() {
    GameEventListener::shareGameEventListener()->dispatcherEvent("CITY_SCENE_SWITCH_OVER", nullptr);
}

// A young account entering the city is pointed at the task icon under a spotlight that swallows every
// other touch; the tests of the features start without it (the guide's own tests cover it).
inline CityScene* startCity(bool withHub = true) {
    CityScene* city = runCity();
    if (withHub) giveMapAHub();
    switchOver();
    guide()->removeClipAndNewindexCell();
    return city;
}

} // namespace testsupport
