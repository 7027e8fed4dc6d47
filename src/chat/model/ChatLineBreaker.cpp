#include "chat/model/ChatLineBreaker.h"

#include "chat/model/ChatLabelModel.h"
#include "chat/model/ChatText.h"
#include "chat/model/ChatTool.h"
#include "engine/Log.h"
#include "engine/TextMetrics.h"

#include <cctype>

using namespace engine;

namespace {
constexpr char kOpen = 0x01;
constexpr char kClose = 0x02;

bool linkMovesWhole(const std::string& command) {
    return command.compare(0, 3, "101") == 0 || command.compare(0, 3, "501") == 0;
}
} // namespace

ChatLineBreaker::ChatLineBreaker(Dictionary* message, int channel, float width, float headWidth,
                                 bool truncate)
    : m_pMessage(message), m_channel(channel), m_width(width > 0 ? width : 0), m_headWidth(headWidth),
      m_bTruncate(truncate) {}

float ChatLineBreaker::textWidth(const std::string& text) {
    if (text.empty()) return 0;
    const ChatTool::Metrics& m = ChatTool::getMetrics();
    return measureText(text, m.measureFont, m.fontSize, kTextAlignmentLeft, Size(0, 0)).width;
}

ChatText* ChatLineBreaker::newLine() {
    ChatText* line = ChatText::create(std::string());
    line->setObjInfo(m_pMessage);
    line->setChannel(m_channel);
    line->setIsFirstLine(m_lines.empty());
    m_lines.emplace_back(line);
    m_emoticons = 0;
    return line;
}

void ChatLineBreaker::place(std::size_t from, std::size_t to, const std::string& command) {
    if (to <= from) return;
    m_lines.back()->addChatLabel(m_text.substr(from, to - from), command);
}

float ChatLineBreaker::lineWidth() const {
    const ChatTool::Metrics& m = ChatTool::getMetrics();
    float w = textWidth(m_text.substr(m_measureStart, m_pos - m_measureStart));
    if (m_bFirstLine) w += m_headWidth;
    return w + static_cast<float>(m_emoticons) * m.expressionWidth;
}

// The line overflowed with the last element read (charBytes bytes before the reading position, or the
// emoticon just added). Returns false when the text stops here.
bool ChatLineBreaker::breakLine(std::size_t charBytes, bool afterEmoticon) {
    ++m_overflows;
    const std::size_t c = m_pos - charBytes;
    const float alone =
        afterEmoticon ? ChatTool::getMetrics().expressionWidth : textWidth(m_text.substr(c, charBytes));
    // An element wider than the whole line cannot be shown on any line.
    if (!m_bTruncate && alone > m_width) {
        engine::log("可视区域宽度太小");
        return false;
    }
    ChatText* line = m_lines.back().get();
    const bool headHere = m_bFirstLine && m_headWidth > 0;
    m_bFirstLine = false;
    if (afterEmoticon) {
        std::unique_ptr<ChatLabelModel> emoticon = line->takeLastLabel();
        if (m_bTruncate) return false;
        ChatText* next = newLine();
        if (emoticon) next->addChatExpressions(emoticon->getExpressionsID());
        m_emoticons = 1;
        m_measureStart = m_pos;
        return true;
    }
    const bool inside = m_bInside || m_bReadingHeader;
    if (m_bTruncate) {
        place(m_pending, c, inside ? m_command : std::string());
        return false;
    }
    if (inside && linkMovesWhole(m_command) && m_movedLink != m_pending) {
        const bool lineEmpty = line->getAllLabelModel().empty() && m_measureStart >= m_pending;
        if (!lineEmpty || headHere) {
            // The whole link is read again on a line of its own.
            newLine();
            m_movedLink = m_pending;
            m_pos = m_pending;
            m_measureStart = m_pending;
            return true;
        }
    }
    place(m_pending, c, inside ? m_command : std::string());
    newLine();
    m_pending = c;
    m_measureStart = c;
    return true;
}

bool ChatLineBreaker::rereadCutHeader(std::size_t markup, std::size_t resumeAt) {
    if (!m_bReadingHeader || m_headerCount == 0) return false;
    m_headerResume = resumeAt;
    // The header's characters are single bytes just before the markup byte (or the end).
    m_pos -= markup + static_cast<std::size_t>(m_headerCount);
    m_bReadingHeader = false;
    m_headerCount = 0;
    return true;
}

