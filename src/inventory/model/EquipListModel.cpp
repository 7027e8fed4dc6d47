/*
 * Keeps one record per equipment id in a map, so inserting an id again replaces its record.
 * Loading a whole array goes through the same insert as a single addition.
 */
#include "inventory/model/EquipListModel.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

#include "inventory/model/EquipModel.h"

void EquipListModel::insertEquipModelByIdAndType(int id, int type) {
    m_equips[id] = EquipModel::create(id, type);
}

EquipModel* EquipListModel::getEquipModelById(int id) const {
    // Looks up with find because operator[] would store a null record for an unknown id, which
    // hasEquip and getEquipCount would then count.
    auto it = m_equips.find(id);
    return it == m_equips.end() ? nullptr : it->second.get();
}

int EquipListModel::getEquipTypeById(int id) const {
    EquipModel* equip = getEquipModelById(id);
    return equip ? equip->getEquipType() : 0;
}

void EquipListModel::initByBackgroundData(engine::Array* equipments) {
    if (!equipments) return;
    // Items that are not dictionaries are skipped; when an id appears twice, the later entry wins.
    for (engine::Object* item : *equipments)
        if (auto* info = dynamic_cast<engine::Dictionary*>(item))
            insertEquipModelByIdAndType(info->valueForKey("EquipId")->intValue(),
                                        info->valueForKey("EquipType")->intValue());
}
