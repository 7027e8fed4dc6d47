// BattleCorpsFightPlayerScene: the legion fortress war against player defenders.
//
// So far the least the scene switch needs: the scene's create(). Its battle joins this same class.
// Main thread only.
#pragma once

#include "battle/scenes/BattlePVGSceneEx.h"

class BattleCorpsFightPlayerScene : public BattlePVGSceneEx {
public:
    static BattleCorpsFightPlayerScene* create();
};
