// EquipListModel: every piece of equipment the player owns, by equipment id.
//
// Rules:
// - The records live in one engine dictionary with integer keys, walked in the order they were stored
//   (a replaced record counts as stored last). Every key is the record's own id, and every id is above
//   0: a record or a server dictionary with an id of 0 or below is not stored (logged).
// - initByBackgroundData (the login's "Equipments") builds a record per dictionary and stores it,
//   replacing one of the same id; it does not clear the list first. Elements that are not dictionaries
//   are passed over.
// - insertEquipModelByIdAndType (pieces the server grants by id and type): a new id gets the table row's
//   record with the sale factor, the player as owner; an id already stored only changes its type (and
//   the row's price) in place, keeping level, properties, bonuses and wearer; a type without a table
//   row stores a record with every bonus 0, logged.
// - The blacksmith's shop models are kept apart from the records (never under a key of the records).
// Reached as Singleton<EquipListModel>::instance(); released with the city models. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "core/model/EquipModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

class EquipListModel : public Singleton<EquipListModel> {
public:
    EquipListModel();
    ~EquipListModel();

    void initByBackgroundData(const engine::Array* equipments);
    // False (nothing stored) for a null record or an id of 0.
    bool insertEquipModel(EquipModel* record);
    void insertEquipModelByIdAndType(int id, int type);
    void removeEquipModelById(int id);
    bool hasEquip(int id) const { return getEquipModelById(id) != nullptr; }
    // Null when no record has this id.
    EquipModel* getEquipModelById(int id) const;
    // The type of the equipment of this id, 0 when the player has none.
    int getEquipTypeById(int id) const;
    int getEquipCount() const { return static_cast<int>(m_pEquips->count()); }
    // The records themselves (integer keys), to read: records are stored and removed through this class.
    engine::Dictionary* getAllEquipInfo() const { return m_pEquips.get(); }
    // Appends every record nobody wears, in stored order.
    void getAllNotApparelEquips(engine::Array* out) const;
    // Every record worn by this general, in stored order (a new auto-released array).
    engine::Array* getEquipsOfGeneral(unsigned int generalId) const;

    // The base shop models, then one record per dictionary of the array.
    void setBlacksmithShopInfo(const engine::Array* sold);
    engine::Array* getBlacksmithShopInfo() const { return m_pShop.get(); }
    void initBaseShopEquipInfo();

private:
    engine::RefPtr<engine::Dictionary> m_pEquips;
    engine::RefPtr<engine::Array> m_pBaseShop;
    engine::RefPtr<engine::Array> m_pShop;
};
