// EquipListModel: the player's equipment by id.
//
// So far only the records that rewards insert: an id with its equipment type. The full equipment
// record (EquipModel) joins this same list. Reached as Singleton<EquipListModel>::instance(). Main
// thread only.
#pragma once

#include "core/Singleton.h"
#include "engine/Object.h"

#include <map>

class EquipListModel : public Singleton<EquipListModel>, public engine::Object {
public:
    // Inserts (or replaces) the equipment of this id with its type.
    void insertEquipModelByIdAndType(int id, int type);
    bool hasEquip(int id) const { return m_equipTypes.count(id) != 0; }
    // The type of the equipment of this id, 0 when the player has none.
    int getEquipTypeById(int id) const;
    int getEquipCount() const { return static_cast<int>(m_equipTypes.size()); }

private:
    std::map<int, int> m_equipTypes;
};
