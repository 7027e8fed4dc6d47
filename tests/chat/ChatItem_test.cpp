// One chat line drawn on the sample assets: the channels' colours and badges, the sender and the private
// prefixes, emoticon spacing, medals, the go-to link's narrowed rectangle, underlines at content scale 1
// and 2, the conversation mode, a second fill, and the controller's line width on phones and tablets.
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "chat/ChatItem.h"
#include "chat/model/ChatLabelModel.h"
#include "chat/model/ChatLinkModel.h"
#include "chat/model/ChatModel.h"
#include "chat/model/ChatText.h"
#include "chat/model/ChatTool.h"
#include "city/CityAssetsTest.h"
#include "core/PlayerInfo.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TextMetrics.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Each test builds a ChatText from a small JSON message, lets a ChatItem draw it, and reads the
// item's children and links back. No server or chat window takes part.
class ChatItemTest : public CityAssetsTest {
protected:
    void SetUp() override {
        CityAssetsTest::SetUp();
        // Platform and content scale are global, and some tests change them. Both are put back in
        // TearDown, where the scale returns to 1.
        m_platform = Application::getTargetPlatform();
        player()->SetID(812);
        player()->setNickName("Peer Lord");
    }
    void TearDown() override {
        Application::setTargetPlatform(m_platform);
        Director::sharedDirector()->setContentScaleFactor(1);
        CityAssetsTest::TearDown();
    }
    static std::string text(const char* key) {
        return ::texts()->getCCStringByKeyChar(key, nullptr, nullptr);
    }
    // A line of a normalised message (JSON), first line or not, with its segments.
    static ChatText* line(const std::string& json, bool first) {
        auto* message = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(json.c_str()));
        EXPECT_NE(message, nullptr) << json;
        // The helper adds the ShowChannel a normalised message carries and takes it from Channel,
        // so every JSON passed in must have a Channel.
        message->setObject(Integer::create(message->valueForKey("Channel")->intValue()), "ShowChannel");
        ChatText* l = ChatText::create(std::string());
        l->setObjInfo(message);
        l->setIsFirstLine(first);
        return l;
    }
    ChatItem* draw(ChatText* l, bool conversation = false) {
        // Adding the item to the scene keeps it alive after this returns, so tests can use the
        // plain pointer.
        ChatItem* item = ChatItem::create(-1);
        item->setData(l, conversation);
        scene->addChild(item);
        return item;
    }
    // What a test needs of one drawn child: what it is and where it stands.
    struct Shown {
        std::string text; // a label's text, "sprite" or "bar"
        float x;
        float y;
    };
    static std::vector<Shown> shown(ChatItem* item) {
        std::vector<Shown> out;
        // An item that drew nothing may have no child list at all; that counts as an empty result.
        // Otherwise the children keep their order, and what is neither a label nor an underline
        // bar is listed as "sprite".
        if (!item->getChildren()) return out;
        for (Object* o : *item->getChildren()) {
            auto* n = static_cast<Node*>(o);
            if (auto* label = dynamic_cast<LabelTTF*>(n))
                out.push_back({label->getString(), n->getPositionX(), n->getPositionY()});
            else if (dynamic_cast<LayerColor*>(n))
                out.push_back({"bar", n->getPositionX(), n->getPositionY()});
            else
                out.push_back({"sprite", n->getPositionX(), n->getPositionY()});
        }
        return out;
    }
    // Underline bars are left out, so a list of expected words stays the same whether or not some
    // of them are links.
    static std::vector<std::string> texts(ChatItem* item) {
        std::vector<std::string> out;
        for (const Shown& s : shown(item))
            if (s.text != "bar") out.push_back(s.text);
        return out;
    }
    // Finds the first label with exactly this text. The item must have drawn something, as its
    // child list is not checked for null.
    static LabelTTF* labelOf(ChatItem* item, const std::string& s) {
        for (Object* o : *item->getChildren())
            if (auto* label = dynamic_cast<LabelTTF*>(o); label && s == label->getString()) return label;
        return nullptr;
    }
    static std::vector<ChatLinkModel*> links(ChatItem* item) {
        // The item has no link list when nothing can be touched; an empty vector spares the tests
        // a null check.
        return item->getTouchRect() ? *item->getTouchRect() : std::vector<ChatLinkModel*>{};
    }
    int m_platform = 0;
};

