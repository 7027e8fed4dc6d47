// The private chat with friends over the loopback game peer: the tabs, the history (11005, two pages),
// pushes kept only for conversations opened here, sending (11004 with the friend's id as text) and
// emoticons, closing the last tab; the friend list cell; the friend replies (19001 to 19010).
#include "GameHooks.h"
#include "chat/ChatBaseView.h"
#include "chat/ChatCell.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "chat/ChatView.h"
#include "chat/ExpressingList.h"
#include "chat/model/ChatLabelModel.h"
#include "chat/model/ChatText.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/FriendModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/AssetMisses.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "friends/FriendListCell.h"
#include "friends/FriendsChatTab.h"
#include "friends/FriendsChat_New.h"
#include "friends/model/FriendModelList.h"
#include "resources/PathManager.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/RequestDesk.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Compares whole texts, and only among the toasts running at the moment of the call, so a toast
// that has already gone is not found and callers poll this while they wait.
bool toasted(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

// The target that a RequestDesk calls back. A null last means no reply has come yet, and the waits
// below are built on that.
class Sink : public Object {
public:
    // The reference is kept, so the reply's body can still be read after the callback has
    // returned. A later reply replaces the earlier one.
    void on(Object* reply) { last = reply; }
    RefPtr<Object> last;
};

class FriendsChatTest : public PanelNetTest {
protected:
    // The base set-up runs first, since the peer used here belongs to it. A failed ASSERT here
    // also keeps the test body from running.
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        PlayerInfo* player = ::player();
        // The same number stands in the pushes below: as ToUserId in a friend's message and as
        // PlayerId in the player's own.
        player->SetID(812);
        player->setNickName("Peer Lord");
        player->setCurrScene(PlayerInfo::kSceneCity);
    }
    // The first call makes and registers the window, and later calls only hand another friend to
    // the window already registered. Two calls in one test therefore share one window and its
    // tabs.
    FriendsChat_New* open(int friendId) {
        if (!FriendsChat_New::opened()) {
            FriendsChat_New* window = FriendsChat_New::create();
            // An EXPECT, because gtest's ASSERT macros return without a value and cannot stand in
            // a function that returns a pointer.
            EXPECT_NE(window, nullptr);
            popup->addChild(window);
            // Registering is a step apart from create(), and it has to come before the calls
            // below, which reach the window through opened().
            FriendsChat_New::setOpened(window);
        }
        FriendsChat_New::opened()->addData(friendId);
        return FriendsChat_New::opened();
    }
    // The friend list as the peer sends it, read into the friend records.
    void loadFriends() {
        // The sink and the desk are locals, so this function has to stay until the reply is in;
        // the wait below sees to that.
        RefPtr<Sink> sink = RefPtr<Sink>::adopt(new Sink);
        RefPtr<RequestDesk> desk = RefPtr<RequestDesk>::adopt(new RequestDesk(sink.get()));
        desk->request(19001, Dictionary::create(), callfuncO_selector(Sink::on));
        // A failure here leaves only this helper; the calling test goes on with an empty sink's
        // effects, so look at this failure first.
        ASSERT_TRUE(pumpUntil([&] { return sink->last != nullptr; }));
        Singleton<FriendModelList>::instance()->setFriendListInfo(
            dynamic_cast<Dictionary*>(static_cast<Dictionary*>(sink->last.get())->objectForKey("body")));
    }
    // A message is an array of ChatText, each with its own label models. Their contents are joined
    // in order with nothing between them, so spaces in the expected texts, as in "third ", come
    // from the message itself.
    static std::string textOf(Array* message) {
        std::string text;
        for (Object* o : *message)
            for (const auto& s : static_cast<ChatText*>(o)->getAllLabelModel())
                text += s->getContent();
        return text;
    }
};

