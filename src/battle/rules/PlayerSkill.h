// PlayerSkill: one lord skill of a side: cost (its own plus the attached passives' attribute 608),
// cooldown and power state (0 enough, 1 not enough). The circular button belongs to the HUD.
#pragma once

#include "engine/Object.h"

class PlayerController;
class PlayerSkillModel;

class PlayerSkill : public engine::Object {
public:
    void initWithPlayerSkillModel(PlayerSkillModel* model, PlayerController* player);
    void update(float dt);
    void updateStateByPw(int power);
    bool canUse() const { return m_state == 0 && !m_inCD; }
    void use(PlayerController* player);
    void enterCDState(float seconds);

    virtual PlayerSkillModel* getPlayerSkillModel() const { return m_pModel; }
    virtual int getExpend() const { return m_expend; }
    int getCost() const;
    int getState() const { return m_state; }
    bool isInCD() const { return m_inCD; }
    float getCDRemaining() const { return m_cdRemaining; }

private:
    void announceReady();

    PlayerSkillModel* m_pModel = nullptr;
    int m_expend = 0;
    int m_state = 0;
    float m_cdRemaining = 0;
    float m_cdTotal = 0;
    bool m_inCD = false;
};
