// WarbookModel: one war book in the player's inventory.
//
// So far its goods id and its war book type, which the item names read; the rest of the record and its
// filling from replies join this same class. Main thread only.
#pragma once

#include "engine/Object.h"

class WarbookModel : public engine::Object {
public:
    static WarbookModel* create(int goodsId, int equipType);

    int getGoodsId() const { return m_goodsId; }
    // The war book type.
    int getEquipType() const { return m_equipType; }

private:
    int m_goodsId = 0;
    int m_equipType = 0;
};
