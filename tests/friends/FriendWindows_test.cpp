// The friend windows over the loopback game peer: the controller's windows by operation and its pushes
// ("106", "116", "217"), the friend list (19001, 19006), the applications (19002, 19003), finding
// friends (19005, 19010) and the interactions (19013 to 19017), each accepted and refused.
#include "GameHooks.h"
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/FriendModel.h"
#include "core/views/CustomTip.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/TouchDispatcher.h"
#include "engine/Value.h"
#include "friends/AddFriendCell.h"
#include "friends/AddFriendPanel.h"
#include "friends/AuditListCell.h"
#include "friends/AuditListPanel.h"
#include "friends/FriendCardPanel.h"
#include "friends/FriendController.h"
#include "friends/FriendListCell.h"
#include "friends/FriendListPanel.h"
#include "friends/FriendsChat_New.h"
#include "friends/FriendsViewIds.h"
#include "friends/InteractionCell.h"
#include "friends/InteractionInsideCell.h"
#include "friends/InteractionPanel.h"
#include "friends/model/FriendModelList.h"
#include "friends/model/InteractionInfoModel.h"
#include "generals/GeneralsViewIds.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "ui/NodeFit.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XButton.h"
#include "widgets/XButtonExt.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace engine;

namespace {

// Payload for the OPEN_ events. The controller reads the number of entries as well as the values:
// a card asked for with two entries is treated differently from one with three.
Dictionary* integers(std::initializer_list<std::pair<const char*, int>> values) {
    Dictionary* d = Dictionary::create();
    for (const auto& [key, value] : values)
        d->setObject(Integer::create(value), key);
    return d;
}

// Two bus events, by name, in the order they came.
class BusLog : public Object {
public:
    // One handler for each event, since a handler is not told the name of the event that called
    // it. Each adds its own name to the shared list, and so the list shows the order across both
    // events.
    BusLog(const char* one, const char* two) : m_events{one, two} {
        GameEventListener* bus = GameEventListener::shareGameEventListener();
        bus->addEventListener(this, callfuncO_selector(BusLog::onOne), one, nullptr);
        bus->addEventListener(this, callfuncO_selector(BusLog::onTwo), two, nullptr);
    }
    // Leaves the bus under both names, so that no event is sent to the log after it is gone.
    ~BusLog() override {
        for (const std::string& event : m_events)
            GameEventListener::shareGameEventListener()->removeEventListener(this, event.c_str());
    }
    void onOne(Object*) { names.push_back(m_events[0]); }
    void onTwo(Object*) { names.push_back(m_events[1]); }
    std::vector<std::string> names;

private:
    std::string m_events[2];
};

// The friend list is a child of the friends layer and not a panel of the panel manager. That is
// why openList looks it up by its tag, and why TearDown removes the layer separately from the
// panels.
class FriendWindowsTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // The pushes for applications and interactions count only in the city, so the tests start
        // there; those that need another scene change it themselves.
        player()->setCurrScene(PlayerInfo::kSceneCity);
        friends = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(friends.get());
        // The layer must be registered before the first OPEN_FRIENDLIST, because the controller
        // puts the list into it.
        global()->setFriendLayer(friends.get());
        Singleton<FriendController>::instance()->init();
    }
    void TearDown() override {
        panels()->removeAllView();
        friends->removeFromParentAndCleanup(true);
        PanelNetTest::TearDown();
    }
    // Returns as soon as the list window is there; its friends are still on their way. A test that
    // reads the rows has to call settle() first.
    FriendListPanel* openList() {
        GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDLIST",
                                                                     integers({{"operateType", 28}}));
        auto* list = dynamic_cast<FriendListPanel*>(friends->getChildByTag(FriendListPanel::kTag));
        EXPECT_NE(list, nullptr);
        return list;
    }
    template <class T> T* shown(int viewId) { return dynamic_cast<T*>(panels()->getPanelById(viewId)); }
    // The add-friend window, its candidates in.
    AddFriendPanel* openAddFriend() {
        panels()->open(ViewIds::kAddFriend);
        auto* add = shown<AddFriendPanel>(ViewIds::kAddFriend);
        EXPECT_NE(add, nullptr);
        // The wait is skipped when no window opened, so that the failed check above is the one
        // reported and the lambda does not use a null pointer.
        if (add) {
            EXPECT_TRUE(pumpUntil([&] { return !add->isRequestPending(); }));
        }
        return add;
    }
    RefPtr<Layer> friends;
};

} // namespace

// --- the controller -------------------------------------------------------------------------------

TEST_F(FriendWindowsTest, TheOperationChoosesTheWindow) {
    struct Case {
        int operation;
        int viewId; // 0: no panel
    };
    // The event's name says add-friend in each case, and the operation alone decides: 29 opens
    // that window, 31 the generals, and 27, 32 and 0 open nothing. In no case may the list appear
    // in the friends layer.
    for (const Case& c : {Case{29, ViewIds::kAddFriend}, Case{31, ViewIds::kFriendGeneralInfo}, Case{27, 0},
                          Case{32, 0}, Case{0, 0}}) {
        panels()->removeAllView();
        GameEventListener::shareGameEventListener()->dispatcherEvent(
            "OPEN_ADDFRIEND", integers({{"operateType", c.operation}}));
        if (c.viewId)
            EXPECT_NE(panels()->getPanelById(c.viewId), nullptr) << c.operation;
        else
            EXPECT_EQ(panels()->getPanelById(ViewIds::kAddFriend), nullptr) << c.operation;
        EXPECT_EQ(friends->getChildrenCount(), 0u) << c.operation;
    }
    // The four events are one call: the list opens from any of them.
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_CHECKGENERAL",
                                                                 integers({{"operateType", 28}}));
    EXPECT_NE(friends->getChildByTag(FriendListPanel::kTag), nullptr);
}

// The number of entries in the event decides what happens to open windows. Two entries (operation,
// user) leave them open under the card; a third, the list's setPoint, closes them first. The user
// id is remembered either way.
TEST_F(FriendWindowsTest, ACardFromOutsideTheListOpensOverWhatIsOpenAndFromTheListAlone) {
    panels()->open(ViewIds::kInteraction);
    ASSERT_NE(panels()->getPanelById(ViewIds::kInteraction), nullptr);
    // Two entries: asked from outside the friend list.
    GameEventListener::shareGameEventListener()->dispatcherEvent(
        "OPEN_FRIENDCARD", integers({{"operateType", 30}, {"FriendUserId", 77}}));
    EXPECT_NE(panels()->getPanelById(ViewIds::kFriendCard), nullptr);
    EXPECT_NE(panels()->getPanelById(ViewIds::kInteraction), nullptr);
    EXPECT_EQ(Singleton<FriendController>::instance()->getLastOpenUserID(), 77);
    // Three entries: every window closes first.
    GameEventListener::shareGameEventListener()->dispatcherEvent(
        "OPEN_FRIENDCARD", integers({{"operateType", 30}, {"FriendUserId", 78}, {"setPoint", -40}}));
    // The interaction window opened at the start is the witness: it outlives the first card and is
    // gone after the second.
    EXPECT_EQ(panels()->getPanelById(ViewIds::kInteraction), nullptr);
    EXPECT_NE(panels()->getPanelById(ViewIds::kFriendCard), nullptr);
    EXPECT_EQ(Singleton<FriendController>::instance()->getLastOpenUserID(), 78);
}

TEST_F(FriendWindowsTest, ApplicationPushesCountOnlyInTheCity) {
    Global* global = ::global();
    struct Case {
        int apply;
        int flag;
        int scene;
        int unread; // after, from 2
        int second; // after, from 2
    };
    const Case cases[] = {
        {3, 1, PlayerInfo::kSceneCity, 5, 5}, {0, 1, PlayerInfo::kSceneCity, 2, 2},
        {2, 0, PlayerInfo::kSceneCity, 4, 4}, {0, 0, PlayerInfo::kSceneCity, 2, 2},
        {3, 1, kSceneTransition, 2, 2},
    };
    // Both counters start at 2 in each round and grow by ApplyNum: 3 gives 5, and 2 with flag 0
    // gives 4, so the flag makes no difference. Outside the city even 3 applications leave both at
    // 2.
    for (const Case& c : cases) {
        global->setUnReadFriendNum(2);
        global->setUnRFriendNum(2);
        player()->setCurrScene(static_cast<enumSceneType>(c.scene));
        // Built by hand in the shape the bus carries: a flag beside a body that holds the server's
        // fields, with the number as text.
        Dictionary* push = Dictionary::create();
        push->setObject(Integer::create(c.flag), "flag");
        Dictionary* body = Dictionary::create();
        body->setObject(String::create(std::to_string(c.apply)), "ApplyNum");
        push->setObject(body, "body");
        GameEventListener::shareGameEventListener()->dispatcherEvent("106", push);
        EXPECT_EQ(global->getUnReadFriendNum(), c.unread) << c.apply << " flag " << c.flag;
        EXPECT_EQ(global->getUnRFriendNum(), c.second) << c.apply << " flag " << c.flag;
    }
}

