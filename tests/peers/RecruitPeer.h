// The game peer's recruitment, academy and altar answers, with the state they change: the tokens and
// the recruited positions, the study, the Mcoin, the books. Every answer is "flag" 1 unless the state
// refuses it (too few tokens, a study already running, too little Mcoin), then "flag" 0 with a message.
// - 15022 two pages of five lucky records; 15020 a count.
// - 15137 tokens and position states; 15136 {"PosId"} recruits (InviteType 2 the first time a type is
//   recruited, then 1, a card); 15052 starts a study, 15053 ends it; 15023/15024 the altars' costs and
//   latest awards, 15021 a draw {"AltarType", "Grade"} (costs Mcoin, one result per grade); an earth
//   draw with "Grade" 1-3 is the blessing altar's prayer (10 Mcoin a grade, blessing 10 + grade).
// Peer thread; the state is locked.
#pragma once

#include "peers/WirePeer.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class RecruitPeer {
public:
    static constexpr long long kOneCost = 20;
    static constexpr long long kTenCost = 180;

    // The answer to a request of these subsystems; empty when the type is not one of them.
    std::vector<std::string> answer(const WirePeer::Message& message, const std::string& retime);

    void setMcoin(long long mcoin);
    long long mcoin() const;
    int tokens(const std::string& item) const;

private:
    std::string refuse(const WirePeer::Message& message, const std::string& key, const std::string& text,
                       const std::string& retime) const;

    mutable std::mutex m_mutex;
    std::map<std::string, int> m_tokens{{"1702", 60}, {"1703", 40}, {"1704", 20}};
    std::set<long long> m_recruitedTypes;
    bool m_studying = false;
    long long m_mcoin = 1000;
    int m_draws = 0;
};
