// BattleBaseSceneEx: the base of every battle mode scene.
//
// So far the least the scene switch needs: a scene that can be created, initialised and entered. The
// battle's presentation, HUD and per-frame step join this same class.
// Main thread only.
#pragma once

#include "engine/Scene.h"

class BattleBaseSceneEx : public engine::Scene {
public:
    BattleBaseSceneEx() = default;
    bool init() override;

protected:
    // create() of every mode scene: new, construct, initialise, auto-release; null (the object
    // destroyed) when the initialisation fails.
    template <typename T> static T* createScene() {
        T* scene = new T();
        if (!scene->init()) {
            scene->release();
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }
};
