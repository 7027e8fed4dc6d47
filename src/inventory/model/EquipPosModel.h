// EquipPosModel: one of a general's six equipment slots as the general equipment panel keeps it: the
// equipment id worn there and its type, both -1 while the slot is empty. Main thread only.
#pragma once

#include "engine/Object.h"

class EquipPosModel : public engine::Object {
public:
    static EquipPosModel* create();

    int getEquipIndex() const { return m_equipIndex; }
    void setEquipIndex(int id) { m_equipIndex = id; }
    int getEquipType() const { return m_equipType; }
    void setEquipType(int type) { m_equipType = type; }
    bool isEmpty() const { return m_equipIndex == -1; }
    void clear() { m_equipIndex = m_equipType = -1; }

private:
    int m_equipIndex = -1;
    int m_equipType = -1;
};
