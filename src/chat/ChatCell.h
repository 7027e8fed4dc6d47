// ChatCell: one message of a conversation as a speech bubble: the player's own on the right under the
// name "friendChatWo", the other party's on the left under the sender's name, each with its send time;
// a legion notice (channel 13) as bare yellow lines. Every line of a message is drawn. The player's own
// message is known by "PlayerId".
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Color.h"
#include "engine/Layer.h"

#include <vector>

class ChatItem;
class XScale9Sprite;

class ChatCell : public engine::Layer {
public:
    static ChatCell* create(float bubbleWidth, float rowHeight, float rowWidth);
    using engine::Layer::init;
    bool init(float bubbleWidth, float rowHeight, float rowWidth);
    // Draws a message (an array of lines); an empty array leaves the drawing as it was.
    void setData(engine::Array* lines);
    const std::vector<ChatItem*>& getItemList() const { return m_items; }
    engine::Array* getLines() const { return m_pLines.get(); }
    bool isMine() const { return m_bMine; }
    XScale9Sprite* getBubble() const { return m_pBubble; }
    float getBubbleHeight() const { return m_fBubbleH; }

private:
    void setBg(int lines);
    void setName();
    void setMsg();
    void setBroadSmg();
    void placeLines(engine::Node* holder, unsigned int from, const engine::Color3B& colour);

    float m_fLineAdjust = -5;
    float m_fLeftX = 69;
    float m_fRightX = 0;
    float m_fNameGap = 50;
    float m_fRowHeight = 0;
    float m_fTextXOther = 40;
    float m_fTextXMine = 30;
    float m_fNoticeX = 10;
    float m_fNameY = 84;
    float m_fTimeY = 57;
    XScale9Sprite* m_pBubble = nullptr;
    float m_fBubbleH1 = 63;
    float m_fBubbleH2 = 95;
    float m_fBubbleH3 = 110;
    float m_fBubbleWidth = 0;
    float m_fBubbleX = 0;
    float m_fBubbleH = 0;
    bool m_bMine = false;
    engine::RefPtr<engine::Array> m_pLines;
    std::vector<ChatItem*> m_items;
};
