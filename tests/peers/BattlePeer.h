// The loopback battle server: answers every request with "flag" 1 (the battle login 10008 and the
// PVP login 9901 included); broadcasts 98006 and pushes on demand. A match request (98001) is
// answered, then followed by its battle broadcast 98006 {"ArenaType"}, as a match found.
//
// Battles: with a set-up given, 90001 and 93001 answer it as their "body". 93004 and 93009 are checked
// the way the battle server checks them: "VK" against its own derivation of "VT", and every "SynA"
// entry only falling and within 0 to the army's starting HP of that set-up; each fault is listed in
// battleFaults(). 93009 gets a result body, a refusal (flag 2), silence, a reply with any other body or
// none, or its connection reset unanswered and unchecked (a message lost with its connection; once,
// later ones get the result). Every "asynResult" a request carries is kept.
// The other modes' set-ups (95001, 94001, 90011, 97001, 96001, 96003) answer the same set-up; 93002 a
// plain reply. Boss rooms: 96009 {"ThisTimeHurt"} answers {"RestTime", "ThisTimeHurt", "BossDie",
// "Reward"} and refuses a damage below 0 or above the set-up boss's "BossMaxHp"; 96011 and 96012 answer
// the next offer ("Pay", "AddPercent", "NextInfo"). accept(type, body) answers a type with that body
// from then on (96009 still checks its damage first); refuse(type) makes every later request of that
// type a refusal.
// A war city's fortress player list (96013 {"WorldBoss", "Page"}) has two pages of kFortressPageRows
// rows ("RoomInfo" "1".., "MaxPage", "CurPage" the page asked for); an empty fortress taken (96015
// {"sideId"}) answers one key, that fortress number, holding the new holder's "NickName", "UserLevel",
// "ClubName", "ClubLogoId", "NowHP", "MaxHP" and "ClubId".
// Rooms (setRoom): a 96001 is answered by the room its "WorldBoss" names (none: the legion boss's room,
// kLegionBossRoom; 0 the world boss; -N war city N) when one is set, and so is a war city's ranking
// poll 96014. A room whose enter body has a "BossInfo" is the boss room entered from then on: 96003
// naming it answers that body as the fight's set-up, 96009 reports are checked against its "BossMaxHp"
// and lower its "BossNowHp", and the report that brings it to 0 is answered with "BossDie" 1 and
// followed by push "202" with the room's summary.
#pragma once

#include "peers/WirePeer.h"

#include <climits>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class BattlePeer : public WirePeer {
public:
    static constexpr int kFortressPages = 2;
    static constexpr int kFortressPageRows = 4;

    BattlePeer();
    ~BattlePeer() override;

    // test thread. A battle broadcast {"opt_id": 98006, "body": body}.
    bool broadcast(const std::string& body = "{}", int connection = -1);
    bool push(long long type, const std::string& body = "{}", int connection = -1);

    // Result: flag 1, body {"0": result}. Body: flag 1, the text given as the whole body. NoBody: flag 1
    // without "body". Refuse: flag 2. Silent: no answer. Reset: the first 93009 resets its connection.
    enum class FinalAnswer { Result, Refuse, Silent, Body, NoBody, Reset };
    // test thread. The set-up body 90001 and 93001 answer (JSON object text; empty: a plain reply).
    void setBattleSetup(const std::string& body);
    // test thread. How 93009 is answered; result is the JSON text of the result (of the body for Body).
    void setFinalAnswer(FinalAnswer answer, const std::string& result = "{}");
    // Faults found in the verification messages, in arrival order.
    std::vector<std::string> battleFaults() const;
    // Every "asynResult" a request carried (unformatted JSON), in arrival order.
    std::vector<std::string> asynResults() const;
    // test thread. Every later request of type is accepted with this body (JSON object text).
    void accept(long long type, const std::string& body);
    // test thread. Every later request of type is refused (flag 2); 0 clears the list.
    void refuse(long long type);
    // test thread. 96001 naming room is answered with enter (a JSON object text) from now on; summary
    // (JSON object text, empty for none) is the "202" the room's boss's fall brings.
    static constexpr long long kLegionBossRoom = LLONG_MIN;
    void setRoom(long long room, const std::string& enter, const std::string& summary = "");
    // The HP left to the boss of the room last entered; -1 before a boss room.
    long long roomBossHp() const;
    // test thread. The damages 96009 reported, in arrival order (accepted or not).
    std::vector<long long> reportedHurts() const;
    // The server's own check text of a "VT" value.
    static std::string vtKey(const std::string& vt);

protected:
    std::vector<std::string> defaultAnswer(const Message& message) override;

private:
    void checkVerification(const cJSON* data, long long type);
    // m_battleMutex held. The answers to a 93009 that arrived on its connection.
    std::vector<std::string> finalAnswer(const Message& message);
    // m_battleMutex held. The room a request names by its "WorldBoss", kLegionBossRoom for none.
    static long long roomOf(const Message& message);
    // m_battleMutex held. The answer of 96001, 96003 or 96009 from the set rooms; empty when no room
    // answers it.
    std::vector<std::string> roomAnswer(const Message& message);
    std::vector<std::string> hurtAnswer(const Message& message, long long hurt);
    static std::string fortressPage(const Message& message);
    static std::string fortressHolder(const Message& message);

    struct Room {
        std::string enter;
        std::string summary;
    };

    mutable std::mutex m_battleMutex;
    std::string m_setup;                       // m_battleMutex
    std::map<std::string, int> m_startHp;      // m_battleMutex: army id -> starting HP
    std::map<std::string, int> m_lastHp;       // m_battleMutex: army id -> last reported HP
    FinalAnswer m_final = FinalAnswer::Result; // m_battleMutex
    std::string m_finalResult = "{}";          // m_battleMutex
    std::vector<std::string> m_faults;         // m_battleMutex
    std::vector<std::string> m_asyn;           // m_battleMutex
    std::vector<long long> m_refused;          // m_battleMutex
    std::map<long long, std::string> m_bodies; // m_battleMutex: accepted bodies by type
    std::vector<long long> m_hurts;            // m_battleMutex
    long long m_bossMaxHp = -1;                // m_battleMutex: -1 without a boss in the set-up
    std::map<long long, Room> m_rooms;         // m_battleMutex: by room
    bool m_inRoom = false;                     // m_battleMutex: a boss room of m_rooms was entered
    long long m_room = 0;                      // m_battleMutex: that room
    long long m_roomBossHp = -1;               // m_battleMutex: its boss's HP left
};