TEST_F(FriendsChatTest, AConversationOpensOnItsHistoryOldestFirst) {
    loadFriends();
    FriendsChat_New* window = open(77);
    settle();
    // Checked before front() is called, which needs at least one message in the list. Opening a
    // conversation asks for its history once.
    ASSERT_EQ(game.countOf(11005), 1u);
    const auto request = game.messagesOfType(11005).front();
    EXPECT_EQ(request.paraNumber("FriendId"), 77);
    EXPECT_EQ(request.paraNumber("PageNum"), 1);
    // The pointer is taken once and read until the end of the test, so the pages have to be added
    // to this same array.
    Array* conversation = window->getConversation(77);
    ASSERT_NE(conversation, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return conversation->count() == 3; }));
    EXPECT_EQ(textOf(static_cast<Array*>(conversation->objectAtIndex(0))), "first");
    EXPECT_EQ(textOf(static_cast<Array*>(conversation->objectAtIndex(2))), "third ");
    ChatBaseView* view = window->getRecordView();
    // The oldest id, 10, is that of the message now on top, and it goes out as ChatId when the
    // next page is asked for. It lies above the conversation's lowest id, 4, so older messages
    // remain.
    EXPECT_EQ(view->getOldestChatId(), 10);
    EXPECT_EQ(view->getMinChatId(), 4);
    EXPECT_EQ(window->getCurFriendId(), 77);
    // The older page carries the top message's chat id and lands in front; the second page is the last.
    game.accept(
        11005,
        R"({"MsgInfo":[{"ChatId":"8","Channel":"12","PlayerId":"77","PlayerName":"Zhang Fei","ToUserId":"812","Content":"older"}],"PageNum":"2","MaxPageNum":"2","MinChatId":"4"})");
    view->requestOtherInfo();
    view->requestOtherInfo(); // one at a time
    ASSERT_TRUE(pumpUntil([&] { return conversation->count() == 4; }));
    // One request came from opening the conversation and one from the two calls above, so the call
    // made while a page was under way sent nothing.
    EXPECT_EQ(game.countOf(11005), 2u);
    EXPECT_EQ(game.messagesOfType(11005).back().paraNumber("ChatId"), 10);
    EXPECT_EQ(game.messagesOfType(11005).back().paraNumber("PageNum"), 2);
    // "older" has chat id 8, below the 10 that was on top until now, so it takes index 0 and the
    // three earlier messages move up by one.
    EXPECT_EQ(textOf(static_cast<Array*>(conversation->objectAtIndex(0))), "older");
    EXPECT_FALSE(view->isLoadingOlder());
    // A refused page and a page without messages change nothing.
    game.refuse(11005, R"({"-11005001":"busy"})");
    view->requestOtherInfo();
    settle();
    settle();
    EXPECT_EQ(conversation->count(), 4u);
    EXPECT_FALSE(view->isLoadingOlder());
    game.accept(11005, R"({"PageNum":"2"})");
    view->requestOtherInfo();
    settle();
    settle();
    EXPECT_EQ(conversation->count(), 4u);
}

TEST_F(FriendsChatTest, TheTabTablesRealPositionIsTheTabAreasPlaceInTheFramedWindow) {
    loadFriends();
    FriendsChat_New* window = open(77);
    ASSERT_NE(window, nullptr);
    FriendsChatTab* tabs = window->getTabs();
    ASSERT_NE(tabs, nullptr);
    Node* area = tabs->getParent();
    ASSERT_NE(area, nullptr);
    ASSERT_NE(tabs->getTable(), nullptr);
    // The grid is looked for by type among the table's direct children; a grid nested deeper would
    // not be found.
    ZZ_TableGrid* grid = nullptr;
    for (Object* child : *tabs->getTable()->getChildren())
        if (auto* g = dynamic_cast<ZZ_TableGrid*>(child)) grid = g;
    ASSERT_NE(grid, nullptr);
    // The window framed at the centre: its margins' offset, then the area's place in it.
    const Size win = Director::sharedDirector()->getWinSize();
    const Size size = window->getContentSize();
    const Point left = style()->getViewOffset();
    const Point right = style()->getViewRightOffset();
    // The space left after the window and both margins is halved, then the left margin is added.
    // With a width of 960, a window of 400 and margins of 10 and 30, x is (960 - 400 - 10 - 30) /
    // 2 + 10 = 270, not the plain centre's 280.
    const Point framed((win.width - size.width - left.x - right.x) / 2 + left.x,
                       (win.height - size.height - left.y - right.y) / 2 + left.y);
    // The expected place is worked out from the screen size, the window's size and the style's
    // margins, not read from the window's own position.
    EXPECT_EQ(grid->getPosition(), framed + area->getPosition());
    // With a zero offset the sum above would equal the area's own position, and a grid that
    // ignored the framing would pass as well.
    EXPECT_NE(framed, Point(0, 0)) << "a window at the origin would not tell";
}

