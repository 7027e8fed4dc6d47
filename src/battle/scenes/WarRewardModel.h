// WarRewardModel: one drop of a campaign battle, as the battle reward table lists it. Main thread only.
#pragma once

#include "engine/Object.h"

class WarRewardModel : public engine::Object {
public:
    static WarRewardModel* create(int goodsId, int rewardType);

    int getGoodsID() const { return m_goodsId; }
    void setGoodsID(int v) { m_goodsId = v; }
    int getRewardType() const { return m_rewardType; }
    void setRewardType(int v) { m_rewardType = v; }
    int getNum() const { return m_num; }
    void setNum(int v) { m_num = v; }

private:
    int m_goodsId = 0;
    int m_rewardType = 0;
    int m_num = 0;
};