// The pushes go through the connection here and not straight onto the bus, so the way from the
// socket to the handler is covered as well. Push 116 adds one waiting interaction each time, and
// only in the city.
TEST_F(FriendWindowsTest, PushesOverTheConnectionRaiseInteractionsAndRemoveAFriend) {
    Global* global = ::global();
    global->setUnGetInteractionNum(0);
    ASSERT_TRUE(game.push(116, "{}"));
    ASSERT_TRUE(pumpUntil([&] { return global->getUnGetInteractionNum() == 1; }));
    player()->setCurrScene(kSceneTransition);
    ASSERT_TRUE(game.push(116, "{}"));
    // There is no change to wait for when a push should do nothing, so the test lets everything
    // run out first. A check made at once would pass before the push had even arrived.
    settle();
    EXPECT_EQ(global->getUnGetInteractionNum(), 1) << "not outside the city";
    // "217" in any scene: the user's unread messages go and an open list asks again.
    FriendListPanel* list = openList();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(FriendListPanel::kListType) == 1; }));
    global->setUnReadFriChat(77, 3);
    global->setUnReadFriChat(78, 1);
    ASSERT_TRUE(game.push(217, R"({"Name":"x"})"));
    settle();
    // A push with no UserId must clear nobody's messages. The friend 78 plays the same part for
    // the next push: his count must stay when 77's goes.
    EXPECT_EQ(global->getUnReadFriChatCount(77), 3) << "no user id: nothing";
    // The scene is still the transition one set above, so this also shows that the removal does
    // not depend on the city.
    ASSERT_TRUE(game.push(217, R"({"UserId":"77"})"));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(FriendListPanel::kListType) == 2; }));
    EXPECT_EQ(global->getUnReadFriChatCount(77), 0);
    EXPECT_EQ(global->getUnReadFriChatCount(78), 1);
    EXPECT_NE(list, nullptr);
}

// The same push as in the table of cases, but sent by the peer: 0 + 2 gives 2 in both counters.
TEST_F(FriendWindowsTest, ApplicationsPushOverTheConnection) {
    Global* global = ::global();
    global->setUnReadFriendNum(0);
    global->setUnRFriendNum(0);
    ASSERT_TRUE(game.push(106, R"({"ApplyNum":"2"})"));
    ASSERT_TRUE(pumpUntil([&] { return global->getUnReadFriendNum() == 2; }));
    EXPECT_EQ(global->getUnRFriendNum(), 2);
}

// --- the friend list ------------------------------------------------------------------------------

TEST_F(FriendWindowsTest, TheListShowsTheFriendsAgainstTheLimit) {
    FriendListPanel* list = openList();
    settle(); // the list is in (it is asked beside the panel's actions)
    ASSERT_NE(list->getCountLabel(), nullptr);
    // Friends held over friends allowed, both taken from the reply; a refused list leaves this
    // label empty.
    EXPECT_STREQ(list->getCountLabel()->getString(), "2/50");
    ASSERT_NE(list->getTable(), nullptr);
    EXPECT_EQ(list->getTable()->getRowNumber(), 2);
    EXPECT_FALSE(list->getTable()->getIsScroll());
    ASSERT_NE(list->getVisitButton(), nullptr);
    EXPECT_TRUE(list->getVisitButton()->isVisible());
    EXPECT_EQ(player()->getCanOneKeyVisit(), 0);
}

// A refusal and an empty list look different. The refusal leaves the count label blank, while the
// empty list writes \"0/30\" and takes the visit button away, both from sight and from use.
TEST_F(FriendWindowsTest, ARefusedListChangesNothingAndAnEmptyOneHidesTheVisit) {
    game.refuse(FriendListPanel::kListType, R"({"-19001":"busy"})");
    FriendListPanel* list = openList();
    settle(); // the list is in (it is asked beside the panel's actions)
    EXPECT_EQ(list->getTable()->getRowNumber(), 0);
    EXPECT_STREQ(list->getCountLabel()->getString(), "");
    game.accept(FriendListPanel::kListType, R"({"FriendNum":"0","FriendMaxNum":"30"})");
    // Asks again in the same window, so the accepted reply has to fill a list that was refused
    // before.
    list->refresh();
    settle(); // the list is in (it is asked beside the panel's actions)
    EXPECT_STREQ(list->getCountLabel()->getString(), "0/30");
    EXPECT_FALSE(list->getVisitButton()->isVisible());
    EXPECT_FALSE(list->getVisitButton()->getEnabled());
}

TEST_F(FriendWindowsTest, ADeletedFriendsMessagesGoOnlyWhenTheServerAccepts) {
    Global* global = ::global();
    FriendListPanel* list = openList();
    settle(); // the list is in (it is asked beside the panel's actions)
    // Fills the rows before one of them is selected by index.
    list->getTable()->reloadData();
    global->setUnReadFriChat(77, 2);
    list->TableListCellWithSelected(nullptr, 0); // Zhang Fei, 77
    EXPECT_EQ(list->getSelectedFriendId(), 77);
    game.refuse(FriendListPanel::kDeleteType, R"({"-19006":"no"})");
    // Confirms the deletion of the selected friend. The request must name 77, and after the
    // refusal his two unread messages have to be there still, with no second list request.
    list->clickOkButton();
    ASSERT_TRUE(pumpUntil([&] { return !list->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(FriendListPanel::kDeleteType).back().paraNumber("FriendUserId"), 77);
    EXPECT_EQ(global->getUnReadFriChatCount(77), 2) << "refused: the friend stays";
    EXPECT_EQ(game.countOf(FriendListPanel::kListType), 1u);
    game.accept(FriendListPanel::kDeleteType, "{}");
    // The selection outlives the refusal, so the confirmation can be repeated without selecting
    // the row again. After the server accepts, the messages go, the list is asked for again and
    // the selection returns to 0.
    list->clickOkButton();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(FriendListPanel::kListType) == 2; }));
    EXPECT_EQ(global->getUnReadFriChatCount(77), 0);
    EXPECT_EQ(list->getSelectedFriendId(), 0);
}

// The list is asked beside the panel's actions: a delete confirmed while a list is out goes, and a
// list asked again (push "217") while a delete is out drops none of its reply.
TEST_F(FriendWindowsTest, ADeleteGoesWhileTheListIsOutAndItsReplyOutlivesARefresh) {
    Global* global = ::global();
    // Counts the toasts on show with just this text. The checks compare the count before and
    // after, because a reply handled twice would show the toast twice and a lost one not at all.
    auto deleteToasts = [](const std::string& text) {
        int n = 0;
        for (CustomTip* tip : runningToasts())
            n += tip->getText() == text ? 1 : 0;
        return n;
    };
    FriendListPanel* list = openList();
    settle();
    ASSERT_EQ(list->getTable()->getRowNumber(), 2);
    const std::string deleted = list->text("friendDeleteTip");
    const struct {
        const char* name;
        bool refreshFirst; // the list asked again before the delete, else while it is out
        int friendId;
        int row;
    } cases[] = {{"a delete while the list is out", true, 77, 0},
                 {"push 217 while the delete is out", false, 78, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        global->setUnReadFriChat(c.friendId, 2);
        // The peer's counts run on through the whole test, so each round measures from its own
        // starting point: one list request for the refresh or the push, and a second one after the
        // accepted delete.
        const std::size_t lists = game.countOf(FriendListPanel::kListType);
        const std::size_t deletes = game.countOf(FriendListPanel::kDeleteType);
        const int toasts = deleteToasts(deleted);
        // Holds the replies back so that the list request and the delete are out at the same time,
        // which is the state both cases are about.
        game.holdReplies(true);
        if (c.refreshFirst) {
            list->refresh();
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(FriendListPanel::kListType) == lists + 1; }));
        }
        list->TableListCellWithSelected(nullptr, c.row);
        // Row 1 is friend 78 in the second round even though 77 was deleted in the first: the peer
        // answers each list request with the same two friends.
        ASSERT_EQ(list->getSelectedFriendId(), c.friendId);
        list->clickOkButton();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(FriendListPanel::kDeleteType) == deletes + 1; }));
        EXPECT_EQ(game.messagesOfType(FriendListPanel::kDeleteType).back().paraNumber("FriendUserId"),
                  c.friendId);
        if (!c.refreshFirst) {
            // The push names user 99, whom neither case deals with. It serves only to make the
            // open list ask again while the delete is waiting.
            ASSERT_TRUE(game.push(217, R"({"UserId":"99"})"));
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(FriendListPanel::kListType) == lists + 1; }));
        }
        game.holdReplies(false);
        game.releaseHeld();
        // The cleared messages are the sign that the delete's reply was handled. If the refresh
        // had dropped that reply, this wait would run out.
        ASSERT_TRUE(pumpUntil([&] { return global->getUnReadFriChatCount(c.friendId) == 0; }));
        EXPECT_EQ(deleteToasts(deleted), toasts + 1);
        EXPECT_EQ(list->getSelectedFriendId(), 0);
        // The accepted delete asks for the list again.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(FriendListPanel::kListType) == lists + 2; }));
        settle();
        stepSeconds(5); // the toast goes
    }
}

