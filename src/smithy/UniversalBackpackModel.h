// UniversalBackpackModel: the inheritance's shared state and its level arithmetic. Its least form so
// far: the value a pass-on piece gives (setcost: the strengthen costs of its levels 1 to L summed) and
// the level the receiving piece reaches with it (setStrengtheningLV: levels bought in turn while the
// value lasts, a remainder of exactly 0 still buying one, never past the table's highest level
// ("EquipStrengthen" of the goods table) nor, for a worn receiving piece, the player's level plus their
// level offset); the two chosen bag ids. The bag picker joins it later. Main thread only.
#pragma once

#include "core/base/Singleton.h"

class EquipModel;

class UniversalBackpackModel : public Singleton<UniversalBackpackModel> {
public:
    void setcost(const EquipModel* item);
    int getcost() const { return m_cost; }
    void setStrengtheningLV(const EquipModel* item);
    int getStrengtheningLV() const { return m_level; }
    void setIsBackPack(bool worn) { m_worn = worn; }
    bool getIsBackPack() const { return m_worn; }
    void setUpdateDate1(int id) { m_chosen1 = id; }
    void setUpdateDate2(int id) { m_chosen2 = id; }
    int getUpdateDate1ID() const { return m_chosen1; }
    int getUpdateDate2ID() const { return m_chosen2; }
    // The number of strengthen levels the table has.
    static int highestLevel();

private:
    int m_cost = 0;
    int m_level = 0;
    bool m_worn = false;
    int m_chosen1 = 0;
    int m_chosen2 = 0;
};
