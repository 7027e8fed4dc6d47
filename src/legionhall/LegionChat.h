// LegionChat: the legion's chat window (view 219, full screen, "LegionChat.ccbi"): the legion channel's
// messages with their history (ChatBaseView, channel 3), a one-line input with the emoticon panel and
// the send button (11001), and the legion's members beside them (LegionChatMembers).
//
// Rules:
// - Only pushes "110" of the legion channel (channel or shown channel 3) are listed; a legion notice
//   (13) is laid out 600 wide, others 370. A sent message shows when the server pushes it back.
// - An empty text is not sent ("chatshurukongtip"); nor one within the channel's interval of the last
//   one ("chatshurupinfantip" with the seconds left; the text stays).
// - A sent message leaves the entry; one refused (the server's message shown) or unanswered comes back
//   into it while it is empty, and the channel's wait goes back to where it was before it.
// - An emoticon code ("&" and two digits) is appended only while it fits the field's 60 bytes.
// - The window takes a touch only outside the member list; a touch outside the panel and the input hides
//   the emoticon panel.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Geometry.h"
#include "ui/BaseView.h"

#include <string>

namespace engine {
class LabelTTF;
}
class ChatBaseView;
class LegionChatMembers;
class xTextField;

class LegionChat : public BaseView {
public:
    static constexpr int kSendType = 11001;
    static constexpr int kMaxBytes = 60;

    static LegionChat* create(const std::string& title);
    using BaseView::init;
    bool init(const std::string& title);

    void listenerChat(engine::Object* push);
    void inserData(engine::Array* lines);
    void sendChatInfo();
    void expressSwitch();
    void showExpress(bool show);
    void clickEpIphone(engine::Object* number);
    void closeWindow();
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The emoticon code of a number: "&" and two digits.
    static std::string emoticonCode(int number);

    engine::Array* getMessages() const { return m_pMessages.get(); }
    xTextField* getInput() const { return m_pInput; }
    bool isExpressShown() const { return m_bExpressShown; }
    LegionChatMembers* getMembers() const { return m_pMembers; }
    engine::LabelTTF* getTitleLabel() const { return m_pTitle; }
    void setLastSendTime(int t) { m_lastSend = t; }
    int getLastSendTime() const { return m_lastSend; }

private:
    void onSendBack(engine::Object*) {}
    // A message refused, unanswered or not sent: its text back into an empty entry, the wait back.
    void onSendFailed(engine::Object* reply);

    std::string m_title;
    engine::Node* m_pRoot = nullptr;
    bool m_bExpressShown = false;
    engine::Node* m_pExpressHolder = nullptr;
    float m_raise = 0;
    bool m_bBeganOnPanel = false;
    engine::Node* m_pExpressFrame = nullptr;
    engine::Node* m_pInputFrame = nullptr;
    engine::RefPtr<engine::Array> m_pMessages;
    engine::Node* m_pMessageFrame = nullptr;
    ChatBaseView* m_pList = nullptr;
    xTextField* m_pInput = nullptr;
    engine::Rect m_memberArea;
    engine::LabelTTF* m_pTitle = nullptr;
    LegionChatMembers* m_pMembers = nullptr;
    int m_lastSend = 0;
};