// The message's own colour counts for channel 10 but not for 6: with "00FF00", channel 10 becomes
// (0, 255, 0) and channel 6 keeps (255, 198, 0). Without one, channel 10 falls back to (255, 113,
// 113).
TEST_F(ChatItemTest, EachChannelHasItsColourAndBadge) {
    struct Case {
        int channel;
        const char* colour; // the message's "Color"
        Color3B want;
        const char* badge; // null: none
    } cases[] = {
        {1, "", {112, 255, 112}, "chatWardpindao"},
        {2, "", {169, 115, 255}, "chatForcespindao"},
        {3, "", {59, 239, 255}, "chatLegionpindao"},
        {4, "", {255, 141, 254}, "chatPrivateChatpindao"},
        {5, "", {255, 113, 113}, "chatSystempindao"},
        {7, "", {255, 113, 113}, "chatannounctionName"},
        {8, "", {255, 113, 113}, "chathuadongName"},
        {10, "", {255, 113, 113}, "chatSystempindao"},
        {10, "00FF00", {0, 255, 0}, "chatSystempindao"},
        {6, "00FF00", {255, 198, 0}, "chatlabaName"},
        {9, "", {238, 208, 68}, "chatguangboName"},
        {11, "", {89, 255, 51}, nullptr},
        {12, "", {97, 254, 101}, nullptr},
        {13, "", {89, 255, 51}, "newChatxitongxinxi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        ChatText* l =
            line(R"({"Channel":")" + std::to_string(c.channel) + R"(","Color":")" + c.colour + R"("})", true);
        l->addChatLabel("words", "");
        ChatItem* item = draw(l);
        EXPECT_EQ(item->getColorByChannel(c.channel), c.want);
        // Channels 11 and 12 have no badge, so the words are then the only thing drawn.
        const std::vector<std::string> want =
            c.badge ? std::vector<std::string>{text(c.badge), "words"} : std::vector<std::string>{"words"};
        EXPECT_EQ(texts(item), want);
        ASSERT_NE(labelOf(item, "words"), nullptr);
        EXPECT_EQ(labelOf(item, "words")->getColor(), c.want);
    }
}

TEST_F(ChatItemTest, TheFirstLineCarriesBadgeMedalsAndSenderAndLaterLinesNeither) {
    const char* json =
        R"({"Channel":"1","PlayerId":"77","SenderId":"77","PlayerName":"Zhang","MedalList":["1","2","3"]})";
    ChatText* first = line(json, true);
    first->addChatLabel("hi", "");
    ChatItem* item = draw(first);
    const std::vector<Shown> s = shown(item);
    // The order is badge, three medals, name, words; the name's underline comes on top of these
    // six.
    ASSERT_GE(s.size(), 6u);
    EXPECT_EQ(s[0].text, text("chatWardpindao"));
    EXPECT_EQ(s[0].y, 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(s[static_cast<std::size_t>(i)].text, "sprite");
    EXPECT_EQ(s[4].text, "Zhang");
    // The name stands 2 higher than the badge.
    EXPECT_EQ(s[4].y, 2);
    EXPECT_EQ(s[5].text, "hi");
    const std::vector<ChatLinkModel*> l = links(item);
    // Three medals and the sender make four links; the plain words "hi" make none. Each medal's
    // link id is its entry in MedalList, here 1, 2 and 3, and it asks for no underline.
    ASSERT_EQ(l.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l[static_cast<std::size_t>(i)]->getCommand(), "301");
        EXPECT_EQ(l[static_cast<std::size_t>(i)]->getLinkID(), i + 1);
        EXPECT_EQ(l[static_cast<std::size_t>(i)]->getNeedDrawLine(), 0);
    }
    EXPECT_EQ(l[3]->getCommand(), "100");
    EXPECT_EQ(l[3]->getLinkName(), "Zhang");
    EXPECT_EQ(l[3]->getPlayerID(), 77);
    EXPECT_EQ(l[3]->getColor(), Color3B(112, 255, 112));
    // Only the name is underlined: one bar.
    int bars = 0;
    for (const Shown& e : s)
        bars += e.text == "bar";
    EXPECT_EQ(bars, 1);

    ChatText* later = line(json, false);
    later->addChatLabel("more", "");
    // The same message with the first-line mark off shows neither badge, medals nor name, in the
    // plain mode and in the conversation mode.
    EXPECT_EQ(texts(draw(later)), (std::vector<std::string>{"more"}));
    EXPECT_EQ(texts(draw(later, true)), (std::vector<std::string>{"more"}));
}

TEST_F(ChatItemTest, MedalsStandFiveLowerOnATablet) {
    for (auto [platform, y] : {std::pair{SystemStyle::kIPad, -5.0f}, {3, 0.0f}}) {
        SCOPED_TRACE(platform);
        Application::setTargetPlatform(platform);
        ChatText* first =
            line(R"({"Channel":"1","PlayerId":"77","PlayerName":"Zhang","MedalList":["1"]})", true);
        const std::vector<Shown> s = shown(draw(first));
        ASSERT_GE(s.size(), 2u);
        // Index 0 is the channel's badge, so the only medal is at 1.
        EXPECT_EQ(s[1].text, "sprite");
        EXPECT_FLOAT_EQ(s[1].y, y);
    }
}

TEST_F(ChatItemTest, APrivateLineNamesTheOtherPartyBetweenItsPrefixAndSuffix) {
    // Written by the player (known by id, whatever the name): the addressee, with "you say".
    ChatText* mine = line(
        R"({"Channel":"4","PlayerId":"9","SenderId":"812","PlayerName":"Someone","ToName":"Guan"})", true);
    ChatItem* item = draw(mine);
    EXPECT_EQ(texts(item), (std::vector<std::string>{text("chatPrivateChatpindao"), text("chatyoutoplayer"),
                                                     "Guan", text("chatyoutoplayersay")}));
    // The link leads to player 9, the other party. PlayerId holds him in both directions, while
    // SenderId tells who wrote the line.
    ASSERT_EQ(links(item).size(), 1u);
    EXPECT_EQ(links(item)[0]->getPlayerID(), 9);
    // Here the sender's name is the player's own nickname, "Peer Lord", but the sender's id is 9
    // and not 812. The line must still read as one he received.
    ChatText* theirs =
        line(R"({"Channel":"4","PlayerId":"9","SenderId":"9","PlayerName":"Peer Lord","ToName":"Peer Lord"})",
             true);
    item = draw(theirs);
    EXPECT_EQ(texts(item), (std::vector<std::string>{text("chatPrivateChatpindao"), "Peer Lord",
                                                     text("chatplayertoyou")}));
    EXPECT_EQ(links(item)[0]->getPlayerID(), 9);
}

TEST_F(ChatItemTest, EmoticonsAfterTextStandThreeOnAndTogetherWithoutAGap) {
    // Channel 12 has no badge, so the first emoticon's place is measured from the start of the
    // line.
    ChatText* l = line(R"({"Channel":"12"})", true);
    l->addChatExpressions(3);
    l->addChatLabel("ab", "");
    l->addChatExpressions(7);
    l->addChatExpressions(8);
    l->addChatExpressions(0); // draws nothing
    ChatItem* item = draw(l);
    const std::vector<Shown> s = shown(item);
    // Two labels or emoticons fewer would go unnoticed without this count: of the five segments,
    // the one with emoticon 0 leaves no child.
    ASSERT_EQ(s.size(), 4u);
    Sprite* first = dynamic_cast<Sprite*>(item->getChildren()->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    // Emoticons are drawn at 0.8 of their size, and the sums below take them all to be equally
    // wide. With w = 20 and "ab" 30 wide, the places are 3, 23, 56 and 76, and the line is 96
    // wide.
    const float w = 0.8f * first->getContentSize().width;
    ASSERT_GT(w, 0);
    EXPECT_FLOAT_EQ(s[0].x, 3);
    EXPECT_FLOAT_EQ(s[1].x, 3 + w);
    const float ab = labelOf(item, "ab")->getContentSize().width;
    EXPECT_FLOAT_EQ(s[2].x, 3 + w + ab + 3);
    EXPECT_FLOAT_EQ(s[3].x, 3 + w + ab + 3 + w);
    EXPECT_FLOAT_EQ(item->getWidth(), 3 + w + ab + 3 + w + w);
}

TEST_F(ChatItemTest, SegmentsTakeTheirCodesColourAndOnlyLinksAnswer) {
    // NameIds gives the player id for a name in the text, and Target holds the parameters of the
    // go-to link.
    ChatText* l = line(
        R"({"Channel":"13","NameIds":{"Liu":"1234"},"Target":{"Param":{"ProductType":"2","UserId":"77"}}})",
        false);
    l->addChatLabel("Liu", "10100");
    l->addChatLabel("Camp", "10200");
    l->addChatLabel("odd", "99900");
    // The spaces in front make the label wider than its words, which the narrowed rectangle below
    // needs to be told apart from the whole label.
    l->addChatLabel("    " + text("legionlijiqianwang"), "50100");
    ChatItem* item = draw(l);
    const Color3B style45 = style()->getColorValue(45);
    EXPECT_EQ(labelOf(item, "Liu")->getColor(), style45);
    EXPECT_EQ(labelOf(item, "Camp")->getColor(), style45);
    // An unknown code still draws its words, in green, and still makes a link; that link keeps the
    // channel's colour instead of the label's.
    EXPECT_EQ(labelOf(item, "odd")->getColor(), Color3B(0, 255, 0));
    const std::vector<ChatLinkModel*> k = links(item);
    ASSERT_EQ(k.size(), 3u); // "102" is no link
    EXPECT_EQ(k[0]->getCommand(), "100");
    EXPECT_EQ(k[0]->getPlayerID(), 1234);
    EXPECT_EQ(k[0]->getLinkName(), "Liu");
    EXPECT_EQ(k[1]->getCommand(), "99900");
    EXPECT_EQ(k[1]->getColor(), Color3B(89, 255, 51)); // the channel's
    EXPECT_EQ(k[2]->getCommand(), "501");
    // The go-to link takes its type from ProductType and its player from UserId.
    EXPECT_EQ(k[2]->getParamType(), 2);
    EXPECT_EQ(k[2]->getPlayerID(), 77);
    // Only the go-to words answer: the rectangle ends 6 before the label's end, as wide as the words.
    LabelTTF* go = labelOf(item, "    " + text("legionlijiqianwang"));
    ASSERT_NE(go, nullptr);
    const Size words = measureText(text("legionlijiqianwang"), style()->getDefaultFont(),
                                   static_cast<float>(item->getFontSize()), kTextAlignmentLeft, Size(0, 0));
    ASSERT_GT(go->getContentSize().width, words.width);
    const Rect& r = k[2]->getLinkRect();
    // For a label at x 100 that is 90 wide with words 60 wide, the link starts at 100 + 90 - 60 -
    // 6 = 124 and ends at 184.
    EXPECT_FLOAT_EQ(r.origin.x, go->getPositionX() + go->getContentSize().width - words.width - 6);
    EXPECT_FLOAT_EQ(r.size.width, words.width);
    // Every underlined rectangle stands 2 below its label.
    EXPECT_FLOAT_EQ(k[0]->getLinkRect().origin.y, -2);
    EXPECT_FLOAT_EQ(r.origin.y, -2);

    // A line without its parameters still draws.
    ChatText* bare = line(R"({"Channel":"10"})", false);
    bare->addChatLabel("Liu", "10100");
    bare->addChatLabel("go", "50100");
    bare->addChatLabel("Sword", "10301");
    ChatItem* drawn = draw(bare);
    EXPECT_EQ(texts(drawn), (std::vector<std::string>{"Liu", "go", "Sword"}));
    // "Liu" and "go" are links; the segment with code "10301" is only drawn. With no NameIds to
    // look in, the player id is 0.
    ASSERT_EQ(links(drawn).size(), 2u);
    EXPECT_EQ(links(drawn)[0]->getPlayerID(), 0);
}

TEST_F(ChatItemTest, UnderlinesAreWholePixelsWideAndTwoPixelsHighAtEveryScale) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        // The scale has to be set before the line is drawn, since the bar is sized at that moment.
        Director::sharedDirector()->setContentScaleFactor(scale);
        ChatText* l = line(R"({"Channel":"1","NameIds":{"Liu":"5"}})", false);
        l->addChatLabel("ab", "");
        l->addChatLabel("Liu", "10100");
        ChatItem* item = draw(l);
        LabelTTF* name = labelOf(item, "Liu");
        ASSERT_NE(name, nullptr);
        LayerColor* bar = nullptr;
        // "ab" is plain text, so the only bar belongs to "Liu".
        for (Object* o : *item->getChildren())
            if (auto* b = dynamic_cast<LayerColor*>(o)) bar = b;
        ASSERT_NE(bar, nullptr);
        const float w = name->getContentSize().width;
        // A name 25.3 points wide gets a bar of 25 pixels at scale 1. At scale 2 it gets 50
        // pixels, which is 25 points. Rounding down keeps the bar from running past the name.
        EXPECT_FLOAT_EQ(bar->getContentSize().width * scale, std::floor(w * scale));
        EXPECT_LE(bar->getContentSize().width, w);
        // Two pixels are 2 points high at scale 1 and 1 point at scale 2.
        EXPECT_FLOAT_EQ(bar->getContentSize().height * scale, 2);
        EXPECT_FLOAT_EQ(bar->getPositionX(), name->getPositionX() + 2.5f);
        // The link's rectangle lies 2 below the label, and the bar stands 3 above the rectangle's
        // lower edge, so at y 1.
        EXPECT_FLOAT_EQ(bar->getPositionY(), -2 + 3);
        EXPECT_EQ(bar->getColor(), style()->getColorValue(45));
    }
}