// The chat window is a child of the popup layer and there is one for the list panel, reused from
// friend to friend. Opening it for 78 must give the same pointer, the same place and still one
// such child.
TEST_F(FriendWindowsTest, ThePrivateChatFromTheListStandsInTheMiddleOfTheScreenOnce) {
    FriendListPanel* list = openList();
    settle(); // the list is in (it is asked beside the panel's actions)
    list->openPrivaitChat(0, 77);
    FriendsChat_New* chat = list->getChatWindow();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getParent(), popup);
    const Size win = Director::sharedDirector()->getWinSize();
    const Rect box = screenBox(chat);
    ASSERT_GT(box.size.width, 0);
    // Guards the check for the middle: a window as wide as the screen would have its centre there
    // wherever the code meant to put it.
    ASSERT_LT(box.size.width, win.width) << "the sample window is smaller than the screen";
    EXPECT_FLOAT_EQ(box.getMidX(), win.width / 2);
    EXPECT_FLOAT_EQ(box.getMidY(), win.height / 2);
    // A second friend opens in the same window, which stays where it is.
    list->openPrivaitChat(0, 78);
    EXPECT_EQ(list->getChatWindow(), chat);
    int windows = 0;
    for (Object* child : *popup->getChildren())
        if (dynamic_cast<FriendsChat_New*>(child)) ++windows;
    EXPECT_EQ(windows, 1);
    EXPECT_FLOAT_EQ(screenBox(chat).getMidX(), win.width / 2);
}

TEST_F(FriendWindowsTest, TreasureGatheringOpensFromLevelFifteen) {
    // 14 and 15 stand on either side of the limit, with 1 and 40 well away from it. Item 13 must
    // be among the disabled ones below level 15 and absent from it on.
    for (int level : {1, 14, 15, 40}) {
        Array* disabled = FriendListPanel::disabledMenuItems(level);
        bool gather = false;
        for (Object* o : *disabled)
            gather = gather || static_cast<Integer*>(o)->getValue() == 13;
        EXPECT_EQ(gather, level < 15) << level;
    }
}

// The unread count decides where the button leads. With one application waiting it opens the
// applications; pressed again with no new count set, it opens the add-friend window.
TEST_F(FriendWindowsTest, TheApplicationsButtonOpensTheApplicationsOnceForACount) {
    global()->setUnRFriendNum(1);
    FriendListPanel* list = openList();
    settle(); // the list is in (it is asked beside the panel's actions)
    list->btnCallBackLookUp();
    EXPECT_NE(panels()->getPanelById(ViewIds::kAuditList), nullptr);
    panels()->removeAllView();
    list->btnCallBackLookUp();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kAuditList), nullptr);
    EXPECT_NE(panels()->getPanelById(ViewIds::kAddFriend), nullptr);
}

// --- the applications -----------------------------------------------------------------------------

TEST_F(FriendWindowsTest, TheRemainingUnreadCountNeverGoesBelowZero) {
    struct Case {
        int unread, answered, left;
    };
    // The count left is unread less answered, held at zero: 3 less 2 leaves 1, while 1 less 3
    // leaves 0. This can happen because the answers come from the list and the unread count from
    // pushes.
    for (const Case& c : {Case{3, 2, 1}, Case{2, 2, 0}, Case{1, 3, 0}, Case{0, 1, 0}, Case{5, 0, 5}})
        EXPECT_EQ(AuditListPanel::remainingUnread(c.unread, c.answered), c.left)
            << c.unread << " " << c.answered;
}

// Follows the answers from tick to server: with no tick the buttons are off and a press sends
// nothing, and an accepted answer takes off the number of applications it named, here 3 less 2.
TEST_F(FriendWindowsTest, TicksEnableTheAnswersAndAnAcceptedAnswerLowersTheCount) {
    game.accept(
        AuditListPanel::kListType,
        R"({"ApplyList":{"1":{"UserId":"91","NickName":"A","UserIcon":"1","UserLevel":"20","IsOnline":"1"},"2":{"UserId":"92","NickName":"B","UserIcon":"2","UserLevel":"21","IsOnline":"0"},"3":{"UserId":"93","NickName":"C","UserIcon":"3","UserLevel":"22","IsOnline":"1"}}})");
    global()->setUnReadFriendNum(3);
    panels()->open(ViewIds::kAuditList);
    auto* audit = shown<AuditListPanel>(ViewIds::kAuditList);
    ASSERT_NE(audit, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !audit->isRequestPending(); }));
    EXPECT_STREQ(audit->getFriendNum()->getString(), "3");
    // The table handed the three rows in turn: the last one is the row kept.
    TableViewCell* last = audit->getTable()->cellAtIndex(2);
    ASSERT_NE(last, nullptr);
    ASSERT_NE(audit->getLastShownRow(), nullptr);
    EXPECT_EQ(audit->getLastShownRow(), last->getChildByTag(1));
    EXPECT_FALSE(audit->getAddButton()->getEnabled());
    // Nothing ticked: a press sends nothing.
    audit->addButtonCallBack();
    // Lets a request that should not exist have the time to arrive before the count is checked.
    settle();
    EXPECT_EQ(game.countOf(AuditListPanel::kAnswerType), 0u);
    audit->selectAll();
    EXPECT_TRUE(audit->isAllSelected());
    EXPECT_TRUE(audit->getAddButton()->getEnabled());
    EXPECT_EQ(audit->getAllSelectApply()->count(), 3u);
    // The same call takes the ticks away again when all are selected, and the answer buttons go
    // off with them.
    audit->selectAll();
    EXPECT_FALSE(audit->getRefuseButton()->getEnabled());
    // Two of three ticked and accepted.
    FriendModelList* list = Singleton<FriendModelList>::instance();
    // Ticks are set in the model, past the rows, so no event is sent. checkAuditState has to be
    // called by hand to bring the buttons in line with them.
    list->getFriendApplyInfo("0")->setIsSelect(1);
    list->getFriendApplyInfo("2")->setIsSelect(1);
    audit->checkAuditState();
    audit->addButtonCallBack();
    // The second list request follows the accepted answer, so the answer's effect on the count can
    // be read once it is seen.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AuditListPanel::kListType) == 2; }));
    const auto sent = game.messagesOfType(AuditListPanel::kAnswerType).back();
    EXPECT_EQ(sent.paraNumber("HandleType"), 1);
    const cJSON* ids = sent.para("FriendUserIds");
    ASSERT_NE(ids, nullptr);
    // The request must carry the ids of the first and third applicants, 91 and 93, in list order.
    // The middle one was not ticked and must not be in the array.
    ASSERT_EQ(cJSON_GetArraySize(ids), 2);
    EXPECT_EQ(cJSON_GetArrayItem(ids, 0)->valueint, 91);
    EXPECT_EQ(cJSON_GetArrayItem(ids, 1)->valueint, 93);
    EXPECT_EQ(global()->getUnReadFriendNum(), 1);
}

// A row that changes its tick sends CHECK_SELECT_AUDIT, and before it CANCEL_ALL_SELECT unless
// every application is now ticked. The table walks up to all three ticked, down to none, and then
// once more from select-all.
TEST_F(FriendWindowsTest, ATickAnnouncesItselfAndThatNotAllAreTickedWhenSo) {
    game.accept(
        AuditListPanel::kListType,
        R"({"ApplyList":{"1":{"UserId":"91","NickName":"A"},"2":{"UserId":"92","NickName":"B"},"3":{"UserId":"93","NickName":"C"}}})");
    panels()->open(ViewIds::kAuditList);
    auto* audit = shown<AuditListPanel>(ViewIds::kAuditList);
    ASSERT_NE(audit, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !audit->isRequestPending(); }));
    // The log joins the bus after the window has filled, so it records only what the rows send
    // from here on.
    RefPtr<BusLog> log = RefPtr<BusLog>::adopt(new BusLog("CANCEL_ALL_SELECT", "CHECK_SELECT_AUDIT"));
    std::vector<RefPtr<AuditListCell>> rows;
    // These rows are made by the test and not taken from the table. They share the applications in
    // the model with the window, so a tap on one changes what the window sees.
    for (int i = 0; i < 3; ++i) {
        rows.emplace_back(AuditListCell::create(i, true));
        ASSERT_NE(rows.back(), nullptr);
        rows.back()->setInfo(i);
    }
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    SpriteFrame* tickedFrame = cache->spriteFrameByName("checkBoxSelected.png");
    SpriteFrame* clearFrame = cache->spriteFrameByName("checkBoxUp.png");
    ASSERT_NE(tickedFrame, nullptr);
    ASSERT_NE(clearFrame, nullptr);
    const std::vector<std::string> notAll = {"CANCEL_ALL_SELECT", "CHECK_SELECT_AUDIT"};
    const std::vector<std::string> changed = {"CHECK_SELECT_AUDIT"};
    const struct {
        bool selectAllFirst;
        int row;
        std::vector<std::string> events;
        std::vector<int> ticks;
    } steps[] = {
        {false, 0, notAll, {1, 0, 0}},  {false, 1, notAll, {1, 1, 0}},
        {false, 2, changed, {1, 1, 1}}, // the last one ticked: all are, nothing to cancel
        {false, 2, notAll, {1, 1, 0}},  {false, 0, notAll, {0, 1, 0}},
        {false, 1, notAll, {0, 0, 0}},  {true, 1, notAll, {1, 0, 1}},
    };
    // The steps build on one another: each starts from the ticks the one before left, so they
    // cannot be reordered. Before the last step nothing is ticked, which lets selectAll tick all
    // three; the tap on row 1 then leaves 1, 0, 1.
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.row) + (step.selectAllFirst ? " after select-all" : ""));
        if (step.selectAllFirst) {
            audit->selectAll();
            ASSERT_TRUE(audit->isAllSelected());
        }
        log->names.clear();
        rows[static_cast<std::size_t>(step.row)]->selectCell();
        // Compares the whole list, so the order counts as well as the names, and an extra event
        // would fail the step.
        EXPECT_EQ(log->names, step.events);
        std::vector<int> ticks;
        for (int i = 0; i < 3; ++i)
            ticks.push_back(
                Singleton<FriendModelList>::instance()->getFriendApplyInfo(std::to_string(i))->getIsSelect());
        EXPECT_EQ(ticks, step.ticks);
        const bool ticked = step.ticks[static_cast<std::size_t>(step.row)] != 0;
        // The frame drawn is compared with the cached one, because a tick in the model alone would
        // not show that the row repainted its mark.
        EXPECT_TRUE(rows[static_cast<std::size_t>(step.row)]->getMark()->isFrameDisplayed(
            ticked ? tickedFrame : clearFrame));
        const bool any = step.ticks != std::vector<int>{0, 0, 0};
        EXPECT_EQ(audit->getAddButton()->getEnabled(), any);
        EXPECT_EQ(audit->getRefuseButton()->getEnabled(), any);
        // This holds even in the step where the third tap makes all three ticked: ticking rows one
        // by one does not put the window into its all-selected state, which comes from selectAll.
        EXPECT_FALSE(audit->isAllSelected());
    }
}

