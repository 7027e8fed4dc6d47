/*
 * Forwards the connection's chat messages to the static ChatGlobal::deliverChat.
 */
#include "chat/ChatGlobalPort.h"

#include "chat/ChatGlobal.h"

void ChatGlobalPort::deliverChat(engine::Dictionary* message) {
    ChatGlobal::deliverChat(message);
}