TEST_F(ChatItemTest, TheConversationModeBadgesOnlyNoticesAndASecondFillReplacesTheFirst) {
    ChatText* notice = line(R"({"Channel":"13","PlayerName":"Zhang"})", true);
    notice->addChatLabel("assist", "");
    ChatItem* item = ChatItem::create(-1);
    item->setDefColor(Color3B(255, 240, 0));
    item->setData(notice, true);
    // The notice is a first line and has a PlayerName, but in this mode only the badge goes before
    // its words.
    EXPECT_EQ(texts(item), (std::vector<std::string>{text("newChatxitongxinxi"), "assist"}));
    EXPECT_EQ(labelOf(item, text("newChatxitongxinxi"))->getColor(), Color3B(255, 240, 0));
    EXPECT_EQ(labelOf(item, "assist")->getColor(), Color3B(255, 240, 0));

    ChatText* world = line(R"({"Channel":"1","PlayerName":"Zhang","NameIds":{"Liu":"5"}})", true);
    world->addChatLabel("Liu", "10100");
    // The same item is filled again, without being emptied first. The notice's badge and words
    // must be gone, and a channel 1 line gets no badge in this mode.
    item->setData(world, true);
    EXPECT_EQ(texts(item), (std::vector<std::string>{"Liu"}));
    // Links and bars are counted as well as words, as leftovers of the first fill would not show
    // in the texts.
    ASSERT_EQ(links(item).size(), 1u);
    int bars = 0;
    for (const Shown& s : shown(item))
        bars += s.text == "bar";
    EXPECT_EQ(bars, 1);
    // A null line is allowed and empties the item: no width, no links, no children.
    item->setData(nullptr, false);
    EXPECT_EQ(item->getWidth(), 0);
    EXPECT_EQ(item->getTouchRect(), nullptr);
    EXPECT_TRUE(shown(item).empty());
}

TEST_F(ChatItemTest, TheRecordWidthLeavesSeventyOnATabletAndFortyFiveElsewhere) {
    Singleton<ChatGlobal>::instance()->init();
    ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
    // 245 less 70 leaves 175 on the tablet, too little for 200, so the text takes two lines. Less
    // 45 it leaves 200, which just fits on one.
    chat->setReceiveRect(Rect(0, 0, 245, 100));
    // 20 one-byte characters of width 10 each: 200 wide, broken at 200 or at 175.
    const std::string twenty(20, 'a');
    for (auto [platform, lines] : {std::pair{SystemStyle::kIPad, 2}, {3, 1}}) {
        SCOPED_TRACE(platform);
        Application::setTargetPlatform(platform);
        // The metrics are static and would carry over from the first platform to the second, so
        // they go back to their defaults before each case.
        ChatTool::setMetrics(ChatTool::Metrics());
        Dictionary* message = Dictionary::create();
        message->setObject(String::create("12"), "Channel");
        message->setObject(String::create(twenty), "Content");
        message->setObject(Integer::create(12), "ShowChannel");
        EXPECT_EQ(chat->addChatText(message), lines);
    }
}

} // namespace
