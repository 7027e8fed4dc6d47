#include "core/scenes/SystemGlobal.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "login/IntroLayer.h"
#include "ui/LoadingView.h"

bool SystemGlobal::init() {
    engine::Director* director = engine::Director::sharedDirector();
    // A scene the launch asked for counts from the call on, before its frame brings it in.
    engine::Scene* running = director->getTopScene();
    if (!running) {
        director->runWithScene(IntroLayer::scene());
    } else if (!dynamic_cast<IntroLayer*>(running->getChildByTag(IntroLayer::kLayerTag))) {
        director->replaceScene(IntroLayer::scene());
    }
    // A running intro stays: the launch check may ask for it a second time.
    return true;
}

void SystemGlobal::reStartGame() {
    engine::Director::sharedDirector()->replaceScene(IntroLayer::scene());
    Singleton<LoadingView>::instance()->closeLoading();
}
