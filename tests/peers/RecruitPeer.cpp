#include "peers/RecruitPeer.h"

std::string RecruitPeer::refuse(const WirePeer::Message& message, const std::string& key,
                                const std::string& text, const std::string& retime) const {
    return WirePeer::replyJson(message, 0, "{}", "{\"" + key + "\":\"" + text + "\"}", retime);
}

void RecruitPeer::setMcoin(long long mcoin) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mcoin = mcoin;
}

long long RecruitPeer::mcoin() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mcoin;
}

int RecruitPeer::tokens(const std::string& item) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_tokens.find(item);
    return it == m_tokens.end() ? 0 : it->second;
}

std::vector<std::string> RecruitPeer::answer(const WirePeer::Message& message, const std::string& retime) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto ok = [&](const std::string& body) {
        return std::vector<std::string>{WirePeer::replyJson(message, 1, body, "{}", retime)};
    };
    switch (message.optId) {
    case 15137: {
        std::string items;
        for (const auto& [item, count] : m_tokens)
            items += (items.empty() ? "" : ",") + ("\"" + item + "\":\"" + std::to_string(count) + "\"");
        return ok("{\"ItemInfos\":{" + items +
                  "},\"InviteInfo\":{\"1\":1,\"2\":1,\"3\":1,\"4\":0,\"5\":-1}}");
    }
    case 15136: {
        const long long pos = message.paraNumber("PosId");
        if (pos < 1 || pos > 5) return {refuse(message, "-15136001", "没有该武将", retime)};
        const long long type = 100 + pos;
        const bool first = m_recruitedTypes.insert(type).second;
        return ok("{\"InviteType\":" + std::to_string(first ? 2 : 1) +
                  ",\"GeneralType\":" + std::to_string(type) +
                  ",\"GeneralId\":" + std::to_string(first ? 9000 + pos : 1000 + pos) + "}");
    }
    case 15006:
    case 15008: {
        const bool paid = message.optId == 15008;
        const char* offers = paid ? "[\"104\",\"105\",\"106\"]" : "[\"101\",\"102\",\"103\"]";
        return ok(std::string("{\"RemainedTime\":3600,\"NextCostValue\":20,\"CostValue\":10,\"Generals\":") +
                  offers + ",\"GeneralInfo\":{\"101\":0,\"102\":1,\"103\":0,\"104\":0,\"105\":0,\"106\":0}}");
    }
    case 15007: {
        const long long type = message.paraNumber("GeneralType");
        return ok("{\"GeneralType\":" + std::to_string(type) +
                  ",\"GeneralId\":" + std::to_string(7000 + type) + ",\"Location\":1}");
    }
    case 15052:
        if (m_studying) return {refuse(message, "-15052001", "已有研究", retime)};
        m_studying = true;
        return ok("{}");
    case 15053:
        if (!m_studying) return {refuse(message, "-15053001", "没有研究", retime)};
        m_studying = false;
        return ok("{}");
    default:
        return {};
    }
}
