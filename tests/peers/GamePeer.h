// The loopback game server: answers every request with "flag" 1 and its "retime" (the peer's server
// time); sends heartbeats and pushes on demand.
//
// The login road, from the reply files of a folder (loadLoginReplies: success.json, no_role.json,
// locked.json, message_lock.json, refused.json, camp0.json; each {"flag", "body", "message"}):
// - 10009 answers by the chosen login answer (setLoginAnswer), 13009 by its own (setChangeSceneAnswer,
//   the success reply unless set); the answers Silent (nothing) and HalfFrame (the first half of the
//   success reply's frame, the rest never) hold a login that the server accepted;
// - 10003 random names ("MN", "WN"); 10006 creates the role ("RCKey", "RC"; an empty or "taken" name
//   is refused with flag 2), after which the login answer is NoCamp; 13007 joins the camp: the success
//   reply with the request's camp, name and portrait, after which the login answer is Success;
// - 13053 a server list of two servers.
// Feature replies (loadFeatureReplies): every "<type>.json" of the subsystem folders named in
// GamePeer.cpp holds the body of an accepted answer to that request type; "<type>_user.json" answers a
// request that names another player ("UserId" above 0); a login folder's own "<type>.json" files
// (loadOwnReplies) answer in their place. refuseWith answers a type with any flag.
// Without loaded files 10009 answers a small body. Pushes: "114" lock, "117" repeated login, "118"
// recharge, "99" cache; after answering 22002 the peer pushes "102" with the first 22001 task done, and
// after answering 15086 (a legion boss summoned) "205" (its room open).
#pragma once

#include "peers/BagPeerState.h"
#include "peers/CampaignPeerState.h"
#include "peers/ChatPeerState.h"
#include "peers/EquipPeerState.h"
#include "peers/GemPeerState.h"
#include "peers/RecruitPeer.h"
#include "peers/WirePeer.h"

#include <atomic>
#include <map>
#include <mutex>

class GamePeer : public WirePeer {
public:
    enum class LoginAnswer { Success, NoRole, Locked, MessageLock, Refused, NoCamp, Silent, HalfFrame };

    GamePeer();
    ~GamePeer() override;

    void setServerTime(long long seconds) { m_serverTime.store(seconds); }
    long long serverTime() const { return m_serverTime.load(); }

    // test thread. Reads the reply files of dir; false when one is missing or not a JSON object. A file
    // "first_login.txt" there naming a reply file ("no_role") makes that the login's answer until the
    // road changes it (a new role: after the camp choice the logins succeed).
    bool loadLoginReplies(const std::string& dir);
    // The loaded reply of a file name ("success", ...), "" when not loaded; tests edit it for scripts.
    std::string replyText(const std::string& name) const;
    // reply (a JSON object text) as the answer to request: its "opt_id", "opt_key" and "retime" added.
    std::string asReplyTo(const Message& request, const std::string& reply) const;
    void setLoginAnswer(LoginAnswer answer) { m_loginAnswer.store(answer); }
    LoginAnswer loginAnswer() const { return m_loginAnswer.load(); }
    void setChangeSceneAnswer(LoginAnswer answer) { m_changeSceneAnswer.store(answer); }

    // test thread. A heartbeat {"opt_id": 1, "now": now}.
    bool sendHeartbeat(long long now, int connection = -1);
    // test thread. A push {"opt_id": type, "flag": 1, "body": body}.
    bool push(long long type, const std::string& body = "{}", int connection = -1);
    bool pushLock(int type) { return push(114, "{\"type\":" + std::to_string(type) + "}"); }
    bool pushRepeatLogin() { return push(117); }
    bool pushRecharge(long long gold) { return push(118, "{\"Gold\":" + std::to_string(gold) + "}"); }
    bool pushClearCache() { return push(99); }

    // test thread. From now on requests of type are accepted ("flag" 1) with this body, or refused
    // ("flag" 0) with this message (an object whose first member's value is the text shown).
    void accept(long long type, const std::string& body);
    // test thread. The arena's matching (91068) is accepted and followed by push "901" naming opUser
    // (a JSON object: "UserLevel", "NickName", "UserIcon"), as the server does once it finds an opponent.
    void followMatchWithPush(const std::string& opUser);
    bool loadFeatureReplies(const std::string& dataDir);
    // test thread. Every "<type>.json" directly in dir answers its type in place of the feature
    // folders' body (a login folder's own answers, say); false when there is none.
    bool loadOwnReplies(const std::string& dir);
    void refuseWith(long long type, int flag, const std::string& message);
    // The recruitment, academy and altar state behind their answers.
    RecruitPeer& recruit() { return m_recruit; }
    void refuse(long long type, const std::string& message);

    // The bag the peer keeps (13061, 13063, 16004, 20004).
    BagPeerState& bag() { return m_bag; }
    // The campaign's answers (91005 with its "111" pushes, 91006, 91015, 91024, 91030, 24001, ...).
    CampaignPeerState& campaign() { return m_campaign; }
    // The equipment, the generals wearing it, the blacksmith's sales and the purse (EquipPeerState).
    EquipPeerState& equip() { return m_equip; }
    // The gems and the generals' gem slots (16012 without "EId", 16013 to 16017).
    GemPeerState& gems() { return m_gems; }
    // The chat: 11001 answered and echoed as a "110" push (ChatPeerState).
    ChatPeerState& chat() { return m_chat; }

    // The request types answered so far with the empty flag-1 body because no body of their own was
    // loaded, with how often: a road that meets one plays its flow only half (velmo-peers fails the run).
    std::map<long long, int> fallbackCounts() const;

protected:
    std::vector<std::string> defaultAnswer(const Message& message) override;

private:
    // {"retime": the peer's server time}, the member every answer carries.
    std::string retime() const;
    // The stored reply of a file name answering request, with its "retime"; "" when not loaded.
    std::string storedReply(const Message& request, const std::string& name) const;
    std::string joinReply(const Message& request) const;

    std::atomic<long long> m_serverTime{1700000000};
    std::atomic<LoginAnswer> m_loginAnswer{LoginAnswer::Success};
    std::atomic<LoginAnswer> m_changeSceneAnswer{LoginAnswer::Success};
    mutable std::mutex m_repliesMutex;
    std::map<std::string, std::string> m_replies;       // m_repliesMutex
    std::map<std::string, std::string> m_featureBodies; // m_repliesMutex; by "<type>" or "<type>_user"
    std::string featureAnswer(const Message& message) const;
    // The empty flag-1 answer, counted in m_fallbacks; featureOrFallback tries featureAnswer first.
    std::string fallbackAnswer(const Message& message) const;
    std::string featureOrFallback(const Message& message) const;
    mutable std::map<long long, int> m_fallbacks; // m_repliesMutex
    // 22002 (a task seen): its answer, then push "102" reporting the first task of the 22001 list done,
    // so that a road finds a task to claim.
    static constexpr long long kTaskListType = 22001;
    static constexpr long long kTaskSeenType = 22002;
    std::vector<std::string> taskSeenAnswer(const Message& message) const;
    // 15086 (a legion boss summoned): its answer, then push "205", the legion boss's room open.
    static constexpr long long kBossCallType = 15086;
    std::vector<std::string> bossCallAnswer(const Message& message) const;
    BagPeerState m_bag;
    EquipPeerState m_equip{m_bag};
    GemPeerState m_gems;
    CampaignPeerState m_campaign;
    RecruitPeer m_recruit;
    ChatPeerState m_chat;
};
