// Every tip, notice and shade road, headless on the sample assets: each opens where the game shows it,
// running, with no assertion logged, and goes again by its own road, destroyed once the pool drains.
// (Tips are not panels with view ids, so they are not in the panel registry.)
#include "boss/CorpsRoomLayer.h"
#include "boss/LegionFightingTip.h"
#include "boss/LegionWarRule.h"
#include "boss/playerListPanel.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "chat/ChatView.h"
#include "engine/Application.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "friends/FriendController.h"
#include "friends/FriendListPanel.h"
#include "friends/FriendsChat_New.h"
#include "friends/GeneralTalkDialog.h"
#include "friends/VisitPanel.h"
#include "friends/VisitsController.h"
#include "friends/model/FriendModelList.h"
#include "guide/GetFunctionLayer.h"
#include "support/NoAssetMisses.h"
#include "ui/GoodsFlyEffectCell.h"
#include "ui/ParticleController.h"
#include "ui/Shade.h"
#include "ui/SystemLockTip.h"
#include "ui/SystemTip.h"
#include "ui/Tip.h"
#include "ui/ZoomTip.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include "TipTest.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

using namespace engine;

namespace {

// Puts each row of a table of roads through one test body: the row opens its node and names the
// expected holder, the body checks it, the row takes it down again, and the body checks that it is
// destroyed. The fixture supplies the scene's layers, the receiver and the taps that the rows use.
// It is declared ahead of its definition because the rows' functions take it by reference. Many
// rows work on singletons that outlive a test, so a row has to undo what it set up there.
class TipRoadsTest;

// The contract of a row: open sets holder and returns the shown node, or null if it could not be
// made, which the body reports as a failure. close gets that same node and must leave it without a
// parent, with nothing else keeping it alive.
struct Road {
    const char* name;
    // Opens the road; gives the node shown and the node expected to hold it.
    std::function<Node*(TipRoadsTest&, Node*& holder)> open;
    // Takes it down the way the game does.
    std::function<void(TipRoadsTest&, Node* shown)> close;
};
// Without this, GoogleTest would print a row as raw bytes, which says nothing about a struct of
// functions.
void PrintTo(const Road& road, std::ostream* os) {
    *os << road.name;
}

class TipRoadsTest : public TipTest, public ::testing::WithParamInterface<Road> {
public:
    // Public, like step(), because the rows are lambdas outside the class.
    Layer* guide = nullptr;
    // One frame of 0.1 seconds, so the loops in the rows can be read as time: 3 steps are 0.3
    // seconds and 14 are 1.4.
    void step() { stepFrames(1, 0.1f); }

protected:
    void SetUp() override {
        TipTest::SetUp();
        // Needs the scene from the base set-up. The shade and the function hint find their holder
        // through global(), so the layer has to be registered before a row opens them.
        guide = Layer::create();
        scene->addChild(guide, 3);
        global()->setGuideLayer(guide);
    }
    void TearDown() override {
        // The tablet row switches the platform and its close switches it back, but a failed ASSERT
        // leaves the body before close runs. Resetting here keeps the next test on the usual
        // platform.
        Application::setTargetPlatform(kTargetAndroid);
        TipTest::TearDown();
    }
};

// Finds the first child of the class, for nodes that have no tag to look up. A holder without a
// child array gives null.
template <class T> T* childOfClass(Node* holder) {
    Array* children = holder->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i)
        if (auto* found = dynamic_cast<T*>(static_cast<Node*>(children->objectAtIndex(i)))) return found;
    return nullptr;
}

