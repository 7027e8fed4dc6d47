/*
 * Keeps one map from id to type; lookups read it without adding entries.
 */
#include "inventory/EquipListModel.h"

void EquipListModel::insertEquipModelByIdAndType(int id, int type) {
    m_equipTypes[id] = type;
}

int EquipListModel::getEquipTypeById(int id) const {
    auto it = m_equipTypes.find(id);
    return it == m_equipTypes.end() ? 0 : it->second;
}
