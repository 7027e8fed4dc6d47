/*
 * Builds a hit's reward records once; later reads return the same list.
 */
#include "battle/model/HurtDetailInfo.h"

#include "battle/model/HurtRewardInfo.h"
#include "engine/Create.h"

HurtDetailInfo* HurtDetailInfo::create() {
    return engine::create<HurtDetailInfo>(&HurtDetailInfo::init);
}

engine::Array* HurtDetailInfo::getRewardList() const {
    if (!m_pRewards) {
        // Even null gives a list, so this runs once per value.
        m_pRewards = HurtRewardInfo::listOf(m_pSentRewards.get());
        m_pSentRewards = nullptr;
    }
    return m_pRewards.get();
}
