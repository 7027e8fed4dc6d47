// ChatGlobalPort: the chat's answer to the game-server connection's unrequested chat messages
// (net/ChatPort.h): ChatGlobal::deliverChat. Stateless.
#pragma once

#include "net/ChatPort.h"

class ChatGlobalPort final : public ChatPort {
public:
    void deliverChat(engine::Dictionary* message) override;
};
