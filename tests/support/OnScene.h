// The first child of type T of the running scene, or null (also with no running scene).
#pragma once

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace testsupport {

template <typename T> T* onRunningScene() {
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Object* child : *scene->getChildren())
        if (auto* t = dynamic_cast<T*>(child)) return t;
    return nullptr;
}

} // namespace testsupport
