/*
 * Builds a drop with its goods id and type; its number stays 0.
 */
#include "battle/scenes/WarRewardModel.h"

#include "engine/Create.h"

WarRewardModel* WarRewardModel::create(int goodsId, int rewardType) {
    WarRewardModel* model = engine::create<WarRewardModel>();
    model->m_goodsId = goodsId;
    model->m_rewardType = rewardType;
    return model;
}
