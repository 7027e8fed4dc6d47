// ChatView: the chat window.
//
// So far what the menu on a record's sender does with "look": closeChat, then the player's own card
// (280, "playerInfoTitle") with the city hub's lord's menu removed after it, or the event
// "OPEN_FRIENDCARD" {"operateType" 30, "FriendUserId"} for anyone else. Closing puts the hub's lord's
// menu back and drops its building menu, clears the chat controller's open flag, asks for the chat
// entry bar ("CHAT_SHOW_CHATENTRY") and takes the medal tip away. The records, channels and entry join
// this class. Main thread only.
#pragma once

#include "engine/Layer.h"

class ChatView : public engine::Layer {
public:
    static constexpr int kFriendCardOperation = 30;

    static ChatView* create();

    void showChat();
    // sender is not read.
    void closeChat(engine::Object* sender);
    // id: the player's id as an engine integer (or its text); anything else looks at nobody.
    void clickMenuLook(engine::Object* id);
    bool isShown() const { return m_bShown; }

private:
    bool m_bShown = false;
};
