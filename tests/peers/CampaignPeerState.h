// The game peer's campaign answers: 91005 {"WarId", "SweepTimes"} pushes one "111" {"result",
// "restPoint"} per round (6 action points a round from 120) and then answers "RestPoint", "Power";
// 91006 "Power"; 91015 and 91030 {"CdType": 2} plain acceptances; 91024 "BagFull" (setBagFull);
// 91004 "RestPoint", "CanBuy"; 91031 and 91010 plain acceptances. The rank fight's data (24001) is the
// arena folder's body.
// Thread-safe: the peer thread answers, the test thread sets.
#pragma once

#include "peers/WirePeer.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

class CampaignPeerState {
public:
    // peer thread. The answers to a campaign request (pushes first); nothing for the other types.
    std::optional<std::vector<std::string>> answer(const WirePeer::Message& message,
                                                   const std::string& extra);
    void setBagFull(int full) { m_bagFull.store(full); }

private:
    std::atomic<int> m_bagFull{0};
};
