/*
 * Plays the server side of battles for tests. The test stores set-ups, rooms, fixed bodies and
 * refusals; defaultAnswer then picks the reply to each request in a fixed order of precedence.
 * Along the way it records reported hurts and asynchronous results, and checks the HP figures and
 * check text the client sends. Mismatches go into a list of faults that the test reads afterwards.
 * m_battleMutex guards this state, and the private helpers that touch it expect the caller to hold
 * it.
 */
#include "peers/BattlePeer.h"

#include "net/base/WireFormat.h"

#include <openssl/evp.h>
#include <openssl/md5.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

BattlePeer::BattlePeer() : WirePeer(WireFormat::kBattlePayloadLimit) {}

BattlePeer::~BattlePeer() {
    // Has to happen here: by the time the base destructor runs, the mutex and maps of this class
    // are gone, and a late request would reach them.
    stop();
}

bool BattlePeer::broadcast(const std::string& body, int connection) {
    return sendJson("{\"opt_id\":98006,\"flag\":1,\"body\":" + body + "}", connection);
}

// body is pasted in as it stands, so it must be a complete JSON value.
bool BattlePeer::push(long long type, const std::string& body, int connection) {
    return sendJson("{\"opt_id\":" + std::to_string(type) + ",\"flag\":1,\"body\":" + body + "}", connection);
}

// Keeps the text as the reply body and also reads from it the limits later reports are held to.
// Text that doesn't parse leaves no known armies and no boss limit.
void BattlePeer::setBattleSetup(const std::string& body) {
    std::lock_guard<std::mutex> lock(m_battleMutex);
    m_setup = body;
    m_startHp.clear();
    m_lastHp.clear();
    cJSON* root = cJSON_Parse(body.c_str());
    const cJSON* bossInfo = root ? cJSON_GetObjectItemCaseSensitive(root, "BossInfo") : nullptr;
    const cJSON* maxHp = bossInfo ? cJSON_GetObjectItemCaseSensitive(bossInfo, "BossMaxHp") : nullptr;
    // valuedouble is used because cJSON caps valueint at the int range. -1 stands for no limit.
    m_bossMaxHp = cJSON_IsNumber(maxHp) ? static_cast<long long>(maxHp->valuedouble) : -1;
    const cJSON* armies = root ? cJSON_GetObjectItemCaseSensitive(root, "armyInfo") : nullptr;
    // Walking child and next works whether "armyInfo" is an array or an object.
    for (const cJSON* army = armies ? armies->child : nullptr; army; army = army->next) {
        const cJSON* id = cJSON_GetObjectItemCaseSensitive(army, "armyId");
        const cJSON* hp = cJSON_GetObjectItemCaseSensitive(army, "cur_armyLife");
        if (!cJSON_IsNumber(id) || !cJSON_IsNumber(hp)) continue;
        // Stored as text because "SynA" names its armies by object key.
        const std::string key = std::to_string(id->valueint);
        // The starting value stays as the upper bound, while the last value moves with each
        // report.
        m_startHp[key] = hp->valueint;
        m_lastHp[key] = hp->valueint;
    }
    cJSON_Delete(root);
}

void BattlePeer::setFinalAnswer(FinalAnswer answer, const std::string& result) {
    std::lock_guard<std::mutex> lock(m_battleMutex);
    m_final = answer;
    m_finalResult = result;
}

std::vector<std::string> BattlePeer::battleFaults() const {
    std::lock_guard<std::mutex> lock(m_battleMutex);
    return m_faults;
}

// The stored body replaces an earlier one for the type. A refusal of the same type still wins, and
// for 96009 the hurt is checked before the body is used.
void BattlePeer::accept(long long type, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_battleMutex);
    m_bodies[type] = body;
}

void BattlePeer::refuse(long long type) {
    std::lock_guard<std::mutex> lock(m_battleMutex);
    // Type 0 lifts all refusals, so it can't be refused itself.
    if (type == 0)
        m_refused.clear();
    else
        m_refused.push_back(type);
}

// Storing a room doesn't touch the fight in progress; the boss's HP is read from the enter body
// when a 96001 asks for the room.
void BattlePeer::setRoom(long long room, const std::string& enter, const std::string& summary) {
    std::lock_guard<std::mutex> lock(m_battleMutex);
    m_rooms[room] = Room{enter, summary};
}

long long BattlePeer::roomBossHp() const {
    std::lock_guard<std::mutex> lock(m_battleMutex);
    return m_roomBossHp;
}

