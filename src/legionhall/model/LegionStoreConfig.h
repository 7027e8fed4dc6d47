// LegionStoreConfig: one row of a legion shop ("config/city/tb_cfg_club_common_shop.plist" or
// "config/city/tb_cfg_club_treasure_shop.plist").
#pragma once

#include "engine/Dictionary.h"

// Plain record of one shop item: setdata fills the fields together and the getters only read them.
// Until then each field is 0, which the store's cell would show as sold out in the treasure store
// (no purchases left) and as open to a legion of level 0 or more in the common store.
class LegionStoreConfig : public engine::Object {
public:
    LegionStoreConfig() = default;
    void setdata(const engine::Dictionary* row);

    int getSaleId() const { return m_SaleId; }
    int getNeedClubLevel() const { return m_NeedClubLevel; }
    int getNeedClubLevelMax() const { return m_NeedClubLevelMax; }
    int getGoodsType() const { return m_GoodsType; }
    int getGoodsId() const { return m_GoodsId; }
    int getGoodsNum() const { return m_GoodsNum; }
    int getPrice() const { return m_Price; }
    int getTreasureId() const { return m_TreasureId; }
    int getLimitNum() const { return m_LimitNum; }
    int getIsOnly() const { return m_IsOnly; }

private:
    int m_SaleId = 0;
    int m_NeedClubLevel = 0;
    int m_NeedClubLevelMax = 0;
    int m_GoodsType = 0;
    int m_GoodsId = 0;
    int m_GoodsNum = 0;
    int m_Price = 0;
    int m_TreasureId = 0;
    int m_LimitNum = 0;
    int m_IsOnly = 0;
};
