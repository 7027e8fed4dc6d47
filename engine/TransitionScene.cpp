/*
 * Stands in for the running scene while one scene gives way to another, passing on the lifecycle
 * events that both of them need. initWithDuration must succeed before any other step, because the
 * later steps use the two scene references without a null test. finish() only schedules
 * setNewScene, and setNewScene asks the director for the swap.
 */
#include "engine/TransitionScene.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    return engine::create<TransitionScene>(&TransitionScene::initWithDuration, duration, scene);
}

bool TransitionScene::isTransition(const Scene* scene) {
    return dynamic_cast<const TransitionScene*>(scene) != nullptr;
}

TransitionScene::TransitionScene() = default;

TransitionScene::~TransitionScene() = default;

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "TransitionScene: no incoming scene");
        return false;
    }
    if (!Scene::init()) return false;
    Scene* running = Director::sharedDirector()->getRunningScene();
    if (running == scene) {
        ENGINE_ASSERT(false, "TransitionScene: the incoming scene is already running");
        return false;
    }
    m_fDuration = duration > 0 ? duration : 0;
    m_pInScene = scene;
    if (running) {
        m_pOutScene = running;
    } else {
        // adopt takes over the reference that new created, so no extra one is left behind.
        m_pOutScene = RefPtr<Scene>::adopt(new Scene());
        m_pOutScene->init();
    }
    // Virtual and called during init, so a subclass's choice of order is in place before the first
    // draw.
    sceneOrder();
    return true;
}

void TransitionScene::sceneOrder() {
    m_bIsInSceneOnTop = true;
}

void TransitionScene::draw() {
    Scene::draw();
    // Local strong references keep both scenes alive until the two visits return, even if a visit
    // makes the transition drop them.
    RefPtr<Scene> in(m_pInScene), out(m_pOutScene);
    if (m_bIsInSceneOnTop) {
        out->visit();
        in->visit();
    } else {
        in->visit();
        out->visit();
    }
}

void TransitionScene::finish() {
    m_pInScene->setVisible(true);
    m_pInScene->setPosition(Point(0, 0));
    m_pInScene->setScale(1.0f);
    m_pInScene->setRotation(0.0f);

    m_pOutScene->setVisible(false);
    m_pOutScene->setPosition(Point(0, 0));
    m_pOutScene->setScale(1.0f);
    m_pOutScene->setRotation(0.0f);

    schedule(schedule_selector(TransitionScene::setNewScene), 0);
}

void TransitionScene::setNewScene(float) {
    // An interval of 0 would run this step again on every tick; unscheduling first makes it run
    // once.
    unschedule(schedule_selector(TransitionScene::setNewScene));
    Director* director = Director::sharedDirector();
    // Pushed or replaced: decides whether the outgoing scene is cleaned up when this one leaves.
    m_bIsSendCleanupToScene = director->isSendCleanupToScene();
    // The clean-up flag must be read before this call, which is itself a replace and would hide
    // that the transition was pushed.
    director->replaceScene(m_pInScene.get());
    TouchDispatcher::sharedDispatcher()->setDispatchEvents(true);
    m_pOutScene->setVisible(true);
}

void TransitionScene::hideOutShowIn() {
    m_pInScene->setVisible(true);
    m_pOutScene->setVisible(false);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // No touches reach either scene while the transition runs.
    TouchDispatcher::sharedDispatcher()->setDispatchEvents(false);
    m_pOutScene->onExitTransitionDidStart();
    m_pInScene->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    TouchDispatcher::sharedDispatcher()->setDispatchEvents(true);
    m_pOutScene->onExit();
    m_pInScene->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (m_bIsSendCleanupToScene) m_pOutScene->cleanup();
}

} // namespace engine
