// LegionStoreConfig: one row of goods a legion list shows: an item of the two legion shops
// ("config/city/tb_cfg_club_common_shop.plist" by "SaleId", "config/city/tb_cfg_club_treasure_shop.plist"
// by "TreasureId"), a needed good or a reward of a procurement, or a patrol reward.
//
// Rules:
// - Numbers read as decimal texts or numbers (leading digits count; none, or a missing key, is 0); a
//   null dictionary leaves the row as it was.
// - Goods type 0 marks an empty row; a position below 1 is a filler row in the store.
// - The only-in-range flag: 0 always offered; 1 offered while the legion's level lies within the needed
//   and highest levels, both included; any other value never offered (isOfferedAt).
// - The current object is the cell's and is not held.
// - Patrol reward states in the limit number: 1 taken, 2 not yet, 3 can be taken.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"

#include <string>

class LegionStoreConfig : public engine::Object {
public:
    LegionStoreConfig() = default;
    // A row of either shop table.
    bool setdata(const engine::Dictionary* row);
    // One needed good of a procurement ("GoodType", "GoodsId", "GoodsNum", "HaveNum").
    bool setLegionCai(const engine::Dictionary* need);
    // One reward of a procurement ("GoodsId", "GoodsNum", "RewardType").
    bool setLegionCaiRewards(const engine::Dictionary* reward);
    // Whether a common-shop row is offered to a legion of this level.
    bool isOfferedAt(int legionLevel) const;

    int getSaleId() const { return m_SaleId; }
    void setSaleId(int v) { m_SaleId = v; }
    int getNeedClubLevel() const { return m_NeedClubLevel; }
    void setNeedClubLevel(int v) { m_NeedClubLevel = v; }
    int getNeedClubLevelMax() const { return m_NeedClubLevelMax; }
    void setNeedClubLevelMax(int v) { m_NeedClubLevelMax = v; }
    int getGoodsType() const { return m_GoodsType; }
    void setGoodsType(int v) { m_GoodsType = v; }
    int getGoodsId() const { return m_GoodsId; }
    void setGoodsId(int v) { m_GoodsId = v; }
    int getGoodsNum() const { return m_GoodsNum; }
    void setGoodsNum(int v) { m_GoodsNum = v; }
    int getPrice() const { return m_Price; }
    void setPrice(int v) { m_Price = v; }
    int getTreasureId() const { return m_TreasureId; }
    void setTreasureId(int v) { m_TreasureId = v; }
    int getLimitNum() const { return m_LimitNum; }
    void setLimitNum(int v) { m_LimitNum = v; }
    int getPosition() const { return m_Position; }
    void setPosition(int v) { m_Position = v; }
    engine::Object* getCurObject() const { return m_pCurObject; }
    void setCurObject(engine::Object* o) { m_pCurObject = o; }
    std::string getAwardName() const { return m_AwardName; }
    void setAwardName(std::string name) { m_AwardName = std::move(name); }
    int getStare() const { return m_Stare; }
    void setStare(int v) { m_Stare = v; }
    int getHaveNum() const { return m_HaveNum; }
    void setHaveNum(int v) { m_HaveNum = v; }
    int getDisabled() const { return m_Disabled; }
    void setDisabled(int v) { m_Disabled = v; }
    int getIsOnly() const { return m_IsOnly; }
    void setIsOnly(int v) { m_IsOnly = v; }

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
    int m_Position = 0;
    engine::Object* m_pCurObject = nullptr;
    std::string m_AwardName;
    int m_Stare = 0;
    int m_HaveNum = 0;
    int m_Disabled = 0;
    int m_IsOnly = 0;
};
