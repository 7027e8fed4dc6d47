// BattleCorpsFightNpcScene: the legion fortress war against non-player defenders.
//
// So far the least the scene switch needs: the scene's create(). Its battle joins this same class.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBossScene.h"

class BattleCorpsFightNpcScene : public BattleBossScene {
public:
    static BattleCorpsFightNpcScene* create();
};
