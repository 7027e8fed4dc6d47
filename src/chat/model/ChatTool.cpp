/*
 * Holds the shared chat metrics and the text steps around them: dropping markup bytes, looking up
 * channel labels, measuring a message's head and breaking its content into lines. getHandWidth
 * joins name and channel label, and dealText hands that width to the line breaker on channel 13.
 * The line breaking itself is done by ChatLineBreaker; dealText numbers its lines and appends them
 * to the caller's array.
 */
#include "chat/model/ChatTool.h"

#include "chat/model/ChatLineBreaker.h"
#include "chat/model/ChatText.h"
#include "engine/String.h"
#include "engine/TextMetrics.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"

using namespace engine;

namespace {
// One function-local instance, built on first use. A reference from getMetrics sees the values of
// a later setMetrics.
ChatTool::Metrics& metrics() {
    static ChatTool::Metrics m;
    return m;
}

struct ChannelKey {
    int channel;
    const char* key;
};
constexpr ChannelKey kChannelLabels[] = {
    {1, "chatWardpindao"},        {2, "chatForcespindao"},    {3, "chatLegionpindao"},
    {4, "chatPrivateChatpindao"}, {5, "chatSystempindao"},    {6, "chatlabapindao"},
    {7, "chatAnnountpindao"},     {8, "chatSystempindao"},    {9, "chatguobopindao"},
    {10, "chatSystempindao"},     {13, "newChatxitongxinxi"},
};
} // namespace

const ChatTool::Metrics& ChatTool::getMetrics() {
    return metrics();
}

void ChatTool::setMetrics(const Metrics& m) {
    metrics() = m;
}

std::string ChatTool::stripControl(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != 0x01 && c != 0x02) out += c;
    return out;
}

// Channels without a row, such as 11 and 12, give an empty string, so the head is then the name
// alone.
std::string ChatTool::getChannelStr(int channel) {
    for (const ChannelKey& c : kChannelLabels)
        if (c.channel == channel) return texts()->getCCStringByKeyChar(c.key, nullptr, nullptr);
    return std::string();
}

float ChatTool::getHandWidth(Dictionary* message) {
    if (!message) return 0;
    const int channel = ReplyNumber::intOf(message, "Channel");
    if (channel == 12) return 0;
    std::string head = message->valueForKey("PlayerName")->getString() + getChannelStr(channel);
    if (channel == 4) head += texts()->getCCStringByKeyChar("chatplayertoyou", nullptr, nullptr);
    const Metrics& m = getMetrics();
    float width =
        head.empty() ? 0 : measureText(head, m.font, m.fontSize, kTextAlignmentLeft, Size(0, 0)).width;
    // With the default medalWidth of 40, three medals add 120. Channel 13 adds nothing for medals.
    if (channel != 13)
        if (auto* medals = dynamic_cast<Array*>(message->objectForKey("MedalList")))
            width += m.medalWidth * static_cast<float>(medals->count());
    return width;
}

int ChatTool::dealText(float width, Dictionary* message, Array* lines, int channel) {
    if (!message || !lines) return 0;
    // Line ids start at 1 again for each call, so they are unique within one message only.
    m_lineId = 0;
    ChatLineBreaker breaker(message, channel, width, channel == 13 ? getHandWidth(message) : 0, false);
    const ChatLineBreaker::Result result = breaker.run(message->valueForKey("Content")->getString());
    if (result == ChatLineBreaker::Result::FormatError) return 0;
    // A character wider than the whole line stops the message; the lines made before it stay.
    for (RefPtr<ChatText>& line : breaker.deliveredLines(result)) {
        line->setID(++m_lineId);
        lines->addObject(line.get());
    }
    // Two overflows return 3. After a format error lines gains nothing, but another unfinished
    // result returns 0 with the delivered lines already appended.
    return result == ChatLineBreaker::Result::Done ? 1 + breaker.overflows() : 0;
}

// "77@Bob" gives "77" and "Bob"; a second "@" stays in second. text is a copy, so writing first
// cannot disturb the later substr.
void ChatTool::segmentationNameAndID(std::string text, std::string& first, std::string& second) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t n = ChatText::charLength(static_cast<unsigned char>(text[pos]));
        if (n == 1 && text[pos] == '@') {
            first = text.substr(0, pos);
            second = text.substr(pos + 1);
            return;
        }
        // Steps by whole characters, so the comparison with "@" is made only where a character
        // starts.
        pos += n;
    }
}
