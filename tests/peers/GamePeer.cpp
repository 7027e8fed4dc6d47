#include "peers/GamePeer.h"

#include "net/base/WireFormat.h"

#include <string>

GamePeer::GamePeer() : WirePeer(WireFormat::kGamePayloadLimit) {}

GamePeer::~GamePeer() {
    stop();
}

bool GamePeer::sendHeartbeat(long long now, int connection) {
    return sendJson("{\"opt_id\":1,\"now\":" + std::to_string(now) + "}", connection);
}

bool GamePeer::push(long long type, const std::string& body, int connection) {
    return sendJson("{\"opt_id\":" + std::to_string(type) + ",\"flag\":1,\"body\":" + body + "}", connection);
}

std::vector<std::string> GamePeer::defaultAnswer(const Message& message) {
    const std::string retime = "{\"retime\":" + std::to_string(m_serverTime.load()) + "}";
    if (message.optId == 10009)
        return {replyJson(message, 1, R"({"UserId":"812","NickName":"peer"})", "{}", retime)};
    return {replyJson(message, 1, "{}", "{}", retime)};
}
