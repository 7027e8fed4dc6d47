// The chat window over the loopback game peer: sending on every channel (11001) with the private
// addressee, the empty and waiting refusals, a refused send that starts no wait, the echo ("110") filed
// and drawn, the channels' tables, pushes on every channel with the unread mark, and the banners'
// queues and times.
// Under a finger: where the record table and the emoticon grid lie, taps on the grid and around the
// open panel, the refusal's toast over the input box, the tablet's sheet and fixed grid, the reload
// thresholds, and taps on a record's links (the sender menu in the city only; the workshop pages).
#include "GameHooks.h"
#include "buildings/BuildLayerController.h"
#include "buildings/MainRole.h"
#include "chat/ChatAnnouncement.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "chat/ChatHorn.h"
#include "chat/ChatItem.h"
#include "chat/ChatView.h"
#include "chat/ExpressingList.h"
#include "chat/model/ChatLabelModel.h"
#include "chat/model/ChatLinkModel.h"
#include "chat/model/ChatModel.h"
#include "chat/model/ChatText.h"
#include "city/CityContext.h"
#include "core/CityPort.h"
#include "core/FriendPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "engine/Application.h"
#include "engine/AssetMisses.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "friends/model/FriendModelList.h"
#include "legionhall/ArmsProduction.h"
#include "legionhall/LegionHallViewIds.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/Menu.h"
#include "ui/NodeFit.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xMaskSprite.h"
#include "widgets/xMenuButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Collects the values of the entrance-mark events in order. Payloads that are not an Integer are
// dropped, so a test that expects a value fails if the event carries something else.
class Marks : public Object {
public:
    void on(Object* o) {
        if (auto* i = dynamic_cast<Integer*>(o)) values.push_back(i->getValue());
    }
    std::vector<int> values;
};

class ChatWindowTest : public PanelNetTest {
protected:
    // The player's data is set before the chat is built. Id 812 is the one that the echoes and the
    // private pushes are checked against, and level 1 decides the wait on the world channel. The
    // top layer is published before initChatView runs, and TearDown withdraws it before it removes
    // the node.
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        PlayerInfo* player = ::player();
        player->SetID(812);
        player->setNickName("Peer Lord");
        player->setLevel(1);
        player->setHasLegion(true);
        top = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(top);
        global()->setTopLayer(top);
        Singleton<ChatGlobal>::instance()->init();
        chat = Singleton<ChatGlobal>::instance()->getChatController();
        chat->initChatView(false, true);
        view = chat->getChatView();
        ASSERT_NE(view, nullptr);
        marks = RefPtr<Marks>::adopt(new Marks);
        GameEventListener::shareGameEventListener()->addEventListener(
            marks.get(), callfuncO_selector(Marks::on), "CHAR_ENTRANCE_ICON", nullptr);
    }
    void TearDown() override {
        GameEventListener::shareGameEventListener()->removeEventListener(marks.get(), "CHAR_ENTRANCE_ICON");
        global()->setTopLayer(nullptr);
        top->removeFromParentAndCleanup(true);
        PanelNetTest::TearDown();
    }
    ChatModel* store() { return chat->getChatModel(); }
    void type(const std::string& text) { view->getTextField()->setContentText(text.c_str()); }
    std::string typed() { return view->getTextField()->getContentText(); }
    void choose(int channel) {
        // changeChannel gets the channel as a node's tag. The node lives on the stack, only for
        // the length of the call.
        Node tab;
        tab.setTag(channel);
        view->changeChannel(&tab, 1);
    }
    // Sends and waits for the peer and the client to be done with it.
    void send() {
        // The settling matters for refusals too: a count of zero messages says something only
        // after one would have had time to arrive.
        view->sendChatInfo();
        settle();
        settle();
    }

    Layer* top = nullptr;
    ChatController* chat = nullptr;
    ChatView* view = nullptr;
    RefPtr<Marks> marks;
};

TEST_F(ChatWindowTest, ShowingTheChatClosesTheCitysFriendListOnlyThroughTheInstalledPort) {
    RefPtr<Layer> friends(Layer::create());
    global()->setFriendLayer(friends.get());
    for (const bool installed : {true, false}) {
        // The destructor puts the hooks back at the end of each round, so the removed port cannot
        // reach the next test.
        struct Hooks {
            ~Hooks() { installGameHooks(); }
        } hooks;
        if (!installed) installCityPort(nullptr);
        friends->addChild(Layer::create());
        chat->showChat();
        EXPECT_EQ(friends->getChildrenCount(), installed ? 0u : 1u);
        chat->closeChat();
        friends->removeAllChildrenWithCleanup(true);
    }
    // friends ends with this test, so the global pointer to it must go first.
    global()->setFriendLayer(nullptr);
}

