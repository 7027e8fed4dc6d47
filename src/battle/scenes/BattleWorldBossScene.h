// BattleWorldBossScene: the world boss fight.
//
// So far the least the scene switch needs: the scene's create(). Its battle joins this same class.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBossScene.h"

class BattleWorldBossScene : public BattleBossScene {
public:
    static BattleWorldBossScene* create();
};