// The lambdas capture nothing and get everything from the fixture they are passed, so the table
// can be built before any test has set up the engine. Each name becomes part of a test name, so it
// must be unique and use only letters, digits and underscores.
const Road kRoads[] = {
    {"confirmTip",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.top;
         return Tip::showTip("确定出售？", t.receiver.get(), callfunc_selector(TipReceiver::onSure), nullptr,
                             nullptr, false);
     },
     [](TipRoadsTest& t, Node* shown) {
         // Pressing the sure button is the whole road: no further call takes the tip down.
         t.tapAt(TipTest::screenOf(static_cast<Tip*>(shown)->getSureButton()));
     }},
    {"confirmTipInBackground",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.top;
         // Has neither target nor callbacks, so the static closTip() takes it down and no button
         // is pressed.
         return Tip::showTip("<font color='#ffffff'>x</font>", nullptr, nullptr, nullptr, nullptr, true);
     },
     [](TipRoadsTest&, Node*) { Tip::closTip(); }},
    {"systemNotice",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.scene;
         SystemTip::showSystemTip("连接已断开", t.receiver.get(), callfuncO_selector(TipReceiver::onObject),
                                  nullptr, nullptr, "reconnentBtn", 0);
         // Looked up by tag, since the result of showSystemTip() is not used; a notice that did
         // not appear gives null and fails the row.
         return t.scene->getChildByTag(SystemTip::kTag);
     },
     [](TipRoadsTest&, Node*) { SystemTip::removeTip(); }},
    {"systemNoticeButton",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.scene;
         // Type 4 is the one that a later notice does not replace. Its own button must still
         // remove it, even with a null selector.
         SystemTip::showSystemTip("repeat", t.receiver.get(), nullptr, nullptr, nullptr, "loginsureBtn", 4);
         return t.scene->getChildByTag(SystemTip::kTag);
     },
     [](TipRoadsTest& t, Node* shown) {
         t.tapAt(TipTest::screenOf(static_cast<SystemTip*>(shown)->getButton()));
     }},
    {"lockTip",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.scene;
         // Only the confirm selector is given, and an empty selector leaves its button disabled,
         // so close has to press confirm.
         SystemLockTip::showSystemTip("未开放", t.receiver.get(), callfuncO_selector(TipReceiver::onObject),
                                      nullptr, nullptr, nullptr, "loginsureBtn", "reconnentBtn");
         return childOfClass<SystemLockTip>(t.scene);
     },
     [](TipRoadsTest& t, Node* shown) {
         t.tapAt(TipTest::screenOf(static_cast<SystemLockTip*>(shown)->getConfirmButton()));
     }},
    {"goodsCard",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.popup;
         ZoomTip* tip = ZoomTip::create();
         // Passing null on lets the body report the failure, where using the pointer would end the
         // whole run.
         if (!tip) return nullptr;
         tip->setPropInfo(1710);
         t.popup->addChild(tip, ZoomTip::kGoodsTipZOrder, ZoomTip::kGoodsTipTag);
         return tip;
     },
     [](TipRoadsTest& t, Node*) { t.tapAt(Point(1, 1)); }},
    {"skillCard",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         // The skill card is opened on a panel of its own, so holder is that panel and not one of
         // the fixture's layers.
         Node* panel = Node::create();
         t.scene->addChild(panel);
         holder = panel;
         ZoomTip* tip = ZoomTip::create();
         if (!tip) return nullptr;
         tip->setSkillInfo(1001, nullptr);
         panel->addChild(tip);
         return tip;
     },
     [](TipRoadsTest& t, Node*) { t.tapAt(Point(1, 1)); }},
    // The chat window floats on the popup layer (tag 4321) and goes with its scene.
    {"chatWindow",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.popup;
         Singleton<ChatGlobal>::instance()->init();
         ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
         // The view is made before showChat() shows it, and init() comes first because it precedes
         // every use of the controller here.
         chat->initChatView(false, true);
         chat->showChat();
         return chat->getChatView();
     },
     [](TipRoadsTest&, Node*) {
         ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
         // The controller belongs to a singleton and outlives the test. Closing is therefore
         // followed by changeSceneBefore(), so that the view is let go and the body can find it
         // destroyed.
         chat->closeChat();
         chat->changeSceneBefore();
     }},
    {"chatEmoticonPanel",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.popup;
         Singleton<ChatGlobal>::instance()->init();
         ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
         chat->initChatView(false, true);
         chat->showChat();
         chat->getChatView()->touchExpressSwitch();
         // Gives the emoticon panel three frames, 0.3 seconds, to open before it is asked about.
         for (int i = 0; i < 3; ++i)
             t.step();
         // The node returned is the chat view, so a panel that did not open is turned into null to
         // make the row fail.
         return chat->getChatView()->isExpressOpen() ? chat->getChatView() : nullptr;
     },
     [](TipRoadsTest&, Node* shown) {
         // The emoticon panel is switched off while the view still exists; after the calls below
         // the pointer may no longer be used.
         static_cast<ChatView*>(shown)->clickExpressSwitch(true);
         ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
         chat->closeChat();
         chat->changeSceneBefore();
     }},
    // The same two on a tablet: the tablet's sheet ("chat.plist") and its fixed grid of 45 buttons.
    {"chatWindowOnTablet",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         // Has to come before the chat is set up, so that the view is built for the tablet.
         Application::setTargetPlatform(kTargetIpad);
         holder = t.popup;
         Singleton<ChatGlobal>::instance()->init();
         ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
         chat->initChatView(false, true);
         chat->showChat();
         chat->getChatView()->touchExpressSwitch();
         for (int i = 0; i < 3; ++i)
             t.step();
         return chat->getChatView()->isExpressOpen() ? chat->getChatView() : nullptr;
     },
     [](TipRoadsTest&, Node* shown) {
         static_cast<ChatView*>(shown)->clickExpressSwitch(true);
         ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
         chat->closeChat();
         chat->changeSceneBefore();
         // Put back last, so that the view is also taken down under the platform it was built for.
         Application::setTargetPlatform(kTargetAndroid);
     }},
    // The private chat with friends, opened from the friend list, closed by its own button.
    {"privateChat",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.popup;
         FriendsChat_New* window = FriendsChat_New::create();
         if (!window) return nullptr;
         t.popup->addChild(window);
         // The row does the opener's part by hand: it adds the window, registers it as the opened
         // one and only then gives it data.
         FriendsChat_New::setOpened(window);
         window->addData(77);
         return window;
     },
     [](TipRoadsTest&, Node* shown) { static_cast<FriendsChat_New*>(shown)->close(); }},
    // The friend list, on the city's friend layer under tag 985, closed by its own button.
    {"friendList",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         Layer* friends = Layer::create();
         t.scene->addChild(friends, 5);
         // The panel is expected on this layer, so the layer must be registered before openPanel()
         // runs.
         global()->setFriendLayer(friends);
         holder = friends;
         Dictionary* open = Dictionary::create();
         // The request travels as a dictionary, with the wanted panel's type as an Integer under
         // operateType.
         open->setObject(Integer::create(FriendController::kFriendListType), "operateType");
         Singleton<FriendController>::instance()->openPanel(open);
         return friends->getChildByTag(FriendListPanel::kTag);
     },
     [](TipRoadsTest&, Node* shown) { static_cast<FriendListPanel*>(shown)->btnCallBackClose(); }},
    // The visit panel over a visited city, gone with the visit's scene.
    {"visitPanel",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.scene;
         VisitPanel* panel = VisitPanel::create();
         // A null panel is not added but still returned, so the body reports it.
         if (panel) t.scene->addChild(panel, 3);
         return panel;
     },
     [](TipRoadsTest&, Node* shown) { shown->removeFromParentAndCleanup(true); }},
    // A visited general's words on the popup layer, gone at the first touch's road.
    {"talkDialogue",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.popup;
         // The controller creates and places the dialogue itself; the row only asks for it
         // afterwards to have a node to check.
         Singleton<VisitsController>::instance()->showGeneralDialog(2, 3, 4);
         return Singleton<VisitsController>::instance()->getGeneralDialog();
     },
     [](TipRoadsTest&, Node*) { Singleton<VisitsController>::instance()->hideGeneralDialog(); }},
    {"guideShade",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.guide;
         return Shade::showTip(Rect(10, 10, 50, 50), nullptr);
     },
     [](TipRoadsTest&, Node*) { Shade::hideTip(); }},
    {"functionUnlock",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.guide;
         // The row does not add this node anywhere, yet the body expects the guide layer as its
         // parent, so create() or setGetFunc() has to attach it.
         GetFunctionLayer* shown = GetFunctionLayer::create(2);
         if (shown) shown->setGetFunc(114, "连击");
         return shown;
     },
     [](TipRoadsTest& t, Node* shown) {
         // The open hint's pulse, then a tap inside dismisses and the icon flies off.
         for (int i = 0; i < 8; ++i)
             t.step();
         // The node's centre in its own coordinates, turned into a point on the screen: for a size
         // of 400 by 200 the local point is (200, 100). This keeps the tap inside wherever the
         // hint stands.
         t.tapAt(shown->convertToWorldSpace(
             Point(shown->getContentSize().width / 2, shown->getContentSize().height / 2)));
         // 1.4 seconds of frames for the icon's flight, which has to run before the shade is
         // hidden.
         for (int i = 0; i < 14; ++i)
             t.step();
         Shade::hideTip();
     }},
    {"goodsFlight",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.top;
         ParticleController* effects = Singleton<ParticleController>::instance();
         // The effect gets a receiver and selector, a start and an end point, and adds its own
         // cell to the top layer; the cell is then fetched from the controller.
         effects->showGoodsFlyMovie(2, 1710, Point(100, 100), t.receiver.get(),
                                    callfuncO_selector(TipReceiver::onObject), nullptr, Point(300, 300),
                                    0.8f);
         return effects->getGoodsFlyCell();
     },
     [](TipRoadsTest& t, Node*) {
         // Nothing is closed by hand: within these 1.2 seconds the cell has to finish its flight
         // and remove itself.
         for (int i = 0; i < 12; ++i)
             t.step();
     }},
    // The boss room's overlay over its battle: laid on the scene, it goes with it.
    {"bossRoomOverlay",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.scene;
         CorpsRoomLayer* room = CorpsRoomLayer::create();
         if (!room) return nullptr;
         t.scene->addChild(room, 4);
         return room;
     },
     [](TipRoadsTest&, Node* shown) { shown->removeFromParentAndCleanup(true); }},
    // The legion war's revive tip and fortress player list, laid on the fortress map's scene: they go
    // with the map.
    {"legionWarReviveTip",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.scene;
         Dictionary* dead = Dictionary::create();
         // Both values are passed as strings, unlike the Integer in the friend list's request.
         dead->setObject(String::create("5"), "CdTime");
         dead->setObject(String::create("40"), "ReliveFee");
         LegionFightingTip* tip = LegionFightingTip::create(3, dead);
         if (tip) t.scene->addChild(tip, 1);
         return tip;
     },
     [](TipRoadsTest&, Node* shown) { shown->removeFromParentAndCleanup(true); }},
    {"fortressPlayerList",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.scene;
         // Created without any data, so the list has to open with a null argument.
         playerListPanel* list = playerListPanel::create(nullptr);
         if (list) t.scene->addChild(list, 1);
         return list;
     },
     [](TipRoadsTest&, Node* shown) { shown->removeFromParentAndCleanup(true); }},
    // The legion war's rules over its city list: the next touch anywhere takes them away.
    {"legionWarRules",
     [](TipRoadsTest& t, Node*& holder) -> Node* {
         holder = t.popup;
         LegionWarRule* rules = LegionWarRule::create();
         if (!rules) return nullptr;
         t.popup->addChild(rules, 1);
         return rules;
     },
     [](TipRoadsTest& t, Node*) { t.tapAt(Point(900, 600)); }},
};

} // namespace

