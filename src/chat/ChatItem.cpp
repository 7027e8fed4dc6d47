/*
 * Lays a chat line out from left to right with m_fWidth as the pen: a label, medal or emoticon is
 * placed at it and then moves it on by its width. setData drives this: it clears the last fill,
 * adds the badge and sender in chat window mode, walks the line's label models and ends with the
 * underlines. colourOf settles a label's colour and whether it may become a link. Links are
 * retained by the item, while labels, sprites and bars belong to the layer as children.
 */
#include "chat/ChatItem.h"

#include "chat/model/ChatLabelModel.h"
#include "chat/model/ChatLinkModel.h"
#include "chat/model/ChatText.h"
#include "config/AwardConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TextMetrics.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"

#include <cmath>

using namespace engine;

namespace {
constexpr Color3B kGoTo{89, 255, 51};

// The badge is a language key, not the text to show. A null badge, as on channel 12, means
// setChannel adds nothing.
struct ChannelLook {
    int channel;
    Color3B colour;
    const char* badge;
};
// Channels 5, 7, 8 and 10 take the message's own colour (below).
const ChannelLook kChannels[] = {
    {1, {112, 255, 112}, "chatWardpindao"},
    {2, {169, 115, 255}, "chatForcespindao"},
    {3, {59, 239, 255}, "chatLegionpindao"},
    {4, {255, 141, 254}, "chatPrivateChatpindao"},
    {5, {255, 113, 113}, "chatSystempindao"},
    {6, {255, 198, 0}, "chatlabaName"},
    {7, {255, 113, 113}, "chatannounctionName"},
    {8, {255, 113, 113}, "chathuadongName"},
    {9, {238, 208, 68}, "chatguangboName"},
    {10, {255, 113, 113}, "chatSystempindao"},
    {12, {97, 254, 101}, nullptr},
    {13, {89, 255, 51}, "newChatxitongxinxi"},
};

const ChannelLook* lookOf(int channel) {
    for (const ChannelLook& c : kChannels)
        if (c.channel == channel) return &c;
    return nullptr;
}

std::string langText(const char* key) {
    return texts()->getCCStringByKeyChar(key, nullptr, nullptr);
}

// The award class of an item code coloured by quality.
int awardClassOf(const std::string& code) {
    static const std::pair<const char*, int> kClasses[] = {
        {"103", 1}, {"104", 2}, {"106", 4}, {"107", 5}, {"112", 10}};
    for (auto [c, awardClass] : kClasses)
        if (code == c) return awardClass;
    return 0;
}

bool styleNamed(const std::string& code) {
    static const char* const kCodes[] = {"101", "102", "105", "109", "110", "111",
                                         "113", "114", "115", "116", "117"};
    for (const char* c : kCodes)
        if (code == c) return true;
    return false;
}

// The id a label names: its item field's entry ("ItemIds"), or for a name its text's ("NameIds").
int idOf(const ChatLabelModel& label, const char* group, const std::string& key) {
    Dictionary* param = label.getParam();
    auto* ids = param ? dynamic_cast<Dictionary*>(param->objectForKey(group)) : nullptr;
    return ids ? ReplyNumber::intOf(ids, key) : 0;
}

void loadExpressions() {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("chatExpressions.plist"));
}
} // namespace

ChatItem::ChatItem() = default;

ChatItem::~ChatItem() {
    for (ChatLinkModel* link : m_pLinks)
        link->release();
    m_pLinks.clear();
}

ChatItem* ChatItem::create(int fontSize) {
    return engine::create<ChatItem>([fontSize](ChatItem* item) {
        item->m_nFontSize = fontSize > 0 ? fontSize : style()->getFontSize20();
        return item->Layer::init();
    });
}

Color3B ChatItem::getColorByChannel(int channel) const {
    // These four channels look at the message first: a hex colour in the text wins, and an item
    // with no text or an empty colour falls back to 255, 113, 113, the value their table rows
    // hold.
    if (channel == 5 || channel == 7 || channel == 8 || channel == 10) {
        const std::string own = m_pText ? m_pText->getColor() : std::string();
        return own.empty() ? Color3B(255, 113, 113) : style()->converHexToCCC3(own);
    }
    const ChannelLook* look = lookOf(channel);
    return look ? look->colour : kGoTo;
}

// The bars and the last label are bare pointers to children, so they are dropped together with the
// children, while each link loses the item's own reference. The pen and the text pointer stay;
// setData resets those itself.
void ChatItem::cleanAll() {
    removeAllChildrenWithCleanup(true);
    for (ChatLinkModel* link : m_pLinks)
        link->release();
    m_pLinks.clear();
    m_pUnderlines.clear();
    m_pLastLabel = nullptr;
}

