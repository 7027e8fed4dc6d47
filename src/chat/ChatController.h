// ChatController: the hub of the chat channels. It owns the record store, takes every chat push ("110"),
// has it normalised, broken into lines and filed, feeds the horn and announcement banners, keeps the
// unread mark of the chat entrance and carries the chat window, the banners and the entry bar across
// scene changes.
//
// Rules:
// - Pushes that come before the first chat window are filed all the same (the window reads the store
//   when it is built); until a window has told its record width the lines are broken at the default
//   width. A push is logged by type and channel, never in full.
// - A message of a channel other than 3, 12 and 13 sets the unread mark ("CHAR_ENTRANCE_ICON" 1) while
//   the window is closed; opening the window clears it (0).
// - A friend's private message (12) in the city is counted unread for its sender, known by "PlayerId",
//   unless the private chat window shows that friend.
// - A horn (6) or announcement (7 to 10) message joins its banner's queue as one joined line; one whose
//   markup fails queues nothing.
// - Links in the window act only in the city (the second flag of initChatView).
// Made by ChatGlobal; main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
class Layer;
} // namespace engine
class ChatAnnouncement;
class ChatEntry;
class ChatHorn;
class ChatModel;
class ChatView;

class ChatController : public engine::Node {
public:
    static constexpr int kChatViewTag = 4321;
    static constexpr int kEntryZOrder = 6;
    // The record width before any window has told its own.
    static constexpr float kDefaultRecordWidth = 600;

    ChatController();
    ~ChatController() override;
    static ChatController* create();
    bool init() override;

    virtual engine::Rect getReceiveRect() const { return m_receiveRect; }
    virtual void setReceiveRect(const engine::Rect& rect) { m_receiveRect = rect; }
    virtual ChatView* getChatView() const;
    virtual void setChatView(ChatView* view);
    virtual ChatModel* getChatModel() const { return m_pModel.get(); }
    virtual void setChatModel(ChatModel* model);

    // True while the chat window is open.
    bool m_bChatOpen = false;
    bool getIsOpen() const { return m_bChatOpen; }
    void setIsOpen(bool open) { m_bChatOpen = open; }
    // Links in the window act (the window was built in the city).
    bool isInCity() const { return m_bDetach; }

    void listenerChat(engine::Object* push);
    // Files a normalised message and feeds the banners; the number of display lines made.
    int addChatText(engine::Dictionary* message);
    void showChat();
    void closeChat();
    void privateChat(const std::string& name);
    // The horn item's use: the window switches to the horn input.
    void setShowHorn();
    void showChatEntry(engine::Object* = nullptr);
    void hideChatEntry(engine::Object*) {}
    // The chat has no timed work of its own.
    void timeUpdate() {}
    void closeChatEnter(engine::Object* = nullptr);
    void initChatView(bool withEntry, bool detach);
    // The entry bar on the city's chat-entry layer, announced and hidden at once.
    void initChatEntry();
    void changeSceneInit(engine::Layer* layer);
    void changeSceneBefore();
    void backToCity();
    void backToCityEx();
    // A reply of a chat request that came back without a request key: only its "Msg" is read.
    void receiveProcess(engine::Dictionary* message);
    // The sender prefix in chat markup: the name segment, the VIP text, ":".
    std::string insertPlayerName(engine::Dictionary* message) const;
    void cleanUp();

    ChatHorn* getHorn() const;
    ChatAnnouncement* getAnnouncement() const;
    ChatEntry* getEntry() const;
    void forgetHorn() { m_pHorn = nullptr; }
    void forgetAnnouncement() { m_pAnnouncement = nullptr; }
    void forgetEntry() { m_pEntry = nullptr; }
    bool getWithEntry() const { return m_bWithEntry; }

    // Observed by the callers' tests.
    int getReceivedCount() const { return m_received; }
    const std::string& getLastMsg() const { return m_lastMsg; }
    int getSceneChangeCount() const { return m_sceneChanges; }
    int getChatShows() const { return m_chatShows; }
    int getChatEntryShows() const { return m_entryShows; }

private:
    void placeBanners(engine::Layer* layer);
    // Takes the window (when it detaches), the banners and the entry bar off the scene.
    void detachAll();
    void startGame(engine::Object*);
    void onShowChat(engine::Object*) { showChat(); }

    engine::Rect m_receiveRect;
    engine::WeakPtr<ChatView> m_pView;
    engine::RefPtr<ChatModel> m_pModel;
    engine::WeakPtr<ChatHorn> m_pHorn;
    engine::WeakPtr<ChatAnnouncement> m_pAnnouncement;
    engine::WeakPtr<ChatEntry> m_pEntry;
    bool m_bWithEntry = false;
    bool m_bDetach = false;
    bool m_bSubscribed = false;
    int m_received = 0;
    int m_sceneChanges = 0;
    int m_chatViewInits = 0;
    int m_chatShows = 0;
    int m_entryShows = 0;
    std::string m_lastMsg;
};
