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
    return {replyJson(message, 1)};
}