TEST_F(ChatWindowTest, EverySendChannelGoesOutAndItsEchoIsFiledAndDrawn) {
    chat->showChat();
    // On channel 4 the text is split at the colon: "Liu Bei:hi there" is sent as "hi there" to
    // "Liu Bei", and the entry keeps "Liu Bei:" for the next line. On the other channels the text
    // goes out whole and the entry is emptied.
    struct Case {
        int channel;
        std::string text;
        std::string content;
        std::string toName;
        int list;
        std::string after;
    } cases[] = {
        {1, "hello world", "hello world", "", 1, ""},
        {2, "for the camp", "for the camp", "", 2, ""},
        {3, "legion up", "legion up", "", 3, ""},
        {4, "Liu Bei:hi there", "hi there", "Liu Bei", 4, "Liu Bei:"},
        {6, "horn &07", "horn &07", "", 6, ""},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        choose(c.channel);
        type(c.text);
        const unsigned int before = store()->getRecordNum(c.list);
        send();
        ASSERT_EQ(game.countOf(11001), ++sent);
        const auto m = game.messagesOfType(11001).back();
        EXPECT_EQ(m.paraNumber("Channel"), c.channel);
        EXPECT_EQ(m.paraText("Content"), c.content);
        EXPECT_EQ(m.paraText("ToName"), c.toName);
        EXPECT_EQ(typed(), c.after);
        ASSERT_TRUE(pumpUntil([&] { return store()->getRecordNum(c.list) > before; }));
        ChatText* line = store()->getRecord(c.list, store()->getRecordNum(c.list) - 1);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getObjID(), c.channel == 4 ? 0 : 812); // a private echo names its addressee
        EXPECT_EQ(line->getChannel(), c.channel);
    }
    // The horn's emoticon became a picture, and the horn's text joined its queue.
    ChatText* horn = store()->getRecord(6, store()->getRecordNum(6) - 1);
    // The code &07 in the text must have become a label of its own that carries expression 7.
    bool emoticon = false;
    for (const auto& s : horn->getAllLabelModel())
        emoticon = emoticon || s->getExpressionsID() == 7;
    EXPECT_TRUE(emoticon);
    // A horn stays in its queue while the banner shows it. With the banner showing, the queue must
    // hold exactly 1; otherwise 1 is added and the queue must be empty.
    EXPECT_EQ(store()->getHonorCount() + (chat->getHorn() && chat->getHorn()->isShowing() ? 0 : 1), 1u);
    // The world list shows every echo; its rows are drawn with the sender's name link.
    Node pick;
    pick.setTag(1);
    view->setShowChannel(&pick);
    EXPECT_EQ(view->getRowCount(), static_cast<int>(store()->getRecordNum(1)));
    settle();
}

