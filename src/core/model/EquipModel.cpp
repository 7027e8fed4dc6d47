/*
 * Builds an equipment record from a server dictionary, a goods-table row, or as a blank to be
 * filled later. Each init method writes the fields directly and starts with a new property
 * dictionary. The property ids are reached by an index from 1 to 3, which is turned into a key
 * here.
 */
#include "core/model/EquipModel.h"

#include "config/base/TableRow.h"
#include "core/base/PlayerPort.h"
#include "engine/Create.h"
#include "engine/Value.h"

#include <climits>
#include <string>

namespace {
// Property index 1 to 3 is position 0 to 2 here, hence the index - 1 in the methods below.
const char* const kPropertyKeys[] = {"Property1", "Property2", "Property3"};
// The piece's and the wearer's ids are unsigned 32-bit numbers of the server.
constexpr ReplyNumber::Range kUnsignedId{0, UINT_MAX};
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
    // A new dictionary replaces the old one instead of emptying it, so one already handed out by
    // getSkills keeps its entries if its holder retains it.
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
    // If both records shared one dictionary, SetSkills on either would change the other.
    m_pSkills = other->m_pSkills ? other->m_pSkills->copy() : engine::Dictionary::create();
}

// A piece of the server: each number in its range, never its low 32 bits (an id of 2^32 + 5 is not
// piece 5).
void EquipModel::initInfo(const engine::Dictionary* info) {
    using R = ReplyNumber;
    // The level is written below without its setter, which would report the change, so it is
    // reported here.
    SortKeyStamp::keyWritten();
    m_equipType = R::intOf(info, "EquipType", R::kId);
    m_equipId = static_cast<unsigned int>(R::int64Of(info, "EquipId", kUnsignedId));
    m_strengthenLevel = R::intOf(info, "StrengthenLevel", R::kCount);
    // The owner is not read from the dictionary; it stays 0 until setOwnerId is called.
    m_ownerId = 0;
    m_price = TableRow(info).real("Price");
    m_addForce = R::intOf(info, "EnhanceForce");
    m_addWit = R::intOf(info, "EnhanceWit");
    m_addLeader = R::intOf(info, "EnhanceLeader");
    m_addSpeed = R::intOf(info, "EnhanceSpeed");
    m_addAttack = R::intOf(info, "EnhanceAttack");
    m_addDefense = R::intOf(info, "EnhanceDefense");
    m_addLife = R::intOf(info, "EnhanceLife");
    m_generalId = static_cast<unsigned int>(R::int64Of(info, "GeneralId", kUnsignedId));
    m_pSkills = engine::Dictionary::create();
    // Only non-zero ids are stored, so an empty slot has no key. The new dictionary above ensures
    // that nothing from an earlier fill shows through.
    for (int k = 1; k <= 3; ++k)
        if (const int id = R::intOf(info, kPropertyKeys[k - 1], R::kId)) SetSkills(id, k);
}

void EquipModel::initInfoByDic(const engine::Dictionary* row, bool discounted) {
    SortKeyStamp::keyWritten();
    TableRow r(row);
    m_equipId = 0;
    m_strengthenLevel = 0;
    m_ownerId = 0;
    m_generalId = 0;
    m_price = r.real("Price");
    // The factor is applied once, at creation: a price of 200 with a factor of 0.5 is stored as
    // 100, and a later change of the factor does not reach this record.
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
    // Keeps the array access in bounds: index 3 uses position 2, while 0 and 4 are ignored.
    if (index < 1 || index > 3) return;
    setEquipPropertyID(propertyId, kPropertyKeys[index - 1]);
}

void EquipModel::setEquipPropertyID(int propertyId, const std::string& key) {
    // A record that has not been through an init method has no dictionary yet, so it is created on
    // first use.
    if (!m_pSkills) m_pSkills = engine::Dictionary::create();
    m_pSkills->setObject(engine::Integer::create(propertyId), key);
}

int EquipModel::getPropertyId(int index) const {
    // An index outside 1 to 3 gives 0, the same answer as an empty slot, so callers cannot tell
    // the two apart.
    if (index < 1 || index > 3) return 0;
    return TableRow(m_pSkills.get()).integer(kPropertyKeys[index - 1]);
}