TEST_F(FriendsChatTest, TabsOpenOncePushesKeepToTheirConversationAndTheLastTabCloses) {
    loadFriends();
    FriendsChat_New* window = open(77);
    open(78);
    open(77);
    // The third call finds 77 already among the tabs: it selects that tab, at index 0, and adds no
    // second one.
    EXPECT_EQ(window->getTabs()->getOpenFriends(), (std::vector<int>{77, 78}));
    EXPECT_EQ(window->getTabs()->getSelectedIndex(), 0);
    // The three history messages have to be in before anything is pushed, so that the pushed one
    // is clearly the fourth.
    ASSERT_TRUE(pumpUntil([&] { return window->getConversation(77)->count() == 3; }));
    settle();
    // A message from 77 while 77 is shown: kept and shown, not counted unread; one from 99: not kept.
    Singleton<ChatGlobal>::instance()->init();
    game.push(
        110, R"({"Channel":"12","PlayerId":"77","PlayerName":"Zhang Fei","ToUserId":"812","Content":"now"})");
    ASSERT_TRUE(pumpUntil([&] { return window->getConversation(77)->count() == 4; }));
    EXPECT_EQ(global()->getUnReadFriChatCount(77), 0);
    game.push(110,
              R"({"Channel":"12","PlayerId":"99","PlayerName":"Stranger","ToUserId":"812","Content":"hey"})");
    // Waiting for the unread count shows that the push has been handled, so the missing
    // conversation below is a result and not just a matter of time.
    ASSERT_TRUE(pumpUntil([&] { return global()->getUnReadFriChatCount(99) == 1; }));
    EXPECT_EQ(window->getConversation(99), nullptr);
    // The sender is 77 again but the channel is 1 instead of 12, so the sender alone must not put
    // a message into the private conversation.
    game.push(110, R"({"Channel":"1","PlayerId":"77","PlayerName":"Zhang Fei","Content":"world"})");
    settle();
    EXPECT_EQ(window->getConversation(77)->count(), 4u);
    // My own message to 78 is filed under 78 by its addressee.
    game.push(
        110,
        R"({"Channel":"12","PlayerId":"812","PlayerName":"Peer Lord","ToUserId":"78","Content":"mine"})");
    ASSERT_TRUE(
        pumpUntil([&] { return window->getConversation(78) && window->getConversation(78)->count() >= 1; }));

    // Closing one of two tabs leaves the window registered with the other; closing the last one
    // clears the handle too.
    window->closeWhoChat(77);
    EXPECT_EQ(window->getTabs()->getOpenFriends(), std::vector<int>{78});
    window->closeWhoChat(78);
    EXPECT_EQ(FriendsChat_New::opened(), nullptr);
    // Objects waiting in the autorelease pool are let go here, before a new window is made. As the
    // handle is null by now, open() creates one instead of reusing the old.
    AutoreleasePool::current().drain();
    EXPECT_NE(open(78), nullptr);
}

TEST_F(FriendsChatTest, SendingTakesTheFriendsIdAsTextAndEmoticonsStayWithinSixtyBytes) {
    loadFriends();
    FriendsChat_New* window = open(77);
    settle();
    // The entry is still empty, so nothing may go out.
    window->sendChatInfo();
    settle();
    EXPECT_EQ(game.countOf(11004), 0u);
    // An emoticon goes into the text as an ampersand and two digits: 7 becomes "&07" and 23
    // becomes "&23", three bytes each.
    window->clickEpIphone(Integer::create(7));
    window->clickEpIphone(Integer::create(23));
    EXPECT_EQ(std::string(window->getTextField()->getContentText()), "&07&23");
    window->getTextField()->setContentText(std::string(58, 'a').c_str());
    // 58 bytes and 3 more would make 61, over the limit of 60. The code is left out whole, not cut
    // short, and the text stays at 58.
    window->clickEpIphone(Integer::create(7));
    EXPECT_EQ(std::string(window->getTextField()->getContentText()).size(), 58u);
    window->getTextField()->setContentText(std::string(57, 'a').c_str());
    // 57 and 3 make exactly 60, which is still allowed.
    window->clickEpIphone(Integer::create(7));
    EXPECT_EQ(std::string(window->getTextField()->getContentText()).size(), 60u);
    window->getTextField()->setContentText("hello");
    window->sendChatInfo();
    settle();
    ASSERT_EQ(game.countOf(11004), 1u);
    const auto sent = game.messagesOfType(11004).back();
    EXPECT_EQ(sent.paraText("FriendId"), "77");
    EXPECT_EQ(sent.paraText("Content"), "hello");
    // The entry is emptied by sending; the message is already on its way.
    EXPECT_EQ(std::string(window->getTextField()->getContentText()), "");
}

