// ChatTool: the chat text helpers: the normaliser of received messages (dealInfo), the breaker of a
// message into an array of display lines (dealText), the head width of a message and the channel
// labels, and the chat metrics (face, size, emoticon and medal widths) the style sheet installs.
//
// Rules of dealInfo (ChatTool_info.cpp):
// - The received dictionary is copied, never changed; channels outside 1 to 13 give null.
// - Players' text is data: bytes 0x01 and 0x02 are dropped from the content of every channel but the
//   system ones (5, 10, 13) and from every name, so nobody forges a name, medal or go-to link.
// - The player sent the message when its "PlayerId" is the player's own id.
// - System messages (10, 13) fill their template from typed parameters; names map to their ids in the
//   "NameIds" dictionary and item indexes to item ids in "ItemIds", apart from the message's own keys.
//   Item indexes run 01 to 99 and then start again at 01.
// Reached as Singleton<ChatTool>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <string>

class ChatTool : public Singleton<ChatTool> {
public:
    struct Metrics {
        std::string font = "Arial";        // the style's default face
        std::string measureFont = "Arial"; // the face lines are measured in
        float fontSize = 20;               // the style's size for nominal 20
        float expressionWidth = 36;        // an emoticon on a line
        float medalWidth = 40;             // a medal in the head
    };
    static const Metrics& getMetrics();
    static void setMetrics(const Metrics& metrics);

    // The normalised copy of a received message; flag 0 puts "：" before the content (not on 13).
    engine::Dictionary* dealInfo(engine::Dictionary* message, int flag);
    // Breaks the message's "Content" into lines no wider than width (0: no limit), appended to lines;
    // the head shares the first line only on channel 13. 1 + the overflows, 0 on an error (nothing
    // appended then).
    int dealText(float width, engine::Dictionary* message, engine::Array* lines, int channel);
    float getHandWidth(engine::Dictionary* message);
    std::string getChannelStr(int channel);
    // The item text of a system message parameter: 0x01, command, item index, name, 0x02.
    std::string getSystemTipLanByType(int type, int id, engine::Dictionary*& message);
    // At the first one-byte "@": first before it, second after it; without one both stay.
    void segmentationNameAndID(std::string text, std::string& first, std::string& second);
    // text without the markup control bytes 0x01 and 0x02.
    static std::string stripControl(const std::string& text);
    int getTipIndex() const { return m_nTipIndex; }

private:
    std::string systemContent(engine::Dictionary* content, int channel, engine::Dictionary* message);

    int m_nTipIndex = 0;
    int m_lineId = 0;
};