ChatLineBreaker::Result ChatLineBreaker::run(const std::string& content) {
    m_text = content;
    m_lines.clear();
    newLine();
    bool headAlone = false;
    if (!m_bTruncate && m_width > 0 && m_headWidth > m_width) {
        // A head wider than the line (a long name with many medals) keeps the first line to itself;
        // the text starts on the second.
        ++m_overflows;
        m_bFirstLine = false;
        headAlone = true;
        newLine();
    }
    m_headerResume = std::string::npos;
    for (;;) {
        if (m_pos == m_headerResume) {
            m_headerResume = std::string::npos;
            m_bReadingHeader = true;
            m_headerCount = 0;
        }
        if (m_pos >= m_text.size()) {
            // A header cut short by the end of the text: its characters are read again as text.
            if (!rereadCutHeader(0)) break;
            continue;
        }
        const unsigned char lead = static_cast<unsigned char>(m_text[m_pos]);
        std::size_t n = ChatText::charLength(lead);
        if (m_pos + n > m_text.size()) {
            // A character cut short ends the text (a header it cuts short is read again as text).
            m_text.resize(m_pos);
            continue;
        }
        // A lead byte whose followers are not continuation bytes stands alone: the bytes after it (a
        // markup byte among them) are read for what they are.
        for (std::size_t i = 1; i < n; ++i)
            if ((static_cast<unsigned char>(m_text[m_pos + i]) & 0xC0) != 0x80) n = 1;
        m_pos += n;
        // A header cut short by a markup byte leaves its characters in the text: they are read again as
        // text (measured and broken like the text around them), then the markup byte is met again.
        if (n == 1 && (lead == kClose || lead == kOpen) && rereadCutHeader(1)) continue;
        if (n == 1 && lead == kClose) {
            m_text.erase(--m_pos, 1);
            place(m_pending, m_pos, m_command);
            m_pending = m_pos;
            m_bInside = false;
            m_bReadingHeader = false;
            m_headerCount = 0;
            m_command.clear();
            continue;
        }
        if (n == 1 && lead == kOpen) {
            m_text.erase(--m_pos, 1);
            m_bReadingHeader = true;
            m_bInside = true;
            m_headerCount = 0;
            continue;
        }
        bool emoticon = false;
        // An emoticon is one wherever it stands, in a header too.
        if (n == 1 && lead == '&' && m_pos + 2 <= m_text.size() &&
            std::isdigit(static_cast<unsigned char>(m_text[m_pos])) &&
            std::isdigit(static_cast<unsigned char>(m_text[m_pos + 1]))) {
            const int id = (m_text[m_pos] - '0') * 10 + (m_text[m_pos + 1] - '0');
            // An emoticon after some of a header's characters: those characters are read again as text,
            // and the header starts afresh at the emoticon.
            // The header goes on after the emoticon.
            if (id <= 45 && rereadCutHeader(1, m_pos - 1)) continue;
            if (id <= 45) {
                m_text.erase(m_pos - 1, 3);
                --m_pos;
                // The text before it is placed plain, inside a segment too.
                place(m_pending, m_pos, std::string());
                m_pending = m_pos;
                m_lines.back()->addChatExpressions(id);
                ++m_emoticons;
                m_headerCount = 0;
                emoticon = true;
            }
        }
        // An emoticon right at a header's start is no header character (the five are the ones after it),
        // but it takes its room on the line as any emoticon does.
        if (m_bReadingHeader && !emoticon) {
            if (n > 1) {
                engine::log("格式出错");
                return Result::FormatError;
            }
            if (++m_headerCount == 5) {
                const std::size_t header = m_pos - 5;
                m_command = m_text.substr(header, 5);
                place(m_pending, header, std::string());
                m_text.erase(header, 5);
                m_pos = header;
                m_pending = header;
                m_bReadingHeader = false;
            }
            continue;
        }
        if (m_width == 0 || lineWidth() <= m_width) continue;
        if (!breakLine(emoticon ? 0 : n, emoticon)) {
            if (m_bTruncate) return Result::Done;
            return Result::TooNarrow;
        }
    }
    // What is pending, a segment left open or a header cut short included, is plain text.
    place(m_pending, m_text.size(), std::string());
    // A head on a line of its own with nothing after it is the whole message.
    if (headAlone && m_lines.size() == 2 && m_lines.back()->getAllLabelModel().empty()) m_lines.pop_back();
    if (!m_bTruncate) m_lines.back()->setIsLastLine(true);
    return Result::Done;
}

std::vector<engine::RefPtr<ChatText>> ChatLineBreaker::deliveredLines(Result result) const {
    if (result == Result::Done) return m_lines;
    std::vector<engine::RefPtr<ChatText>> kept;
    // The line being laid when the character came is not delivered: only the lines finished before it.
    if (result == Result::TooNarrow && !m_lines.empty())
        for (std::size_t i = 0; i + 1 < m_lines.size(); ++i)
            if (!m_lines[i]->getAllLabelModel().empty()) kept.push_back(m_lines[i]);
    return kept;
}