namespace {
// A number of an enter body's "BossInfo"; -1 without one.
long long bossNumber(const std::string& body, const char* key) {
    cJSON* root = cJSON_Parse(body.c_str());
    const cJSON* boss = root ? cJSON_GetObjectItemCaseSensitive(root, "BossInfo") : nullptr;
    const cJSON* value = boss ? cJSON_GetObjectItemCaseSensitive(boss, key) : nullptr;
    // The number is read out before the delete, because value points into the tree that root owns.
    const long long number = cJSON_IsNumber(value) ? static_cast<long long>(value->valuedouble) : -1;
    cJSON_Delete(root);
    return number;
}
} // namespace

// A request that names no room by number means the legion boss's room.
long long BattlePeer::roomOf(const Message& message) {
    const cJSON* room = message.para("WorldBoss");
    return cJSON_IsNumber(room) ? static_cast<long long>(room->valuedouble) : kLegionBossRoom;
}

// An empty result means that no room applies, and defaultAnswer goes on to its next rule.
std::vector<std::string> BattlePeer::roomAnswer(const Message& message) {
    if (message.optId == 96001) {
        const auto room = m_rooms.find(roomOf(message));
        if (room == m_rooms.end()) return {};
        // A room whose body has no "BossMaxHp" is still answered, but the boss state of the room
        // entered before stays as it was.
        if (const long long max = bossNumber(room->second.enter, "BossMaxHp"); max >= 0) {
            m_inRoom = true;
            m_room = room->first;
            m_bossMaxHp = max;
            // Entering again puts the HP back to the body's value. Without "BossNowHp" the lookup
            // gives -1, which becomes 0, a boss already dead.
            m_roomBossHp = std::max(0LL, bossNumber(room->second.enter, "BossNowHp"));
        }
        return {replyJson(message, 1, room->second.enter)};
    }
    // A war city's ranking poll reads what its enter reply carries.
    if (message.optId == 96014)
        if (const auto room = m_rooms.find(roomOf(message)); room != m_rooms.end())
            return {replyJson(message, 1, room->second.enter)};
    // m_rooms[m_room] finds an existing room, since m_room is taken from a successful lookup and
    // rooms are only added or replaced here.
    if (message.optId == 96003 && m_inRoom && roomOf(message) == m_room)
        return {replyJson(message, 1, m_rooms[m_room].enter)};
    return {};
}

std::string BattlePeer::fortressPage(const Message& message) {
    const long long asked = message.paraNumber("Page");
    // A page outside 1 to kFortressPages falls back to page 1, and "CurPage" reports the page
    // really sent.
    const int page = asked >= 1 && asked <= kFortressPages ? static_cast<int>(asked) : 1;
    std::string rows;
    for (int k = 1; k <= kFortressPageRows; ++k) {
        // n runs on across the pages while the row keys restart at 1. For n = 7 the row has level
        // 27, 700 exploits, user 7007 and side 3.
        const int n = (page - 1) * kFortressPageRows + k;
        if (k > 1) rows += ",";
        rows += "\"" + std::to_string(k) + "\":{\"NickName\":\"Rival " + std::to_string(n) +
                "\",\"UserLevel\":" + std::to_string(20 + n) + ",\"Exploits\":" + std::to_string(100 * n) +
                ",\"UserId\":" + std::to_string(7000 + n) + ",\"SideId\":" + std::to_string(n % 5 + 1) +
                ",\"CdTime\":0}";
    }
    return "{\"RoomInfo\":{" + rows + "},\"MaxPage\":" + std::to_string(kFortressPages) +
           ",\"CurPage\":" + std::to_string(page) + "}";
}

std::string BattlePeer::fortressHolder(const Message& message) {
    const long long side = message.paraNumber("sideId");
    // The reply is keyed by the side asked for; anything below 1 is answered as side 1.
    const std::string key = std::to_string(side >= 1 ? side : 1);
    return "{\"" + key +
           "\":{\"NickName\":\"Peer holder\",\"UserLevel\":30,\"ClubName\":\"Peer legion\","
           "\"ClubLogoId\":1,\"NowHP\":1000,\"MaxHP\":1000,\"ClubId\":1}}";
}