TEST_F(ChatWindowTest, RefusalsLeaveTheEntryAsItWas) {
    // Channel 4 can fail in two ways: "nobody here" has no colon and so no addressee, while "Liu:"
    // has a name but no message. In each case the text stays in the entry for the player to
    // correct.
    struct Case {
        const char* name;
        int channel;
        std::string text;
    } cases[] = {{"empty", 1, ""}, {"no addressee", 4, "nobody here"}, {"nothing after the name", 4, "Liu:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.channel);
        type(c.text);
        send();
        EXPECT_EQ(game.countOf(11001), 0u);
        EXPECT_EQ(typed(), c.text);
    }
}

TEST_F(ChatWindowTest, OnlyAnAcceptedMessageStartsTheChannelsWait) {
    choose(1);
    // The scripted refusal stands until clearScript takes it away.
    game.refuse(11001, R"({"-11001001":"Muted"})");
    type("first");
    send();
    ASSERT_EQ(game.countOf(11001), 1u);
    // Zero means that no wait has begun, which is why the second message can follow at once on the
    // same channel.
    EXPECT_EQ(view->getLastSendTime(1), 0);
    EXPECT_EQ(game.chat().echoes(), 0);
    // Refused: the next message goes at once.
    game.clearScript(11001);
    type("second");
    send();
    ASSERT_EQ(game.countOf(11001), 2u);
    ASSERT_TRUE(pumpUntil([&] { return view->getLastSendTime(1) != 0; }));
    // Accepted: the world channel waits 29 s at level 1; faction messages never wait.
    type("third");
    send();
    EXPECT_EQ(game.countOf(11001), 2u);
    EXPECT_EQ(typed(), "third");
    // Waits are kept per channel: channel 1 is still waiting while this one goes out as the third
    // message.
    choose(2);
    type("camp");
    send();
    EXPECT_EQ(game.countOf(11001), 3u);
}

TEST_F(ChatWindowTest, PushesAreFiledPerChannelAndMarkTheEntrance) {
    // A list of 0 means that no record list is expected to take the message. Channels 7, 8 and 9
    // share list 5 with channel 5. The legion channel 3 is filed but does not mark the entrance,
    // and the private channel 12 does not mark it either.
    struct Case {
        int channel;
        const char* extra;
        int list;
        bool marks;
    } cases[] = {
        {1, "", 1, true},  {2, "", 2, true},
        {3, "", 3, false}, {4, "", 4, true},
        {5, "", 5, true},  {6, "", 6, true},
        {7, "", 5, true},  {8, "", 5, true},
        {9, "", 5, true},  {12, ",\"ToUserId\":\"812\"", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        marks->values.clear();
        const unsigned int before = c.list ? store()->getRecordNum(c.list) : 0;
        const unsigned int all = store()->getRecordNum(1);
        game.push(110, "{\"Channel\":\"" + std::to_string(c.channel) +
                           "\",\"Content\":\"news\",\"PlayerId\":\"77\",\"PlayerName\":\"Zhang\"" + c.extra +
                           "}");
        if (c.list) {
            ASSERT_TRUE(pumpUntil([&] { return store()->getRecordNum(c.list) > before; }));
        } else {
            // There is no growth to wait for, so the client gets time to handle the push before
            // the world list is checked to be unchanged.
            settle();
            EXPECT_EQ(store()->getRecordNum(1), all);
        }
        // Exactly one event with the value 1 counts as a mark; the list was cleared at the start
        // of the round, so earlier marks do not count here.
        EXPECT_EQ(marks->values == std::vector<int>{1}, c.marks);
    }
    // A legion notice's template and go-to link; it shows in the list it names.
    game.push(
        110,
        R"({"Channel":"13","ShowChannel":"3","PlayerName":"Sys","Content":{"1":"broadcast_boss","2":"019@Guan Yu"},"Target":{"Param":{"ProductType":"2","UserId":"55"}}})");
    const unsigned int legion = store()->getRecordNum(3);
    ASSERT_TRUE(pumpUntil([&] { return store()->getRecordNum(3) > legion; }));
    // Opening the window clears the mark.
    marks->values.clear();
    chat->showChat();
    EXPECT_EQ(marks->values, std::vector<int>{0});
}

TEST_F(ChatWindowTest, BannerTimesFollowTheTextAndTheScale) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        Director::sharedDirector()->setContentScaleFactor(scale);
        ChatHorn* horn = chat->getHorn();
        ChatAnnouncement* announcement = chat->getAnnouncement();
        ASSERT_NE(horn, nullptr);
        ASSERT_NE(announcement, nullptr);
        RefPtr<ChatText> shortText(ChatText::create(std::string()));
        shortText->setIsFirstLine(true);
        shortText->addChatLabel("hi", "");
        // The text is queued as well as shown, because the queue keeps a text until its horn has
        // faded.
        store()->addHonorRecord(shortText.get());
        horn->showHorn(shortText.get());
        EXPECT_FLOAT_EQ(horn->getShowSeconds(), 10);
        // 300 points wider than the strip: 300 / (25 / scale) + 2 seconds.
        RefPtr<ChatText> longText(ChatText::create(std::string()));
        longText->addChatLabel(std::string(62 + 60, 'w'), "");
        // Ends the short horn at once instead of stepping through its ten seconds.
        horn->hideHornCallBack();
        store()->addHonorRecord(longText.get());
        horn->showHorn(longText.get());
        const float strip = 620;
        // The expected time is worked out from the item's measured width, so it does not depend on
        // the font. A text 300 points wider than the strip takes 300 / 25 + 2 = 14 seconds at
        // scale 1 and 600 / 25 + 2 = 26 at scale 2; up to 200 points over at scale 1, the minimum
        // of 10 still holds.
        const float width = horn->getItem()->getWidth();
        EXPECT_FLOAT_EQ(horn->getShowSeconds(), std::max(10.0f, (width - strip) * scale / 25 + 2));
        announcement->showAnnouncement(shortText.get());
        stepSeconds(0.3, 0.05f);
        EXPECT_FLOAT_EQ(announcement->getShowSeconds(), 15);
        // The next scale on banners of a new scene, the queues empty.
        while (store()->getFirstHonor())
            store()->delFirstHonor();
        // The queues belong to the model and outlast the scene. A text left in the horn queue
        // would be shown by the new horn as soon as initChatView makes it.
        while (store()->getFristAnno())
            store()->delFirstAnno();
        chat->changeSceneBefore();
        chat->initChatView(false, true);
    }
    Director::sharedDirector()->setContentScaleFactor(1);
}

