#include "city/CityScene.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"

engine::Scene* CityScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (CityScene* layer = CityScene::create()) scene->addChild(layer);
    return scene;
}

CityScene* CityScene::create() {
    CityScene* layer = engine::create<CityScene>(&CityScene::init);
    if (layer) Singleton<Global>::instance()->setCityScene(layer);
    return layer;
}

CityScene::~CityScene() {
    GameEventListener::shareGameEventListener()->removeEventListener(this, "CITY_SCENE_SWITCH_OVER");
}

bool CityScene::init() {
    if (!engine::Layer::init()) return false;
    // From creation on: a plain scene replacement lets the outgoing scene leave before this one enters.
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(CityScene::onSwitchOver), "CITY_SCENE_SWITCH_OVER", nullptr);
    return true;
}

void CityScene::onSwitchOver(engine::Object*) {
    if (m_bStarted) return;
    m_bStarted = true;
    Singleton<PlayerInfo>::instance()->setCurrScene(kSceneCity);
}