std::vector<std::string> BattlePeer::hurtAnswer(const Message& message, long long hurt) {
    bool dead = false;
    bool fell = false;
    if (m_inRoom && roomOf(message) == m_room) {
        // Worked out before the HP changes, since fell marks only the hit that brings the boss
        // down, while dead holds for later hits too. From 100 HP, a hurt of 60 leaves 40, a second
        // one makes both true, and a third reports a dead boss without sending the summary again.
        fell = m_roomBossHp > 0 && hurt >= m_roomBossHp;
        m_roomBossHp = hurt >= m_roomBossHp ? 0 : m_roomBossHp - hurt;
        dead = m_roomBossHp == 0;
    }
    // Outside the entered room "BossDie" stays 0. The reward is a tenth of the hurt, rounded down:
    // 259 gives 25.
    std::vector<std::string> out{replyJson(
        message, 1,
        "{\"RestTime\":500,\"ThisTimeHurt\":" + std::to_string(hurt) + ",\"BossDie\":" + (dead ? "1" : "0") +
            ",\"Reward\":[{\"RewardType\":3,\"GoodsId\":3,\"GoodsNum\":" + std::to_string(hurt / 10) +
            "}]}")};
    // The boss's fall ends the room's fight for everyone in it.
    if (fell && !m_rooms[m_room].summary.empty())
        out.push_back("{\"opt_id\":202,\"flag\":1,\"body\":" + m_rooms[m_room].summary + "}");
    return out;
}

std::vector<long long> BattlePeer::reportedHurts() const {
    std::lock_guard<std::mutex> lock(m_battleMutex);
    return m_hurts;
}

std::vector<std::string> BattlePeer::asynResults() const {
    std::lock_guard<std::mutex> lock(m_battleMutex);
    return m_asyn;
}

std::string BattlePeer::vtKey(const std::string& vt) {
    // MD5 of the Base64 of the seconds' decimal text; the check text is hex digits 5 to 9.
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    char* end = nullptr;
    const long long seconds = std::strtoll(vt.c_str(), &end, 10);
    // Going through a number normalises the text: "007" is hashed as "7", and text that doesn't
    // start with a number as "0".
    const std::string decimal = std::to_string(seconds);
    std::string b64;
    // Three characters become four: "123" gives "MTIz". A short last group is padded, so "12"
    // gives "MTI=".
    for (std::size_t i = 0; i < decimal.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(decimal[i]) << 16) |
                           (i + 1 < decimal.size() ? static_cast<unsigned char>(decimal[i + 1]) << 8 : 0) |
                           (i + 2 < decimal.size() ? static_cast<unsigned char>(decimal[i + 2]) : 0);
        b64 += alphabet[(n >> 18) & 63];
        b64 += alphabet[(n >> 12) & 63];
        b64 += i + 1 < decimal.size() ? alphabet[(n >> 6) & 63] : '=';
        b64 += i + 2 < decimal.size() ? alphabet[n & 63] : '=';
    }
    unsigned char digest[MD5_DIGEST_LENGTH];
    unsigned int length = 0;
    EVP_Digest(b64.data(), b64.size(), digest, &length, EVP_md5(), nullptr);
    // Two digits for each digest byte and one terminator. Each snprintf overwrites the terminator
    // of the one before.
    char hex[2 * MD5_DIGEST_LENGTH + 1];
    for (unsigned int i = 0; i < length; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return std::string(hex).substr(5, 5);
}

// Faults are collected and never change the reply, so one battle can show several. type only
// labels them. A null data gives two: the check text and the missing "SynA".
void BattlePeer::checkVerification(const cJSON* data, long long type) {
    const std::string where = std::to_string(type) + ": ";
    const cJSON* vt = data ? cJSON_GetObjectItemCaseSensitive(data, "VT") : nullptr;
    const cJSON* vk = data ? cJSON_GetObjectItemCaseSensitive(data, "VK") : nullptr;
    // The type tests come first so that vtKey and the comparison never see a null string.
    if (!cJSON_IsString(vt) || !cJSON_IsString(vk) || vtKey(vt->valuestring) != vk->valuestring)
        m_faults.push_back(where + "VK does not match VT");
    const cJSON* syn = data ? cJSON_GetObjectItemCaseSensitive(data, "SynA") : nullptr;
    if (!cJSON_IsObject(syn)) {
        m_faults.push_back(where + "no SynA");
        return;
    }
    for (const cJSON* entry = syn->child; entry; entry = entry->next) {
        const std::string id = entry->string ? entry->string : "";
        auto start = m_startHp.find(id);
        // A known army whose value isn't a number ends up here too.
        if (start == m_startHp.end() || !cJSON_IsNumber(entry)) {
            m_faults.push_back(where + "SynA names army " + id + " of no set-up");
            continue;
        }
        const int hp = entry->valueint;
        if (hp < 0 || hp > start->second)
            m_faults.push_back(where + "SynA " + id + " outside 0 to its starting HP");
        // Equal HP counts as a fault, and the first report has to be below the starting value.
        if (hp >= m_lastHp[id]) m_faults.push_back(where + "SynA " + id + " did not fall");
        // Updated even after a fault, so the next report is measured against this one. From 500,
        // the reports 300, 350, 320 give a single fault, at 350.
        m_lastHp[id] = hp;
    }
}

