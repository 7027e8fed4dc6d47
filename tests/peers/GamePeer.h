// The loopback game server: answers every request with "flag" 1 and its "retime" (the peer's server
// time), the login 10009 with a login body; sends heartbeats and pushes on demand.
#pragma once

#include "peers/WirePeer.h"

#include <atomic>

class GamePeer : public WirePeer {
public:
    GamePeer();
    ~GamePeer() override;

    void setServerTime(long long seconds) { m_serverTime.store(seconds); }
    long long serverTime() const { return m_serverTime.load(); }

    // test thread. A heartbeat {"opt_id": 1, "now": now}.
    bool sendHeartbeat(long long now, int connection = -1);
    // test thread. A push {"opt_id": type, "flag": 1, "body": body}.
    bool push(long long type, const std::string& body = "{}", int connection = -1);

    // test thread. From now on requests of type are accepted ("flag" 1) with this body, or refused
    // ("flag" 0) with this message (an object whose first member's value is the text shown).
    void accept(long long type, const std::string& body);
    void refuse(long long type, const std::string& message);

protected:
    std::vector<std::string> defaultAnswer(const Message& message) override;

private:
    // {"retime": the peer's server time}, the member every answer carries.
    std::string retime() const;

    std::atomic<long long> m_serverTime{1700000000};
};
