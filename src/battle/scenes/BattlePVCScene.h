// BattlePVCScene: the raid on another player's city.
//
// So far the least the scene switch needs: the scene's create(). Its battle joins this same class.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBaseSceneEx.h"

class BattlePVCScene : public BattleBaseSceneEx {
public:
    static BattlePVCScene* create();
};
