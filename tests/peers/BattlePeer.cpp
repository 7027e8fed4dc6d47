#include "peers/BattlePeer.h"

#include "net/base/WireFormat.h"

#include <string>

BattlePeer::BattlePeer() : WirePeer(WireFormat::kBattlePayloadLimit) {}

BattlePeer::~BattlePeer() {
    stop();
}

bool BattlePeer::broadcast(const std::string& body, int connection) {
    return sendJson("{\"opt_id\":98006,\"flag\":1,\"body\":" + body + "}", connection);
}

bool BattlePeer::push(long long type, const std::string& body, int connection) {
    return sendJson("{\"opt_id\":" + std::to_string(type) + ",\"flag\":1,\"body\":" + body + "}", connection);
}

std::vector<std::string> BattlePeer::defaultAnswer(const Message& message) {
    // A match: its reply, then the broadcast that starts the battle.
    if (message.optId == 98001)
        return {replyJson(message, 1), "{\"opt_id\":98006,\"flag\":1,\"body\":{\"ArenaType\":" +
                                           std::to_string(message.paraNumber("ArenaType")) + "}}"};
    return {replyJson(message, 1)};
}
