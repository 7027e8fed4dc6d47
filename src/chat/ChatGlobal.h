// ChatGlobal: the chat singleton that owns the chat controller. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class ChatController;
namespace engine {
class Dictionary;
}

class ChatGlobal : public Singleton<ChatGlobal> {
public:
    ChatGlobal();
    virtual ~ChatGlobal();
    virtual ChatController* getChatController() const { return m_pChatController.get(); }
    // Keeps a reference to controller and drops the one held before (null: none).
    virtual void setChatController(ChatController* controller);
    // Creates the chat controller when there is none; true.
    virtual bool init();
    // A chat message that answers no request, from the game-server connection (net/ChatPort.h).
    static void deliverChat(engine::Dictionary* message);

private:
    engine::RefPtr<ChatController> m_pChatController;
};