// The refusing answer goes out with HandleType 0, where accepting sends 1. When the server turns
// it down, the count stays, no new list is asked for, and the refuse button is off.
TEST_F(FriendWindowsTest, ARefusedAnswerKeepsTheCount) {
    global()->setUnReadFriendNum(1);
    panels()->open(ViewIds::kAuditList);
    auto* audit = shown<AuditListPanel>(ViewIds::kAuditList);
    ASSERT_TRUE(pumpUntil([&] { return !audit->isRequestPending(); }));
    audit->selectAll();
    game.refuse(AuditListPanel::kAnswerType, R"({"-19003":"no"})");
    audit->refuseButtonCallBack();
    ASSERT_TRUE(pumpUntil([&] { return !audit->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(AuditListPanel::kAnswerType).back().paraNumber("HandleType"), 0);
    EXPECT_EQ(global()->getUnReadFriendNum(), 1);
    EXPECT_EQ(game.countOf(AuditListPanel::kListType), 1u) << "the list is not asked again";
    EXPECT_FALSE(audit->getRefuseButton()->getEnabled());
}

// An answer's kind and its number of applicants must be those at the time it was sent. Two are
// accepted, then a third is ticked: reading the ticks at the reply would take off three and leave
// 0 where 1 is right.
TEST_F(FriendWindowsTest, AnAnswerLandsWithItsKindAndCountWhereverTheTicksMoveMeanwhile) {
    const char* kThree =
        R"({"ApplyList":{"1":{"UserId":"91","NickName":"A"},"2":{"UserId":"92","NickName":"B"},)"
        R"("3":{"UserId":"93","NickName":"C"}}})";
    const std::string added = texts()->getLanguageByKey("friendAddSuccessTip", nullptr, nullptr);
    const std::string refusedTip = texts()->getLanguageByKey("friendRefuseTip", nullptr, nullptr);
    // If both texts were the same, the toast checks at the end could not tell an accepted answer
    // from a refused one.
    ASSERT_NE(added, refusedTip);
    auto toasted = [](const std::string& text) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    };
    // The first round releases the reply in time. The second lets the time-out pass and sends an
    // answer of the other kind, so that the late reply meets a window whose latest answer is a
    // different one.
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "answered after its time-out, another answer sent meanwhile"
                          : "answered in time");
        game.accept(AuditListPanel::kListType, kThree);
        game.accept(AuditListPanel::kAnswerType, "{}");
        global()->setUnReadFriendNum(3);
        panels()->open(ViewIds::kAuditList);
        auto* audit = shown<AuditListPanel>(ViewIds::kAuditList);
        ASSERT_NE(audit, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !audit->isRequestPending(); }));
        FriendModelList* list = Singleton<FriendModelList>::instance();
        list->getFriendApplyInfo("0")->setIsSelect(1);
        list->getFriendApplyInfo("2")->setIsSelect(1);
        audit->checkAuditState();
        const std::size_t sent = game.countOf(AuditListPanel::kAnswerType);
        game.holdReplies(true);
        audit->addButtonCallBack(); // two accepted
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AuditListPanel::kAnswerType) == sent + 1; }));
        // The third is ticked while the answer is out.
        list->getFriendApplyInfo("1")->setIsSelect(1);
        audit->checkAuditState();
        if (late) {
            // One second past the time-out the window stops waiting, though the peer still holds
            // the reply to the first answer.
            stepSeconds(BaseView::requestTimeout() + 1);
            // The desk takes answers again: all three refused, and the server turns that one down.
            game.refuse(AuditListPanel::kAnswerType, R"({"-19003":"no"})");
            audit->refuseButtonCallBack();
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(AuditListPanel::kAnswerType) == sent + 2; }));
        }
        game.holdReplies(false);
        game.releaseHeld();
        // Waits for any change and not for the right value, so a wrong count fails at the check
        // below with its number and not as a wait that ran out.
        ASSERT_TRUE(pumpUntil([&] { return global()->getUnReadFriendNum() != 3; }));
        settle();
        EXPECT_EQ(global()->getUnReadFriendNum(), 1) << "the two answered leave one";
        EXPECT_TRUE(toasted(added));
        EXPECT_FALSE(toasted(refusedTip));
        panels()->removeAllView();
        settle();
        // The toasts must be gone before the next round, which looks for the same texts and could
        // otherwise find one left from this round.
        stepSeconds(5);
        ASSERT_TRUE(runningToasts().empty());
    }
}

// --- finding friends ------------------------------------------------------------------------------

TEST_F(FriendWindowsTest, CandidatesShowTwoARow) {
    struct Case {
        int candidates, rows;
    };
    // Two candidates share a row and an odd one out gets a row of its own: 5 candidates make 3
    // rows, 7 make 4.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{5, 3}, Case{6, 3}, Case{7, 4}})
        EXPECT_EQ(AddFriendPanel::rowsFor(c.candidates), c.rows) << c.candidates;
    panels()->open(ViewIds::kAddFriend);
    auto* add = shown<AddFriendPanel>(ViewIds::kAddFriend);
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !add->isRequestPending(); }));
    EXPECT_EQ(add->getTable()->getRowNumber(), 1);
    // The test holds a row of its own, tied to the window that will send its requests. setInfo(0)
    // fills it with the first two candidates.
    RefPtr<AddFriendCell> held(AddFriendCell::create(add));
    AddFriendCell* row = held.get();
    row->setInfo(0);
    EXPECT_TRUE(row->getlayerOne()->isVisible());
    EXPECT_TRUE(row->getlayerTwo()->isVisible());
    EXPECT_STREQ(row->recordTwo()->getName()->getString(), "Jiang Wei");
    // A candidate asked: his button goes off and stays off.
    row->cellTwoButton();
    ASSERT_TRUE(pumpUntil([&] { return !add->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(AddFriendPanel::kApplyType).back().paraText("NickName"), "Jiang Wei");
    EXPECT_FALSE(row->recordTwo()->button->getEnabled());
    EXPECT_TRUE(row->recordOne()->button->getEnabled());
    // Fills the row again, as a scrolling table does. The button has to stay off, so the mark must
    // be kept with the candidate and not in the row's button.
    row->setInfo(0);
    EXPECT_FALSE(row->recordTwo()->button->getEnabled());
    // Refused: the button stays on.
    game.refuse(AddFriendPanel::kApplyType, R"({"-19010":"full"})");
    row->cellOneButton();
    ASSERT_TRUE(pumpUntil([&] { return !add->isRequestPending(); }));
    EXPECT_TRUE(row->recordOne()->button->getEnabled());
}

// The window has one request out at a time. The tap on the other half must send nothing and must
// not take over the waiting reply: that reply belongs to the candidate asked first.
TEST_F(FriendWindowsTest, AnAskTappedWhileAnotherIsOutGoesNowhereAndTheReplyTurnsOffTheAskersButton) {
    AddFriendPanel* add = openAddFriend();
    ASSERT_NE(add, nullptr);
    RefPtr<AddFriendCell> row(AddFriendCell::create(add));
    ASSERT_NE(row, nullptr);
    row->setInfo(0);
    game.holdReplies(true);
    row->cellTwoButton();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AddFriendPanel::kApplyType) == 1; }));
    row->cellOneButton(); // the first is still out: nothing goes
    // Gives the second request time to arrive, if one was wrongly sent, before the count is taken.
    settle();
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !add->isRequestPending(); }));
    settle();
    EXPECT_EQ(game.countOf(AddFriendPanel::kApplyType), 1u);
    EXPECT_FALSE(row->recordTwo()->button->getEnabled()) << "the one asked";
    EXPECT_TRUE(row->recordOne()->button->getEnabled()) << "the one tapped meanwhile";
}

