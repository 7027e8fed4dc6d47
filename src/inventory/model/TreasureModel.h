// TreasureModel: one gem (treasure) in the player's inventory.
//
// So far its goods id and its gem type, which the item names read; the rest of the record and its
// filling from replies join this same class. Main thread only.
#pragma once

#include "engine/Object.h"

class TreasureModel : public engine::Object {
public:
    static TreasureModel* create(int goodsId, int equipType);

    int getGoodsId() const { return m_goodsId; }
    // The gem type.
    int getEquipType() const { return m_equipType; }

private:
    int m_goodsId = 0;
    int m_equipType = 0;
};
