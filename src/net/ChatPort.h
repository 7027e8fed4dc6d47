// ChatPort: where a chat message from the game-server connection that answers no request goes.
// Answered by ChatGlobalPort (chat/), installed by installGameHooks. The default (no chat): the
// message goes nowhere. Main thread only.
#pragma once

namespace engine {
class Dictionary;
}

class ChatPort {
public:
    class Default;

    virtual void deliverChat(engine::Dictionary* message) = 0;

protected:
    ~ChatPort() = default;
};

class ChatPort::Default : public ChatPort {
public:
    void deliverChat(engine::Dictionary*) override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installChatPort(ChatPort* port);
ChatPort& chatPort();
bool chatPortInstalled();