// A candidate asked from a row is answered by the window on the nickname asked: the row may show other
// candidates by the reply (a table reuses its rows) or be gone, and the reply may come after its time-out.
TEST_F(FriendWindowsTest, ACandidateAskedFromARowIsMarkedWhateverTheRowShowsMeanwhile) {
    enum Move { kShowsOthers, kGone };
    const struct {
        const char* name;
        Move move;
        bool late;
        bool refused;
    } cases[] = {
        {"the row shows others", kShowsOthers, false, false},
        {"the row shows others, late", kShowsOthers, true, false},
        {"the row gone", kGone, false, false},
        {"the row gone, late", kGone, true, false},
        {"refused, late", kShowsOthers, true, true},
    };
    const std::string tip = texts()->getLanguageByKey("friendRequestTip", nullptr, nullptr);
    // Each round sets the replies and opens the window anew, so marks left on candidates by the
    // round before are replaced with the fresh list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.accept(
            AddFriendPanel::kCandidatesType,
            R"({"RankList":[{"UserId":"95","NickName":"Wei Yan"},{"UserId":"96","NickName":"Jiang Wei"},)"
            R"({"UserId":"97","NickName":"Ma Dai"},{"UserId":"98","NickName":"Guan Xing"}]})");
        if (c.refused)
            game.refuse(AddFriendPanel::kApplyType, R"({"-19010":"full"})");
        else
            game.accept(AddFriendPanel::kApplyType, "{}");
        AddFriendPanel* add = openAddFriend();
        ASSERT_NE(add, nullptr);
        RefPtr<AddFriendCell> row(AddFriendCell::create(add));
        ASSERT_NE(row, nullptr);
        row->setInfo(0);
        ASSERT_STREQ(row->recordTwo()->getName()->getString(), "Jiang Wei");
        // The count runs on across the rounds, so the wait below looks for one more than now.
        const std::size_t sent = game.countOf(AddFriendPanel::kApplyType);
        game.holdReplies(true);
        row->cellTwoButton();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AddFriendPanel::kApplyType) == sent + 1; }));
        // Past the time-out the window no longer waits for this request, yet the held reply must
        // still reach the right candidate.
        if (c.late) stepSeconds(BaseView::requestTimeout() + 1);
        if (c.move == kGone) {
            // Drops the test's hold on the row, so the reply comes when the row that asked is no
            // longer there to be told.
            row = nullptr;
        } else {
            // Row 1 shows the third and fourth candidates, so the right half now reads Guan Xing
            // where Jiang Wei was asked. A reply applied to the half and not to the name would
            // mark the wrong person.
            row->setInfo(1);
            ASSERT_STREQ(row->recordTwo()->getName()->getString(), "Guan Xing");
        }
        game.holdReplies(false);
        // Exactly one reply is waiting, the one for this request. Another number would mean that
        // the time-out or the reuse of the row had sent something more.
        EXPECT_EQ(game.releaseHeld(), 1u);
        ASSERT_TRUE(pumpUntil([&] { return !add->isRequestPending(); }));
        settle();
        FriendModelList* list = Singleton<FriendModelList>::instance();
        // Looks the candidates up by nickname, since neither the row nor its position can be
        // relied on by now. A refusal leaves both unmarked.
        EXPECT_EQ(list->getByNmeInfo("Jiang Wei")->getIsSelect(), c.refused ? 0 : 1);
        EXPECT_EQ(list->getByNmeInfo("Guan Xing")->getIsSelect(), 0);
        bool toasted = false;
        for (CustomTip* t : runningToasts())
            toasted |= t->getText() == tip;
        EXPECT_EQ(toasted, !c.refused);
        if (row) {
            EXPECT_TRUE(row->recordTwo()->button->getEnabled()) << "Guan Xing was not asked";
            EXPECT_TRUE(row->recordOne()->button->getEnabled());
            // Back on the first two candidates, the row must take Jiang Wei's button from the
            // model: off after an accepted request, still on after a refusal.
            row->setInfo(0);
            EXPECT_EQ(row->recordTwo()->button->getEnabled(), c.refused) << "Jiang Wei's button";
        }
        panels()->removeAllView();
        settle();
        stepSeconds(5);
    }
}

// A press that cannot be sent must not switch the button off, or the player could not press it
// again once the list is in.
TEST_F(FriendWindowsTest, AnAnswerTappedWhileTheListIsOutLeavesItsButtonOn) {
    game.accept(AuditListPanel::kListType, R"({"ApplyList":{"1":{"UserId":"91","NickName":"A"}}})");
    panels()->open(ViewIds::kAuditList);
    auto* audit = shown<AuditListPanel>(ViewIds::kAuditList);
    ASSERT_NE(audit, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !audit->isRequestPending(); }));
    audit->selectAll();
    ASSERT_TRUE(audit->getAddButton()->getEnabled());
    // The peer gives no answer to the list request, so the refresh keeps the window waiting for
    // the rest of the test.
    game.setSilent(AuditListPanel::kListType);
    audit->refresh();
    ASSERT_TRUE(audit->isRequestPending());
    audit->addButtonCallBack();
    settle();
    EXPECT_EQ(game.countOf(AuditListPanel::kAnswerType), 0u);
    EXPECT_TRUE(audit->getAddButton()->getEnabled());
}

TEST_F(FriendWindowsTest, ATypedNameIsAskedAndAnEmptyOneIsNot) {
    panels()->open(ViewIds::kAddFriend);
    auto* add = shown<AddFriendPanel>(ViewIds::kAddFriend);
    ASSERT_TRUE(pumpUntil([&] { return !add->isRequestPending(); }));
    // The entry is still empty, and the press must send nothing. The same press after a name is
    // typed sends that name as it stands.
    add->buttonCallBack();
    settle();
    EXPECT_EQ(game.countOf(AddFriendPanel::kApplyType), 0u);
    ASSERT_NE(add->getNameEntry(), nullptr);
    EXPECT_EQ(add->getNameEntry()->getTextInput()->getKeyboardType(), xTextInput::kKeyBoardDefault);
    add->getNameEntry()->setContentText("Wei Yan");
    add->buttonCallBack();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AddFriendPanel::kApplyType) == 1; }));
    EXPECT_EQ(game.messagesOfType(AddFriendPanel::kApplyType).back().paraText("NickName"), "Wei Yan");
}

// --- interactions ---------------------------------------------------------------------------------

TEST_F(FriendWindowsTest, TheInteractionListSetsTheAllButtons) {
    panels()->open(ViewIds::kInteraction);
    auto* panel = shown<InteractionPanel>(ViewIds::kInteraction);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    ASSERT_EQ(panel->getRecordCount(), 3);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 2);
    EXPECT_TRUE(panel->getGiveAllButton()->getEnabled());
    EXPECT_EQ(panel->getNotGivenCount(), 2);
    // Action points waiting (not full): claim-all on.
    EXPECT_TRUE(panel->getReceiveAllButton()->getEnabled());
    // Give-all: the reply gives every friend a gift, so the button goes off.
    panel->showInteractionMsg();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(InteractionPanel::kGiveAllType).back().paraNumber("GiveId"), 3);
    EXPECT_FALSE(panel->getGiveAllButton()->getEnabled());
    // Claim-all: its action points are the player's.
    PlayerInfo* player = ::player();
    // A known start makes the claim readable: 10 points and the 5 from the reply give 15.
    player->setActionPoint(10);
    panel->toClickAllReceive();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(player->getActionPoint(), 15);
    // Only a training gift waits now, and training is full: claim-all off.
    EXPECT_FALSE(panel->getReceiveAllButton()->getEnabled());
}

