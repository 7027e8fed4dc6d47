// RankModel: one entry of an altar's lucky-record list: the award, when it was won and by whom.
// Missing keys read 0 (an empty nick name). Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class RankModel : public engine::Object {
public:
    static RankModel* create(engine::Dictionary* entry);

    int getAwardType() const { return m_awardType; }
    int getAwardId() const { return m_awardId; }
    int getAwardTime() const { return m_awardTime; }
    int getUserId() const { return m_userId; }
    int getGainId() const { return m_gainId; }
    int getUserIcon() const { return m_userIcon; }
    std::string getNickName() const { return m_nickName; }

private:
    int m_awardType = 0;
    int m_awardId = 0;
    int m_awardTime = 0;
    int m_userId = 0;
    int m_gainId = 0;
    int m_userIcon = 0;
    std::string m_nickName;
};