TEST_F(ChatWindowTest, TheHornsLightHornAndParticlesPlayAtTheirTimes) {
    ChatHorn* horn = chat->getHorn();
    ASSERT_NE(horn, nullptr);
    RefPtr<ChatText> text(ChatText::create(std::string()));
    text->setIsFirstLine(true);
    text->addChatLabel(std::string(200, 'w'), ""); // wider than the strip: it scrolls
    store()->addHonorRecord(text.get());
    horn->showHorn(text.get());
    const float right = horn->getContentSize().width;
    ASSERT_GT(right, 0);
    // Held, so that no sprite made later can take its address and pass for it.
    const RefPtr<Sprite> light(horn->getLightSprite());
    ASSERT_NE(light.get(), nullptr);
    ASSERT_NE(horn->getParticleSprite(), nullptr);
    // At the start the light and the particles are there but not yet the horn sprite; the light
    // and the mask stand at the right edge and slide in from there.
    EXPECT_EQ(horn->getHornSprite(), nullptr);
    EXPECT_FLOAT_EQ(light->getPositionX(), right);
    EXPECT_FLOAT_EQ(horn->getMask()->getPositionX(), right);
    const float startX = horn->getItem()->getPositionX();

    stepSeconds(0.25, 0.05f); // slid in; the light plays its frames, the text waits
    EXPECT_EQ(horn->getLightSprite(), light.get());
    EXPECT_LT(light->getPositionX(), right);
    EXPECT_FLOAT_EQ(horn->getMask()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(horn->getItem()->getPositionX(), startX);
    EXPECT_EQ(horn->getHornSprite(), nullptr);

    stepSeconds(0.25, 0.05f); // 0.5 s: the light has gone, the horn loops
    EXPECT_EQ(horn->getLightSprite(), nullptr);
    const RefPtr<Sprite> hornSprite(horn->getHornSprite());
    ASSERT_NE(hornSprite.get(), nullptr);
    // A displayed frame is a new object each time: what it shows is compared, not its address.
    const RefPtr<SpriteFrame> shown(hornSprite->displayFrame());
    // Makes sure that the comparison recognises the frame while it is shown; otherwise the later
    // check that it has changed could pass for no reason.
    ASSERT_TRUE(hornSprite->isFrameDisplayed(shown.get()));
    stepSeconds(0.2, 0.05f); // 0.7 s: the text scrolls
    EXPECT_FALSE(hornSprite->isFrameDisplayed(shown.get()));
    EXPECT_LT(horn->getItem()->getPositionX(), startX);
    ASSERT_NE(horn->getParticleSprite(), nullptr); // twelve frames of 0.08 s from 0.2 s

    // Twelve frames of 0.08 s are 0.96 s, so particles that begin at 0.2 s end near 1.16 s: still
    // there at 0.7 s, gone at 1.4 s. The horn sprite loops on meanwhile.
    stepSeconds(0.7, 0.05f); // 1.4 s
    EXPECT_EQ(horn->getParticleSprite(), nullptr);
    EXPECT_EQ(horn->getHornSprite(), hornSprite.get());

    // The text ends and fades: the horn goes with it and nothing is left playing.
    stepSeconds(horn->getShowSeconds() + ChatHorn::kFadeSeconds, 0.1f);
    EXPECT_FALSE(horn->isShowing());
    EXPECT_EQ(horn->getHornSprite(), nullptr);
}

TEST_F(ChatWindowTest, ABannerLeavingItsSceneDropsItsTextAndAnimations) {
    ChatHorn* horn = chat->getHorn();
    ASSERT_NE(horn, nullptr);
    RefPtr<ChatText> text(ChatText::create(std::string()));
    text->setIsFirstLine(true);
    text->addChatLabel("hello", "");
    store()->addHonorRecord(text.get());
    horn->showHorn(text.get());
    // Half a second in, the horn sprite has replaced the light, so there is a running animation to
    // drop.
    stepSeconds(0.5, 0.05f);
    ASSERT_NE(horn->getHornSprite(), nullptr);
    // Held here because the horn gives its item up, and the item is still asked for its parent
    // afterwards.
    RefPtr<ChatItem> item(horn->getItem());
    horn->removeAllActionBeforeClose();
    EXPECT_EQ(horn->getItem(), nullptr);
    EXPECT_EQ(item->getParent(), nullptr);
    EXPECT_EQ(horn->getMask(), nullptr);
    EXPECT_EQ(horn->getHornSprite(), nullptr);
    EXPECT_EQ(horn->getLightSprite(), nullptr);
    EXPECT_EQ(horn->getParticleSprite(), nullptr);
    // Its end was cancelled: nothing fires later.
    stepSeconds(12, 0.5f);
    EXPECT_TRUE(horn->isShowing());
    EXPECT_EQ(store()->getFirstHonor(), text.get());
}

TEST_F(ChatWindowTest, APrivateChatInTheCityPutsTheBubbleOnTheLordsMenu) {
    Layer* bottom = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(bottom);
    global()->setBottomMenuLayer(bottom);
    player()->setCurrScene(PlayerInfo::kSceneCity);
    MainRole* menu = MainRole::create();
    ASSERT_NE(menu, nullptr);
    // The menu goes on the published bottom layer under its own tag, with the player's scene set
    // to the city, before the push arrives.
    bottom->addChild(menu, 0, MainRole::kTag);
    ASSERT_EQ(menu->getChatBubble(), nullptr);
    game.push(110, R"({"Channel":"12","PlayerId":"9","PlayerName":"Ma","ToUserId":"812","Content":"hi"})");
    ASSERT_TRUE(pumpUntil([&] { return menu->getChatBubble() != nullptr; }));
    global()->setBottomMenuLayer(nullptr);
    bottom->removeFromParentAndCleanup(true);
}

TEST_F(ChatWindowTest, APrivateMessageOfTheOpenPrivateChatsFriendIsNotCountedUnread) {
    player()->setCurrScene(PlayerInfo::kSceneCity);
    Singleton<FriendModelList>::instance()->setChatFriendId(9);
    struct Cases {
        bool friendsInstalled;
        int countedOf9;
    };
    // Without the friends no private chat window is known to be open, so every message counts.
    for (const Cases c : {Cases{true, 0}, Cases{false, 1}}) {
        struct Hooks {
            ~Hooks() { installGameHooks(); }
        } hooks;
        if (!c.friendsInstalled) installFriendPort(nullptr);
        // Without this the count for friend 10 would still be 1 from the first round, and the wait
        // below would end before the new messages are handled.
        global()->removeAllUnReadFriChat();
        game.push(110,
                  R"({"Channel":"12","PlayerId":"9","PlayerName":"Ma","ToUserId":"812","Content":"hi"})");
        // A later message from another friend: once it is counted, the first has been read too.
        game.push(110,
                  R"({"Channel":"12","PlayerId":"10","PlayerName":"Ye","ToUserId":"812","Content":"yo"})");
        ASSERT_TRUE(pumpUntil([] { return global()->getUnReadFriChatCount(10) == 1; }));
        EXPECT_EQ(global()->getUnReadFriChatCount(9), c.countedOf9)
            << "friends installed: " << c.friendsInstalled;
    }
    Singleton<FriendModelList>::instance()->setChatFriendId(0);
    global()->removeAllUnReadFriChat();
}

TEST_F(ChatWindowTest, ASecondHornWaitsForTheFirstToFadeOut) {
    ChatHorn* horn = chat->getHorn();
    ASSERT_NE(horn, nullptr);
    for (const char* text : {"first", "second"})
        game.push(110, std::string(R"({"Channel":"6","PlayerId":"9","PlayerName":"Ma","Content":")") + text +
                           "\"}");
    // Both texts are queued while the first is showing, since a text leaves the queue only when
    // its horn has faded.
    ASSERT_TRUE(pumpUntil([&] { return store()->getHonorCount() == 2; }));
    EXPECT_TRUE(horn->isShowing());
    ChatText* first = store()->getFirstHonor();
    // The first shows for 10 s and then fades. At about 10.5 s it is still the queue's head; by 11
    // s it is gone and the second has taken its place.
    stepSeconds(10.5, 0.1f);
    EXPECT_TRUE(horn->isShowing());
    EXPECT_EQ(store()->getFirstHonor(), first);
    stepSeconds(0.5, 0.1f);
    // The first has faded: the second is at the head and shows.
    EXPECT_EQ(store()->getHonorCount(), 1u);
    EXPECT_TRUE(horn->isShowing());
}

} // namespace

