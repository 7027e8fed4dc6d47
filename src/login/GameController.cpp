/*
 * Sets up the controller and offers two ways into the login: welcomeToGameSelect adds its view to
 * the scene already running, while loginAccount replaces that scene with a new login scene and
 * starts the login there. The new scene is recorded through setLoginScene, and getLoginLayer reads
 * it back as a login layer.
 */
#include "login/GameController.h"

#include "battle/scenes/BattleGlobal.h"
#include "bridge/AndroidGameController.h"
#include "chat/ChatGlobal.h"
#include "city/EffectLayer.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "login/LoginLayer.h"
#include "login/QuickLoginView.h"
#include "ui/base/ResourcePath.h"

GameController::GameController() : m_pDelegate(std::make_unique<AndroidGameController>()) {
    initialization();
    for (const char* sheet :
         {"skin1024_768/component.png", "skin1024_768/icon.png", "skin1024_768/MainUI.png"})
        m_vecPreloadImages.push_back(ResourcePath::getResourcePath(sheet));
    for (int i = 1; i <= 2; ++i)
        m_vecPreloadImages.push_back(
            ResourcePath::getResourcePath(("build/cityBg/newCityBg_" + std::to_string(i) + ".jpg").c_str()));
}

LoginLayer* GameController::getLoginLayer() const {
    // Null both when no scene is held any more and when the held one is not a LoginLayer.
    return dynamic_cast<LoginLayer*>(m_loginScene.get());
}

void GameController::welcomeToGameSelect() {
    Singleton<MusicController>::instance()->playBackgroundMusic(1, true);
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    // The music has already been started when this returns early.
    if (!scene) {
        engine::log("GameController::welcomeToGameSelect: no running scene");
        return;
    }
    if (EffectLayer* top = EffectLayer::create()) {
        top->setTouchEnabled(false);
        scene->addChild(top);
        global()->setTopLayer(top);
    }
    if (QuickLoginView* view = QuickLoginView::create()) scene->addChild(view);
}

void GameController::loginAccount(engine::Object*) {
    ++m_loginAccountCount;
    Singleton<ChatGlobal>::releaseInstance();
    Singleton<BattleGlobal>::releaseInstance();
    LoginLayer* scene = LoginLayer::scene(false, true);
    if (!scene) return;
    engine::Director::sharedDirector()->replaceScene(scene);
    setLoginScene(scene);
    // Runs last, so that getLoginLayer already finds the new scene while the login is under way.
    scene->doLogin(true);
}
