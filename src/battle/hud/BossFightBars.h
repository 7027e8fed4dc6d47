// BossFightBars: the two bars of a fight against a configured enemy without a room (the fortress
// garrison, the timed war's boss): BattleUIUpsideBoss on top with the player on the left and the
// enemy's display record on the right, BattleUIBottomFight below with the function buttons the battle
// controller allows (1 exit, 0 skip, 2 speed, then the auto button) and one round button per lord skill
// of the player's side.
//
// Rules:
// - The auto button's type names what a press does: 3 while auto-use is on (a press turns it off), 4
//   while it is off; updateAuto keeps it so.
// - The bars are children of the scene that built them; a second build replaces them, and every call
//   after the scene removed them does nothing.
// Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Object.h"

class BattleUIBottomFight;
class BattleUIUpsideBoss;
class InkButton;

class BossFightBars {
public:
    // The enemy shown on the right: the display record showNpcId with the camp flag rightCamp.
    void build(engine::Node* parent, int showNpcId, int rightCamp);
    void updateAuto();
    void showPower();
    void showBossHp(int current, int maximum);
    void hide();

    BattleUIUpsideBoss* top() const { return m_pTop.get(); }
    BattleUIBottomFight* bottom() const { return m_pBottom.get(); }
    InkButton* autoButton() const { return m_pAuto.get(); }

private:
    engine::WeakPtr<BattleUIUpsideBoss> m_pTop;
    engine::WeakPtr<BattleUIBottomFight> m_pBottom;
    engine::WeakPtr<InkButton> m_pAuto;
};
