#include "friends/VisitsScene.h"

#include "core/base/GameEventListener.h"
#include "engine/Create.h"

VisitsScene* VisitsScene::create() {
    return engine::create<VisitsScene>(&VisitsScene::init);
}

VisitsScene::~VisitsScene() = default;

void VisitsScene::onEnter() {
    engine::Scene::onEnter();
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(VisitsScene::onSwitchOver), "FRIEND_SCENE_SWITCH_OVER", nullptr);
}

void VisitsScene::onExit() {
    GameEventListener::shareGameEventListener()->removeEventListener(this, "FRIEND_SCENE_SWITCH_OVER");
    engine::Scene::onExit();
}

void VisitsScene::onSwitchOver(engine::Object*) {
    m_bStarted = true;
}
