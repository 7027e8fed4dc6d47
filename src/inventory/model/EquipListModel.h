// EquipListModel: the player's equipment by id.
//
// So far an id with its equipment type, kept as an EquipModel: the records that rewards insert and those
// of the login reply. The rest of the login and equipment replies' records joins this same list. Reached as
// Singleton<EquipListModel>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"
#include "inventory/model/EquipModel.h"

#include <map>

namespace engine {
class Array;
}

class EquipListModel : public Singleton<EquipListModel>, public engine::Object {
public:
    // A record ("EquipId", "EquipType") per server dictionary of the array, stored by id.
    void initByBackgroundData(engine::Array* equipments);
    // Inserts (or replaces) the equipment of this id with its type.
    void insertEquipModelByIdAndType(int id, int type);
    // Drops the record of this id (nothing when there is none).
    void removeEquipModelById(int id) { m_equips.erase(id); }
    bool hasEquip(int id) const { return m_equips.count(id) != 0; }
    // The record of the equipment of this id, null when the player has none.
    EquipModel* getEquipModelById(int id) const;
    // The type of the equipment of this id, 0 when the player has none.
    int getEquipTypeById(int id) const;
    int getEquipCount() const { return static_cast<int>(m_equips.size()); }

private:
    std::map<int, engine::RefPtr<EquipModel>> m_equips;
};
