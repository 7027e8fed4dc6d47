// The chat window's "look" on a record's sender: the player's own card or the friend card, with the
// window closed first and the city hub's menus as they are after it; the names the private chat and the
// sender menu log.
#include "GameHooks.h"
#include "buildings/BuildLayerController.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/PlayerInfoPanel.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "chat/ChatView.h"
#include "chat/views/ChatIconTip.h"
#include "city/CityContext.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Counts its calls and holds the last payload in a RefPtr, so a test can still read the payload
// after the event that carried it has been dispatched.
class Recorder : public Object {
public:
    void on(Object* object) {
        ++count;
        last = object;
    }
    int count = 0;
    RefPtr<Object> last;
};

class ChatViewTest : public PanelNetTest {
protected:
    // The base fixture goes first, since everything below needs its running scene. The hub and the
    // bottom layer are added to that scene and then published through CityContext and global();
    // TearDown takes the two pointers back before it removes the nodes.
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        player()->SetID(4100);
        hub = BuildLayerController::create();
        Director::sharedDirector()->getRunningScene()->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
        bottom = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(bottom);
        global()->setBottomMenuLayer(bottom);
        Singleton<ChatGlobal>::instance()->init();
        chat = Singleton<ChatGlobal>::instance()->getChatController();
        view = ChatView::create();
        GameEventListener* bus = GameEventListener::shareGameEventListener();
        // Only the first pair is spelled out; the braces after it convert to the type deduced from
        // it. card counts requests for the friend card, entry the requests to show the chat entry.
        for (auto [recorder, name] :
             {std::pair{card.get(), "OPEN_FRIENDCARD"}, {entry.get(), "CHAT_SHOW_CHATENTRY"}})
            bus->addEventListener(recorder, callfuncO_selector(Recorder::on), name, nullptr);
    }
    // The recorders leave the shared bus first, so events raised by the rest of the teardown
    // cannot reach them.
    void TearDown() override {
        GameEventListener* bus = GameEventListener::shareGameEventListener();
        bus->removeEventListener(card.get(), "OPEN_FRIENDCARD");
        bus->removeEventListener(entry.get(), "CHAT_SHOW_CHATENTRY");
        panels()->removeViewById(ViewIds::kPlayerInfo, false, false, true);
        Singleton<ChatIconTip>::instance()->closeTip();
        Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
        global()->setBottomMenuLayer(nullptr);
        bottom->removeFromParentAndCleanup(true);
        hub->removeFromParentAndCleanup(true);
        hub = nullptr;
        view = nullptr;
        PanelNetTest::TearDown();
    }
    // The chat window open over the city, the medal tip on the top layer.
    void openChat() {
        // The view was created directly and not by the controller, so the controller's open flag
        // is set by hand; the tests then check that the two fall together or stay together.
        chat->setIsOpen(true);
        view->showChat();
        Layer* top = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(top);
        global()->setTopLayer(top);
        Singleton<ChatIconTip>::instance()->show(1, Point(10, 300));
        tops.emplace_back(top);
    }
    // With the id 4100 from SetUp this is 4117, so it cannot be the player's own.
    static int other() { return player()->getID() + 17; }
    static RefPtr<Recorder> recorder() {
        // The RefPtr takes its own reference, so the one that came with new is given up and r is
        // left the only owner.
        RefPtr<Recorder> r(new Recorder);
        r->release();
        return r;
    }

    RefPtr<BuildLayerController> hub;
    RefPtr<ChatView> view;
    Layer* bottom = nullptr;
    ChatController* chat = nullptr;
    RefPtr<Recorder> card = recorder();
    RefPtr<Recorder> entry = recorder();
    std::vector<RefPtr<Layer>> tops;
};