namespace {

TEST_F(ChatWindowTest, ABannerOnANewSceneStartsAtTheHeadOfItsQueue) {
    for (const char* text : {"first", "second"})
        game.push(110, std::string(R"({"Channel":"6","PlayerId":"9","PlayerName":"Ma","Content":")") + text +
                           "\"}");
    ASSERT_TRUE(pumpUntil([&] { return store()->getHonorCount() == 2; }));
    // The head's address is kept to show that the change of scene neither drops nor reorders the
    // queue: the new horn starts while the same text is first, and both are still queued.
    ChatText* head = store()->getFirstHonor();
    chat->changeSceneBefore();
    EXPECT_EQ(chat->getHorn(), nullptr);
    chat->initChatView(false, true);
    ASSERT_NE(chat->getHorn(), nullptr);
    EXPECT_TRUE(chat->getHorn()->isShowing());
    EXPECT_EQ(store()->getHonorCount(), 2u);
    EXPECT_EQ(store()->getFirstHonor(), head);
}

// --- the window under a finger -------------------------------------------------------------------

bool inside(const Rect& outer, const Rect& inner) {
    // Shared edges count as inside, and 0.01 allows for rounding in the conversion to world
    // coordinates.
    return inner.getMinX() >= outer.getMinX() - 0.01f && inner.getMinY() >= outer.getMinY() - 0.01f &&
           inner.getMaxX() <= outer.getMaxX() + 0.01f && inner.getMaxY() <= outer.getMaxY() + 0.01f;
}

// Looks at direct children only and returns the first of type T, or null when there is none, when
// the holder is null or when it has no child array.
template <class T> T* childOf(Node* holder) {
    Array* children = holder ? holder->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i)
        if (auto* found = dynamic_cast<T*>(static_cast<Node*>(children->objectAtIndex(i)))) return found;
    return nullptr;
}

// Goes down one tag at a time. A missing child makes the result null, and the remaining tags are
// then passed over.
Node* path(Node* root, std::initializer_list<int> tags) {
    Node* n = root;
    for (int tag : tags)
        n = n ? n->getChildByTag(tag) : nullptr;
    return n;
}

