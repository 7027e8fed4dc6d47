#include "friends/VisitsScene.h"

#include "core/base/GameEventListener.h"

VisitsScene* VisitsScene::create() {
    auto* scene = new VisitsScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

VisitsScene::~VisitsScene() {
    GameEventListener::shareGameEventListener()->removeEventListener(this, "FRIEND_SCENE_SWITCH_OVER");
}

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
