// BattleNewIndexScene: the scripted first battle's scene.
//
// So far the least the scene switch and the login need: the scene's create(), and startWithStory, which
// makes the scene and starts background music 3 (looping). The story and the battle join this same class.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/scenes/BattleDialogDelegate.h"

class BattleNewIndexScene : public BattleBaseSceneEx, public BattleDialogDelegate {
public:
    static BattleNewIndexScene* create();
    // The scene for the caller to run; null when it cannot be made.
    static BattleNewIndexScene* startWithStory();
};
