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

std::string GamePeer::retime() const {
    return "{\"retime\":" + std::to_string(m_serverTime.load()) + "}";
}

void GamePeer::accept(long long type, const std::string& body) {
    setScript(type, [this, body](const Message& message) {
        return std::vector<std::string>{replyJson(message, 1, body, "{}", retime())};
    });
}

void GamePeer::refuse(long long type, const std::string& text) {
    setScript(type, [this, text](const Message& message) {
        return std::vector<std::string>{replyJson(message, 0, "{}", text, retime())};
    });
}

std::vector<std::string> GamePeer::defaultAnswer(const Message& message) {
    const std::string retime = this->retime();
    if (message.optId == 10009)
        return {replyJson(message, 1, R"({"UserId":"812","NickName":"peer"})", "{}", retime)};
    return {replyJson(message, 1, "{}", "{}", retime)};
}
