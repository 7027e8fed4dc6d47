#include "gems/GoodsTipInfo.h"

#include "engine/Log.h"

void GoodsTipInfo::show(int rewardType, int goodsId, const engine::Point& at, int anchorMode) {
    GoodsTipInfo* info = instance();
    ++info->m_shown;
    info->m_lastGoodsId = goodsId;
    info->m_lastRewardType = rewardType;
    engine::log("GoodsTipInfo: the tip of %d/%d at (%.0f, %.0f), anchor %d", rewardType, goodsId, at.x, at.y,
                anchorMode);
}
