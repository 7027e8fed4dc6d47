// HurtRewardInfo: one item a boss hit paid ("RewardType" the award class, "GoodsId", "GoodsNum" and,
// for equipment, "EquipIds" as sent). Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Object.h"

class HurtRewardInfo : public engine::Object {
public:
    static HurtRewardInfo* create();
    bool init() { return true; }

    virtual int getGoodsNum() const { return m_goodsNum; }
    virtual void setGoodsNum(int value) { m_goodsNum = value; }
    virtual int getRewardType() const { return m_rewardType; }
    virtual void setRewardType(int value) { m_rewardType = value; }
    virtual int getGoodsId() const { return m_goodsId; }
    virtual void setGoodsId(int value) { m_goodsId = value; }
    virtual engine::Array* getEquipIds() const { return m_pEquipIds.get(); }
    virtual void setEquipIds(engine::Array* ids) {
        if (m_pEquipIds.get() != ids) m_pEquipIds = ids;
    }

    // The "Reward" array of a hit, a hit result or a killing blow as records, in message order;
    // an element that is not a dictionary is left out. Never null.
    static engine::Array* listOf(engine::Object* rewards);

private:
    int m_goodsNum = 0;
    int m_rewardType = 0;
    int m_goodsId = 0;
    engine::RefPtr<engine::Array> m_pEquipIds;
};
