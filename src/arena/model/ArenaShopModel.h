// ArenaShopModel: one row of the arena shop, also the reward record of the arena's reward tabs: fourteen
// integers read from a row dictionary ("Id", "Pos", "GoodsType", "GoodsId", "RestNum", "Price",
// "NeedGrade", "RewardType", "GoodsNum", "PvpGrade" into PGrade, "RankStart", "RankEnd", "RewardId");
// PvpGrade is the grade of the shop group the row came in and is only set by the shop.
//
// Rules: a missing key or a null row reads as 0; a Position below 1 marks an empty slot, a GoodsId below
// 1 an empty reward slot. Main thread only.
#pragma once

#include "engine/Object.h"

namespace engine {
class Dictionary;
}

#define ARENA_SHOP_FIELD(name)                                                                               \
public:                                                                                                      \
    int get##name() const {                                                                                  \
        return m_##name;                                                                                     \
    }                                                                                                        \
    void set##name(int value) {                                                                              \
        m_##name = value;                                                                                    \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    int m_##name = 0;

class ArenaShopModel : public engine::Object {
public:
    // Auto-released; never null.
    static ArenaShopModel* create(const engine::Dictionary* row);

    ARENA_SHOP_FIELD(IeSaleId)
    ARENA_SHOP_FIELD(Position)
    ARENA_SHOP_FIELD(GoodsType)
    ARENA_SHOP_FIELD(GoodsId)
    ARENA_SHOP_FIELD(RestNum)
    ARENA_SHOP_FIELD(Price)
    ARENA_SHOP_FIELD(NeedGrade)
    ARENA_SHOP_FIELD(PvpGrade)
    ARENA_SHOP_FIELD(RewardType)
    ARENA_SHOP_FIELD(GoodsNum)
    ARENA_SHOP_FIELD(PGrade)
    ARENA_SHOP_FIELD(RankStart)
    ARENA_SHOP_FIELD(RankEnd)
    ARENA_SHOP_FIELD(RewardId)
};

#undef ARENA_SHOP_FIELD
