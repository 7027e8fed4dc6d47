// TreasureModel: one treasure the player owns ("TRS" of the bag reply). A bag entry of kind 5 holds its
// EquipId in GoodsId. The setter of EquipStatus is the second form of getEquipStatus, as its callers
// name it. Main thread only.
#pragma once

#include "engine/Object.h"

namespace engine {
class Dictionary;
}

class TreasureModel : public engine::Object {
public:
    // Null for a missing dictionary.
    static TreasureModel* create(const engine::Dictionary* info);
    bool init(const engine::Dictionary* info);

    int getObtainTime() const { return m_ObtainTime; }
    void setObtainTime(int v) { m_ObtainTime = v; }
    float getEnhanceSpeed() const { return m_EnhanceSpeed; }
    void setEnhanceSpeed(float v) { m_EnhanceSpeed = v; }
    int getUserId() const { return m_UserId; }
    void setUserId(int v) { m_UserId = v; }
    int getEquipStatus() const { return m_EquipStatus; }
    void getEquipStatus(int v) { m_EquipStatus = v; }
    int getCurrentExp() const { return m_CurrentExp; }
    void setCurrentExp(int v) { m_CurrentExp = v; }
    int getStrengthenLevel() const { return m_StrengthenLevel; }
    void setStrengthenLevel(int v) { m_StrengthenLevel = v; }
    int getEquipId() const { return m_EquipId; }
    void setEquipId(int v) { m_EquipId = v; }
    float getEnhanceForce() const { return m_EnhanceForce; }
    void setEnhanceForce(float v) { m_EnhanceForce = v; }
    float getEnhanceLeader() const { return m_EnhanceLeader; }
    void setEnhanceLeader(float v) { m_EnhanceLeader = v; }
    float getEnhanceWit() const { return m_EnhanceWit; }
    void setEnhanceWit(float v) { m_EnhanceWit = v; }
    int getEquipType() const { return m_EquipType; }
    void setEquipType(int v) { m_EquipType = v; }
    int getGeneralId() const { return m_GeneralId; }
    void setGeneralId(int v) { m_GeneralId = v; }

private:
    int m_ObtainTime = 0;
    float m_EnhanceSpeed = 0;
    int m_UserId = 0;
    int m_EquipStatus = 0;
    int m_CurrentExp = 0;
    int m_StrengthenLevel = 0;
    int m_EquipId = 0;
    float m_EnhanceForce = 0;
    float m_EnhanceLeader = 0;
    float m_EnhanceWit = 0;
    int m_EquipType = 0;
    int m_GeneralId = 0;
};
