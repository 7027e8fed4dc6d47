// BattlePVEScene: the campaign battle scene (also the team instance).
//
// So far: the opponent is the computer, and the end of the fight sends the final verification. Its HUD
// and dialogues join this same class.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/scenes/BattleDialogDelegate.h"

class BattlePVEScene : public BattleBaseSceneEx, public BattleDialogDelegate {
public:
    static BattlePVEScene* create();

    void initBattleData(engine::Dictionary* setup) override;
    void fightEnd(float dt) override;
};
