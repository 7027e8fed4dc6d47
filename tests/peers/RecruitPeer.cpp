/*
 * Builds canned JSON replies for a fixed set of game request types, from the request's "para"
 * values and a small state that lasts as long as the object. The switch in answer picks the reply
 * by optId. An accepted request goes through the ok lambda, which gives flag 1 and fills the body;
 * a refused one goes through refuse, which gives flag 0 and fills the message. State is checked
 * and changed in the same locked call that writes the reply, so later requests see earlier ones:
 * an altar draw lowers the Mcoin and gives 15023 an award to list.
 */
#include "peers/RecruitPeer.h"

// key and text are pasted into the JSON without escaping, so neither may hold a quote or a
// backslash: replyJson puts {} in place of a message that does not parse. No lock is taken here,
// because answer calls this while it holds m_mutex, which is not recursive.
std::string RecruitPeer::refuse(const WirePeer::Message& message, const std::string& key,
                                const std::string& text, const std::string& retime) const {
    return WirePeer::replyJson(message, 0, "{}", "{\"" + key + "\":\"" + text + "\"}", retime);
}

// Sets the balance outright, adding nothing to the old one. The lock lets a test do this while the
// peer thread is answering.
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
    // find adds no entry for an unknown item; an added zero would show up in the ItemInfos of
    // 15137.
    auto it = m_tokens.find(item);
    return it == m_tokens.end() ? 0 : it->second;
}

