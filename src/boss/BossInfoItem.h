// BossInfoItem: one reward slot of a legion boss's tier, made on demand from the tier: goods id (0: no
// reward), quantity, award class (also the item tip's goods kind) and the tier's index. Main thread
// only.
#pragma once

#include "engine/Object.h"

class BossInfoItem : public engine::Object {
public:
    static BossInfoItem* create();

    int getGoodsId() const { return m_goodsId; }
    void setGoodsId(int v) { m_goodsId = v; }
    int getGoodsNum() const { return m_goodsNum; }
    void setGoodsNum(int v) { m_goodsNum = v; }
    int getRewardType() const { return m_rewardType; }
    void setRewardType(int v) { m_rewardType = v; }
    int getbossindex() const { return m_bossindex; }
    void setbossindex(int v) { m_bossindex = v; }

private:
    int m_goodsId = 0;
    int m_goodsNum = 0;
    int m_rewardType = 0;
    int m_bossindex = 0;
};
