// The game peer's chat, as a server answers a sent message: 11001 {"Channel", "Content", "ToName"} is
// accepted (flag 1, an empty body) and the message comes back to the sender as a "110" push of that
// channel and sender ("PlayerId", "PlayerName" of the logged-in player, "ToName" for private
// messages, "SendTime" the peer's time). A refusal set on the peer (refuse, refuseWith) answers
// instead and pushes nothing.
// Thread-safe: the peer thread answers, the test thread sets the sender.
#pragma once

#include "peers/WirePeer.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

class ChatPeerState {
public:
    void setSender(const std::string& id, const std::string& name);
    // The "110" pushes sent so far.
    int echoes() const;
    std::optional<std::vector<std::string>> answer(const WirePeer::Message& m, const std::string& extra,
                                                   long long now);

private:
    mutable std::mutex m_mutex;
    std::string m_senderId = "812";
    std::string m_senderName = "Peer Lord";
    int m_echoes = 0;
};
