// PlayerSkill: one lord skill of a side: cost (its own plus the attached passives' attribute 608),
// cooldown and power state (0 enough, 1 not enough). It drives its round HUD button when the HUD gave it
// one (the button is the HUD's): ready or disabled with the power, the cooldown sweep, and sound 76 with
// the springing pop and "PLAYER_SKILL_ENOUGH_POWER" (the button as object) when it becomes usable.
#pragma once

#include "engine/Object.h"

class CircleButton;
class PlayerController;
class PlayerSkillModel;

class PlayerSkill : public engine::Object {
public:
    static constexpr int kReadySound = 76;

    void initWithPlayerSkillModel(PlayerSkillModel* model, PlayerController* player);
    void update(float dt);
    void updateStateByPw(int power);
    bool canUse() const { return m_state == 0 && !m_inCD; }
    void use(PlayerController* player);
    void enterCDState(float seconds);
    void setCircleButton(CircleButton* button);
    CircleButton* getCircleButton() const { return m_pCircleButton.get(); }

    virtual PlayerSkillModel* getPlayerSkillModel() const { return m_pModel; }
    virtual int getExpend() const { return m_expend; }
    int getCost() const;
    int getState() const { return m_state; }
    bool isInCD() const { return m_inCD; }
    float getCDRemaining() const { return m_cdRemaining; }

private:
    void announceReady();
    void showState();
    void showCD();

    PlayerSkillModel* m_pModel = nullptr;
    engine::WeakPtr<CircleButton> m_pCircleButton;
    int m_expend = 0;
    int m_state = 0;
    float m_cdRemaining = 0;
    float m_cdTotal = 0;
    bool m_inCD = false;
};
