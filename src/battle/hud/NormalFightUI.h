// NormalFightUI: the HUD of the campaign, team instance, rank fight, plunder, run war and first battle:
// the top bar (players, logos, clock, power) over the bottom fight bar (function buttons the controller
// allows, one round button per lord skill of the player's side), filled from the battle controller and
// refreshed on each HUD refresh. The auto button's type always names what a press does.
// Main thread only.
#pragma once

#include "engine/Node.h"

class BattleUIBottomFight;
class BattleUIUpsideNormal;
class InkButton;
class TargetUserInfo;

class NormalFightUI : public engine::Node {
public:
    static NormalFightUI* create();
    bool init() override;

    virtual BattleUIUpsideNormal* getUpsideUI() const { return m_pUpside; }
    virtual void setUpsideUI(BattleUIUpsideNormal* upside) { m_pUpside = upside; }
    virtual BattleUIBottomFight* getBottomUI() const { return m_pBottom; }
    virtual void setBottomUI(BattleUIBottomFight* bottom) { m_pBottom = bottom; }

    // Against a configured NPC; reserved changes nothing.
    void initWithPVE(int npcId, bool allowSkip, bool reserved, bool showEnemy);
    // Against another player.
    void initWithTarget(TargetUserInfo* target);
    void initFuncBtns();
    void updateUI();
    void resetBtn();

    InkButton* getSpeedBtn() const { return m_pSpeedBtn; }
    InkButton* getAutoBtn() const { return m_pAutoBtn; }
    bool getAllowSkip() const { return m_allowSkip; }

private:
    void fillLeft();
    void addSkillButtons();

    BattleUIUpsideNormal* m_pUpside = nullptr;
    BattleUIBottomFight* m_pBottom = nullptr;
    InkButton* m_pSpeedBtn = nullptr;
    InkButton* m_pAutoBtn = nullptr;
    bool m_allowSkip = true;
};
