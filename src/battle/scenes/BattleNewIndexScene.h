// BattleNewIndexScene: the scripted first battle's scene.
//
// So far the least the scene switch needs: the scene's create(). Its battle joins this same class.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/scenes/BattleDialogDelegate.h"

class BattleNewIndexScene : public BattleBaseSceneEx, public BattleDialogDelegate {
public:
    static BattleNewIndexScene* create();
};
