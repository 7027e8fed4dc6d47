// ChatLineBreaker: reads one marked-up chat text and makes its display lines, no wider than a width.
//
// The markup: a marked segment is byte 0x01, five one-byte header characters (a three-digit command and
// a two-character item field), the text, byte 0x02; "&" and two digits 00 to 45 is an emoticon. Markup
// bytes and emoticon codes take no width; every emoticon on a line counts the style's emoticon width.
//
// Rules:
// - A width of 0 is no limit. Otherwise a line never exceeds the width: the character (or emoticon)
//   that would make it overflow starts the next line, so every line fits unless a single character is
//   wider than the width, which stops the text ("可视区域宽度太小").
// - The head (sender, channel label, medals) shares the first line when the caller asks for it; a head
//   wider than the line has the first line to itself.
// - A name link (101) or go-to link (501) that overflows moves whole to a new line; a link that does
//   not fit even alone on a line is broken inside, so breaking always ends. Any other segment is split
//   and both parts keep its command.
// - A header character of more than one byte is a format error ("格式出错"): the lines made so far are
//   dropped and nothing is delivered. A header cut short is no error: 0x01 starts a new header, 0x02
//   closes the segment, and at the end what is pending (the cut header's characters too) is placed plain.
// - An emoticon is one inside a segment and inside a header too; the text before it is placed plain, and
//   in a header the five header characters are the ones that follow it.
// - A character whose bytes run past the text ends the text there; a lead byte not followed by its
//   continuation bytes is a character of its own.
// - Truncate mode (a one-line preview) stops at the first overflow and keeps the line made so far.
// Main thread only (it reads the shared chat metrics).
#pragma once

#include "engine/Dictionary.h"

#include <string>
#include <vector>

class ChatText;

class ChatLineBreaker {
public:
    enum class Result { Done, FormatError, TooNarrow };

    ChatLineBreaker(engine::Dictionary* message, int channel, float width, float headWidth, bool truncate);
    // Reads content; the lines made are kept (first one marked) until taken.
    Result run(const std::string& content);
    // The lines made, in order; the last one has the last-line flag unless truncated.
    std::vector<engine::RefPtr<ChatText>>& lines() { return m_lines; }
    // The lines a run delivers: every line when it is done, else (stopped by a character wider than
    // the line) the lines finished before it that hold something; none after a format error.
    std::vector<engine::RefPtr<ChatText>> deliveredLines(Result result) const;
    // Number of lines that overflowed.
    int overflows() const { return m_overflows; }

    // Width of a text of the chat face at the chat size, as the breaker measures it.
    static float textWidth(const std::string& text);

private:
    ChatText* newLine();
    void place(std::size_t from, std::size_t to, const std::string& command);
    float lineWidth() const;
    bool breakLine(std::size_t charBytes, bool afterEmoticon);
    // A header cut short (by the markup byte or emoticon just met, markup 1, or by the end of the text,
    // markup 0): moves back to its first character so that its characters are read again as text (and
    // measured), the header reading starting afresh at resumeAt when it is given. False when no header
    // is being read or none of its characters has been read.
    bool rereadCutHeader(std::size_t markup, std::size_t resumeAt = std::string::npos);

    engine::Dictionary* m_pMessage;
    int m_channel;
    float m_width;
    float m_headWidth;
    bool m_bTruncate;

    std::string m_text;
    std::size_t m_pos = 0;
    std::size_t m_pending = 0;
    std::size_t m_measureStart = 0;
    bool m_bReadingHeader = false;
    int m_headerCount = 0;
    std::size_t m_headerResume = std::string::npos; // where a header reading goes on after a re-read
    bool m_bInside = false;
    std::string m_command;
    int m_emoticons = 0;
    bool m_bFirstLine = true;
    std::size_t m_movedLink = std::string::npos;
    int m_overflows = 0;
    std::vector<engine::RefPtr<ChatText>> m_lines;
};
