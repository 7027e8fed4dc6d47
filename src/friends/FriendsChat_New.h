// FriendsChat_New: the private chat window with friends, on the city's popup layer: a strip of tabs,
// one a conversation, the selected conversation's messages (ChatBaseView, with its history), a text
// entry, an emoticon grid that slides up, and a send button (11004 {"Content", "FriendId" as decimal
// text}). A message shows when the server pushes it back ("110", channel 12), filed under the other
// party ("TalkID"). At most one window, the one opened from the friend list (opened()); the friend
// it shows is recorded in FriendModelList while it is open.
//
// Rules:
// - A push for a conversation not opened in this window is not kept (its history brings it).
// - Emoticons append "&NN" while the text stays within 60 bytes; an empty text is refused with a toast.
// - A sent message leaves the entry; one refused or unanswered comes back into it while it is empty and
//   the conversation it was written in is shown.
// - Touches inside the pass-through area go on to what lies below.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

class ChatBaseView;
class ExpressingList;
class FriendsChatTab;
class xTextField;

class FriendsChat_New : public BaseView {
public:
    static constexpr int kSendType = 11004;
    static constexpr int kNoFriend = 1005;

    ~FriendsChat_New() override;
    static FriendsChat_New* create();
    bool init() override;
    // The window opened from the friend list, held weakly (null once it has gone); opening another or
    // none clears the friend FriendModelList records as shown.
    static FriendsChat_New* opened();
    static void setOpened(FriendsChat_New* window);

    void addData(int friendId);
    void show(int friendId);
    void closeWhoChat(int friendId);
    int getCurFriendId() const;
    void close() override;
    void listenerChat(engine::Object* push);
    void inserData(engine::Array* lines, int talkId);
    void sendChatInfo();
    void onSendBack(engine::Object* reply);
    // A message refused or unanswered: its text back into the entry while it is empty and its
    // conversation shown.
    void onSendFailed(engine::Object* reply);
    void expressSwitch();
    void showExpress(bool on);
    void clickEpIphone(engine::Object* index);
    // Targeted and swallowing at the panel grade + 1 (ChatWindowParts::takeTouches in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    FriendsChatTab* getTabs() const { return m_pTabs; }
    ChatBaseView* getRecordView() const { return m_pRecordView; }
    xTextField* getTextField() const { return m_pText; }
    engine::Array* getConversation(int friendId) const;
    bool isExpressShown() const { return m_bExpressShown; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pTabArea = nullptr;
    FriendsChatTab* m_pTabs = nullptr;
    engine::Layer* m_pRecordLayer = nullptr;
    ChatBaseView* m_pRecordView = nullptr;
    xTextField* m_pText = nullptr;
    int m_curFriendId = kNoFriend;
    bool m_bExpressShown = false;
    engine::Node* m_pExpressPanel = nullptr;
    float m_fExpressLift = 0;
    bool m_bTouchInExpress = false;
    engine::Node* m_pGridArea = nullptr;
    ExpressingList* m_pGrid = nullptr;
    engine::Node* m_pInputBox = nullptr;
    engine::RefPtr<engine::Dictionary> m_pConversations;
    engine::Rect m_passThrough;
};
