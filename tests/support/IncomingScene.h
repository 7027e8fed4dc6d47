// The scene being entered: the running one, or the one a cross-fade brings in; and whether it is the
// cloud scene on its way to a given battle.
#pragma once

#include "core/BattleServiceSceneType.h"
#include "core/scenes/CloudScene.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TransitionScene.h"

namespace testsupport {

inline engine::Scene* incomingScene() {
    engine::Scene* running = engine::Director::sharedDirector()->getRunningScene();
    if (auto* t = dynamic_cast<engine::TransitionScene*>(running)) return t->getInScene();
    return running;
}

inline bool isCloudTo(engine::Scene* s, BattleServiceSceneType type) {
    auto* cloud = dynamic_cast<CloudScene*>(s);
    return cloud && cloud->getNextSceneType() == type;
}

} // namespace testsupport
