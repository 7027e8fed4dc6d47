/*
 * Keeps which of a piece's three properties are held back from a re-roll and works out what those
 * locks cost. show fills the property ids and drops the locks; toggle and restoreLocks then change
 * the locks, both checked against those ids, so show has to run first. The number of locks picks
 * the price row.
 */
#include "inventory/EquipRerollLocks.h"

#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/model/EquipModel.h"

#include <string>

void EquipRerollLocks::show(const EquipModel* piece) {
    for (int k = 1; k <= 3; ++k)
        m_props[k - 1] = piece ? piece->getPropertyId(k) : 0;
    clear();
}

void EquipRerollLocks::clear() {
    for (bool& l : m_locked)
        l = false;
}

void EquipRerollLocks::restoreLocks(const EquipRerollLocks& other) {
    // show clears the locks, so a caller that wants to keep them copies them before it and passes
    // the copy here after it.
    for (int k = 1; k <= 3; ++k)
        m_locked[k - 1] = other.m_locked[k - 1] && hasProperty(k);
}

bool EquipRerollLocks::hasProperty(int property) const {
    return property >= 1 && property <= 3 && m_props[property - 1] > 0;
}

int EquipRerollLocks::getPropertyCount() const {
    return hasProperty(1) + hasProperty(2) + hasProperty(3);
}

int EquipRerollLocks::getLockCount() const {
    return m_locked[0] + m_locked[1] + m_locked[2];
}

bool EquipRerollLocks::isLocked(int property) const {
    return property >= 1 && property <= 3 && m_locked[property - 1];
}

bool EquipRerollLocks::canLock(int property) const {
    // With three properties a second lock passes (1 + 1 < 3) and a third fails (2 + 1 < 3); one
    // already locked passes whatever the count, so toggle can release it.
    return hasProperty(property) && (isLocked(property) || getLockCount() + 1 < getPropertyCount());
}

bool EquipRerollLocks::toggle(int property) {
    if (!canLock(property)) return false;
    m_locked[property - 1] = !m_locked[property - 1];
    return true;
}

std::string EquipRerollLocks::keepText() const {
    std::string keep;
    for (bool l : m_locked)
        keep += l ? '1' : '0';
    return keep;
}

int EquipRerollLocks::priceFor(int locks) {
    if (locks < 1 || locks > 2) return 0;
    engine::Dictionary* cost = goods()->getEquipDexterous();
    const int configured = TableRow(TableRow::child(TableRow::child(cost, "Coin"), locks)).integer("CostNum");
    return global()->getGoldPrice(static_cast<float>(configured));
}

int EquipRerollLocks::itemsNeeded() {
    engine::Dictionary* cost = goods()->getEquipDexterous();
    return TableRow(TableRow::child(cost, "Item")).integer("GoodsNum");
}
