#include "chat/ChatGlobal.h"

#include "chat/ChatController.h"

ChatGlobal::ChatGlobal() : m_pChatController(engine::RefPtr<ChatController>::adopt(new ChatController())) {}

ChatGlobal::~ChatGlobal() = default;

void ChatGlobal::init() {
    if (!m_pChatController) m_pChatController = engine::RefPtr<ChatController>::adopt(new ChatController());
}

void ChatGlobal::deliverChat(engine::Dictionary* message) {
    instance()->getChatController()->receiveProcess(message);
}
