/*
 * Copies a tier's array into three fixed slots, which the numbered accessors then read back by
 * position. The create call fills the object even for a null array, so its slots are set either
 * way.
 */
#include "boss/model/BossAwardModel.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

BossAwardModel* BossAwardModel::create(const engine::Array* rewards) {
    auto* model = engine::create<BossAwardModel>();
    if (model) model->initWithArray(rewards);
    return model;
}

void BossAwardModel::initWithArray(const engine::Array* rewards) {
    // Clearing comes before the null check, so filling a model again leaves no reward of the
    // former array behind.
    m_goodsId1 = m_goodsId2 = m_goodsId3 = 0;
    m_rewardType1 = m_rewardType2 = m_rewardType3 = 0;
    m_goodsNum1 = m_goodsNum2 = m_goodsNum3 = 0;
    if (!rewards) return;
    int* ids[3] = {&m_goodsId1, &m_goodsId2, &m_goodsId3};
    int* types[3] = {&m_rewardType1, &m_rewardType2, &m_rewardType3};
    int* nums[3] = {&m_goodsNum1, &m_goodsNum2, &m_goodsNum3};
    const unsigned count = rewards->count() < 3 ? rewards->count() : 3;
    for (unsigned i = 0; i < count; ++i) {
        auto* reward = dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(i));
        // A bad entry leaves a gap: if the second of three is no dictionary, slot 2 stays 0 and
        // the third entry still lands in slot 3.
        if (!reward) continue;
        *ids[i] = ReplyNumber::intOf(reward, "GoodsId", ReplyNumber::kId);
        *types[i] = ReplyNumber::intOf(reward, "RewardType");
        *nums[i] = ReplyNumber::intOf(reward, "GoodsNum", ReplyNumber::kCount);
    }
}

int BossAwardModel::goodsId(int n) const {
    return n == 1 ? m_goodsId1 : n == 2 ? m_goodsId2 : n == 3 ? m_goodsId3 : 0;
}

int BossAwardModel::rewardType(int n) const {
    return n == 1 ? m_rewardType1 : n == 2 ? m_rewardType2 : n == 3 ? m_rewardType3 : 0;
}

int BossAwardModel::goodsNum(int n) const {
    return n == 1 ? m_goodsNum1 : n == 2 ? m_goodsNum2 : n == 3 ? m_goodsNum3 : 0;
}
