/*
 * Makes a ranking row filled with the given values; its m_rank stays 0 until set elsewhere.
 */
#include "battle/model/HurtRankingInfo.h"

#include "engine/Create.h"

HurtRankingInfo* HurtRankingInfo::create(int userId, const std::string& nickName, int userLevel,
                                         long long hurt) {
    HurtRankingInfo* row = engine::create<HurtRankingInfo>();
    // Callers must be ready for null.
    if (!row) return nullptr;
    row->m_userId = userId;
    row->m_nickName = nickName;
    row->m_userLevel = userLevel;
    row->m_hurt = hurt;
    return row;
}
