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
};
