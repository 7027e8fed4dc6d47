/*
 * Cross-fades between two scenes and keeps hold of both pictures, which are picked up on entering,
 * once the engine has built the fade layer. Leaving replaces the engine transition's own steps, so
 * it depends on the flag that the new-scene step sets.
 */
#include "core/scenes/TransitionCrossFade.h"

#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/TouchDispatcher.h"

TransitionCrossFade* TransitionCrossFade::create(float duration, engine::Scene* scene) {
    return engine::create<TransitionCrossFade>(&TransitionCrossFade::initWithDuration, duration, scene);
}

void TransitionCrossFade::onEnter() {
    engine::TransitionCrossFade::onEnter();
    // The pictures are the fade layer's children: the incoming one first.
    engine::Node* layer = getChildByTag(kSceneFade);
    // Without both pictures the getters go on answering null.
    if (!layer || layer->getChildrenCount() < 2) return;
    m_pInTexture = dynamic_cast<engine::RenderTexture*>(layer->getChildren()->objectAtIndex(0));
    m_pOutTexture = dynamic_cast<engine::RenderTexture*>(layer->getChildren()->objectAtIndex(1));
}

void TransitionCrossFade::setNewScene(float dt) {
    m_bNewScenePut = true;
    engine::TransitionCrossFade::setNewScene(dt);
}

// Calling engine::Scene::onExit directly skips the engine transition's version, so the outgoing
// scene's exit and the incoming scene's end-of-transition must be run by hand here.
void TransitionCrossFade::onExit() {
    removeChildByTag(kSceneFade, false);
    engine::Scene::onExit();
    if (!m_bNewScenePut) engine::TouchDispatcher::sharedDispatcher()->setDispatchEvents(true);
    m_pOutScene->onExit();
    m_pInScene->onEnterTransitionDidFinish();
    GameEventListener::shareGameEventListener()->dispatcherEvent("FRIEND_SCENE_SWITCH_OVER", nullptr);
}
