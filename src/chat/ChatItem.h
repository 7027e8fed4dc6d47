// ChatItem: draws one chat display line as a row of labels and pictures, left to right: on the first
// line of a message the channel badge and the sender, then the line's text, names, items, go-to words
// and emoticons. Every clickable element leaves a link record with its rectangle (in the item's
// coordinates), and underlined links get a bar under them.
//
// Two modes: the chat window's (badge and sender on a first line, plain text in the channel's colour)
// and the conversation's (inside a bubble: only a legion notice has a badge, no sender, plain text in
// the item's default colour). The item draws only; its holders hit-test getTouchRect. Every fill starts
// from nothing. Labels are plain labels: the text is never read as markup. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Layer.h"

#include <vector>

class ChatLinkModel;
class ChatText;
class ChatLabelModel;

class ChatItem : public engine::Layer {
public:
    ChatItem();
    ~ChatItem() override;
    // fontSize 0 or less: the style's size for nominal 20.
    static ChatItem* create(int fontSize);

    void setData(ChatText* line, bool conversation);
    void setDefColor(const engine::Color3B& colour) { m_defColor = colour; }
    float getWidth() const { return m_fWidth; }
    // The links in layout order; null when the line has none.
    std::vector<ChatLinkModel*>* getTouchRect() { return m_pLinks.empty() ? nullptr : &m_pLinks; }
    void cleanAll();
    engine::Color3B getColorByChannel(int channel) const;
    // The table row the item shows.
    int getRowIndex() const { return m_rowIndex; }
    void setRowIndex(int row) { m_rowIndex = row; }
    ChatText* getText() const { return m_pText; }
    int getFontSize() const { return m_nFontSize; }

private:
    void setChannel(bool useDefaultColour);
    void setSendName();
    void setMedal();
    void setVIP() {}
    void drawUnderLine();
    engine::Color3B colourOf(const ChatLabelModel& label, bool conversation, bool& mayLink) const;
    void addLabel(const std::string& text, const engine::Color3B& colour, float y);
    ChatLinkModel* addLink(const engine::Rect& rect, const std::string& command);

    std::vector<ChatLinkModel*> m_pLinks;
    std::vector<engine::Node*> m_pUnderlines;
    float m_fWidth = 0;
    ChatText* m_pText = nullptr;
    int m_nFontSize = 20;
    engine::Color3B m_defColor{255, 255, 255};
    int m_rowIndex = 0;
    engine::Node* m_pLastLabel = nullptr;
};
