// ChatController: the chat channels' controller.
//
// So far only what the game-server connection hands it: chat messages (types 11001 to 11009) that
// carry no request key. It reads "body" and its "Msg"; and the detaching before a scene change, which
// so far is only counted. The chat model and windows join this class.
// Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class ChatController : public engine::Object {
public:
    void receiveProcess(engine::Dictionary* message);
    // Detaches the chat window, banners and entry bar before a scene change.
    void changeSceneBefore() { ++m_sceneChanges; }
    int getSceneChangeCount() const { return m_sceneChanges; }
    // Recreates the chat window and, with entryBar, the entry bar; counted with the flag until the chat
    // window joins.
    void initChatView(bool entryBar, bool);
    int getChatViewInits() const { return m_chatViewInits; }
    bool hasEntryBar() const { return m_bEntryBar; }

    // Chat messages taken so far and the text of the last one.
    int getReceivedCount() const { return m_received; }
    const std::string& getLastMsg() const { return m_lastMsg; }

    // The main interface's chat entry: opens the chat window (counted until the window joins); hiding
    // the entry does nothing.
    void showChat() { ++m_chatShows; }
    void hideChatEntry(engine::Object*) {}
    // The next chat window opens on the horn (the horn item's use); kept until the window joins.
    void setShowHorn(bool horn) { m_bShowHorn = horn; }
    bool getShowHorn() const { return m_bShowHorn; }
    int getChatShows() const { return m_chatShows; }
    // The city's chat entry bar shown again (counted until the entry bar joins).
    void showChatEntry() { ++m_entryShows; }
    int getChatEntryShows() const { return m_entryShows; }
    // Whether the chat window is open: while it is, the city hub opens only what chat allows.
    bool getIsOpen() const { return m_bIsOpen; }
    void setIsOpen(bool open) { m_bIsOpen = open; }
    // Closes the chat (marked closed; the window and keyboard go with it once they join).
    void closeChat() { m_bIsOpen = false; }
    // Opens the chat on a private talk to the nickname, kept until the window joins.
    void privateChat(const std::string& nickname) {
        showChat();
        m_privateTo = nickname;
    }
    const std::string& getPrivateTo() const { return m_privateTo; }

private:
    int m_entryShows = 0;
    bool m_bIsOpen = false;
    int m_chatShows = 0;
    int m_received = 0;
    int m_sceneChanges = 0;
    int m_chatViewInits = 0;
    bool m_bEntryBar = false;
    bool m_bShowHorn = false;
    std::string m_lastMsg;
    std::string m_privateTo;
};
