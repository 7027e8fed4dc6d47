/*
 * Builds a node as large as the window, reading the size once in init(), so later changes are not
 * followed.
 */
#include "engine/Scene.h"

#include "engine/Create.h"
#include "engine/Director.h"

namespace engine {

Scene* Scene::create() {
    return engine::create<Scene>(&Scene::init);
}

Scene::Scene() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool Scene::init() {
    setContentSize(Director::sharedDirector()->getWinSize());
    return true;
}

} // namespace engine
