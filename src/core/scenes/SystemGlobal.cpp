#include "core/scenes/SystemGlobal.h"

#include "core/ScenePort.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/LoadingView.h"

bool SystemGlobal::init() {
    engine::Director* director = engine::Director::sharedDirector();
    // A scene the launch asked for counts from the call on, before its frame brings it in.
    engine::Scene* running = director->getTopScene();
    // A running intro stays: the launch check may ask for it a second time.
    if (scenePort().isIntroScene(running)) return true;
    engine::Scene* intro = scenePort().introScene();
    if (!intro) {
        engine::log("SystemGlobal: no intro scene to start on");
        return true;
    }
    if (!running)
        director->runWithScene(intro);
    else
        director->replaceScene(intro);
    return true;
}

void SystemGlobal::reStartGame() {
    if (engine::Scene* intro = scenePort().introScene())
        engine::Director::sharedDirector()->replaceScene(intro);
    else
        engine::log("SystemGlobal: no intro scene to restart on");
    Singleton<LoadingView>::instance()->closeLoading();
}
