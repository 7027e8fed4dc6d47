// PartnerInfo: one candidate partner of a team instance: wine ("MCoin"), user id, combat power,
// favourability (0 to 10), level, portrait number, kind (0 a friend, 1 another player, 2 a friend who
// cannot be invited again today) and nickname (another player's text, shown plainly).
#pragma once

#include "engine/Dictionary.h"

#include <string>

class PartnerInfo : public engine::Object {
public:
    // From one candidate entry of kind; null unless its user id is a whole number within 32 bits (a
    // portrait number that is not one reads as 0).
    static PartnerInfo* createFrom(engine::Dictionary* entry, int kind);
    int m_mCoin = 0;
    int m_userId = 0;
    int m_fighting = 0;
    int m_friendGrade = 0;
    int m_userLevel = 0;
    int m_userIcon = 0;
    int m_kind = 0;
    std::string m_nickName;
};
