// TheAresListData: one ranked player of the honour ranking: rank (the entry's key in "MarsRanking"),
// legion id, honour, user id, portrait number, level, nickname and legion name. Numbers are 0 and texts
// empty until set. Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

class TheAresListData : public engine::Object {
public:
    static TheAresListData* create();

    int m_rank = 0;
    int m_clubId = 0;
    int m_honour = 0;
    int m_userId = 0;
    int m_userIcon = 0;
    int m_userLevel = 0;
    std::string m_nickName;
    std::string m_clubName;
};