TEST_F(FriendsChatTest, ATapOnTheLiftedGridPicksThatEmoticonAndTapsAroundItCloseIt) {
    loadFriends();
    FriendsChat_New* window = open(77);
    settle();
    // The opener may place the window anywhere on the popup layer.
    window->setPosition(Point(60, 40));
    window->expressSwitch();
    ASSERT_TRUE(window->isExpressShown());
    ExpressingList* grid = nullptr;
    // A std::function, because the search calls itself. It goes down through the children, which
    // may be null for a node without any, and does not descend further once the grid is found.
    std::function<void(Node*)> look = [&](Node* n) {
        if (auto* found = dynamic_cast<ExpressingList*>(n)) grid = found;
        if (Array* children = n->getChildren(); children && !grid)
            for (Object* o : *children)
                look(static_cast<Node*>(o));
    };
    look(window);
    ASSERT_NE(grid, nullptr);
    TableViewCell* cell = grid->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    // The emoticon's number is the tag of its node in the row. Both taps go to screen points, so
    // they also test that the grid's hit areas follow the moved window.
    for (int n : {1, 5}) {
        ASSERT_NE(cell->getChildByTag(n), nullptr);
        testsupport::tap(1, testsupport::centreOf(cell->getChildByTag(n)));
    }
    EXPECT_EQ(std::string(window->getTextField()->getContentText()), "&01&05");
    // A pick does not close the grid, so several emoticons can be added in a row.
    EXPECT_TRUE(window->isExpressShown());
    // On the lifted input box it stays; above the records it goes.
    testsupport::tap(1, window->convertToWorldSpace(Point(100, 40 + 180)));
    EXPECT_TRUE(window->isExpressShown());
    // The point is given in the window's space and converted, so the tap follows the window
    // wherever it has been placed.
    testsupport::tap(1, window->convertToWorldSpace(Point(300, 450)));
    EXPECT_FALSE(window->isExpressShown());
}

TEST_F(FriendsChatTest, ARefusedPrivateMessageShowsTheServersWordsAndAddsNothing) {
    loadFriends();
    FriendsChat_New* window = open(77);
    settle();
    // The history has to be in before the messages are counted, or its arrival would change the
    // count and hide what the refusal does.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(11005) >= 1; }));
    settle();
    const unsigned int before = window->getConversation(77)->count();
    game.refuse(11004, R"({"-11004001":"not your friend"})");
    window->getTextField()->setContentText("hello");
    window->sendChatInfo();
    // The toast is the sign that the refusal has been handled; only after it does an unchanged
    // count mean anything.
    ASSERT_TRUE(pumpUntil([&] { return toasted("not your friend"); }));
    EXPECT_EQ(game.countOf(11004), 1u);
    EXPECT_EQ(window->getConversation(77)->count(), before);
}

TEST_F(FriendsChatTest, TheFriendListCellShowsGradeOnlineAndUnread) {
    loadFriends();
    FriendListCell* cell = FriendListCell::create(0, false);
    ASSERT_NE(cell, nullptr);
    popup->addChild(cell);
    // The grade's picture comes from the icon sheet, read when the cache lacks it: no frame is missed.
    SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    // Set up before setInfo, so that the picture lookups made there are covered.
    AssetMisses misses;
    cell->setInfo(1); // Ma Chao, offline
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
    // The sheet was dropped above, so a frame found now was brought back by setInfo.
    EXPECT_NE(SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("favorability_1.png"), nullptr);
    // setInfo takes a position in the friend list, not an id: position 1 is friend 78.
    EXPECT_EQ(cell->getFriendId(), 78);
    EXPECT_EQ(std::string(cell->getName()->getString()), "Ma Chao");
    EXPECT_EQ(std::string(cell->getGrade()->getString()), "9");
    EXPECT_TRUE(cell->isGrey());
    // The same cell is filled again with the online friend at position 0, so the grey left by the
    // offline one has to be taken off.
    cell->setInfo(0);
    EXPECT_FALSE(cell->isGrey());
    cell->setUnReadChat(3);
    EXPECT_EQ(std::string(cell->getUnread()->getString()), "3");
    EXPECT_TRUE(cell->getUnread()->isVisible());
    // With unread messages the cell's body blinks, and after about half a second it is in its
    // hidden phase.
    stepSeconds(0.55, 0.05f);
    EXPECT_FALSE(cell->getBody()->isVisible());
    cell->setUnReadChat(0);
    // A count of zero has to end the blinking with the body shown, even though it was hidden when
    // the count changed. The wait is longer than the time after which the body was seen hidden.
    stepSeconds(1.2, 0.05f);
    EXPECT_TRUE(cell->getBody()->isVisible());
    EXPECT_FALSE(cell->getUnread()->isVisible());
}