class ChatWindowTouchTest : public ChatWindowTest {
protected:
    void SetUp() override {
        ChatWindowTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    // Runs after failed assertions too, so it closes whatever a test may have left open. The
    // platform goes back to Android once the window is gone, and the base class then takes down
    // the layer.
    void TearDown() override {
        Singleton<Menu>::instance()->closeMenu();
        if (panels()->getViewById(ViewIds::kArmsProduction)) panels()->close(ViewIds::kArmsProduction);
        if (chat) chat->changeSceneBefore();
        Application::setTargetPlatform(kTargetAndroid);
        ChatWindowTest::TearDown();
    }
    // The city's chat window (inCity false: the boss battle's), open.
    ChatView* open(bool inCity = true) {
        // init runs again on every call, so chat and view are fetched anew. Pointers taken from
        // them before the call must not be used after it.
        Singleton<ChatGlobal>::instance()->init();
        chat = Singleton<ChatGlobal>::instance()->getChatController();
        chat->initChatView(false, inCity);
        view = chat->getChatView();
        EXPECT_NE(view, nullptr);
        if (view) chat->showChat();
        return view;
    }
    void openEmoticons() {
        view->touchExpressSwitch();
        // Longer than the slide, which is over within 0.18 s in the slide's own test.
        stepSeconds(0.3, 0.05f);
    }

public:
    // These three are public because a test takes their addresses, as in
    // &ChatWindowTouchTest::panel. A TEST_F body belongs to a derived class, and C++ does not let
    // it form such a pointer to a protected member through the base class's name.
    Node* panel() const { return path(view->getRoot(), {8}); }
    Node* records() const { return path(view->getRoot(), {1, 1, 2}); }
    Node* inputBox() const { return path(view->getRoot(), {2, 1}); }

protected:
    // n world messages from player 77 filed.
    void pushWorld(int n, int from = 77, const char* name = "Zhang") {
        ChatModel* store = chat->getChatModel();
        // The list may hold records already, so the wait is for n more than now. A failed ASSERT
        // ends only this helper, and the calling test goes on.
        const unsigned int before = store->getRecordNum(1);
        for (int i = 0; i < n; ++i)
            game.push(110, "{\"Channel\":\"1\",\"Content\":\"news\",\"PlayerId\":\"" + std::to_string(from) +
                               "\",\"PlayerName\":\"" + name + "\"}");
        ASSERT_TRUE(pumpUntil([&] { return store->getRecordNum(1) >= before + static_cast<unsigned>(n); }));
    }
    void clearWorld() {
        ChatModel* store = chat->getChatModel();
        while (store->getRecordNum(1) > 0)
            store->delFirstRecord(1);
    }
    // Taps the first link of the row whose command starts with code; false when the row has none.
    bool tapLink(int row, const std::string& code) {
        ChatItem* item = view->getChatItemByIndex(row);
        if (!item || !item->getTouchRect()) return false;
        for (ChatLinkModel* link : *item->getTouchRect()) {
            // Only the start of the command is compared, so a code such as 501 matches whatever
            // follows it.
            if (link->getCommand().compare(0, code.size(), code) != 0) continue;
            const Rect& r = link->getLinkRect();
            // The link's rectangle is in the item's coordinates and the tap needs the world's, so
            // the middle is converted first.
            testsupport::tap(1, item->convertToWorldSpace(Point(r.getMidX(), r.getMidY())));
            settle(2);
            return true;
        }
        return false;
    }
};

TEST_F(ChatWindowTouchTest, TheRecordTableLiesOverTheRecordAreaAndTheGridInsideTheOpenPanel) {
    ASSERT_NE(open(), nullptr);
    pushWorld(1);
    ZZ_TableGrid* table = childOf<ZZ_TableGrid>(view->getTableView());
    ASSERT_NE(table, nullptr);
    const Rect area = screenBox(records());
    const Point origin = table->convertToWorldSpace(Point(0, 0));
    EXPECT_FLOAT_EQ(origin.x, area.origin.x);
    EXPECT_FLOAT_EQ(origin.y, area.origin.y);
    TableViewCell* row = view->getTableView()->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(inside(area, screenBox(row)));

    openEmoticons();
    const Rect open = screenBox(panel());
    EXPECT_FLOAT_EQ(open.origin.y, 0); // the panel rests on the screen's bottom
    auto* grid = childOf<ExpressingList>(panel());
    ASSERT_NE(grid, nullptr);
    TableViewCell* first = grid->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getChildByTag(1), nullptr);
    EXPECT_TRUE(inside(open, screenBox(first->getChildByTag(1))));
    EXPECT_TRUE(inside(screenBox(path(view->getRoot(), {12})), screenBox(first->getChildByTag(1))) ||
                inside(open, screenBox(first->getChildByTag(1))));
}

TEST_F(ChatWindowTouchTest, TheUpwardSlideEndsWithThePanelShown) {
    ASSERT_NE(open(), nullptr);
    ASSERT_FALSE(panel()->isVisible());
    view->touchExpressSwitch();
    EXPECT_TRUE(panel()->isVisible());
    // The slide is caught on its way: at 0.04 s the panel is still below the screen's edge, at
    // 0.08 s the slide has not ended, and by 0.18 s it has.
    stepSeconds(0.04, 0.02f);
    ASSERT_LT(screenBox(panel()).origin.y, 0) << "still sliding up";
    // Hidden while the window slides up: the slide's end uncovers it again, not before.
    panel()->setVisible(false);
    stepSeconds(0.04, 0.02f);
    EXPECT_FALSE(panel()->isVisible());
    stepSeconds(0.1, 0.02f);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(view->isExpressOpen());
    EXPECT_FLOAT_EQ(screenBox(panel()).origin.y, 0) << "the slide has ended with the panel up";

    // The slide down still ends with the panel hidden.
    view->touchExpressSwitch();
    stepSeconds(0.2, 0.02f);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FLOAT_EQ(view->getRoot()->getPositionY(), 0);
}

