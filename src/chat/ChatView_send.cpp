// The chat window's sending: the addressee prefix, the empty and waiting checks and request 11001.
#include "chat/ChatView.h"
#include "chat/model/ChatText.h"
#include "config/ChatCfg.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/ControlButton.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "ui/PanelText.h"
#include "ui/RequestDesk.h"
#include "ui/xTextField.h"

using namespace engine;

namespace {
constexpr int kSendType = 11001;
}

// Cuts the addressee off the front of text and leaves the message in it: "Ann:hi: there" returns
// "Ann" and leaves "hi: there". The walk goes by whole characters, and only the first one-byte
// colon splits. Without a colon the name is empty and text is unchanged; a leading colon also
// gives an empty name but is removed.
std::string ChatView::getPlayerName(std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t n = ChatText::charLength(static_cast<unsigned char>(text[pos]));
        if (n == 1 && text[pos] == ':') {
            std::string name = text.substr(0, pos);
            text = text.substr(pos + 1);
            return name;
        }
        pos += n;
    }
    return std::string();
}

int ChatView::getFreequency(int channel) const {
    return Singleton<ChatCfg>::instance()->getTimeByType(channel, player()->getLevel());
}

int ChatView::getLastSendTime(int channel) const {
    // The array has seven slots so that a channel number indexes it directly; slot 0 stays unused.
    // A channel that has not sent yet reads 0, which makes the elapsed time the whole server time.
    return channel >= 1 && channel <= 6 ? m_lastSendTimes[channel] : 0;
}

void ChatView::setEntry(const std::string& text) {
    if (!m_pText) return;
    m_pText->setContentText("");
    if (!text.empty()) m_pText->appendContentText(text.c_str());
}

// A refusal's toast stands just over the input box, across the screen's middle.
void ChatView::toastOverInput(const std::string& text) {
    Point at = global()->getScreenCenter();
    // The height is worked out in the entry's parent and converted to the world, so the toast
    // follows the input box when the emoticon panel has lifted it.
    if (m_pText && m_pText->getParent() && m_pInputBox) {
        const Point over = m_pText->getParent()->convertToWorldSpace(
            Point(0, m_pText->getPositionY() + m_pInputBox->getContentSize().height));
        at.y = over.y;
    }
    toastTextAt(text, at);
}

// Checks run in the order addressee, text, wait, and the first failure ends the call with one
// toast. They work on a copy of the typed text, so the entry is changed only after the request has
// been taken.
void ChatView::sendChatInfo() {
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    engine::log("ChatView::sendChatInfo %d", now);
    const int channel = m_sendChannel;
    if (channel < 1 || !m_pText) return;
    const int elapsed = now - getLastSendTime(channel);
    engine::log("ChatView::sendChatInfo %d", elapsed);
    std::string text = m_pText->getContentText() ? m_pText->getContentText() : "";
    std::string name;
    if (channel == 4) {
        name = getPlayerName(text);
        if (name.empty()) {
            toastOverInput(panelText("chatsiliaoduixian"));
            return;
        }
    }
    if (text.empty()) {
        toastOverInput(panelText("chatshurukongtip"));
        return;
    }
    const int wait = getFreequency(channel);
    if (elapsed < wait) {
        // The toast names the seconds left: with a wait of 10 and 4 elapsed it says 6.
        toastOverInput(panelText("chatshurupinfantip", {std::to_string(wait - elapsed)}));
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(channel), "Channel");
    params->setObject(String::create(text), "Content");
    if (channel == 4) params->setObject(String::create(name), "ToName");
    RequestOptions options;
    // The channel travels with the request because the player may switch channels before the reply
    // arrives; the callback marks the channel that was sent on.
    options.data = Integer::create(channel);
    if (!m_pDesk->request(kSendType, params, callfuncO_selector(ChatView::sendChatInfoCallBack), options))
        return;
    // Runs when the request is taken, before any reply. A private entry keeps "name:", so the next
    // message goes to the same player.
    setEntry(channel == 4 ? name + ":" : std::string());
    clickExpressSwitch(true);
}

void ChatView::sendChatInfoCallBack(Object* reply) {
    // Only an accepted message starts its channel's wait; a refusal was shown by the request helper.
    auto* accepted = NetReply::accepted(reply);
    if (!accepted) return;
    const int c = NetReply::dataInt(accepted);
    // The wait counts from the reply's arrival, not from the press of the button. The range check
    // keeps the index inside the array.
    if (c >= 1 && c <= 6) m_lastSendTimes[c] = Singleton<TimerManager>::instance()->getServerTime();
}

void ChatView::privateChat(const std::string& name) {
    engine::log("ChatView::privateChat %s", name.c_str());
    // The entry is filled before the tab changes; event 0 then leaves it alone.
    setEntry(name + ":");
    changeChannel(m_pTabs[3], 0);
}