std::vector<std::string> RecruitPeer::answer(const WirePeer::Message& message, const std::string& retime) {
    // Held for the whole switch, so that a price check and its deduction are one step. The public
    // getters take the same mutex and must not be called from inside a case.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto ok = [&](const std::string& body) {
        return std::vector<std::string>{WirePeer::replyJson(message, 1, body, "{}", retime)};
    };
    switch (message.optId) {
    case 15137: {
        std::string items;
        // The map is sorted by key and the counts go out as strings, so the initial state gives
        // "1702":"60","1703":"40","1704":"20".
        for (const auto& [item, count] : m_tokens)
            items += (items.empty() ? "" : ",") + ("\"" + item + "\":\"" + std::to_string(count) + "\"");
        return ok("{\"ItemInfos\":{" + items +
                  "},\"InviteInfo\":{\"1\":1,\"2\":1,\"3\":1,\"4\":0,\"5\":-1}}");
    }
    case 15136: {
        const long long pos = message.paraNumber("PosId");
        // paraNumber gives -1 for a missing or non-numeric PosId, so the range check refuses that
        // too.
        if (pos < 1 || pos > 5) return {refuse(message, "-15136001", "没有该武将", retime)};
        const long long type = 100 + pos;
        // insert reports true only for a type not yet in the set. PosId 3 is type 103: its first
        // request gets InviteType 2 and GeneralId 9003, each later one InviteType 1 and GeneralId
        // 1003.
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
        // The id follows from the type asked for: GeneralType 104 gives GeneralId 7104.
        return ok("{\"GeneralType\":" + std::to_string(type) +
                  ",\"GeneralId\":" + std::to_string(7000 + type) + ",\"Location\":1}");
    }
    case 15023: {
        // The list is empty until 15021 has charged a draw. After that it holds this one fixed
        // record, however many draws were made; a prayer does not count as a draw.
        const std::string list =
            m_draws == 0 ? "[]" : "[{\"AwardType\":2,\"AwardId\":1,\"GainNum\":10,\"GainId\":1711}]";
        return ok("{\"LotteryList\":" + list + ",\"NextLoterryPay\":{\"NextCost\":" +
                  std::to_string(kOneCost) + ",\"TenCost\":" + std::to_string(kTenCost) + "}}");
    }
    case 15024:
        return ok("{\"NextLoterryPay\":{\"NextCost\":" + std::to_string(kOneCost) + "}}");
    case 15020:
        return ok("{\"Count\":1}");
    case 15021: {
        const bool sky = message.paraNumber("AltarType") == 1;
        // A sky draw is forced to -1 here, so that its Grade of 1 to 3 is not taken for a prayer.
        const long long blessing = sky ? -1 : message.paraNumber("Grade");
        if (blessing >= 1 && blessing <= 3) {
            // The blessing altar's prayer: the login's prices 10, 20, 30 in Mcoin, blessing 10 + grade.
            const long long price = blessing * 10;
            // Refused before anything changes. Grade 3 costs 30 and gives BuffId 13; with a
            // balance of 20 it is refused and the 20 stay.
            if (m_mcoin < price) return {refuse(message, "-15021001", "Mcoin不足", retime)};
            m_mcoin -= price;
            return ok("{\"Cost\":" + std::to_string(price) +
                      ",\"CostType\":4,\"BuffId\":" + std::to_string(10 + blessing) + ",\"RestTime\":3600}");
        }
        // Only a sky draw with Grade 10 counts as ten, for 180 in place of ten times 20. Any other
        // sky Grade, and an earth draw that is not a prayer, is a single draw for 20.
        const long long grade = sky && message.paraNumber("Grade") == 10 ? 10 : 1;
        const long long cost = grade == 10 ? kTenCost : kOneCost;
        // The check comes before the deduction and the draw count, so a refused draw leaves both
        // as they were.
        if (m_mcoin < cost) return {refuse(message, "-15021001", "Mcoin不足", retime)};
        m_mcoin -= cost;
        ++m_draws;
        const std::string pay = "\"NextLoterryPay\":{\"NextCost\":" + std::to_string(kOneCost) +
                                ",\"TenCost\":" + std::to_string(kTenCost) + "}";
        // An earth draw's Result is a single object, while a sky draw's is an array, even for one
        // draw.
        if (!sky)
            return ok("{\"AwardType\":2,\"AwardId\":2,\"Cost\":" + std::to_string(cost) + "," + pay +
                      ",\"Result\":{\"GainId\":5001,\"AddNum\":20}}");
        std::string results;
        // The awards cycle with i, so ten draws cover several kinds: i = 0 gives SkyAwardType 2,
        // AwardId 1, GainId 1711; i = 1 gives 3, 2, 1712; i = 3 gives 3, 1, 1711.
        for (long long i = 0; i < grade; ++i)
            results += std::string(i ? "," : "") + "{\"SkyAwardType\":" + std::to_string(2 + i % 2) +
                       ",\"AwardId\":" + std::to_string(1 + i % 3) +
                       ",\"GainNum\":1,\"GainId\":" + std::to_string(1711 + i % 3) + "}";
        return ok("{\"Cost\":" + std::to_string(cost) + "," + pay + ",\"Result\":[" + results + "]}");
    }
    case 15022: {
        const long long page = message.paraNumber("Page");
        if (page < 1 || page > 2) return {refuse(message, "-15022001", "没有记录", retime)};
        std::string rank;
        // Ids start at page * 10, so the two pages share no user: page 1 has 10 to 14, page 2 has
        // 20 to 24 with the names p20 to p24.
        for (int i = 0; i < 5; ++i)
            rank += std::string(i ? "," : "") + "{\"AwardType\":2,\"AwardId\":" + std::to_string(1 + i % 3) +
                    ",\"AwardTime\":1700000000,\"UserId\":" + std::to_string(page * 10 + i) +
                    ",\"GainId\":1711,\"UserIcon\":1,\"NickName\":\"p" + std::to_string(page * 10 + i) +
                    "\"}";
        return ok("{\"TotalPage\":2,\"Page\":" + std::to_string(page) + ",\"Rank\":[" + rank + "]}");
    }
    case 15055:
        return ok("{\"TechTree\":{\"PosInfo\":{"
                  "\"1\":{\"Lv\":3,\"UpInfo\":{\"IsSold\":1,\"CurLv\":{\"Life\":300,\"Defense\":15,"
                  "\"Attack\":30,\"AttackFre\":1.5}}},"
                  "\"2\":{\"Lv\":12,\"UpInfo\":{\"IsSold\":1,\"CurLv\":{\"Life\":500,\"Defense\":30,"
                  "\"Attack\":30,\"AttackFre\":2.0}}},"
                  "\"3\":{\"Lv\":0,\"UpInfo\":{\"IsSold\":1,\"CurLv\":{\"Life\":1,\"Defense\":1,\"Attack\":1,"
                  "\"AttackFre\":1}}},"
                  "\"4\":{\"Lv\":2,\"UpInfo\":{\"IsSold\":0,\"CurLv\":{\"Life\":1,\"Defense\":1,\"Attack\":1,"
                  "\"AttackFre\":1}}},"
                  "\"101\":{\"Lv\":1,\"UpInfo\":{\"IsSold\":1,\"CurLv\":{\"Life\":800,\"Defense\":5,"
                  "\"Attack\":90,\"AttackFre\":0.5}}}}}}");
    case 15095:
        // The GeneralIds listed here, 501, 502 and 504, are the ones 15096 accepts; change both
        // together.
        return ok("{\"MaxQuality\":5,\"MaxGrowForce\":30,\"MaxGrowWit\":28,\"MaxGrowLeader\":26,"
                  "\"MaxGrowSpeed\":24,"
                  "\"GeneralInfos\":[{\"HaveNum1\":50,\"HaveNum2\":5,\"GeneralLevel\":10,\"GeneralType\":101,"
                  "\"AdvanceNum\":0,\"GeneralId\":501},{\"HaveNum1\":0,\"HaveNum2\":5,\"GeneralLevel\":20,"
                  "\"GeneralType\":102,\"AdvanceNum\":2,\"GeneralId\":502},{\"HaveNum1\":9,\"HaveNum2\":9,"
                  "\"GeneralLevel\":30,\"GeneralType\":104,\"AdvanceNum\":0,\"GeneralId\":504}]}");
    case 15096: {
        const long long id = message.paraNumber("GeneralId");
        if (id != 501 && id != 502 && id != 504) return {refuse(message, "-15096001", "没有该武将", retime)};
        // The type is one above the one 15095 lists for the same id: 501 is listed as 101 and
        // comes back as 102.
        return ok("{\"GeneralType\":" + std::to_string(id - 400 + 1) +
                  ",\"GeneralId\":" + std::to_string(id) + ",\"HaveNum1\":0,\"HaveNum2\":0}");
    }
    case 13070:
        // Books 2 and 5 have PosId 0, and 13071 and 13072 accept just these two; book 3 has PosId
        // 2 and is the one 13073 accepts. The four cases have to agree on the ids.
        return ok("{\"Skills\":[{\"PosId\":2,\"BookSkillId\":3,\"SkillType\":2,\"CurLv\":4,\"Quality\":3,"
                  "\"ExpValue\":10},{\"PosId\":0,\"BookSkillId\":2,\"SkillType\":1,\"CurLv\":1,\"Quality\":2,"
                  "\"ExpValue\":0},{\"PosId\":0,\"BookSkillId\":5,\"SkillType\":4,\"CurLv\":2,\"Quality\":4,"
                  "\"ExpValue\":0}]}");
    case 13071:
        if (message.paraNumber("From") != 2 && message.paraNumber("From") != 5)
            return {refuse(message, "-13071001", "没有该兵书", retime)};
        return ok("{}");
    case 13072:
        if (message.paraNumber("SID") != 2 && message.paraNumber("SID") != 5)
            return {refuse(message, "-13072001", "没有该兵书", retime)};
        // The value depends on the book, so a test can tell the replies apart: SID 2 gives 23, SID
        // 5 gives 53.
        return ok("{\"GC\":" + std::to_string(message.paraNumber("SID") * 10 + 3) + "}");
    case 13073:
        if (message.paraNumber("SID") != 3) return {refuse(message, "-13073001", "没有该兵书", retime)};
        // CurLv 5 is one above the level 13070 lists for this book.
        return ok("{\"TrainCost\":50,\"CurLv\":5,\"NewAddSkillId\":0,\"Multiple\":2,\"GainExp\":40.5,"
                  "\"ExpValue\":50,\"AddSkillId1\":0,\"AddSkillId2\":0,\"AddSkillId3\":0}");
    case 15052:
        // m_studying pairs this case with 15053: a second start is refused until an end has
        // cleared the flag, and an end without a start is refused too.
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