TEST_F(ChatWindowTouchTest, ATapOnTheGridPutsThatEmoticonsCodeInTheEntry) {
    ASSERT_NE(open(), nullptr);
    openEmoticons();
    auto* grid = childOf<ExpressingList>(panel());
    ASSERT_NE(grid, nullptr);
    // Each picture's tag is its emoticon number. Number 11 is still in row 0 and 12 already in row
    // 1, which checks both sides of the row's end. The codes add up in the entry: &01, &01&11,
    // &01&11&12.
    const struct {
        unsigned int row;
        int number;
        const char* code;
    } cases[] = {{0, 1, "&01"}, {0, 11, "&11"}, {1, 12, "&12"}};
    std::string expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        TableViewCell* cell = grid->cellAtIndex(c.row);
        ASSERT_NE(cell, nullptr);
        Node* picture = cell->getChildByTag(c.number);
        ASSERT_NE(picture, nullptr);
        testsupport::tap(1, testsupport::centreOf(picture));
        expected += c.code;
        EXPECT_EQ(typed(), expected);
        EXPECT_TRUE(view->isExpressOpen()); // a tap on the panel keeps it up
    }
}

TEST_F(ChatWindowTouchTest, TheOpenPanelClosesForATouchOutsideItAndTheInputBoxOnly) {
    ASSERT_NE(open(), nullptr);
    const struct {
        const char* name;
        // The boxes are given as member functions and not as nodes, so they are looked up when
        // each case runs. The last case begins on the panel and ends on the records: ending
        // outside is not enough to close the panel.
        Node* (ChatWindowTouchTest::*began)() const;
        Node* (ChatWindowTouchTest::*ended)() const;
        bool staysOpen;
    } cases[] = {
        {"on the panel", &ChatWindowTouchTest::panel, &ChatWindowTouchTest::panel, true},
        {"on the input box", &ChatWindowTouchTest::inputBox, &ChatWindowTouchTest::inputBox, true},
        {"on the records", &ChatWindowTouchTest::records, &ChatWindowTouchTest::records, false},
        {"from the panel to the records", &ChatWindowTouchTest::panel, &ChatWindowTouchTest::records, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!view->isExpressOpen()) openEmoticons();
        ASSERT_TRUE(view->isExpressOpen());
        // Off the grid's pictures: the panel's right edge, the boxes' centres.
        auto at = [&](Node* n) {
            const Rect box = screenBox(n);
            return n == panel() ? Point(box.getMaxX() - 3, box.getMidY())
                                : Point(box.getMidX(), box.getMidY());
        };
        testsupport::touchBegan(1, at((this->*c.began)()));
        testsupport::touchEnded(1, at((this->*c.ended)()));
        stepSeconds(0.3, 0.05f);
        EXPECT_EQ(view->isExpressOpen(), c.staysOpen);
    }
}

TEST_F(ChatWindowTouchTest, ARefusalsToastStandsOverTheInputBox) {
    ASSERT_NE(open(), nullptr);
    view->getTextField()->setContentText("");
    view->sendChatInfo();
    const std::vector<CustomTip*> toasts = runningToasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_NEAR(toasts.back()->getPositionY(), screenBox(inputBox()).getMaxY(), 0.5f);
    EXPECT_NEAR(toasts.back()->getPositionX(), global()->getScreenCenter().x, 0.5f);
    EXPECT_EQ(game.countOf(11001), 0u);
}

TEST_F(ChatWindowTouchTest, OnATabletTheWindowTakesItsSheetAndAFixedGridOfFortyFive) {
    // Set before open, because the window picks its layout while it is built.
    Application::setTargetPlatform(kTargetIpad);
    // Must exist before the window is built, to catch a picture that is missing while the window
    // loads.
    AssetMisses misses;
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
    EXPECT_EQ(childOf<ExpressingList>(panel()), nullptr);
    const float s = Director::sharedDirector()->getContentScaleFactor();
    int buttons = 0;
    for (int n = 1; n <= 45; ++n) {
        auto* b = dynamic_cast<XCustomButton*>(panel()->getChildByTag(n));
        // A gap is passed over here and caught by the count of 45 after the loop.
        if (!b) continue;
        ++buttons;
        // Fifteen buttons to a row, with the rows counted upward from the bottom. Number 16 gives
        // row 1, column 0, so x = 33 / s and y = 75 / s; number 45 gives row 2, column 14.
        const int rowOf = (n - 1) / 15, column = (n - 1) % 15;
        EXPECT_NEAR(b->getPositionX(), 33 / s + 65.6f / s * column, 0.01f) << n;
        EXPECT_NEAR(b->getPositionY(), 25 / s + 50 / s * rowOf, 0.01f) << n;
    }
    EXPECT_EQ(buttons, 45);
    openEmoticons();
    testsupport::tap(1, testsupport::centreOf(panel()->getChildByTag(16)));
    EXPECT_EQ(typed(), "&16");
    EXPECT_TRUE(view->isExpressOpen());
}

