/*
 * Answers campaign requests from fixed figures, with nothing carried over from one request to the
 * next: answer() picks the body by request type, and a sweep counts its points down from the same
 * start each time. The one value a test can change is the atomic m_bagFull, which is why no lock
 * is taken. A type without a case gives nullopt.
 */
#include "peers/CampaignPeerState.h"

namespace {
constexpr long long kPointsBefore = 120;
constexpr long long kPointsARound = 6;
} // namespace

std::optional<std::vector<std::string>> CampaignPeerState::answer(const WirePeer::Message& m,
                                                                  const std::string& extra) {
    auto reply = [&](const std::string& body) { return WirePeer::replyJson(m, 1, body, "{}", extra); };
    switch (m.optId) {
    case 91005: {
        const long long rounds = m.paraNumber("SweepTimes");
        const long long war = m.paraNumber("WarId");
        if (rounds < 1 || war < 1)
            return std::vector<std::string>{
                WirePeer::replyJson(m, 2, "{}", R"({"-91005001":"No sweep"})", extra)};
        std::vector<std::string> out;
        long long rest = kPointsBefore;
        // The cap of 20 rounds keeps the points from going negative, since 20 * 6 uses up the 120.
        // Three rounds push 114, 108 and 102, and the closing reply repeats 102.
        for (long long r = 1; r <= rounds && r <= 20; ++r) {
            rest -= kPointsARound;
            out.push_back(
                "{\"opt_id\":111,\"flag\":1,\"body\":{\"result\":{\"" + std::to_string(war) +
                "\":{\"Result\":1,\"Star\":3,\"bReward\":[{\"RewardType\":3,\"GoodsId\":3,\"GoodsNum\":100}],"
                "\"Reward\":[{\"RewardType\":1,\"GoodsId\":1001,\"GoodsNum\":1,\"Gain\":[8001]}]}},"
                "\"restPoint\":\"" +
                std::to_string(rest) + "\"}}");
        }
        out.push_back(reply("{\"RestPoint\":\"" + std::to_string(rest) + "\",\"Power\":\"900\"}"));
        return out;
    }
    case 91006:
        return std::vector<std::string>{reply("{\"Power\":\"900\"}")};
    case 91024:
        return std::vector<std::string>{reply("{\"BagFull\":" + std::to_string(m_bagFull.load()) + "}")};
    case 91004:
        return std::vector<std::string>{reply("{\"RestPoint\":170,\"CanBuy\":1}")};
    case 91015:
    case 91030:
    case 91031:
    case 91010:
        return std::vector<std::string>{reply("{}")};
    default:
        return std::nullopt;
    }
}
