/*
 * Lays out one message in a table row, rebuilding the children each time setData is called.
 * setData decides whose message it is, clears the old drawing and then either draws a bare notice
 * or runs setBg, setName and setMsg in that order, because setMsg hangs the text in the bubble and
 * centres it by the height setBg chose. Both kinds of drawing go through placeLines, which also
 * fills m_items, the list ChatBaseView searches for tapped links.
 */
#include "chat/ChatCell.h"

#include "chat/ChatItem.h"
#include "chat/model/ChatText.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScale9Sprite.h"

using namespace engine;

namespace {
ChatText* lineAt(Array* lines, unsigned int i) {
    return lines && i < lines->count() ? dynamic_cast<ChatText*>(lines->objectAtIndex(i)) : nullptr;
}
} // namespace

ChatCell* ChatCell::create(float bubbleWidth, float rowHeight, float rowWidth) {
    return engine::create<ChatCell>(
        [&](ChatCell* cell) { return cell->init(bubbleWidth, rowHeight, rowWidth); });
}

// Only positions are worked out here; nothing is drawn until setData. Off the pad the right edge
// follows the row: a width of 640 puts the player's name at 571.
bool ChatCell::init(float bubbleWidth, float rowHeight, float rowWidth) {
    if (!Layer::init()) return false;
    const bool pad = onPad();
    m_fLeftX = pad ? 65 : 69;
    m_fRightX = pad ? 650 : rowWidth - 69;
    m_fNameGap = pad ? 40 : 50;
    m_fNameY = pad ? 78 : 84;
    m_fTimeY = pad ? 53 : 57;
    m_fRowHeight = rowHeight;
    m_fBubbleWidth = bubbleWidth;
    return true;
}

void ChatCell::setData(Array* lines) {
    if (!lines || lines->count() == 0) return;
    m_pLines = lines;
    ChatText* first = lineAt(lines, 0);
    Dictionary* info = first ? first->getInfoObj() : nullptr;
    const int own = player()->getID();
    // An own id of 0 matches nothing, so before the id is known no message counts as the player's.
    m_bMine = info && own != 0 && ReplyNumber::intOf(info, "PlayerId") == own;
    // m_items and m_pBubble are plain pointers to children, so they are cleared along with the
    // children they point to; the cell is reused for other messages.
    m_items.clear();
    removeAllChildrenWithCleanup(true);
    m_pBubble = nullptr;
    if (first && first->IsFirstLine() && first->getChannel() == 13) {
        setBroadSmg();
        return;
    }
    setBg(static_cast<int>(lines->count()));
    setName();
    setMsg();
}

void ChatCell::setBg(int lines) {
    // One line takes 63 and two take 95; three or more take 110 on the pad and stay at 95
    // elsewhere.
    m_fBubbleH = lines <= 1 ? m_fBubbleH1 : lines == 2 ? m_fBubbleH2 : (onPad() ? m_fBubbleH3 : m_fBubbleH2);
    // The bubbles' sheet in full 32-bit colour, without premultiplied alpha; the defaults come back after.
    const Texture2D::PixelFormat format = Texture2D::defaultAlphaPixelFormat();
    const bool premultiplied = Texture2D::getPVRImagesHavePremultipliedAlpha();
    // These two settings are global to texture loading, so they are saved above and put back right
    // after the sheet is loaded; otherwise later textures would load with them too.
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
    Texture2D::PVRImagesHavePremultipliedAlpha(false);
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("FriendsNew.plist"));
    Texture2D::setDefaultAlphaPixelFormat(format);
    Texture2D::PVRImagesHavePremultipliedAlpha(premultiplied);
    m_pBubble = XScale9Sprite::createWithSpriteFrameName(m_bMine ? "TheChatBoxMe.png" : "TheChatBoxOther.png",
                                                         Rect(40, 25, 10, 20));
    // Without the frame the cell has no bubble, and setMsg puts the text straight on the cell.
    if (!m_pBubble) return;
    m_pBubble->setContentSize(Size(m_fBubbleWidth, m_fBubbleH));
    // The player's bubble is anchored at its right edge and so extends to the left from
    // m_fBubbleX; the other party's extends to the right.
    m_pBubble->setAnchorPoint(m_bMine ? Point(1, 0) : Point(0, 0));
    m_fBubbleX = m_bMine ? m_fRightX - m_fNameGap : m_fLeftX + m_fNameGap;
    // Centres the bubble in the row: a height of 63 in a row of 105 leaves 21 below it.
    m_pBubble->setPosition(Point(m_fBubbleX, (m_fRowHeight - m_fBubbleH) / 2));
    addChild(m_pBubble);
}

