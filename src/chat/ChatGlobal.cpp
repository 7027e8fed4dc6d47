/*
 * Holds the chat controller for the singleton's life: made in the constructor, made again by init
 * when there is none, and cleaned up before its reference is dropped.
 */
#include "chat/ChatGlobal.h"

#include "chat/ChatController.h"

ChatGlobal::ChatGlobal() : m_pChatController(ChatController::create()) {}

ChatGlobal::~ChatGlobal() {
    if (m_pChatController) m_pChatController->cleanUp();
    m_pChatController = nullptr;
}

void ChatGlobal::setChatController(ChatController* controller) {
    m_pChatController = controller;
}

bool ChatGlobal::init() {
    if (!m_pChatController) setChatController(ChatController::create());
    return true;
}

void ChatGlobal::deliverChat(engine::Dictionary* message) {
    if (ChatController* chat = instance()->getChatController()) chat->receiveProcess(message);
}
