#include "core/scenes/SystemGlobal.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "login/IntroLayer.h"
#include "ui/LoadingView.h"

bool SystemGlobal::init() {
    engine::Director::sharedDirector()->runWithScene(IntroLayer::scene());
    return true;
}

void SystemGlobal::reStartGame() {
    engine::Director::sharedDirector()->replaceScene(IntroLayer::scene());
    Singleton<LoadingView>::instance()->closeLoading();
}
