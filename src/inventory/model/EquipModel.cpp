/*
 * Builds a piece either from a config table row, with price and bonuses, or from an id and type
 * alone, leaving the other numbers at their zero defaults. Both ways give the piece its own
 * property dictionary.
 */
#include "inventory/model/EquipModel.h"

#include "config/base/TableRow.h"
#include "core/base/PlayerPort.h"
#include "engine/Create.h"

EquipModel* EquipModel::createByConfig(const engine::Dictionary* row, bool discounted) {
    return engine::create<EquipModel>(&EquipModel::initInfoByDic, row, discounted);
}

EquipModel* EquipModel::create(int equipId, int equipType) {
    return engine::create<EquipModel>([=](EquipModel* model) {
        model->m_equipId = equipId;
        model->m_equipType = equipType;
        model->m_pSkills = engine::Dictionary::create();
    });
}

void EquipModel::initInfoByDic(const engine::Dictionary* row, bool discounted) {
    TableRow r(row);
    m_equipId = 0;
    m_strengthenLevel = 0;
    m_ownerId = 0;
    m_generalId = 0;
    m_price = r.real("Price");
    // Scales the price just read, so it must come after that read: a price of 200 with a factor of
    // 0.5 becomes 100.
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
