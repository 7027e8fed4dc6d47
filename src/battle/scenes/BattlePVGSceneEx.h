// BattlePVGSceneEx: the rank fight.
//
// So far the least the scene switch needs: the scene's create(). Its battle joins this same class.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBaseSceneEx.h"

class BattlePVGSceneEx : public BattleBaseSceneEx {
public:
    static BattlePVGSceneEx* create();
};