TEST_P(TipRoadsTest, OpensWhereShownWithoutAssertionAndGoesByItsOwnRoad) {
    const Road& road = GetParam();
    // Counted before opening and compared twice, once after opening and once after the drain, so a
    // failure shows which half logged the assertion.
    const int assertions = assertionCount();
    // Constructed before the road opens, so that it covers assets loaded while opening as well as
    // while closing.
    AssetMisses misses;
    Node* holder = nullptr;
    Node* shown = road.open(*this, holder);
    // Stops here on null, because everything below uses the node. The row's close is then skipped.
    ASSERT_NE(shown, nullptr) << road.name;
    EXPECT_EQ(shown->getParent(), holder) << road.name;
    EXPECT_TRUE(shown->isRunning()) << road.name;
    EXPECT_EQ(assertionCount(), assertions) << road.name;
    // From close on, only this handle may be asked; the raw pointer may already point to a
    // destroyed node.
    WeakPtr<Node> handle(shown);
    road.close(*this, shown);
    // Both outcomes are allowed here: the node is already destroyed, or it is detached and still
    // held by the pool. After the drain only the first one is.
    EXPECT_TRUE(!handle.get() || handle.get()->getParent() == nullptr) << road.name;
    AutoreleasePool::current().drain();
    EXPECT_EQ(handle.get(), nullptr) << road.name;
    EXPECT_EQ(assertionCount(), assertions) << road.name;
    EXPECT_TRUE(testsupport::noAssetMisses(misses)) << road.name;
}

// Names each test after its row, so a failing road can be picked out and run by name.
INSTANTIATE_TEST_SUITE_P(EveryRoad, TipRoadsTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return info.param.name; });
