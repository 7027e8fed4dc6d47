// EquipModel: one piece of equipment the player owns (or a shop or table model, id 0).
//
// Rules:
// - create(dictionary) reads a server record ("Equipments" of the login, the replies carrying a piece):
//   every key through TableRow (a missing key reads 0), "StrengthenLevel" and the Enhance bonuses as
//   32-bit integers (no narrowing: a level of 65536 stays 65536; displays clamp to the table's maximum),
//   "Property1".."Property3" into the property dictionary only when non-zero.
// - createByConfig(row, discounted) reads a goods-table "Equip" row: ids, level and wearer 0, "Price"
//   (times the player's sale factor when discounted), the Add bonuses and "EquipType".
// - createZeroModel() is the blank that initWithOthorModel fills: a copy of another record's type, id,
//   level, owner, price and bonuses with its own copy of the properties and no wearer.
// - The adders (setAddForce, ...) add to a bonus, saturating at the ends of int; the replacers
//   (setForce, ...) set it.
// - Every record has a property dictionary from its creation on ("Property1".."Property3" to integers).
// Main thread only.
#pragma once

#include "core/model/SortKeyStamp.h"
#include "engine/Dictionary.h"
#include "net/base/ReplyNumber.h"

class EquipModel : public engine::Object {
public:
    static EquipModel* create(const engine::Dictionary* info);
    static EquipModel* createByConfig(const engine::Dictionary* row, bool discounted);
    static EquipModel* createZeroModel();
    void initWithOthorModel(const EquipModel* other);
    void setModelZero();

    unsigned int getEquipId() const { return m_equipId; }
    void setEquipId(unsigned int id) { m_equipId = id; }
    int getStrengthenLv() const { return m_strengthenLevel; }
    void setStrengthenLv(int level) {
        m_strengthenLevel = level;
        SortKeyStamp::keyWritten();
    }
    int getStrengthenLevel() const { return m_strengthenLevel; }
    void setStrengthenLevel(int level) {
        m_strengthenLevel = level;
        SortKeyStamp::keyWritten();
    }
    unsigned int getOwnerId() const { return m_ownerId; }
    void setOwnerId(unsigned int id) { m_ownerId = id; }
    int getEquipType() const { return m_equipType; }
    void setEquipType(int type) { m_equipType = type; }

    int getAddForce() const { return m_addForce; }
    void setAddForce(int n) { m_addForce = ReplyNumber::add(m_addForce, n); }
    void setForce(int n) { m_addForce = n; }
    int getAddWit() const { return m_addWit; }
    void setAddWit(int n) { m_addWit = ReplyNumber::add(m_addWit, n); }
    void setWit(int n) { m_addWit = n; }
    int getAddLeader() const { return m_addLeader; }
    void setAddLeader(int n) { m_addLeader = ReplyNumber::add(m_addLeader, n); }
    void setLeader(int n) { m_addLeader = n; }
    int getAddSpeed() const { return m_addSpeed; }
    void setAddSpeed(int n) { m_addSpeed = ReplyNumber::add(m_addSpeed, n); }
    void setSpeed(int n) { m_addSpeed = n; }
    int getAddAttack() const { return m_addAttack; }
    void setAddAttack(int n) { m_addAttack = ReplyNumber::add(m_addAttack, n); }
    int getAddLife() const { return m_addLife; }
    void setAddLife(int n) { m_addLife = ReplyNumber::add(m_addLife, n); }
    int getAddDefense() const { return m_addDefense; }
    void setAddDefense(int n) { m_addDefense = ReplyNumber::add(m_addDefense, n); }

    float getPrice() const { return m_price; }
    void setPrice(float price) { m_price = price; }
    unsigned int getGeneralId() const { return m_generalId; }
    void setGeneralId(unsigned int id) { m_generalId = id; }
    // The wearer as the roster keys its generals: the roster reads a "GeneralId" past INT_MAX as
    // INT_MAX, so this id is narrowed the same way (never cut to a negative int that names no one).
    int getWearerId() const { return ReplyNumber::saturated(m_generalId); }

    engine::Dictionary* getSkills() const { return m_pSkills.get(); }
    // Index 1, 2 or 3 stores the id under "Property<index>"; any other index does nothing.
    void SetSkills(int propertyId, int index);
    void setEquipPropertyID(int propertyId, const std::string& key);
    // The id under "Property<index>", 0 when there is none.
    int getPropertyId(int index) const;

private:
    void initInfo(const engine::Dictionary* info);
    void initInfoByDic(const engine::Dictionary* row, bool discounted);

    unsigned int m_equipId = 0;
    int m_strengthenLevel = 0;
    unsigned int m_ownerId = 0;
    int m_equipType = 0;
    int m_addForce = 0;
    int m_addWit = 0;
    int m_addLeader = 0;
    int m_addSpeed = 0;
    int m_addAttack = 0;
    int m_addLife = 0;
    int m_addDefense = 0;
    float m_price = 0;
    unsigned int m_generalId = 0;
    engine::RefPtr<engine::Dictionary> m_pSkills;
};