// Draws at the pen and moves it: with m_fWidth at 40, a label 25 wide sits at x 40 and leaves the
// pen at 65. m_pLastLabel lets the caller size a link from the label just added.
void ChatItem::addLabel(const std::string& text, const Color3B& colour, float y) {
    LabelTTF* label =
        LabelTTF::create(text.c_str(), style()->getDefaultFont(), static_cast<float>(m_nFontSize));
    style()->setDefaultFontExChat(label, static_cast<float>(m_nFontSize), colour, Color3B(0, 0, 0), 1, 1,
                                  SystemStyle::kDefFontName);
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(Point(m_fWidth, y));
    addChild(label);
    m_pLastLabel = label;
    m_fWidth += label->getContentSize().width;
}

// The retain keeps the link alive after create and is matched by the release in cleanAll or the
// destructor. The caller gets a pointer it does not own and may fill in further fields.
ChatLinkModel* ChatItem::addLink(const Rect& rect, const std::string& command) {
    ChatLinkModel* link = ChatLinkModel::create();
    link->retain();
    link->getLinkRect() = rect;
    link->setCommand(command);
    m_pLinks.push_back(link);
    return link;
}

void ChatItem::setChannel(bool useDefaultColour) {
    if (!m_pText || !m_pText->IsFirstLine()) return;
    const ChannelLook* look = lookOf(m_pText->getChannel());
    if (!look || !look->badge) return;
    addLabel(langText(look->badge), useDefaultColour ? m_defColor : getColorByChannel(m_pText->getChannel()),
             0);
}

void ChatItem::setSendName() {
    if (!m_pText || !m_pText->IsFirstLine() || m_pText->getUserName().empty()) return;
    const int channel = m_pText->getChannel();
    const Color3B colour = getColorByChannel(channel);
    // The sender is the player when the line names him by id (the normaliser put the addressee there).
    Dictionary* info = m_pText->getInfoObj();
    const int own = player()->getID();
    // The test on own keeps a player id of 0 from matching a SenderId of 0.
    const bool mine = channel == 4 && info && own != 0 && ReplyNumber::intOf(info, "SenderId") == own;
    std::string shown = m_pText->getUserName();
    // For a message the player sent, the row names the addressee between the two wordings instead
    // of the sender.
    if (mine) {
        addLabel(langText("chatyoutoplayer"), colour, 2);
        shown = m_pText->getToName();
    }
    // Medals come before x is read, because setMedal moves the pen; the name's link must start
    // after them.
    setMedal();
    const float x = m_fWidth;
    addLabel(shown, colour, 2);
    ChatLinkModel* link = addLink(Rect(x, 2, m_fWidth - x, m_pLastLabel->getContentSize().height), "100");
    link->setLinkName(shown);
    link->setPlayerID(m_pText->getObjID());
    link->setColor(colour);
    setVIP();
    if (channel == 4) addLabel(langText(mine ? "chatyoutoplayersay" : "chatplayertoyou"), colour, 2);
}

void ChatItem::setMedal() {
    Array* medals = m_pText ? m_pText->getMedalList() : nullptr;
    if (!medals || medals->count() == 0) return;
    loadExpressions();
    const float y = onPad() ? -5 : 0;
    for (Object* o : *medals) {
        auto* id = dynamic_cast<String*>(o);
        if (!id) continue;
        Sprite* medal =
            Sprite::createWithSpriteFrameName("chatMedal" + std::to_string(ReplyNumber::intOf(id)) + ".png");
        if (!medal) continue;
        medal->setAnchorPoint(Point(0, 0));
        medal->setPosition(Point(m_fWidth, y));
        addChild(medal);
        ChatLinkModel* link =
            addLink(Rect(m_fWidth, y, medal->getContentSize().width, medal->getContentSize().height), "301");
        link->setLinkID(ReplyNumber::intOf(id));
        // A medal can be clicked but gets no bar, and drawUnderLine leaves its rectangle where it
        // is.
        link->setNeedDrawLine(0);
        m_fWidth += medal->getContentSize().width;
    }
}

// The command's first three characters decide the colour and mayLink; setData also asks
// hasLinkEvent before it makes a link. A label without a command reads m_pText unless in a
// conversation, so setData returns on a null line before calling this.
Color3B ChatItem::colourOf(const ChatLabelModel& label, bool conversation, bool& mayLink) const {
    mayLink = false;
    const std::string& command = label.getCommand();
    if (command.empty()) return conversation ? m_defColor : getColorByChannel(m_pText->getChannel());
    const std::string code = command.substr(0, 3);
    // With the command 10305 the code is 103 and the key is 05, so awardClassOf gives 1 and idOf
    // looks up 05 under ItemIds. A command under five characters gives an empty key.
    const std::string key = command.size() >= 5 ? command.substr(3, 2) : std::string();
    SystemStyle* style = ::style();
    if (code == "101") {
        mayLink = true;
        return style->getColorValue(45);
    }
    if (code == "501") {
        mayLink = true;
        return kGoTo;
    }
    if (const int awardClass = awardClassOf(code)) {
        AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, idOf(label, "ItemIds", key));
        return award ? award->getAwardQualityCCColor3B() : style->getColorValue(45);
    }
    if (code == "108") {
        GeneralConfig* general =
            Singleton<GeneralConfigList>::instance()->getGeneralFromType(idOf(label, "ItemIds", key));
        return general ? style->getQualityCCColor(general->getQuality()) : style->getColorValue(45);
    }
    if (styleNamed(code)) return style->getColorValue(45);
    mayLink = true;
    return label.getColor();
}

