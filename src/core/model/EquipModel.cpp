#include "core/model/EquipModel.h"

#include "config/base/TableRow.h"
#include "core/base/PlayerPort.h"
#include "engine/Create.h"
#include "engine/Value.h"

#include <string>

namespace {
const char* const kPropertyKeys[] = {"Property1", "Property2", "Property3"};
} // namespace

EquipModel* EquipModel::create(const engine::Dictionary* info) {
    return engine::create<EquipModel>(&EquipModel::initInfo, info);
}

EquipModel* EquipModel::createByConfig(const engine::Dictionary* row, bool discounted) {
    return engine::create<EquipModel>(&EquipModel::initInfoByDic, row, discounted);
}

EquipModel* EquipModel::createZeroModel() {
    return engine::create<EquipModel>(&EquipModel::setModelZero);
}

void EquipModel::setModelZero() {
    SortKeyStamp::keyWritten();
    m_equipId = 0;
    m_strengthenLevel = 0;
    m_ownerId = 0;
    m_equipType = 0;
    m_addForce = m_addWit = m_addLeader = m_addSpeed = 0;
    m_addAttack = m_addLife = m_addDefense = 0;
    m_price = 0;
    m_generalId = 0;
    m_pSkills = engine::Dictionary::create();
}

void EquipModel::initWithOthorModel(const EquipModel* other) {
    if (!other) return;
    SortKeyStamp::keyWritten();
    m_equipType = other->m_equipType;
    m_equipId = other->m_equipId;
    m_strengthenLevel = other->m_strengthenLevel;
    m_ownerId = other->m_ownerId;
    m_price = other->m_price;
    m_addForce = other->m_addForce;
    m_addWit = other->m_addWit;
    m_addLeader = other->m_addLeader;
    m_addSpeed = other->m_addSpeed;
    m_addAttack = other->m_addAttack;
    m_addLife = other->m_addLife;
    m_addDefense = other->m_addDefense;
    m_generalId = 0;
    m_pSkills = other->m_pSkills ? other->m_pSkills->copy() : engine::Dictionary::create();
}

void EquipModel::initInfo(const engine::Dictionary* info) {
    SortKeyStamp::keyWritten();
    TableRow r(info);
    m_equipType = r.integer("EquipType");
    m_equipId = static_cast<unsigned int>(r.integer("EquipId"));
    m_strengthenLevel = r.integer("StrengthenLevel");
    m_ownerId = 0;
    m_price = r.real("Price");
    m_addForce = r.integer("EnhanceForce");
    m_addWit = r.integer("EnhanceWit");
    m_addLeader = r.integer("EnhanceLeader");
    m_addSpeed = r.integer("EnhanceSpeed");
    m_addAttack = r.integer("EnhanceAttack");
    m_addDefense = r.integer("EnhanceDefense");
    m_addLife = r.integer("EnhanceLife");
    m_generalId = static_cast<unsigned int>(r.integer("GeneralId"));
    m_pSkills = engine::Dictionary::create();
    for (int k = 1; k <= 3; ++k)
        if (const int id = r.integer(kPropertyKeys[k - 1])) SetSkills(id, k);
}

void EquipModel::initInfoByDic(const engine::Dictionary* row, bool discounted) {
    SortKeyStamp::keyWritten();
    TableRow r(row);
    m_equipId = 0;
    m_strengthenLevel = 0;
    m_ownerId = 0;
    m_generalId = 0;
    m_price = r.real("Price");
    if (discounted) m_price *= playerPort().getEquipSaleOff();
    m_addForce = r.integer("AddForce");
    m_addWit = r.integer("AddWit");
    m_addLeader = r.integer("AddLeader");
    m_addSpeed = r.integer("AddSpeed");
    m_addAttack = r.integer("AddAttack");
    m_addDefense = r.integer("AddDefense");
    m_addLife = r.integer("AddLife");
    m_equipType = r.integer("EquipType");
    m_pSkills = engine::Dictionary::create();
}

void EquipModel::SetSkills(int propertyId, int index) {
    if (index < 1 || index > 3) return;
    setEquipPropertyID(propertyId, kPropertyKeys[index - 1]);
}

void EquipModel::setEquipPropertyID(int propertyId, const std::string& key) {
    if (!m_pSkills) m_pSkills = engine::Dictionary::create();
    m_pSkills->setObject(engine::Integer::create(propertyId), key);
}

int EquipModel::getPropertyId(int index) const {
    if (index < 1 || index > 3) return 0;
    return TableRow(m_pSkills.get()).integer(kPropertyKeys[index - 1]);
}