std::vector<std::string> BattlePeer::finalAnswer(const Message& message) {
    // Runs before the outcome is chosen, so a report that gets silence or a refusal is checked as
    // well.
    checkVerification(message.para("Syn"), 93009);
    switch (m_final) {
    case FinalAnswer::Silent:
        return {};
    case FinalAnswer::Refuse:
        return {replyJson(message, 2, "{}", "{\"code\":\"battle_refused\"}")};
    case FinalAnswer::Body:
        return {replyJson(message, 1, m_finalResult)};
    // Built by removing "body" from an ordinary reply, so the other fields stay the same as in a
    // normal answer.
    case FinalAnswer::NoBody: {
        cJSON* root = cJSON_Parse(replyJson(message, 1).c_str());
        cJSON_DeleteItemFromObjectCaseSensitive(root, "body");
        char* text = cJSON_PrintUnformatted(root);
        std::string out = text ? text : "";
        cJSON_free(text);
        cJSON_Delete(root);
        return {out};
    }
    default:
        // The plain result is wrapped under the key "0", while Body above sends it unwrapped.
        return {replyJson(message, 1, "{\"0\":" + m_finalResult + "}")};
    }
}

std::vector<std::string> BattlePeer::defaultAnswer(const Message& message) {
    {
        // The inner block limits the lock: it is released before resetFromPeer is called below.
        std::lock_guard<std::mutex> lock(m_battleMutex);
        // Recorded ahead of the refusals, so results sent with a refused request are kept too.
        if (const cJSON* asyn = message.para("asynResult")) {
            char* text = cJSON_PrintUnformatted(asyn);
            m_asyn.emplace_back(text ? text : "");
            cJSON_free(text);
        }
        for (long long type : m_refused)
            if (type == message.optId) return {replyJson(message, 2, "{}", "{\"code\":\"refused\"}")};
        const long long id = message.optId;
        const auto given = m_bodies.find(id);
        // 96009 is held back here so that its hurt is still recorded and checked when a fixed body
        // is set.
        if (given != m_bodies.end() && id != 96009) return {replyJson(message, 1, given->second)};
        // Rooms come before the general set-up, so a 96001 for a stored room gets that room's
        // body.
        if (std::vector<std::string> room = roomAnswer(message); !room.empty()) return room;
        if ((id == 90001 || id == 93001 || id == 95001 || id == 94001 || id == 90011 || id == 97001 ||
             id == 96001 || id == 96003) &&
            !m_setup.empty())
            return {replyJson(message, 1, m_setup)};
        if (id == 96009) {
            const cJSON* hurt = message.para("ThisTimeHurt");
            const long long value = cJSON_IsNumber(hurt) ? static_cast<long long>(hurt->valuedouble) : -1;
            // Stored before the check, so reportedHurts also lists refused values, and -1 where no
            // number was sent.
            m_hurts.push_back(value);
            // The limit itself is allowed: with a maximum of 1000, 1000 passes and 1001 is
            // refused. With m_bossMaxHp at -1 only negative values are refused.
            if (value < 0 || (m_bossMaxHp >= 0 && value > m_bossMaxHp))
                return {replyJson(message, 2, "{}", "{\"code\":\"hurt_refused\"}")};
            if (given != m_bodies.end()) return {replyJson(message, 1, given->second)};
            return hurtAnswer(message, value);
        }
        if (id == 96013) return {replyJson(message, 1, fortressPage(message))};
        if (id == 96015) return {replyJson(message, 1, fortressHolder(message))};
        if (id == 96011 || id == 96012)
            return {replyJson(message, 1,
                              "{\"Pay\":20,\"AddPercent\":10,\"NextInfo\":{\"CanEmbrave\":1,\"CanRelive\":1,"
                              "\"NextEmbraveFee\":40,\"NextReliveFee\":40}}")};
        if (message.optId == 93004) {
            // The check data is the whole "para" here, while 93009 carries it inside "Syn". The
            // report gets no reply.
            checkVerification(message.member("para"), 93004);
            return {};
        }
        if (message.optId == 93009) {
            if (m_final != FinalAnswer::Reset) return finalAnswer(message);
            // The reset happens once: the next 93009 is checked and gets the stored result.
            m_final = FinalAnswer::Result;
        }
    }
    // A 93009 lost with its connection: the server never read it.
    if (message.optId == 93009) {
        resetFromPeer(message.connection);
        return {};
    }
    // A match: its reply, then the broadcast that starts the battle.
    if (message.optId == 98001)
        return {replyJson(message, 1), "{\"opt_id\":98006,\"flag\":1,\"body\":{\"ArenaType\":" +
                                           std::to_string(message.paraNumber("ArenaType")) + "}}"};
    return {replyJson(message, 1)};
}