// A row's give and claim land on the friend they were sent for: the row may show another friend by the
// reply (a table reuses its rows) or be gone, and the reply may come after its time-out.
TEST_F(FriendWindowsTest, AGiveAndAClaimLandOnTheFriendTheyWereFor) {
    enum Move { kShowsAnother, kGone };
    const struct {
        const char* name;
        bool give; // else the claim
        Move move;
        bool late;
        bool refused;
    } cases[] = {
        {"give, the row shows another", true, kShowsAnother, false, false},
        {"give, late", true, kShowsAnother, true, false},
        {"give, the row gone", true, kGone, false, false},
        {"give refused, late", true, kShowsAnother, true, true},
        {"claim, the row shows another", false, kShowsAnother, false, false},
        {"claim, late", false, kShowsAnother, true, false},
        {"claim, the row gone", false, kGone, true, false},
        {"claim refused, late", false, kShowsAnother, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One table drives both requests; the type decides which reply is refused and which
        // messages are counted.
        const int type = c.give ? InteractionInsideCell::kGiveType : InteractionInsideCell::kReceiveType;
        if (c.refused)
            game.refuse(type, R"({"-19014":"no"})");
        else
            game.loadFeatureReplies(std::string(VELMO_TEST_DATA));
        panels()->open(ViewIds::kInteraction);
        auto* panel = shown<InteractionPanel>(ViewIds::kInteraction);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        ASSERT_EQ(panel->getRecordCount(), 3);
        // The give is for Zhao Yun (nothing given yet), the claim for Zhang Fei's action points; the row
        // shows the other one by the reply.
        RefPtr<InteractionInfoModel> sentFor(panel->recordAt(c.give ? 2 : 0));
        // The records are held by reference through the whole round. A claim's reply rebuilds the
        // window's list, and the test still needs to read the old records afterwards.
        RefPtr<InteractionInfoModel> other(panel->recordAt(c.give ? 0 : 2));
        RefPtr<InteractionInsideCell> entry;
        if (c.move == kGone) {
            // This entry is made apart from the table and added to the window, so that it can be
            // taken out without disturbing the table's own rows.
            entry = InteractionInsideCell::create(sentFor.get());
            ASSERT_NE(entry, nullptr);
            panel->addChild(entry.get());
        } else {
            // With two records to a table row, record 2 is the left half of row 1 and record 0 the
            // left half of row 0, so the left entry is right in both cases.
            TableViewCell* cell = panel->getTable()->cellAtIndex(c.give ? 1 : 0);
            auto* row = cell ? dynamic_cast<InteractionCell*>(cell->getChildByTag(1)) : nullptr;
            ASSERT_NE(row, nullptr);
            entry = row->getLeft();
        }
        // Makes sure that the entry starts on the friend the request is meant for; the rest of the
        // round depends on it.
        ASSERT_EQ(entry->getRecord(), sentFor.get());
        player()->setActionPoint(10);
        global()->setUnGetInteractionNum(5);
        const std::size_t sent = game.countOf(type);
        game.holdReplies(true);
        if (c.give)
            entry->toShowInteractionDlg();
        else
            entry->toClickReceiveBtn();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(type) == sent + 1; }));
        EXPECT_EQ(game.messagesOfType(type).back().paraNumber("FriendId"), sentFor->getFriendId());
        if (c.late) stepSeconds(BaseView::requestTimeout() + 1);
        if (c.move == kGone) {
            entry->removeFromParentAndCleanup(true);
            // Removing the entry from its parent is not enough while the test holds it. With this
            // reference dropped too, the reply finds no entry.
            entry = nullptr;
        } else {
            // Puts the other friend into the same entry, as a table does when it reuses a row.
            entry->updataCell(other.get());
        }
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        settle();
        const bool landed = !c.refused;
        if (c.give) {
            EXPECT_EQ(sentFor->getGiveId(), landed ? 1 : 0);
            EXPECT_EQ(other->getGiveId(), 0);
            // The expected toast is built from the friend the gift was sent to. With the other
            // friend's name in it the text would not match.
            const std::string tip = panelText("givingTipOne", {sentFor->getFriendNickName(), "3"});
            bool toasted = false;
            for (CustomTip* t : runningToasts())
                toasted |= t->getText() == tip;
            EXPECT_EQ(toasted, landed) << "the toast names the friend given to";
        } else {
            // The points start at 10, and an accepted claim adds 3 to make 13. The number of
            // interactions waiting drops by one, from 5 to 4. A refusal leaves both alone.
            EXPECT_EQ(player()->getActionPoint(), landed ? 13 : 10) << "Zhang Fei's gift is action points";
            EXPECT_EQ(global()->getUnGetInteractionNum(), landed ? 4 : 5);
        }
        // A claim's reply rebuilds the list; a give leaves the row showing the friend it shows now.
        if (entry && c.give) {
            EXPECT_EQ(entry->getRecord(), other.get());
        }
        panels()->removeAllView();
        settle();
        stepSeconds(5);
    }
}

// A give-all answered after its time-out names the friends it gave to as they stood when it was sent,
// though a row's give landed meanwhile.
TEST_F(FriendWindowsTest, ALateGiveAllNamesTheCountItWasSentFor) {
    panels()->open(ViewIds::kInteraction);
    auto* panel = shown<InteractionPanel>(ViewIds::kInteraction);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    ASSERT_EQ(panel->getNotGivenCount(), 2);
    game.holdReplies(true);
    panel->showInteractionMsg();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(InteractionPanel::kGiveAllType) == 1; }));
    stepSeconds(BaseView::requestTimeout() + 1);
    // Zhao Yun given to from his row, answered at once.
    game.holdReplies(false);
    TableViewCell* cell = panel->getTable()->cellAtIndex(1);
    auto* row = cell ? dynamic_cast<InteractionCell*>(cell->getChildByTag(1)) : nullptr;
    ASSERT_NE(row, nullptr);
    row->getLeft()->toShowInteractionDlg();
    ASSERT_TRUE(pumpUntil([&] { return panel->getNotGivenCount() == 1; }));
    // One reply was still held, which shows that the give-all had not been answered before the
    // row's give landed.
    EXPECT_EQ(game.releaseHeld(), 1u);
    // The reply gives every friend a gift: the button goes off once it is in.
    ASSERT_TRUE(pumpUntil([&] { return !panel->getGiveAllButton()->getEnabled(); }));
    const std::string tip = panelText("givingTipAll", {"2", "3"});
    bool toasted = false;
    for (CustomTip* t : runningToasts())
        toasted |= t->getText() == tip;
    EXPECT_TRUE(toasted);
}

TEST_F(FriendWindowsTest, ClaimingAllActionPointsAtTheTopOfIntHoldsThemThere) {
    panels()->open(ViewIds::kInteraction);
    auto* panel = shown<InteractionPanel>(ViewIds::kInteraction);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    const struct {
        int before;
        const char* points;
        int after;
    } cases[] = {{10, "2147483647", INT_MAX}, {INT_MAX, "5", INT_MAX}, {10, "5", 15}};
    // The sum is held at INT_MAX: 10 + 2147483647 and 2147483647 + 5 would both pass the end of
    // int. The last case, 10 + 5, shows that an ordinary sum is left as it is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        player()->setActionPoint(c.before);
        game.accept(InteractionPanel::kReceiveAllType, std::string(R"({"RecvInfo":{"RecvPoint":")") +
                                                           c.points + R"(","RecvTrain":"0","RecvStr":"0"}})");
        panel->toClickAllReceive();
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        EXPECT_EQ(player()->getActionPoint(), c.after);
    }
}

// The window still opens and has its table, with no records and no rows. With nobody to give to,
// the give-all button is off.
TEST_F(FriendWindowsTest, ARefusedInteractionListIsEmpty) {
    game.refuse(InteractionPanel::kListType, R"({"-19013":"later"})");
    panels()->open(ViewIds::kInteraction);
    auto* panel = shown<InteractionPanel>(ViewIds::kInteraction);
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(panel->getRecordCount(), 0);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 0);
    EXPECT_FALSE(panel->getGiveAllButton()->getEnabled());
}

TEST_F(FriendWindowsTest, AGiveIdOutsideTheKindsIsNone) {
    InteractionInfoModel* r = InteractionInfoModel::create(Dictionary::create());
    // The kinds are 0 to 3 and are kept as given. 4 and -1 lie just outside and 99 far outside;
    // each of them reads back as 0, the value for no gift.
    for (int v : {0, 1, 2, 3, 4, -1, 99}) {
        r->setGiveId(v);
        EXPECT_EQ(r->getGiveId(), v >= 0 && v <= 3 ? v : 0) << v;
    }
}

TEST_F(FriendWindowsTest, TheListsButtonsTakeTouchesAheadOfTheList) {
    FriendListPanel* list = openList();
    settle(); // the list is in (it is asked beside the panel's actions)
    stepSeconds(0.5, 0.05f);
    XCustomButton* visit = list->getVisitButton();
    ASSERT_NE(visit, nullptr);
    // The button's position is relative to its parent, and the touch needs screen coordinates, so
    // it is converted by the parent and not by the button itself.
    const Point at = visit->getParent()->convertToWorldSpace(visit->getPosition());
    const float h = Director::sharedDirector()->getWinSize().height;
    // Makes sure that the one-key visit has not been used yet, so the tap can lead to a request.
    player()->setCanOneKeyVisit(0);
    // Touches are given from the top of the screen, while the nodes count upward from the bottom,
    // so y is turned round as h - y. Begin and end at the same point make a tap.
    TouchDispatcher::sharedDispatcher()->injectTouchBegan(1, Point(at.x, h - at.y));
    TouchDispatcher::sharedDispatcher()->injectTouchEnded(1, Point(at.x, h - at.y));
    // The request is the proof that the button got the touch. Had the list taken it first, nothing
    // would be sent and the wait would run out.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(21001) == 1; })) << at.x << "," << at.y;
}

// --- a player's card ------------------------------------------------------------------------------

TEST_F(FriendWindowsTest, TheCardShowsThePlayerAndItsGeneralsButtonFollowsTheCount) {
    panels()->open(ViewIds::kFriendCard, {.first = 77});
    auto* card = shown<FriendCardPanel>(ViewIds::kFriendCard);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !card->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(FriendCardPanel::kCardType).back().paraNumber("FriendUserId"), 77);
    EXPECT_STREQ(card->getName()->getString(), "Zhang Fei");
    EXPECT_STREQ(card->getLevelLabel()->getString(), "L23");
    EXPECT_EQ(std::string(card->getClubName()->getString()), card->text("NoCorps"));
    EXPECT_STREQ(card->getGeneralNum()->getString(), "3");
    ASSERT_NE(card->getGeneralsButton(), nullptr);
    EXPECT_TRUE(card->getGeneralsButton()->isVisible());
    ASSERT_NE(card->getMedalTable(), nullptr);
    EXPECT_EQ(card->getMedalTable()->getRowNumber(), 2);
    // The generals count says none: the button goes, the card stays.
    card->friendGeneraInfo();
    ASSERT_TRUE(pumpUntil([&] { return !card->isRequestPending(); }));
    EXPECT_STREQ(card->getGeneralNum()->getString(), "0");
    EXPECT_FALSE(card->getGeneralsButton()->isVisible());
    EXPECT_FALSE(card->getGeneralsButton()->getEnabled());
    // The same window must still be open: without generals there is nothing to move on to.
    EXPECT_EQ(panels()->getPanelById(ViewIds::kFriendCard), card);
}

