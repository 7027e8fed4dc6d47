/*
 * Builds one display line: init prepares it, setObjInfo copies the message fields and holds the
 * dictionary, and the add methods append segments. setObjInfo has to come before text is added,
 * because a text segment takes its param from m_pInfo at that moment. Cutting and resolveStr both
 * step over whole characters with charLength.
 */
#include "chat/model/ChatText.h"

#include "chat/model/ChatLabelModel.h"
#include "engine/Create.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"

using namespace engine;

// Defined here, where ChatLabelModel is complete, because destroying the unique_ptr segments needs
// the full type.
ChatText::ChatText() = default;
ChatText::~ChatText() = default;

ChatText* ChatText::create(const std::string& text) {
    return engine::create<ChatText>([&](ChatText* line) { return line->init(text); });
}

ChatText* ChatText::create(const String* text) {
    return create(text ? text->getString() : std::string());
}

bool ChatText::init(const std::string& text) {
    m_id = 0;
    m_pInfo = nullptr;
    setString(text);
    m_pTouchRects = Array::createWithCapacity(3);
    return true;
}

void ChatText::setObjInfo(Dictionary* message) {
    if (!message) return;
    m_playerId = ReplyNumber::intOf(message, "PlayerId");
    m_userName = message->valueForKey("PlayerName")->getString();
    m_channel = ReplyNumber::intOf(message, "Channel");
    m_vip = ReplyNumber::intOf(message, "VIP");
    m_toName = message->valueForKey("ToName")->getString();
    m_color = message->valueForKey("Color")->getString();
    // The normaliser always stores an integer; a decimal text is read the same.
    Object* show = message->objectForKey("ShowChannel");
    // With no ShowChannel the message's channel stands in, so m_channel must be read before this.
    if (auto* number = dynamic_cast<Integer*>(show))
        m_showChannel = number->getValue();
    else
        m_showChannel = show ? ReplyNumber::intOf(message, "ShowChannel") : m_channel;
    m_pInfo = message;
    if (m_channel == 12) m_talkId = ReplyNumber::intOf(message, "TalkID");
}

std::size_t ChatText::charLength(unsigned char lead) {
    std::size_t n = 0;
    // Counts down from the top bit and stops at bit 2, so the result is at most 6: 0xE4 (11100100)
    // gives 3, 0x41 gives 1.
    for (int bit = 7; bit >= 2 && (lead & (1u << bit)); --bit)
        ++n;
    return n == 0 ? 1 : n;
}

std::size_t ChatText::resolveStr(const std::string& text, int n) {
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        if (pos >= text.size()) return 0;
        const std::size_t len = charLength(static_cast<unsigned char>(text[pos]));
        if (pos + len > text.size()) return 0;
        pos += len;
    }
    return pos;
}

// Empty content still adds one empty segment. The 20-character limit applies only while more than
// 60 bytes remain: 100 ASCII bytes become pieces of 20, 20 and 60.
void ChatText::addChatLabel(const std::string& content, const std::string& command) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t rest = content.size() - start;
        std::size_t cut = rest;
        if (rest > kSegmentBytes) {
            // Whole characters, at most 20 of them and 60 bytes.
            cut = 0;
            for (int i = 0; i < kSegmentChars; ++i) {
                const std::size_t len = charLength(static_cast<unsigned char>(content[start + cut]));
                if (cut + len > kSegmentBytes || cut + len > rest) break;
                cut += len;
            }
            if (cut == 0) cut = rest; // unreachable: a character is at most 6 bytes
        }
        auto segment = std::make_unique<ChatLabelModel>();
        segment->setContent(content.substr(start, cut));
        segment->setCommand(command);
        addChatLabel(std::move(segment));
        start += cut;
        if (start >= content.size()) return;
    }
}

void ChatText::addChatLabel(std::unique_ptr<ChatLabelModel> segment) {
    if (!segment) return;
    segment->setParam(m_pInfo.get());
    m_labels.push_back(std::move(segment));
}

// An emoticon segment gets no param and no command.
void ChatText::addChatExpressions(int id) {
    auto segment = std::make_unique<ChatLabelModel>();
    segment->setExpressionsID(id);
    m_labels.push_back(std::move(segment));
}

std::unique_ptr<ChatLabelModel> ChatText::takeLastLabel() {
    if (m_labels.empty()) return nullptr;
    // Moved out before pop_back, so the caller owns the segment instead of it being destroyed.
    std::unique_ptr<ChatLabelModel> last = std::move(m_labels.back());
    m_labels.pop_back();
    return last;
}

// The clones keep the param borrowed from the other line's dictionary, which must outlive them.
void ChatText::connectChatText(const ChatText* other) {
    if (!other) return;
    for (const auto& segment : other->m_labels)
        m_labels.emplace_back(segment->clone());
}

Array* ChatText::getMedalList() const {
    // The cast also gives null when the entry is absent or not an array.
    return m_pInfo ? dynamic_cast<Array*>(m_pInfo->objectForKey("MedalList")) : nullptr;
}
