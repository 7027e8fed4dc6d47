// WarbookModel: one war book the player owns ("WBS" of the bag reply). A bag entry of kind 4 holds its
// EquipId in GoodsId. The setter of EquipStatus is the second form of getEquipStatus, as its callers
// name it. Main thread only.
#pragma once

#include "core/model/SortKeyStamp.h"
#include "engine/Object.h"

namespace engine {
class Dictionary;
}

class WarbookModel final : public engine::Object {
public:
    // A new book may take the place (and address) of one the list held: it counts as a key written.
    WarbookModel() { SortKeyStamp::keyWritten(); }
    // Null for a missing dictionary.
    static WarbookModel* create(const engine::Dictionary* info);
    bool init(const engine::Dictionary* info);

    int getObtainTime() const { return m_ObtainTime; }
    void setObtainTime(int v) { m_ObtainTime = v; }
    int getUserId() const { return m_UserId; }
    void setUserId(int v) { m_UserId = v; }
    int getEquipStatus() const { return m_EquipStatus; }
    void getEquipStatus(int v) { m_EquipStatus = v; }
    int getCurrentExp() const { return m_CurrentExp; }
    void setCurrentExp(int v) { m_CurrentExp = v; }
    int getStrengthenLevel() const { return m_StrengthenLevel; }
    void setStrengthenLevel(int v) {
        m_StrengthenLevel = v;
        SortKeyStamp::keyWritten();
    }
    int getEquipId() const { return m_EquipId; }
    void setEquipId(int v) {
        m_EquipId = v;
        SortKeyStamp::keyWritten();
    }
    float getEnhanceDefense() const { return m_EnhanceDefense; }
    void setEnhanceDefense(float v) { m_EnhanceDefense = v; }
    float getEnhanceLife() const { return m_EnhanceLife; }
    void setEnhanceLife(float v) { m_EnhanceLife = v; }
    float getEnhanceAttack() const { return m_EnhanceAttack; }
    void setEnhanceAttack(float v) { m_EnhanceAttack = v; }
    int getEquipType() const { return m_EquipType; }
    void setEquipType(int v) {
        m_EquipType = v;
        SortKeyStamp::keyWritten();
    }
    int getGeneralId() const { return m_GeneralId; }
    void setGeneralId(int v) { m_GeneralId = v; }

private:
    int m_ObtainTime = 0;
    int m_UserId = 0;
    int m_EquipStatus = 0;
    int m_CurrentExp = 0;
    int m_StrengthenLevel = 0;
    int m_EquipId = 0;
    float m_EnhanceDefense = 0;
    float m_EnhanceLife = 0;
    float m_EnhanceAttack = 0;
    int m_EquipType = 0;
    int m_GeneralId = 0;
};