// Fills the item afresh, so a reused row carries nothing over. The line is held by bare pointer
// with no reference taken, so it has to outlive its use here. A null line leaves an empty row of
// width 0.
void ChatItem::setData(ChatText* line, bool conversation) {
    cleanAll();
    m_pText = line;
    m_fWidth = 0;
    if (!line) return;
    if (conversation) {
        if (line->getChannel() == 13) setChannel(true);
    } else {
        setChannel(false);
        setSendName();
    }
    bool afterEmoticon = false;
    for (const auto& label : line->getAllLabelModel()) {
        if (label->isExpressions()) {
            loadExpressions();
            Sprite* picture = Sprite::createWithSpriteFrameName(
                Singleton<PathManager>::instance()->getExpressionsFile(label->getExpressionsID()));
            if (!picture) continue;
            picture->setScale(0.8f);
            picture->setAnchorPoint(Point(0, 0));
            // Only the first picture of a run gets the gap of 3. With the pen at 100, two pictures
            // 60 wide go to 103 and 151 and leave it at 199, as each counts 48 after scaling.
            if (!afterEmoticon) m_fWidth += 3;
            picture->setPosition(Point(m_fWidth, 0));
            addChild(picture);
            m_fWidth += 0.8f * picture->getContentSize().width;
            afterEmoticon = true;
            continue;
        }
        if (label->getExpressionsID() >= 0 && label->getContent().empty())
            continue; // emoticon 0 draws nothing
        afterEmoticon = false;
        bool mayLink = false;
        const Color3B colour = colourOf(*label, conversation, mayLink);
        const float x = m_fWidth;
        addLabel(label->getContent(), colour, 0);
        if (!mayLink || !label->hasLinkEvent()) continue;
        const Size size = m_pLastLabel->getContentSize();
        ChatLinkModel* link = addLink(Rect(x, 0, size.width, size.height), label->getCommand());
        const std::string code = label->getCommand().substr(0, 3);
        if (code == "101") {
            // A player named in the text gets command 100 in place of 101, the one the sender's
            // link carries, and the id comes from NameIds under the shown name.
            link->setCommand("100");
            link->setLinkName(label->getContent());
            link->setPlayerID(idOf(*label, "NameIds", label->getContent()));
            link->setColor(style()->getColorValue(45));
        } else if (code == "501") {
            link->setCommand("501");
            link->setColor(kGoTo);
            Dictionary* info = line->getInfoObj();
            auto* target = info ? dynamic_cast<Dictionary*>(info->objectForKey("Target")) : nullptr;
            auto* param = target ? dynamic_cast<Dictionary*>(target->objectForKey("Param")) : nullptr;
            if (param) {
                link->setParamType(ReplyNumber::intOf(param, "ProductType"));
                link->setPlayerID(ReplyNumber::intOf(param, "UserId"));
            }
            const Size words = measureText(langText("legionlijiqianwang"), style()->getDefaultFont(),
                                           static_cast<float>(m_nFontSize), kTextAlignmentLeft, Size(0, 0));
            // Only the closing words are clickable, not the whole label. With x at 50, a label 200
            // wide and words 60 wide, the link starts at 50 + 140 - 6 = 184.
            link->getLinkRect() = Rect(x + (size.width - words.width) - 6, 0, words.width, words.height);
        } else {
            link->setColor(getColorByChannel(line->getChannel()));
        }
    }
    // Runs once per fill, after the last link is added, because it shifts the rectangles of
    // underlined links.
    drawUnderLine();
}

void ChatItem::drawUnderLine() {
    const float scale = Director::sharedDirector()->getContentScaleFactor();
    for (ChatLinkModel* link : m_pLinks) {
        if (!link->getNeedDrawLine()) continue;
        // This is a reference, so lowering y by 2 also lowers the area that holders hit-test. The
        // bar then goes 3 above that: a link at y 2 ends at 0 with its bar at 3.
        Rect& rect = link->getLinkRect();
        rect.origin.y -= 2;
        const Color3B c = link->getColor();
        // Whole pixels wide and two pixels high, in points at the display's scale.
        LayerColor* bar = LayerColor::create(Color4B(c.r, c.g, c.b, 255),
                                             std::floor(rect.size.width * scale) / scale, 2 / scale);
        bar->setPosition(Point(rect.origin.x + 2.5f, rect.origin.y + 3));
        addChild(bar);
        m_pUnderlines.push_back(bar);
    }
}
