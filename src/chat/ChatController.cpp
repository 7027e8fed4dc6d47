#include "chat/ChatController.h"

#include "engine/Dictionary.h"
#include "engine/String.h"

void ChatController::receiveProcess(engine::Dictionary* message) {
    if (!message) return;
    auto* body = dynamic_cast<engine::Dictionary*>(message->objectForKey("body"));
    ++m_received;
    m_lastMsg = body ? body->valueForKey("Msg")->getString() : std::string();
}

void ChatController::initChatView(bool entryBar, bool) {
    ++m_chatViewInits;
    m_bEntryBar = entryBar;
}