void ChatCell::setName() {
    // Sender and time are read from the first line's info; without it no labels are drawn.
    Dictionary* info = lineAt(m_pLines.get(), 0) ? lineAt(m_pLines.get(), 0)->getInfoObj() : nullptr;
    if (!info) return;
    const std::string name = m_bMine ? texts()->getLanguageByKey("friendChatWo", nullptr, nullptr)
                                     : info->valueForKey("PlayerName")->getString();
    const std::string time = StringUtils::SecondToTodayHMS(ReplyNumber::intOf(info, "SendTime"));
    SystemStyle* style = ::style();
    const float x = m_bMine ? m_fRightX : m_fLeftX;
    const Color3B fill = m_bMine ? Color3B(24, 236, 255) : Color3B(89, 255, 51);
    const Color3B outline = m_bMine ? Color3B(0, 24, 34) : Color3B(1, 17, 0);
    const std::pair<std::string, float> rows[] = {{name, m_fNameY}, {time, m_fTimeY}};
    for (const auto& [text, y] : rows) {
        LabelTTF* label = LabelTTF::create(text.c_str(), style->getDefaultFont(),
                                           static_cast<float>(style->getFontSize20()));
        style->setDefaultFontEx(label, static_cast<float>(style->getFontSize20()), fill, outline, 3, 2,
                                SystemStyle::kDefFontName);
        label->setAnchorPoint(Point(0.5f, 1));
        label->setPosition(Point(x, y));
        addChild(label);
    }
}

// Stacks the lines downwards around the holder's origin. With h at 20, one line starts at 10;
// three lines give a total of 3 * 35 - 15 = 90, so they start at 45 and, stepping by h - 5, stand
// at 45, 30 and 15.
void ChatCell::placeLines(Node* holder, unsigned int from, const Color3B& colour) {
    const unsigned int count = m_pLines->count();
    const int n = static_cast<int>(count - from);
    const float h = static_cast<float>(style()->getChatRecordH());
    const float total = n >= 3 ? n * (h + 15) - 15 : n * (h + 23) - 23;
    float y = total / 2;
    for (unsigned int i = from; i < count; ++i) {
        ChatItem* item = ChatItem::create(-1);
        // An item that cannot be made takes no space: y is left alone and the next line moves up
        // into its place.
        if (!item) continue;
        item->setDefColor(colour);
        item->setData(lineAt(m_pLines.get(), i), true);
        item->setPositionY(y);
        holder->addChild(item);
        // The holder owns the item; m_items only points to it, in the order of the lines.
        m_items.push_back(item);
        y -= h + m_fLineAdjust;
    }
}

void ChatCell::setMsg() {
    // Every line is drawn, the first of a long message too.
    const unsigned int from = 0;
    Node* holder = Node::create();
    holder->setAnchorPoint(Point(0, 0.5f));
    placeLines(holder, from, m_bMine ? Color3B(154, 240, 255) : Color3B(147, 255, 172));
    if (m_pBubble) {
        holder->setPosition(Point(m_bMine ? m_fTextXMine : m_fTextXOther, m_fBubbleH / 2));
        m_pBubble->addChild(holder);
    } else {
        addChild(holder);
    }
}

// A notice has no bubble, name or time, so its text is centred on the row's height instead of a
// bubble's.
void ChatCell::setBroadSmg() {
    Node* holder = Node::create();
    holder->setAnchorPoint(Point(0, 0.5f));
    placeLines(holder, 0, Color3B(255, 240, 0));
    holder->setPosition(Point(m_fNoticeX, m_fRowHeight / 2));
    addChild(holder);
}
