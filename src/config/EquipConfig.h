// EquipConfig: one "Equip" row of "config/city/goods.plist": slot, level needed, quality, base and growth
// bonuses, strengthening limit, suit and evolution data, display name and the two evolution costs.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <string>

class EquipConfig : public engine::Object {
public:
    // Null for a null row.
    static EquipConfig* createByCfg(const engine::Dictionary* row);
    bool init(const engine::Dictionary* row);

    virtual int getEquipType() const { return m_EquipType; }
    virtual void setEquipType(int type) { m_EquipType = type; }
    virtual int getEquipPart() const { return m_EquipPart; }
    virtual int getRequireLevel() const { return m_RequireLevel; }
    virtual int getQuality() const { return m_Quality; }
    virtual int getAddForce() const { return m_AddForce; }
    virtual int getAddWit() const { return m_AddWit; }
    virtual int getAddLeader() const { return m_AddLeader; }
    virtual int getAddSpeed() const { return m_AddSpeed; }
    virtual int getAddLift() const { return m_AddLife; }
    virtual int getAddAttack() const { return m_AddAttack; }
    virtual int getAddDefense() const { return m_AddDefense; }
    virtual int getGrowForce() const { return m_GrowForce; }
    virtual int getGrowWit() const { return m_GrowWit; }
    virtual int getGrowLeader() const { return m_GrowLeader; }
    virtual int getGrowSpeed() const { return m_GrowSpeed; }
    virtual int getGrowLift() const { return m_GrowLife; }
    virtual int getGrowAttack() const { return m_GrowAttack; }
    virtual int getGrowDefense() const { return m_GrowDefense; }
    virtual int getStrengthenLimit() const { return m_StrengthenLimit; }
    virtual std::string getEquipName() const { return m_name; }
    virtual int getEvolutionId() const { return m_EvolutionId; }
    virtual int getSuitType() const { return m_SuitType; }
    virtual int getCanResolve() const { return m_CanResolve; }
    bool isSuit() const { return m_isSuit; }
    // The two evolution costs (EvolutionCostInfo), in the order 1, 2; null before init.
    engine::Array* getStrengthenCostInfo() const { return m_pCosts.get(); }

private:
    engine::RefPtr<engine::Array> m_pCosts;
    bool m_isSuit = false;
    int m_EquipType = 0;
    int m_EquipPart = 0;
    int m_RequireLevel = 0;
    int m_Quality = 0;
    int m_AddForce = 0, m_AddWit = 0, m_AddLeader = 0, m_AddSpeed = 0, m_AddLife = 0, m_AddAttack = 0,
        m_AddDefense = 0;
    int m_GrowForce = 0, m_GrowWit = 0, m_GrowLeader = 0, m_GrowSpeed = 0, m_GrowLife = 0, m_GrowAttack = 0,
        m_GrowDefense = 0;
    int m_StrengthenLimit = 0;
    std::string m_name;
    int m_EvolutionId = 0;
    int m_SuitType = 0;
    // No table column feeds it.
    int m_CanResolve = 0;
};
