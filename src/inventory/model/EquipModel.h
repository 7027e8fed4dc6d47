// EquipModel: one piece of equipment. Built here from a goods-table "Equip" row (createByConfig): ids and
// levels 0, price "Price" (times the player's equipment sale factor when discounted), the Add bonuses and
// the equipment type, an empty property dictionary.
#pragma once

#include "engine/Dictionary.h"

class EquipModel : public engine::Object {
public:
    static EquipModel* createByConfig(const engine::Dictionary* row, bool discounted);
    // A record of the player's equipment known so far only by its id and type (rewards, attachments).
    static EquipModel* create(int equipId, int equipType);

    int getEquipType() const { return m_equipType; }
    int getEquipId() const { return m_equipId; }
    int getStrengthenLevel() const { return m_strengthenLevel; }
    int getStrengthenLv() const { return m_strengthenLevel; }
    void setStrengthenLevel(int level) { m_strengthenLevel = static_cast<short>(level); }
    float getPrice() const { return m_price; }
    int getAddForce() const { return m_addForce; }
    int getAddWit() const { return m_addWit; }
    int getAddLeader() const { return m_addLeader; }
    int getAddSpeed() const { return m_addSpeed; }
    int getAddAttack() const { return m_addAttack; }
    int getAddDefense() const { return m_addDefense; }
    int getAddLife() const { return m_addLife; }
    unsigned int getGeneralId() const { return m_generalId; }
    int getOwnerId() const { return m_ownerId; }
    engine::Dictionary* getSkills() const { return m_pSkills.get(); }

private:
    void initInfoByDic(const engine::Dictionary* row, bool discounted);

    int m_equipType = 0;
    int m_equipId = 0;
    short m_strengthenLevel = 0;
    int m_ownerId = 0;
    float m_price = 0;
    int m_addForce = 0;
    int m_addWit = 0;
    int m_addLeader = 0;
    int m_addSpeed = 0;
    int m_addAttack = 0;
    int m_addDefense = 0;
    int m_addLife = 0;
    unsigned int m_generalId = 0;
    engine::RefPtr<engine::Dictionary> m_pSkills;
};
