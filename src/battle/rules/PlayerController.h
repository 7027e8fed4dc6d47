// PlayerController: the commander of one battle side (1 local, 2 opposing player, 3 computer): power
// that grows every 0.3 s and with the side's attacks, skills and hurts, and up to three lord skills,
// used by button or automatically. An army without a field position, so buffs and formulas treat it
// like one.
// Main thread only.
#pragma once

#include "battle/rules/ArmyController.h"
#include "battle/rules/PlayerSkill.h"
#include "battle/rules/TargetUserInfo.h"

#include <memory>
#include <set>
#include <vector>

class PlayerSkillModel;

class PlayerController : public ArmyController {
public:
    PlayerController();

    void initWithPlayerInfo();
    void initWithUserInfo(const engine::Dictionary* user);
    void initWithPveNPC(int npcId);
    void initPlayerSkills(const std::vector<std::unique_ptr<PlayerSkillModel>>& models);
    void removeAllPlayerSkills() { m_playerSkills.clear(); }
    void setAutoUsePS(bool on) { m_autoUsePS = on; }
    bool getAutoUsePS() const { return m_autoUsePS; }
    void addPw(int n);
    void subPw(int n);
    void addPwByAttack();
    void addPwBySkill();
    void addPwByHurt();
    void addPwByPassivityBuff();
    void usePlayerSkill(int index);
    void clearParamNextFrame(int id);
    void onScheduleClearParam();
    void onScheduleSubAnger();
    void onCBEffectFinish(engine::Object*) {}
    void update(float dt);
    // The requested counting parameters are kept per battle.
    void resetForBattle();

    virtual TargetUserInfo* getUserInfo() const { return m_pUserInfo.get(); }
    virtual const std::vector<engine::RefPtr<PlayerSkill>>& getPlayerSkills() const { return m_playerSkills; }
    virtual int getMaxPw() const { return m_maxPw; }
    virtual int getCurPw() const { return m_curPw; }

private:
    void initPower(int side);
    void refreshSkills();

    engine::RefPtr<TargetUserInfo> m_pUserInfo;
    std::vector<engine::RefPtr<PlayerSkill>> m_playerSkills;
    int m_maxPw = 0;
    int m_curPw = 0;
    float m_powerTick = 0;
    bool m_autoUsePS = false;
    std::set<int> m_requestedParams;
    engine::RefPtr<PlayerSkill> m_pPendingSkill;
    int m_paramCountdown = 0;
    int m_costCountdown = 0;
};