// The value has no fixed place of its own: it begins where its caption ends, and the caption's
// width depends on the platform's font size. The test therefore repeats the layout on each
// platform and not only on one.
TEST_F(FriendWindowsTest, OnEachPlatformTheRankAndLegionStartWhereTheirCaptionsEnd) {
    for (int platform : {SystemStyle::kAndroid, SystemStyle::kIPhone, SystemStyle::kIPad, 0}) {
        SCOPED_TRACE(platform);
        Application::setTargetPlatform(platform);
        Singleton<SystemStyle>::releaseInstance(); // built anew for this platform
        panels()->removeAllView();
        game.accept(
            FriendCardPanel::kCardType,
            R"({"MedalList":[],"NickName":"Ma Chao","Rank":"1234","ClubName":"Xiliang","GeneralNum":"0"})");
        panels()->open(ViewIds::kFriendCard, {.first = 78});
        auto* card = shown<FriendCardPanel>(ViewIds::kFriendCard);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !card->isRequestPending(); }));
        ASSERT_STREQ(card->getClubName()->getString(), "Xiliang");
        const struct {
            const char* name;
            LabelTTF* value;
            LabelTTF* caption;
        } pairs[] = {{"rank", card->getRank(), card->getRankLabel()},
                     {"legion", card->getClubName(), card->getClubNameLabel()}};
        for (const auto& p : pairs) {
            SCOPED_TRACE(p.name);
            ASSERT_NE(p.value, nullptr);
            ASSERT_NE(p.caption, nullptr);
            // A caption with no width would make the next check pass for a value placed at the
            // caption's left edge.
            ASSERT_GT(p.caption->getContentSize().width, 0);
            // Compares the edges of the boxes and not the positions, so the result does not depend
            // on the anchor points of the two labels.
            EXPECT_FLOAT_EQ(p.value->boundingBox().getMinX(), p.caption->boundingBox().getMaxX());
        }
    }
    // Platform and style are shared by the whole process. Both are put back, the style by dropping
    // it, so that it is built for the default platform when next asked for.
    Application::setTargetPlatform(Application::kTargetPlatformDefault);
    Singleton<SystemStyle>::releaseInstance();
}

TEST_F(FriendWindowsTest, AFriendsGeneralsCloseTheCardAloneAndOpenTheirWindow) {
    panels()->open(ViewIds::kInteraction);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(InteractionPanel::kListType) == 1; }));
    panels()->open(ViewIds::kFriendCard, {.first = 77});
    auto* card = shown<FriendCardPanel>(ViewIds::kFriendCard);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !card->isRequestPending(); }));
    // The sample reply says there are no generals, which keeps the card open. A count of 3 is
    // needed for the button to go on to the generals' window.
    game.accept(FriendCardPanel::kGeneralsType, R"({"GeneralNum":"3"})");
    card->friendGeneraInfo();
    // The card closes only after the reply, so the test waits for that before it looks at the
    // other windows.
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kFriendCard) == nullptr; }));
    EXPECT_NE(panels()->getPanelById(ViewIds::kInteraction), nullptr) << "only the card closes";
    EXPECT_NE(panels()->getPanelById(ViewIds::kGeneralsInfoControl), nullptr);
}

TEST_F(FriendWindowsTest, OnlyAFriendsGeneralsShowTheToolBar) {
    const struct {
        int viewId;
        bool toolBar;
    } cases[] = {
        {ViewIds::kAddFriend, false}, {ViewIds::kFriendCard, false}, {ViewIds::kFriendGeneralInfo, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewId);
        panels()->removeAllView();
        ASSERT_TRUE(panels()->open(c.viewId, {.first = 77}));
        // getViewById gives the frame round a panel, which is where the tool bar setting is kept;
        // getPanelById would give the panel inside.
        auto* frame = dynamic_cast<StyleCommon*>(panels()->getViewById(c.viewId));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getShowToolBar(), c.toolBar);
    }
}

// A refused card shows no name and has no medal table at all, and the generals button stays as
// laid out. An accepted card with an empty medal list is different: the table exists with no rows,
// and a count of 0 hides the button.
TEST_F(FriendWindowsTest, ARefusedCardKeepsItsLayoutAndALegionNameShows) {
    game.refuse(FriendCardPanel::kCardType, R"({"-19007":"gone"})");
    panels()->open(ViewIds::kFriendCard, {.first = 78});
    auto* card = shown<FriendCardPanel>(ViewIds::kFriendCard);
    ASSERT_TRUE(pumpUntil([&] { return !card->isRequestPending(); }));
    EXPECT_STREQ(card->getName()->getString(), "");
    EXPECT_EQ(card->getMedalTable(), nullptr);
    EXPECT_TRUE(card->getGeneralsButton()->isVisible());
    // The first card has to go before the same window is opened again, so that the next look-up
    // finds the card built from the new reply.
    panels()->removeAllView();
    game.accept(FriendCardPanel::kCardType,
                R"({"MedalList":[],"NickName":"Ma Chao","ClubName":"Xiliang","GeneralNum":"0"})");
    panels()->open(ViewIds::kFriendCard, {.first = 78});
    card = shown<FriendCardPanel>(ViewIds::kFriendCard);
    ASSERT_TRUE(pumpUntil([&] { return !card->isRequestPending(); }));
    EXPECT_STREQ(card->getClubName()->getString(), "Xiliang");
    EXPECT_FALSE(card->getGeneralsButton()->isVisible());
    EXPECT_EQ(card->getMedalTable()->getRowNumber(), 0);
}

TEST_F(FriendWindowsTest, AMedalWithoutBuffsHasNoDescription) {
    // Medal 1 has buffs in the sample configuration, medal 9999 none: it borrows nothing from medal 1.
    ASSERT_GT(global()->getBuffListByType(1)->count(), 0u);
    ASSERT_EQ(global()->getBuffListByType(9999)->count(), 0u);
    // The result keeps one entry for each medal, in the order asked, with an empty text where
    // there are no buffs. The unknown medal stands between two known ones to show whether a text
    // leaks from the one before it.
    const std::vector<std::string> descs = FriendCardPanel::medalDescriptions({1, 9999, 1});
    ASSERT_EQ(descs.size(), 3u);
    EXPECT_NE(descs[0], "");
    EXPECT_EQ(descs[1], "");
    EXPECT_EQ(descs[2], descs[0]);
}

// --- the windows' nodes, reached through their properties ----------------------------------------

namespace {
struct Bound {
    const char* name;
    Node* held; // what the property gives
    Node* laid; // the layout's node at its tag
};

// A null layout node is refused before the comparison. A wrong tag and an unset property would
// otherwise both be null and pass as equal.
void expectBound(std::initializer_list<Bound> bound) {
    for (const Bound& b : bound) {
        SCOPED_TRACE(b.name);
        ASSERT_NE(b.laid, nullptr);
        EXPECT_EQ(b.held, b.laid);
    }
}

// Follows the tags down from the root and stays null once a step is missing, so that expectBound
// reports the name of the bad entry.
Node* at(Node* root, std::initializer_list<int> tags) {
    for (int tag : tags)
        root = root ? root->getChildByTag(tag) : nullptr;
    return root;
}

// A label that no layout owns and that starts out empty. Any text found in it later was written
// there by the window or row it was given to.
LabelTTF* freeLabel() {
    return LabelTTF::create("", "Arial", 12);
}
} // namespace

// The row's properties own what they hold: setting a new grade label takes a reference to it and
// gives back the one on the old label. The next setInfo must write into the new label and leave
// the old text alone.
TEST_F(FriendWindowsTest, AFriendRowHoldsItsNodesAndWritesIntoTheOnesItIsGiven) {
    FriendListPanel* list = openList();
    ASSERT_NE(list, nullptr);
    settle(); // the list is in (it is asked beside the panel's actions)
    FriendModel* first = Singleton<FriendModelList>::instance()->getFriendInfo("0");
    ASSERT_NE(first, nullptr);
    RefPtr<FriendListCell> cell(FriendListCell::create(0, true));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getBody(), nullptr);
    Node* root = cell->getBody()->getParent();
    expectBound({{"avatar", cell->getAvatar(), at(root, {0, 0})},
                 {"grade", cell->getGrade(), at(root, {0, 7})},
                 {"node", cell->getnode(), at(root, {0, 8})},
                 {"name", cell->getName(), at(root, {1})},
                 {"favorability", cell->getFavorability(), at(root, {4})}});
    LabelTTF* laid = cell->getGrade();
    const std::string laidText = laid->getString();
    // Taken before the swap, so that the check below shows exactly one reference given back: the
    // row's own. The layout still holds the label.
    const unsigned int laidHeld = laid->retainCount();
    RefPtr<LabelTTF> grade(freeLabel());
    const unsigned int free = grade->retainCount();
    cell->setGrade(grade.get());
    EXPECT_EQ(grade->retainCount(), free + 1) << "counted";
    EXPECT_EQ(laid->retainCount(), laidHeld - 1);
    cell->setInfo(0);
    EXPECT_EQ(std::string(grade->getString()), std::to_string(first->getUserLevel()));
    EXPECT_EQ(laid->getString(), laidText);
}

