// BattleDataConfig: the battle constants of "1024_768/battle/config/battle_data_config.plist", read
// once and copied into fields: the matchup tables by soldier sort, base rates, the defence formula's
// two constants, the players' power numbers and the tick lengths. A missing file or section reads 0s.
//
// Matchup look-ups take soldier types and index by their sorts; a sort outside 1..4 is logged and reads
// factor 1 (restrain and resist), so a broken table never scales damage to nothing.
#pragma once

#include "core/base/Singleton.h"

#include <map>
#include <utility>

class BattleDataConfig : public Singleton<BattleDataConfig> {
public:
    using Duration = std::pair<float, float>; // time, number

    BattleDataConfig();
    virtual ~BattleDataConfig() = default;

    virtual float getInitCriticalRate() const { return m_initData[0]; }
    virtual float getInitCriticalHurt() const { return m_initData[1]; }
    virtual float getInitNormalSuckHP() const { return m_initData[2]; }
    virtual float getInitDodge() const { return m_initData[3]; }
    virtual float getInitHurtBack() const { return m_initData[4]; }
    virtual float getInitSkillSuckHP() const { return m_initData[5]; }
    virtual float getAvoidHurtD() const { return m_avoidD; }
    virtual float getAvoidHurtM() const { return m_avoidM; }
    virtual int getInitPw() const { return m_uniqueSkill[0]; }
    virtual int getMaxPw() const { return m_uniqueSkill[1]; }
    virtual int getAddPwPerSecond() const { return m_uniqueSkill[2]; }
    virtual int getAddPwPerAttack() const { return m_uniqueSkill[3]; }
    virtual int getAddPwPerSkill() const { return m_uniqueSkill[4]; }
    virtual int getAddPwPerHurt() const { return m_uniqueSkill[5]; }
    virtual const Duration& getDurEffectHeal() const { return m_durations[0]; }
    virtual const Duration& getDurEffectDamage() const { return m_durations[1]; }
    virtual const Duration& getDurTotalRecover() const { return m_durations[2]; }

    float getSoldierRestrain(int attackerSoldierType, int defenderSoldierType) const;
    float getSoldierResist(int firstSoldierType, int secondSoldierType) const;
    // 0 (logged) outside rows 0..4 and columns 0..3.
    float getFactor(int row, int column) const;
    // The sort (1..4) of a soldier type through the soldier table; 0 when it has no row.
    int soldierSortOf(int soldierType) const;

private:
    static bool isSortIndex(int index);
    static float cell(const float (&table)[4][4], int a, int b);

    float m_factor[5][4] = {};
    float m_restrain[4][4] = {};
    float m_resist[4][4] = {};
    float m_initData[6] = {};
    float m_avoidD = 0;
    float m_avoidM = 0;
    int m_uniqueSkill[6] = {};
    Duration m_durations[3] = {};
    mutable std::map<int, int> m_sorts; // soldier type -> sort, looked up once
};
