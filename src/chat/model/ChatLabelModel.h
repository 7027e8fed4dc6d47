// ChatLabelModel: one segment of a chat display line: a run of text with its command (empty for plain
// text, else a three-digit code and a two-character item field) or an emoticon (1 to 45). The param is
// the owning line's message dictionary, borrowed: the line holds the reference. Owned by its line.
#pragma once

#include "engine/Color.h"

#include <string>

namespace engine {
class Dictionary;
}

class ChatLabelModel {
public:
    static constexpr engine::Color3B kNameColor{250, 255, 0};
    static constexpr engine::Color3B kLinkColor{0, 255, 0};

    const std::string& getContent() const { return m_content; }
    void setContent(const std::string& content) { m_content = content; }
    const std::string& getCommand() const { return m_command; }
    void setCommand(const std::string& command) { m_command = command; }
    engine::Dictionary* getParam() const { return m_pParam; }
    void setParam(engine::Dictionary* param) { m_pParam = param; }
    int getExpressionsID() const { return m_expressionsId; }
    void setExpressionsID(int id) { m_expressionsId = id; }

    ChatLabelModel* clone() const { return new ChatLabelModel(*this); }
    bool hasLinkEvent() const { return !m_command.empty(); }
    bool isExpressions() const { return m_expressionsId > 0 && m_expressionsId < 46; }
    // Yellow for a sender name ("100..."), green for any other command.
    engine::Color3B getColor() const { return m_command.compare(0, 3, "100") == 0 ? kNameColor : kLinkColor; }
    // The style's chat face and size (ChatTool::getMetrics).
    std::string getFont() const;
    float getFontSize() const;

private:
    std::string m_content;
    std::string m_command;
    engine::Dictionary* m_pParam = nullptr;
    int m_expressionsId = -1;
};
