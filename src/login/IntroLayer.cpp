#include "login/IntroLayer.h"

#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "login/GameController.h"

using namespace engine;

namespace {
constexpr float kHandOverDelay = 0.01f;
} // namespace

Scene* IntroLayer::scene() {
    log("IntroLayer::scene");
    Scene* scene = Scene::create();
    if (IntroLayer* layer = IntroLayer::create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

IntroLayer* IntroLayer::create() {
    return engine::create<IntroLayer>(&IntroLayer::init);
}

bool IntroLayer::init() {
    log("IntroLayer::init");
    if (!Layer::init()) return false;
    setTouchMode(kTouchesOneByOne);
    setTouchEnabled(true);
    Scheduler* scheduler = Director::sharedDirector()->getScheduler();
    scheduler->unscheduleSelector(schedule_selector(IntroLayer::makeTransition), this);
    scheduler->scheduleSelector(schedule_selector(IntroLayer::makeTransition), this, kHandOverDelay, false);
    Singleton<PlayerInfo>::instance()->setCurrScene(kSceneIntro);
    return true;
}

void IntroLayer::makeTransition(float) {
    // Once: the schedule goes before the hand-over.
    Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(IntroLayer::makeTransition), this);
    Singleton<GameController>::instance()->welcomeToGameSelect();
}

void IntroLayer::registerWithTouchDispatcher() {
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, 0, true);
}

bool IntroLayer::ccTouchBegan(Touch*, Event*) {
    return true;
}

void IntroLayer::ccTouchEnded(Touch*, Event*) {
    log("点击了");
}
