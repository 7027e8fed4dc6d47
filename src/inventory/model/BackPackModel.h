// BackPackModel: one record of the player's inventory (a stack of goods).
//
// So far its goods id, its goods type and its type (the table id), which the look-ups by goods read; the
// rest of the record and its filling from replies join this same class. Main thread only.
#pragma once

#include "engine/Object.h"

class BackPackModel : public engine::Object {
public:
    static BackPackModel* create(int goodsId, int goodsType, int equipType);

    int getGoodsId() const { return m_goodsId; }
    int getGoodsType() const { return m_goodsType; }
    // The record's type (its table id).
    int getEquipType() const { return m_equipType; }

private:
    int m_goodsId = 0;
    int m_goodsType = 0;
    int m_equipType = 0;
};
