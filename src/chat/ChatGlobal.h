// ChatGlobal: the chat singleton that owns the chat controller. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class ChatController;

class ChatGlobal : public Singleton<ChatGlobal> {
public:
    ChatGlobal();
    ~ChatGlobal();
    ChatController* getChatController() const { return m_pChatController.get(); }

private:
    engine::RefPtr<ChatController> m_pChatController;
};
