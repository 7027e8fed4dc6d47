// SelectPartnerInfo: the partner list of one team instance as one 91013 reply gives it: the page it
// holds, the boss's combat power, the last page, how often one friend may be invited a day, whether
// the instance may be swept, and the candidates (PartnerInfo: the friends, then the other players, then
// the friends invited up; every reply replaces them all).
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"

class SelectPartnerInfo : public engine::Object {
public:
    SelectPartnerInfo();
    // Reads a reply's "body"; null leaves an empty list.
    void read(engine::Dictionary* body);
    int m_pageNum = 0;
    int m_fighting = 0;
    int m_maxPage = 0;
    int m_friendInviteCount = 0;
    int m_canSweep = 0;
    engine::RefPtr<engine::Array> m_partners;
};