TEST_F(ChatViewTest, LookingAtOneselfClosesTheChatAndOpensTheOwnCardWithoutTheLordsMenu) {
    openChat();
    ASSERT_NE(Singleton<ChatIconTip>::instance()->getParent(), nullptr);
    // An empty node is enough for the lord's menu, because the test looks it up by this tag alone.
    bottom->addChild(Node::create(), 0, BuildLayerController::kRoleMenuTag);
    // Read after openChat, so the difference below covers only what the look itself causes.
    const int shows = hub->getRoleMenuShows();
    view->clickMenuLook(Integer::create(player()->getID()));

    auto* panel = dynamic_cast<PlayerInfoPanel*>(panels()->getPanelById(ViewIds::kPlayerInfo));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(view->isShown());
    EXPECT_FALSE(chat->getIsOpen());
    EXPECT_EQ(entry->count, 1);
    EXPECT_EQ(Singleton<ChatIconTip>::instance()->getParent(), nullptr);
    EXPECT_EQ(card->count, 0);
    // Closing put the lord's menu back once; the card took it away again.
    EXPECT_EQ(hub->getRoleMenuShows(), shows + 1);
    EXPECT_EQ(bottom->getChildByTag(BuildLayerController::kRoleMenuTag), nullptr);
    // The card's request may still be on its way, so the peer's count is taken after settling.
    settle();
    EXPECT_EQ(game.countOf(13003), 1u);
}

TEST_F(ChatViewTest, LookingAtAnotherPlayerAsksForTheFriendCard) {
    // The same id 4117 comes once as a number and once as text; both forms must lead to the same
    // card.
    struct Case {
        const char* name;
        RefPtr<Object> id;
    } cases[] = {{"integer", Integer::create(other())},
                 {"decimal text", String::create(std::to_string(other()))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openChat();
        // The recorder is not reset between rounds: the second round starts at 1 and must reach 2.
        const int before = card->count;
        const int shows = hub->getRoleMenuShows();
        bottom->addChild(Node::create(), 0, BuildLayerController::kRoleMenuTag);
        view->clickMenuLook(c.id.get());
        ASSERT_EQ(card->count, before + 1);
        auto* data = dynamic_cast<Dictionary*>(card->last.get());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->valueForKey("operateType")->intValue(), 30);
        EXPECT_EQ(data->valueForKey("FriendUserId")->intValue(), other());
        EXPECT_EQ(panels()->getPanelById(ViewIds::kPlayerInfo), nullptr);
        EXPECT_FALSE(chat->getIsOpen());
        // The chat closed: the lord's menu was asked back, and nothing took it away.
        EXPECT_EQ(hub->getRoleMenuShows() - shows, 1);
        EXPECT_NE(bottom->getChildByTag(BuildLayerController::kRoleMenuTag), nullptr);
        // Removes the tagged node, or the next round's lookup could find this one and pass by
        // mistake.
        bottom->removeAllChildrenWithCleanup(true);
    }
}

TEST_F(ChatViewTest, AnIdThatIsNoNumberLooksAtNobodyAndLeavesTheChatOpen) {
    // The casts give the list one element type. Null, an object that is no number, text without
    // digits and zero must all be refused alike.
    for (Object* id :
         {static_cast<Object*>(nullptr), static_cast<Object*>(Dictionary::create()),
          static_cast<Object*>(String::create("abc")), static_cast<Object*>(Integer::create(0))}) {
        openChat();
        view->clickMenuLook(id);
        EXPECT_TRUE(view->isShown());
        EXPECT_TRUE(chat->getIsOpen());
        // The counters run through all four rounds and must still be zero, so one stray event
        // fails its own round and those after it.
        EXPECT_EQ(card->count, 0);
        EXPECT_EQ(entry->count, 0);
        EXPECT_EQ(hub->getRoleMenuShows(), 0);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kPlayerInfo), nullptr);
    }
    settle();
    EXPECT_EQ(game.countOf(13003), 0u);
}

TEST_F(ChatViewTest, ThePrivateChatAndTheSenderMenusLogTheName) {
    openChat();
    const struct {
        const char* line;
        std::function<void()> act;
    } cases[] = {
        {"ChatView::privateChat Zhang Fei", [&] { view->privateChat("Zhang Fei"); }},
        {"点击私聊 Zhang Fei", [&] { view->clickMenuPriChat(String::create("Zhang Fei")); }},
        {"ChatView::clickMenuAddFriend Zhang Fei",
         [&] { view->clickMenuAddFriend(String::create("Zhang Fei")); }},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps lines logged by the earlier ones out of the count.
        LogCapture log;
        c.act();
        EXPECT_EQ(log.count(c.line), 1) << c.line;
    }
    settle();
}

} // namespace