TEST_F(FriendWindowsTest, TheApplicationsAndTheirRowsHoldTheirNodesAndWriteIntoTheOnesTheyAreGiven) {
    game.accept(
        AuditListPanel::kListType,
        R"({"ApplyList":{"1":{"UserId":"91","NickName":"A","IsOnline":"1"},"2":{"UserId":"92","NickName":"B"}}})");
    panels()->open(ViewIds::kAuditList);
    auto* audit = shown<AuditListPanel>(ViewIds::kAuditList);
    ASSERT_NE(audit, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !audit->isRequestPending(); }));
    ASSERT_NE(audit->getFriendNum(), nullptr);
    Node* root = audit->getFriendNum()->getParent();
    expectBound({{"avatar", audit->getAvatar(), at(root, {1})},
                 {"name", audit->getName(), at(root, {2})},
                 {"grade", audit->getGrade(), at(root, {3})},
                 {"time", audit->getTime(), at(root, {4})},
                 {"status", audit->getStatus(), at(root, {5})},
                 {"table layer", audit->getTableLayer(), at(root, {7})},
                 {"count caption", audit->getFriendNumLable(), at(root, {8})},
                 {"locate node", audit->getLocateNode(), at(root, {9})},
                 {"count", audit->getFriendNum(), at(root, {10})}});
    EXPECT_EQ(std::string(audit->getTime()->getString()), audit->text("applyTime"));
    EXPECT_EQ(std::string(audit->getFriendNumLable()->getString()), audit->text("AuditNumLabel"));
    EXPECT_STREQ(audit->getFriendNum()->getString(), "2");
    // A new count label shows the next list's count, and is held.
    RefPtr<LabelTTF> count(freeLabel());
    // The count with just the test's own hold on the label; one more after setFriendNum means that
    // the window keeps it.
    const unsigned int free = count->retainCount();
    audit->setFriendNum(count.get());
    EXPECT_EQ(count->retainCount(), free + 1);
    // The list has to be asked for again, because the label was set after the first reply had been
    // written.
    audit->refresh();
    ASSERT_TRUE(pumpUntil([&] { return !audit->isRequestPending(); }));
    EXPECT_STREQ(count->getString(), "2");

    RefPtr<AuditListCell> row(AuditListCell::create(0, true));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getSelect(), nullptr);
    Node* rowRoot = row->getSelect()->getParent();
    expectBound({{"avatar", row->getAvatar(), at(rowRoot, {0})},
                 {"name", row->getName(), at(rowRoot, {1})},
                 {"vip", row->getVip(), at(rowRoot, {2})},
                 {"time", row->getTime(), at(rowRoot, {3})},
                 {"status", row->getStatus(), at(rowRoot, {4})},
                 {"select", row->getSelect(), at(rowRoot, {5})},
                 {"grade", row->getGrade(), at(rowRoot, {7})},
                 {"node", row->getnode(), at(rowRoot, {8})}});
    // The tick mark is a sprite of its own, placed on the layout's select node, so the two are
    // compared by position and not as one node.
    EXPECT_EQ(row->getMark()->getPosition(), row->getSelect()->getPosition());
    RefPtr<LabelTTF> status(freeLabel());
    row->setStatus(status.get());
    // The measure taken from the count label serves here too: both labels come from freeLabel and
    // start with the same holds.
    EXPECT_EQ(status->retainCount(), free + 1);
    row->setInfo(0);
    EXPECT_EQ(std::string(status->getString()), row->text("friendStatus1"));
    EXPECT_STREQ(row->getName()->getString(), "A");
}

TEST_F(FriendWindowsTest, FindingFriendsHoldsItsNodesAndPlacesByThem) {
    panels()->open(ViewIds::kAddFriend);
    auto* add = shown<AddFriendPanel>(ViewIds::kAddFriend);
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !add->isRequestPending(); }));
    ASSERT_NE(add->getLocateNode(), nullptr);
    Node* root = add->getLocateNode()->getParent();
    expectBound({{"table layer", add->getTableLayer(), at(root, {0})},
                 {"text box", add->gettextBox(), at(root, {1})},
                 {"locate node", add->getLocateNode(), at(root, {2})}});
    // The name entry and the table are made by the window and placed by the layout's nodes: the
    // entry takes the position of the text box, and the table goes into the table layer.
    EXPECT_EQ(add->getNameEntry()->getPosition(), add->gettextBox()->getPosition());
    EXPECT_EQ(add->getTable()->getParent(), add->getTableLayer());
    const unsigned int held = add->getLocateNode()->retainCount();
    RefPtr<Node> other(Node::create());
    Node* laid = add->getLocateNode();
    add->setLocateNode(other.get());
    // Replacing the node gives back the window's reference to the old one. The old node can still
    // be read, since its parent holds it too.
    EXPECT_EQ(laid->retainCount(), held - 1);

    RefPtr<AddFriendCell> row(AddFriendCell::create(add));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getlayerOne(), nullptr);
    Node* rowRoot = row->getlayerOne()->getParent();
    expectBound({{"layer one", row->getlayerOne(), at(rowRoot, {1})},
                 {"layer two", row->getlayerTwo(), at(rowRoot, {2})},
                 {"node", row->getnode(), at(rowRoot, {3})},
                 {"one's name", row->recordOne()->getName(), at(rowRoot, {1, 2})},
                 {"two's power", row->recordTwo()->getVipLevel(), at(rowRoot, {2, 5})}});
    // Another half: the row shows the first candidate there.
    RefPtr<Node> half(Node::create());
    const unsigned int free = half->retainCount();
    Node* laidHalf = row->getlayerOne();
    row->setlayerOne(half.get());
    EXPECT_EQ(half->retainCount(), free + 1);
    // Both halves start hidden, so whichever is visible after setInfo was shown by it. Only the
    // half now set may appear; the one from the layout must stay hidden.
    laidHalf->setVisible(false);
    half->setVisible(false);
    row->setInfo(0);
    EXPECT_TRUE(half->isVisible());
    EXPECT_FALSE(laidHalf->isVisible());
}

// The card, unlike the rows, does not own the labels in its properties. The label it is given must
// outlive its use, which is why the test holds it and puts the laid-out one back at the end.
TEST_F(FriendWindowsTest, TheCardReachesItsNodesThroughItsPropertiesAndWritesIntoTheOnesItIsGiven) {
    panels()->open(ViewIds::kFriendCard, {.first = 77});
    auto* card = shown<FriendCardPanel>(ViewIds::kFriendCard);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->getName(), nullptr);
    Node* root = card->getName()->getParent();
    expectBound({{"Camp", card->getCamp(), at(root, {17})},
                 {"Avatar", card->getAvatar(), at(root, {0})},
                 {"Level", card->getLevel(), at(root, {1})},
                 {"Name", card->getName(), at(root, {2})},
                 {"HonourLabel", card->getHonourLabel(), at(root, {4})},
                 {"RankLabel", card->getRankLabel(), at(root, {5})},
                 {"ClubNameLabel", card->getClubNameLabel(), at(root, {6})},
                 {"GeneralNumLabel", card->getGeneralNumLabel(), at(root, {7})},
                 {"BuildingNumLabel", card->getBuildingNumLabel(), at(root, {8})},
                 {"VipLevel", card->getVipLevel(), at(root, {9})},
                 {"Honour", card->getHonour(), at(root, {10})},
                 {"Rank", card->getRank(), at(root, {11})},
                 {"ClubName", card->getClubName(), at(root, {12})},
                 {"GeneralNum", card->getGeneralNum(), at(root, {13})},
                 {"BuildingNum", card->getBuildingNum(), at(root, {14})},
                 {"LocateNode", card->getLocateNode(), at(root, {16})}});
    // The building count is hidden as soon as the card opens, before any reply has been handled.
    EXPECT_FALSE(card->getBuildingNum()->isVisible());
    EXPECT_EQ(std::string(card->getRankLabel()->getString()), card->text("rankLabel"));
    // Before the reply: a rank label of its own takes the rank; the card holds no reference to it.
    LabelTTF* laid = card->getRank();
    const std::string laidText = laid->getString();
    RefPtr<LabelTTF> rank(freeLabel());
    const unsigned int free = rank->retainCount();
    card->setRank(rank.get());
    EXPECT_EQ(rank->retainCount(), free) << "replaced, not counted";
    // Nothing has been pumped since the card opened, so its request is still out and the rank
    // arrives only now, in the label set above.
    ASSERT_TRUE(pumpUntil([&] { return !card->isRequestPending(); }));
    EXPECT_STREQ(rank->getString(), "12");
    EXPECT_EQ(laid->getString(), laidText);
    // The card would otherwise keep a pointer to the test's label, which goes at the end of this
    // body, while the card itself is closed later in TearDown.
    card->setRank(laid);
}
