/*
 * Loads every soldier's levels into m_list once, then answers from that list. find() is the shared
 * look-up by soldier id and level, used for record copies and costs, while the two maximum methods
 * walk the list themselves. Unknown ids or levels give null or 0.
 */
#include "config/SoldierLevelTable.h"

#include "config/BarracksPort.h"
#include "config/BarracksTable.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "resources/LanguageManager.h"

#include <algorithm>
#include <cmath>

SoldierLevelTable::SoldierLevelTable() {
    loadDataFromTable();
}

void SoldierLevelTable::loadDataFromTable() {
    // Loading twice would append each soldier again. A missing file leaves m_loaded false, so a
    // later call tries once more.
    if (m_loaded) return;
    engine::RefPtr<engine::Dictionary> file =
        TableFile::readRelativeHeld("config/city/tb_cfg_soldier_up.plist");
    if (!file) return;
    LanguageManager* language = texts();
    for (engine::DictElement* e : *file) {
        tagSOLDIERSLEVELINFO soldier;
        soldier.soldierId = TableRow::toInt(e->getStrKey());
        // Soldier 101 is looked up as "soldiersName101". The name is fixed at load time, so a
        // later change of language does not reach the list.
        soldier.name = language->getLanguageByKeyReplaceArray(
            "soldiersName" + std::to_string(soldier.soldierId), nullptr);
        if (engine::Dictionary* levels = TableRow::asDictionary(e->getObject())) {
            for (engine::DictElement* l : *levels) {
                TableRow r(l->getObject());
                tagSOLDIERSLEVELSIMPLEINFO level;
                level.level = TableRow::toInt(l->getStrKey());
                // A running maximum, so the levels may come in any order.
                soldier.maxLevel = std::max(soldier.maxLevel, level.level);
                level.life = r.integer("Life");
                level.attack = r.integer("Attack");
                level.defense = r.integer("Defense");
                level.makeCost = static_cast<float>(r.integer("MakeCost"));
                level.makeCostType = r.integer("MakeCostType");
                level.attackReverse = r.real("AttackReverse");
                level.attackDiscount = r.real("AttackDiscount");
                soldier.levels.push_back(level);
            }
        }
        m_list.push_back(std::move(soldier));
    }
    m_loaded = true;
}

// The result points into m_list and stays valid only while the list is unchanged, which is why
// getInfoByIDAndLevel hands out a copy. The first soldier with the id decides; a level missing
// there ends the search.
const tagSOLDIERSLEVELSIMPLEINFO* SoldierLevelTable::find(int id, int level) const {
    for (const auto& soldier : m_list) {
        if (soldier.soldierId != id) continue;
        for (const auto& l : soldier.levels)
            if (l.level == level) return &l;
        return nullptr;
    }
    return nullptr;
}

std::unique_ptr<tagSOLDIERSLEVELSIMPLEINFO> SoldierLevelTable::getInfoByIDAndLevel(int id, int level) {
    const tagSOLDIERSLEVELSIMPLEINFO* info = find(id, level);
    return info ? std::make_unique<tagSOLDIERSLEVELSIMPLEINFO>(*info) : nullptr;
}

int SoldierLevelTable::getMaxLevel(int id) {
    for (const auto& soldier : m_list)
        if (soldier.soldierId == id) return soldier.maxLevel;
    return 0;
}

int SoldierLevelTable::getCostByIDLevel(int id, int level) {
    const tagSOLDIERSLEVELSIMPLEINFO* info = find(id, level);
    return info ? TableRow::truncate(info->makeCost) : 0;
}

int SoldierLevelTable::getCostBuIDLevelNum(int id, int level, int count) {
    const tagSOLDIERSLEVELSIMPLEINFO* info = find(id, level);
    const float unit = barracksPort().getUnitNum();
    // Written as a negated comparison so that NaN is refused along with 0 and negative sizes
    // before the division.
    if (!info || !(unit > 0)) return 0;
    // A started unit is charged in full: 25 soldiers at 10 per unit make 2.5, rounded up to 3, and
    // at a cost of 40 give 120.
    const float units = std::ceil(static_cast<float>(count) / unit);
    return TableRow::truncate(units * info->makeCost);
}

// Each maximum is taken on its own, so the three may come from different soldiers: 100 life with
// 20 attack and 80 life with 30 attack give 100 and 30.
void SoldierLevelTable::getMaxValueByLevel(int id, int level, int& life, int& attack, int& defence) {
    // Clearing first gives the maxima their starting point and leaves 0 when nothing matches.
    life = attack = defence = 0;
    const std::vector<int> others = Singleton<BarracksTable>::instance()->getOtherSideID();
    // The asked id picks the group: 100 to 199, up to 99 without the other side's ids, or 201 and
    // above. Id 200 belongs to none, so it yields zeros.
    auto inGroup = [&](int soldierId) {
        if (id >= 100 && id <= 199) return soldierId >= 100 && soldierId <= 199;
        if (id <= 99)
            return soldierId <= 99 && std::find(others.begin(), others.end(), soldierId) == others.end();
        if (id >= 201) return soldierId >= 201;
        return false;
    };
    for (const auto& soldier : m_list) {
        if (!inGroup(soldier.soldierId)) continue;
        for (const auto& l : soldier.levels) {
            if (l.level != level) continue;
            life = std::max(life, l.life);
            attack = std::max(attack, l.attack);
            defence = std::max(defence, l.defense);
            break;
        }
    }
}
