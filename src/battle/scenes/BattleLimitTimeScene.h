// BattleLimitTimeScene: the limited-time war.
//
// So far the least the scene switch needs: the scene's create(). Its battle joins this same class.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBaseSceneEx.h"

class BattleLimitTimeScene : public BattleBaseSceneEx {
public:
    static BattleLimitTimeScene* create();
};