TEST_F(FriendsChatTest, FriendRepliesAreAcceptedAndRefused) {
    // One row for each request type: read hands the reply's body to the friend records, and filled
    // looks for a value that shows the body was taken in.
    struct Case {
        int type;
        std::function<void(Dictionary*)> read;
        std::function<bool()> filled;
    } cases[] = {
        {19001, [](Dictionary* b) { Singleton<FriendModelList>::instance()->setFriendListInfo(b); },
         [] { return Singleton<FriendModelList>::instance()->getMaxFavorIndex() == 1; }},
        {19002, [](Dictionary* b) { Singleton<FriendModelList>::instance()->setFriendApplyListInfo(b); },
         [] { return Singleton<FriendModelList>::instance()->getFriendApplyInfo("0") != nullptr; }},
        {19005, [](Dictionary* b) { Singleton<FriendModelList>::instance()->setUserByRankListInfo(b); },
         [] { return Singleton<FriendModelList>::instance()->getByNmeInfo("Jiang Wei") != nullptr; }},
        {19008, [](Dictionary* b) { Singleton<FriendModelList>::instance()->setFriendGeneralListInfo(b); },
         [] { return Singleton<FriendModelList>::instance()->getMaxGeneralLevel() == 25; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        RefPtr<Sink> sink = RefPtr<Sink>::adopt(new Sink);
        RefPtr<RequestDesk> desk = RefPtr<RequestDesk>::adopt(new RequestDesk(sink.get()));
        desk->request(c.type, Dictionary::create(), callfuncO_selector(Sink::on));
        ASSERT_TRUE(pumpUntil([&] { return sink->last != nullptr; }));
        c.read(dynamic_cast<Dictionary*>(static_cast<Dictionary*>(sink->last.get())->objectForKey("body")));
        EXPECT_TRUE(c.filled());
        // Scripted only after the accepted round, so each type is run both ways.
        game.refuse(c.type, R"({"-1":"no"})");
        // A new sink and desk, since the first sink already holds a reply and could not show that
        // none came.
        RefPtr<Sink> refused = RefPtr<Sink>::adopt(new Sink);
        RefPtr<RequestDesk> second = RefPtr<RequestDesk>::adopt(new RequestDesk(refused.get()));
        second->request(c.type, Dictionary::create(), callfuncO_selector(Sink::on));
        settle();
        settle();
        EXPECT_EQ(refused->last, nullptr); // a refusal never reaches the reader
    }
    // 19010 from the chat's sender menu.
    Singleton<ChatGlobal>::instance()->init();
    RefPtr<ChatView> view(ChatView::create());
    ASSERT_NE(view, nullptr);
    view->clickMenuAddFriend(String::create("Zhang Fei"));
    settle();
    ASSERT_EQ(game.countOf(19010), 1u);
    EXPECT_EQ(game.messagesOfType(19010).back().paraText("NickName"), "Zhang Fei");
    game.refuse(19010, R"({"-19010001":"Already asked"})");
    // Asking for the same name again sends a second request; the first one does not block it.
    view->clickMenuAddFriend(String::create("Zhang Fei"));
    settle();
    EXPECT_EQ(game.countOf(19010), 2u);
}

} // namespace

// The fixture lives in the unnamed namespace above, which is still visible here because it belongs
// to the same source file.
TEST_F(FriendsChatTest, TheShownFriendIsRecordedOnlyWhileTheOpenedWindowLives) {
    loadFriends();
    FriendModelList* list = Singleton<FriendModelList>::instance();
    FriendsChat_New* window = open(77);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(list->getChatFriendId(), 77);
    // A window not opened from the friend list records nothing.
    RefPtr<FriendsChat_New> other(FriendsChat_New::create());
    ASSERT_NE(other.get(), nullptr);
    // Showing a friend in an unregistered window must not overwrite the record of the registered
    // one.
    other->show(78);
    EXPECT_EQ(list->getChatFriendId(), 77);
    // The opened window destroyed without its close: the handle and the record both clear.
    window->removeFromParentAndCleanup(true);
    AutoreleasePool::current().drain();
    EXPECT_EQ(FriendsChat_New::opened(), nullptr);
    // Zero stands for no friend being shown.
    EXPECT_EQ(list->getChatFriendId(), 0);
    // Its friend's messages count as unread again.
    Singleton<ChatGlobal>::instance()->init();
    game.push(
        110,
        R"({"Channel":"12","PlayerId":"77","PlayerName":"Zhang Fei","ToUserId":"812","Content":"back"})");
    // While 77 is shown in the opened window, such a push leaves the unread count at 0; with the
    // record cleared the same kind of push raises it to 1.
    EXPECT_TRUE(pumpUntil([&] { return global()->getUnReadFriChatCount(77) == 1; }));
}

// A message that did not arrive (refused or unanswered until its time-out) comes back into the one
// entry of the window only while the entry is empty and the conversation it was written in is shown.
TEST_F(FriendsChatTest, AMessageThatDidNotArriveComesBackToItsOwnConversationOnly) {
    loadFriends();
    FriendsChat_New* window = open(77);
    // Both conversations have their tabs before the rounds start, so show() only has to switch
    // between them.
    open(78);
    // In each row "hello" is sent from 77. In the second, "more" is typed before the refusal
    // arrives, so "more" stays and "hello" is not put back. In the last, 78 is shown when the time
    // runs out, so the entry stays empty.
    const struct {
        const char* name;
        bool refused;           // else unanswered
        const char* typedSince; // null: the entry left empty
        int shownAtTheEnd;
        const char* entry;
    } cases[] = {{"refused", true, nullptr, 77, "hello"},
                 {"refused, a text typed since", true, "more", 77, "more"},
                 {"unanswered", false, nullptr, 77, "hello"},
                 {"unanswered, another conversation shown", false, nullptr, 78, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from 77, whichever conversation the row before it ended on.
        window->show(77);
        settle();
        if (c.refused)
            game.refuse(FriendsChat_New::kSendType, R"({"-11004001":"not now"})");
        else
            game.setSilent(FriendsChat_New::kSendType);
        window->getTextField()->setContentText("hello");
        // Earlier rounds have sent messages of this type too, so the wait below compares with the
        // count so far instead of a fixed number.
        const std::size_t sent = game.countOf(FriendsChat_New::kSendType);
        // The refusal waits until the entry has been seen emptied and typed into.
        game.holdReplies(true);
        window->sendChatInfo();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(FriendsChat_New::kSendType) == sent + 1; }));
        EXPECT_EQ(game.messagesOfType(FriendsChat_New::kSendType).back().paraText("FriendId"), "77");
        EXPECT_EQ(std::string(window->getTextField()->getContentText()), "");
        if (c.typedSince) window->getTextField()->setContentText(c.typedSince);
        if (c.shownAtTheEnd != 77) window->show(c.shownAtTheEnd);
        game.holdReplies(false);
        game.releaseHeld();
        if (c.refused) {
            // The text can only come back once the request is over, so the entry is read after the
            // pending state has ended.
            ASSERT_TRUE(pumpUntil([&] { return !window->isRequestPending(); }));
            EXPECT_TRUE(toasted("not now"));
        } else {
            // One second past the time-out, so the unanswered request has been given up by the
            // time the entry is read.
            stepSeconds(BaseView::requestTimeout() + 1);
            ASSERT_FALSE(window->isRequestPending());
        }
        EXPECT_EQ(std::string(window->getTextField()->getContentText()), c.entry);
        window->getTextField()->setContentText("");
        // The refusal or the silence set for this row must not carry over into the next one.
        game.clearScript(FriendsChat_New::kSendType);
        // Two rows refuse with the same words, and a toast left from the first would let the
        // second pass without one of its own.
        stepSeconds(3, 0.5f); // the toasts go
    }
}