TEST_F(ChatWindowTouchTest, TheTableScrollsFromFourteenRowsOnPhonesAndSeventeenOnTablets) {
    const struct {
        int platform;
        int still, scrolls;
    } cases[] = {{kTargetAndroid, 13, 14}, {kTargetIpad, 16, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        Application::setTargetPlatform(c.platform);
        ASSERT_NE(open(), nullptr);
        // Records filed earlier would be counted too, so the list is emptied to make the row
        // counts below exact.
        clearWorld();
        pushWorld(c.still);
        view->refreshRecordView();
        EXPECT_EQ(view->getRowCount(), c.still);
        EXPECT_FALSE(view->getTableView()->getIsScroll());
        pushWorld(c.scrolls - c.still);
        view->refreshRecordView();
        EXPECT_EQ(view->getRowCount(), c.scrolls);
        EXPECT_TRUE(view->getTableView()->getIsScroll());
        chat->changeSceneBefore();
    }
}

TEST_F(ChatWindowTouchTest, ASendersNameOpensTheSenderMenuInTheCityOnly) {
    // The link is there in every case; what differs is the tap. Player 77 gives a menu with
    // buttons 3 and 11 enabled, the player's own id 812 a menu with both disabled, and the boss
    // battle no menu at all.
    const struct {
        const char* name;
        bool inCity;
        int from;
        bool menu, privateAndFriend;
    } cases[] = {{"another player", true, 77, true, true},
                 {"the player himself", true, 812, true, false},
                 {"in the boss battle", false, 77, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu is a singleton: one left open by the round before would still have a parent,
        // and the boss battle case would fail.
        Singleton<Menu>::instance()->closeMenu();
        ASSERT_NE(open(c.inCity), nullptr);
        clearWorld();
        pushWorld(1, c.from, c.from == 812 ? "Peer Lord" : "Zhang");
        view->refreshRecordView();
        ASSERT_TRUE(tapLink(0, "10"));
        Menu* menu = Singleton<Menu>::instance();
        EXPECT_EQ(menu->getParent() != nullptr, c.menu);
        if (c.menu) {
            ASSERT_NE(menu->getButton(1), nullptr);
            EXPECT_TRUE(menu->getButton(1)->isEnabled());
            EXPECT_EQ(menu->getButton(3)->isEnabled(), c.privateAndFriend);
            EXPECT_EQ(menu->getButton(11)->isEnabled(), c.privateAndFriend);
        }
        chat->changeSceneBefore();
    }
}

TEST_F(ChatWindowTouchTest, AWorkshopLinkOpensItsPageForTheLinkedPlayerWithoutTheToolBar) {
    ASSERT_NE(open(), nullptr);
    ChatModel* store = chat->getChatModel();
    const unsigned int before = store->getRecordNum(3);
    game.push(
        110,
        R"({"Channel":"13","ShowChannel":"3","PlayerName":"Sys","Content":{"1":"broadcast_boss","2":"019@Guan Yu"},"Target":{"Param":{"ProductType":"2","UserId":"55"}}})");
    ASSERT_TRUE(pumpUntil([&] { return store->getRecordNum(3) > before; }));
    Node filter;
    filter.setTag(3);
    view->setShowChannel(&filter);
    // The row is not fixed, so the list is searched until a 501 link turns up; -1 means that none
    // has.
    int row = -1;
    for (unsigned int r = 0; r < store->getRecordNum(3) && row < 0; ++r) {
        ChatItem* item = view->getChatItemByIndex(static_cast<int>(r));
        if (!item || !item->getTouchRect()) continue;
        for (ChatLinkModel* link : *item->getTouchRect())
            if (link->getCommand().compare(0, 3, "501") == 0) {
                row = static_cast<int>(r);
                EXPECT_EQ(link->getPlayerID(), 55);
                EXPECT_EQ(link->getParamType(), 2);
            }
    }
    ASSERT_GE(row, 0);
    ASSERT_TRUE(tapLink(row, "501"));
    StyleCommon* frame = panels()->getViewById(ViewIds::kArmsProduction);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->getShowToolBar());
    auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kArmsProduction));
    ASSERT_NE(tabs, nullptr);
    // Tabs are counted from 0: ProductType 2 opens tab 1, whose page reports kind 2.
    EXPECT_EQ(tabs->getCurrentIndex(), 1);
    auto* page = dynamic_cast<ArmsProduction*>(tabs->getViewByIndex(1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getKind(), 2);
    panels()->close(ViewIds::kArmsProduction);
    // From the legion hall it keeps its tool bar.
    ASSERT_TRUE(panels()->open(ViewIds::kArmsProduction, PanelArgs{}));
    ASSERT_NE(panels()->getViewById(ViewIds::kArmsProduction), nullptr);
    EXPECT_TRUE(panels()->getViewById(ViewIds::kArmsProduction)->getShowToolBar());
}

} // namespace
