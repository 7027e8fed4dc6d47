// HurtRankingInfo: one row of a boss room's damage ranking: the player, the level (0 on rows made from
// hits) and the damage dealt to this boss in all. Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

class HurtRankingInfo : public engine::Object {
public:
    static HurtRankingInfo* create(int userId, const std::string& nickName, int userLevel, long long hurt);

    int m_userId = 0;
    std::string m_nickName;
    int m_userLevel = 0;
    long long m_hurt = 0;
    // The row's index in its room's ranking, kept by the room.
    unsigned int m_rank = 0;
};
