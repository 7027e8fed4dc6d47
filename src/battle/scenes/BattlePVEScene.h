// BattlePVEScene: the campaign battle scene (also the team instance).
//
// So far the least the scene switch needs: the scene's create(). Its battle joins this same class.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/scenes/BattleDialogDelegate.h"

class BattlePVEScene : public BattleBaseSceneEx, public BattleDialogDelegate {
public:
    static BattlePVEScene* create();
};
