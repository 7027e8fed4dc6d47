// The conversation view over the loopback game peer, as the legion chat uses it (11006): the newest page
// oldest first, an older page in front with the oldest chat id, refusals that keep the records, a body
// without "MsgInfo"; the bubbles' sides by the sender's id; a legion notice's go-to words opening the
// workshop page (168) of the link's product type, and one of no known type opening nothing.
#include "GameHooks.h"
#include "chat/ChatBaseView.h"
#include "chat/ChatCell.h"
#include "chat/ChatItem.h"
#include "chat/model/ChatLabelModel.h"
#include "chat/model/ChatLinkModel.h"
#include "chat/model/ChatText.h"
#include "core/PlayerInfo.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrame.h"
#include "engine/String.h"
#include "engine/Texture2D.h"
#include "engine/Value.h"
#include "legionhall/LegionHallViewIds.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScale9Sprite.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The node's box in window points.
Rect worldBox(const Node* node) {
    // Both corners are converted and then ordered with min and abs, so the box keeps a positive
    // size even when a parent mirrors an axis. Two opposite corners are enough only while no
    // parent is rotated.
    const Point a = node->convertToWorldSpace(Point(0, 0));
    const Size size = node->getContentSize();
    const Point b = node->convertToWorldSpace(Point(size.width, size.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// The fixture joins a view to the loopback peer: the view sends its request, the peer answers with
// what the test set up, and the answer fills records, which the helpers read back as plain strings
// or as cells. gtest builds a new fixture for each test, so records starts empty every time.
class ChatBaseViewTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // The tests tell the player's own messages by id 812. The nickname is one that no
        // assertion expects to see, so a side or caption taken from the name would show up.
        player()->SetID(812);
        player()->setNickName("Someone Else");
        frame = Layer::create();
        frame->setContentSize(Size(700, 420));
        // Away from the window's corner, as the chat layouts put their message layer.
        frame->setPosition(Point(20, 80));
        popup->addChild(frame);
        // The view is given the frame but hangs beside it on popup, not inside it, so it has to
        // work out the frame's place itself. With the frame at (20, 80), a table left at the
        // origin can't pass for a right one.
        view = ChatBaseView::create(frame);
        ASSERT_NE(view, nullptr);
        popup->addChild(view);
        records = Array::create();
    }
    void TearDown() override {
        // The view is reached through a raw pointer, so this comes before the base takes its own
        // things down. A test may leave a request unanswered, and that request must not outlive
        // it.
        view->forgetRequests();
        PanelNetTest::TearDown();
    }
    // A record is an array of ChatText lines, and each line holds label segments. All of them are
    // joined without a separator, so a message broken over several lines still compares as one
    // string. The array must not be null.
    static std::string text(Array* message) {
        std::string out;
        for (Object* o : *message)
            for (const auto& s : static_cast<ChatText*>(o)->getAllLabelModel())
                out += s->getContent();
        return out;
    }
    // The order is that of records, oldest first. Inside the fixture this name hides the global
    // texts(), which is why the language manager is reached as ::texts() below.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (Object* o : *records)
            out.push_back(text(static_cast<Array*>(o)));
        return out;
    }
    // Walks the tree depth first, a parent before its children, and appends to out without
    // clearing it. getChildren() may be null for a node without children, hence the check before
    // the loop.
    static void cells(Node* node, std::vector<ChatCell*>& out) {
        if (auto* cell = dynamic_cast<ChatCell*>(node)) out.push_back(cell);
        if (!node->getChildren()) return;
        for (Object* o : *node->getChildren())
            cells(static_cast<Node*>(o), out);
    }
    // Looks only at cells that stand in the view's tree now, so a record without a cell gives
    // null, as does no match. When several match, the first in tree order wins.
    ChatCell* cellOf(const std::function<bool(Array*)>& which) {
        std::vector<ChatCell*> all;
        cells(view, all);
        for (ChatCell* c : all)
            if (which(c->getLines())) return c;
        return nullptr;
    }
    // Channel 3 with friend 0 is the legion conversation. The wait ends as soon as the two
    // messages of the loaded reply are in records; the settle after it lets the table and its
    // cells catch up before a test looks at them.
    void showFirstPage() {
        view->show(records.get(), 3, 0);
        ASSERT_TRUE(pumpUntil([&] { return records->count() == 2; }));
        settle();
    }

    Layer* frame = nullptr;
    ChatBaseView* view = nullptr;
    // Held by a RefPtr because the array has no parent node to keep it, and it must last over all
    // the frames a test pumps.
    RefPtr<Array> records;
};

// The frame stands at (20, 80) with a size of 700 by 420, so with popup at the window's origin and
// unscaled, both boxes come to (20, 80, 700, 420).
TEST_F(ChatBaseViewTest, TheTableIsDrawnOverItsMessageLayer) {
    showFirstPage();
    ZZ_TableView* table = view->getTable();
    ASSERT_NE(table, nullptr);
    ZZ_TableGrid* grid = nullptr;
    // The grid is looked for by type among the table's direct children, so the test depends on no
    // child index or tag.
    for (Object* o : *table->getChildren())
        if (auto* g = dynamic_cast<ZZ_TableGrid*>(o)) grid = g;
    ASSERT_NE(grid, nullptr);
    // Where the rows are drawn and clipped: the grid's view in window points.
    const Point corner = grid->convertToWorldSpace(Point(0, 0));
    EXPECT_EQ(Rect(corner.x, corner.y, grid->getViewSize().width, grid->getViewSize().height),
              worldBox(frame));
    // The rows stand inside the layer too.
    std::vector<ChatCell*> all;
    cells(view, all);
    // Without this check the loop below would pass with no rows at all.
    ASSERT_FALSE(all.empty());
    for (ChatCell* cell : all) {
        // The left and lower edges are compared. A row drawn from the popup's corner instead of
        // the frame's would start at x 0, left of the frame's 20.
        const Rect row = worldBox(cell);
        EXPECT_GE(row.getMinX(), worldBox(frame).getMinX());
        EXPECT_GE(row.getMinY(), worldBox(frame).getMinY());
    }
}

TEST_F(ChatBaseViewTest, TheLegionHistoryComesOldestFirstAndOlderPagesGoInFront) {
    showFirstPage();
    ASSERT_EQ(game.countOf(11006), 1u);
    const auto first = game.messagesOfType(11006).front();
    // A first page has no older message to start from, so its ChatId goes out as -1. FriendId is
    // -1 as well, although show() was given 0.
    EXPECT_EQ(first.paraNumber("PageNum"), 1);
    EXPECT_EQ(first.paraNumber("ChatId"), -1);
    EXPECT_EQ(first.paraNumber("FriendId"), -1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"ready", "to the hall"}));
    // 61 is the id the next older request has to carry. The last page is 2, so after this first
    // page exactly one older page is left.
    EXPECT_EQ(view->getOldestChatId(), 61);
    EXPECT_EQ(view->getMinChatId(), 50);
    EXPECT_EQ(view->getMaxPageNum(), 2);

    // The answer is set before the request goes out, so the peer has it ready. Its chat id 60 lies
    // just below the oldest one held, 61, and its page 2 is also the last.
    game.accept(
        11006,
        R"({"MsgInfo":[{"ChatId":"60","Channel":"3","PlayerId":"90","PlayerName":"Guan Yu",)"
        R"("Content":"older","SendTime":"1700000400"}],"PageNum":"2","MaxPageNum":"2","MinChatId":"50"})");
    view->requestOtherInfo();
    ASSERT_TRUE(pumpUntil([&] { return records->count() == 3; }));
    settle();
    // The request names 61, the oldest id held when it was sent. The answer then moves the oldest
    // id to 60, which is checked below.
    EXPECT_EQ(game.messagesOfType(11006).back().paraNumber("ChatId"), 61);
    EXPECT_EQ(game.messagesOfType(11006).back().paraNumber("PageNum"), 2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"older", "ready", "to the hall"}));
    EXPECT_EQ(view->getOldestChatId(), 60);
    EXPECT_FALSE(view->isLoadingOlder());
    EXPECT_TRUE(view->getTable()->getIsScroll());

    // Never beyond the last page; a refusal and a body without messages keep the records.
    game.refuse(11006, R"({"-11006001":"busy"})");
    // The view stands on page 2 of 2 now. The request still leaves, but asks for page 2 again
    // instead of 3.
    view->requestOtherInfo();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(11006) == 3; }));
    // The peer counts a request when it arrives, before the view has the answer. The two settles
    // let the refusal come through; without them an unchanged record count would prove nothing.
    settle();
    settle();
    EXPECT_EQ(game.messagesOfType(11006).back().paraNumber("PageNum"), 2);
    EXPECT_EQ(records->count(), 3u);
    EXPECT_FALSE(view->isLoadingOlder());
    EXPECT_TRUE(view->getTable()->getIsScroll());
    game.accept(11006, R"({"PageNum":"2"})");
    // This asks for the first page with an array that already holds three messages. An answer that
    // is accepted but has no message list must not empty it.
    view->show(records.get(), 3, 0);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(11006) == 4; }));
    settle();
    settle();
    EXPECT_EQ(records->count(), 3u);
    // The refusal above met an older page; this one meets a first page, which must leave the three
    // records alone too.
    game.refuse(11006, R"({"-11006001":"busy"})");
    view->show(records.get(), 3, 0);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(11006) == 5; }));
    settle();
    settle();
    EXPECT_EQ(records->count(), 3u);
}

TEST_F(ChatBaseViewTest, NamesAndTimesAreOutlinedThreeAndShadowedTwoAndBubblesAreFullColour) {
    // Whatever the default pixel format was, the bubbles' sheet loads in 32-bit colour; the default
    // comes back after.
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA4444);
    // The 16-bit default has to be in force before the first page is shown, because the cells and
    // their bubbles are only made then.
    showFirstPage();
    // This check and the one on the bubble's texture belong together: the sheet must be RGBA8888
    // while the global default is still RGBA4444. A default raised for good would pass the other
    // and fail here.
    EXPECT_EQ(Texture2D::defaultAlphaPixelFormat(), Texture2D::PixelFormat::RGBA4444);
    ChatCell* theirs = cellOf([](Array* m) { return text(m) == "to the hall"; });
    ASSERT_NE(theirs, nullptr);
    ASSERT_NE(theirs->getBubble(), nullptr);
    SpriteFrame* frame = theirs->getBubble()->getSpriteFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getTexture(), nullptr);
    EXPECT_EQ(frame->getTexture()->getPixelFormat(), Texture2D::PixelFormat::RGBA8888);
    int styled = 0;
    // Only direct children of the cell are visited. The words of the message are labels inside the
    // cell's ChatItem lines, one level deeper, so they don't add to the count.
    for (Object* o : *theirs->getChildren()) {
        auto* label = dynamic_cast<LabelTTF*>(o);
        if (!label) continue;
        ++styled;
        EXPECT_FLOAT_EQ(label->getStrokeSize(), 3);
        EXPECT_EQ(label->getShadowOffset(), Size(0, -2));
        EXPECT_EQ(label->getFontName(), "FZZhunYuan-M02S");
    }
    EXPECT_EQ(styled, 2); // the name and the time
}

TEST_F(ChatBaseViewTest, ThePlayersOwnMessagesStandRightUnderHisOwnWordAndOthersLeft) {
    showFirstPage();
    // "ready" is the player's (id 812, whatever his name), "to the hall" Guan Yu's.
    ChatCell* mine = cellOf([](Array* m) { return text(m) == "ready"; });
    ChatCell* theirs = cellOf([](Array* m) { return text(m) == "to the hall"; });
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_TRUE(mine->isMine());
    EXPECT_FALSE(theirs->isMine());
    ASSERT_NE(mine->getBubble(), nullptr);
    ASSERT_NE(theirs->getBubble(), nullptr);
    EXPECT_GT(mine->getBubble()->getPositionX(), theirs->getBubble()->getPositionX());
    // With anchor 1 the bubble's position is its right edge, and a longer message grows to the
    // left; with anchor 0 it is the left edge, and the bubble grows to the right.
    EXPECT_FLOAT_EQ(mine->getBubble()->getAnchorPoint().x, 1);
    EXPECT_FLOAT_EQ(theirs->getBubble()->getAnchorPoint().x, 0);
    auto shows = [](Node* cell, const std::string& s) {
        for (Object* o : *cell->getChildren())
            if (auto* l = dynamic_cast<LabelTTF*>(o); l && s == l->getString()) return true;
        return false;
    };
    // The player's own message is captioned with a word from the language table, not with his
    // nickname "Someone Else". Others are shown under the name sent with the message.
    EXPECT_TRUE(shows(mine, ::texts()->getLanguageByKey("friendChatWo", nullptr, nullptr)));
    EXPECT_TRUE(shows(theirs, "Guan Yu"));
}

TEST_F(ChatBaseViewTest, ATabletsBubbleGrowsForThreeLinesAndItsColumnsAreItsOwn) {
    // The target platform is global to the process, so it is remembered here and put back after
    // the loop; later tests would otherwise be laid out for the last case.
    const int platform = Application::getTargetPlatform();
    struct Case {
        int platform;
        float threeLines;
        float bubbleX; // the other party's: its name column plus the gap
    } cases[] = {{SystemStyle::kIPad, 110, 65 + 40}, {3, 95, 69 + 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        Application::setTargetPlatform(c.platform);
        Array* message = Array::create();
        // All three lines share one info dictionary, as lines of one message. Player 90 is not
        // 812, so the bubble is the other party's and stands left.
        Dictionary* info = Dictionary::create();
        info->setObject(String::create("90"), "PlayerId");
        info->setObject(String::create("Guan Yu"), "PlayerName");
        for (const char* words : {"one", "two", "three"}) {
            ChatText* l = ChatText::create(std::string());
            l->setObjInfo(info);
            l->setChannel(3);
            // The count is still 0 only before the first line is added, so just "one" is marked as
            // the first line.
            l->setIsFirstLine(message->count() == 0);
            l->addChatLabel(words, "");
            message->addObject(l);
        }
        // The cell is made after the platform is set and filled directly, with no view, table or
        // server involved.
        ChatCell* cell = ChatCell::create(445, 105, 700);
        ASSERT_NE(cell, nullptr);
        cell->setData(message);
        EXPECT_FLOAT_EQ(cell->getBubbleHeight(), c.threeLines);
        ASSERT_NE(cell->getBubble(), nullptr);
        // The other party's bubble begins at 65 + 40 = 105 on the tablet and at 69 + 50 = 119 on
        // platform 3.
        EXPECT_FLOAT_EQ(cell->getBubble()->getPositionX(), c.bubbleX);
        EXPECT_EQ(cell->getItemList().size(), 3u); // every line drawn
    }
    Application::setTargetPlatform(platform);
}

TEST_F(ChatBaseViewTest, ANoticesGoToWordsOpenTheWorkshopPageOfItsProductType) {
    struct Case {
        const char* type;
        bool opens;
    } cases[] = {{"2", true}, {"7", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The array must be emptied for each case. The notice left from the case before would
        // satisfy the wait for one record at once, and the test would tap the old link.
        records->removeAllObjects();
        // The notice belongs to channel 13 but is shown in channel 3, the one on display. Its
        // Content is an object instead of a string, and ProductType in Param is what differs
        // between the cases.
        game.accept(11006, std::string(R"({"MsgInfo":[{"ChatId":"70","Channel":"13","ShowChannel":"3",)") +
                               R"("PlayerName":"","Content":{"1":"legionAssist","2":"011234@Liu"},)" +
                               R"("Target":{"Param":{"ProductType":")" + c.type +
                               R"(","UserId":"77"}}}],"PageNum":"1","MaxPageNum":"1","MinChatId":"70"})");
        view->show(records.get(), 3, 0);
        ASSERT_TRUE(pumpUntil([&] { return records->count() == 1; }));
        settle();
        ChatCell* notice = cellOf([](Array* m) { return m && m->count() > 0; });
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getBubble(), nullptr); // a notice has no bubble
        ChatItem* holder = nullptr;
        ChatLinkModel* goTo = nullptr;
        // A line without links has a null touch list, so it is skipped. The line is kept along
        // with the link, because the link's rectangle is given in that line's own coordinates.
        for (ChatItem* item : notice->getItemList())
            if (item->getTouchRect())
                for (ChatLinkModel* link : *item->getTouchRect())
                    if (link->getCommand() == "501") {
                        holder = item;
                        goTo = link;
                    }
        ASSERT_NE(goTo, nullptr);
        const Rect& r = goTo->getLinkRect();
        // The middle of the words is turned into window points, as the tap is made on the window
        // and has to find its way to the link like a finger's.
        const Point at = holder->convertToWorldSpace(Point(r.getMidX(), r.getMidY()));
        testsupport::tap(1, at);
        settle();
        settle();
        EXPECT_EQ(panels()->getPanelById(ViewIds::kArmsProduction) != nullptr, c.opens);
        // The page must be gone before the next case, or type "7" would find the page that type
        // "2" opened.
        if (c.opens) panels()->close(ViewIds::kArmsProduction);
        settle();
    }
}

} // namespace

// An older page pulled for and never answered, or that cannot leave, gives scrolling back and leaves the
// view ready to ask the same page again; an answer after the time-out still goes in front.
TEST_F(ChatBaseViewTest, AnOlderPageThatEndsUnansweredOrUnsentGivesScrollingBack) {
    showFirstPage();
    ASSERT_EQ(view->getPageNum(), 1);
    game.accept(
        11006,
        R"({"MsgInfo":[{"ChatId":"60","Channel":"3","PlayerId":"90","PlayerName":"Guan Yu",)"
        R"("Content":"older","SendTime":"1700000400"}],"PageNum":"2","MaxPageNum":"2","MinChatId":"60"})");
    ZZ_TableView* table = view->getTable();
    // Moves the content 40 points down without animation and runs the check directly, in place of
    // a finger's drag. The offset is read anew on each call, so it always starts from where the
    // table stands.
    auto pull = [&] {
        const Point at = table->getContentOffset();
        table->setContentOffset(Point(at.x, at.y - 40), false);
        view->checkOlder();
    };
    // The peer still receives and counts the request but keeps its answer back, so the view really
    // waits.
    game.holdReplies(true);
    pull();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(11006) == 2; }));
    EXPECT_EQ(game.messagesOfType(11006).back().paraNumber("PageNum"), 2);
    EXPECT_TRUE(view->isLoadingOlder());
    EXPECT_FALSE(table->getIsScroll());
    // The two steps enclose the time-out: one second before it the view must still be waiting, and
    // one second after it the wait must be over.
    stepSeconds(BaseView::requestTimeout() - 1);
    EXPECT_TRUE(view->isLoadingOlder());
    stepSeconds(2);
    EXPECT_FALSE(view->isLoadingOlder());
    EXPECT_TRUE(table->getIsScroll());
    // The page number moves on only when a page comes in, so a retry would ask for page 2 again.
    EXPECT_EQ(view->getPageNum(), 1);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
    // The server's late page (the last one) is still put in front.
    game.holdReplies(false);
    // One held answer means the time-out sent no second request by itself.
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return records->count() == 3; }));
    EXPECT_EQ(texts(), (std::vector<std::string>{"older", "ready", "to the hall"}));
    EXPECT_EQ(view->getPageNum(), 2);
    EXPECT_TRUE(table->getIsScroll());
}

TEST_F(ChatBaseViewTest, AnOlderPageThatCannotLeaveGivesScrollingBackAndKeepsThePage) {
    showFirstPage();
    ASSERT_EQ(view->getPageNum(), 1);
    ASSERT_TRUE(dropGameConnection());
    ZZ_TableView* table = view->getTable();
    const Point at = table->getContentOffset();
    table->setContentOffset(Point(at.x, at.y - 40), false);
    // Nothing is pumped after this call: with the connection down, the failed send must end the
    // wait before checkOlder() returns.
    view->checkOlder();
    EXPECT_FALSE(view->isLoadingOlder());
    EXPECT_TRUE(table->getIsScroll());
    // The next pull asks page 2 again, not page 3.
    EXPECT_EQ(view->getPageNum(), 1);
    EXPECT_EQ(records->count(), 2u);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
}

namespace {

// A private chat page of one message from friend, with its counters.
std::string friendPage(int friendId, const std::string& content, int chatId, int page, int maxPage,
                       int minChatId) {
    // Numbers are written as JSON strings, as in the legion replies above, and ToUserId is the
    // player's 812. The content is pasted in unescaped, so it must not contain quotes or
    // backslashes.
    return R"({"MsgInfo":[{"ChatId":")" + std::to_string(chatId) + R"(","Channel":"12","PlayerId":")" +
           std::to_string(friendId) + R"(","PlayerName":"Friend","ToUserId":"812","Content":")" + content +
           R"(","SendTime":"1700000100"}],"PageNum":")" + std::to_string(page) + R"(","MaxPageNum":")" +
           std::to_string(maxPage) + R"(","MinChatId":")" + std::to_string(minChatId) + R"("})";
}

// The view's four page counters as one value, so that a test can take them before an answer and
// compare them all at once afterwards.
struct Counters {
    int page, maxPage, minChatId, oldestChatId;
    bool operator==(const Counters&) const = default;
};

Counters countersOf(const ChatBaseView* view) {
    // The order must follow the fields of Counters: all four are int, so a swap would compile and
    // compare the wrong ones.
    return {view->getPageNum(), view->getMaxPageNum(), view->getMinChatId(), view->getOldestChatId()};
}

} // namespace

// The friends window shows every conversation in one view: friend 77's first page, answered only once
// friend 78 is shown (78's own page answered before it, refused or still out), fills 77's records and
// leaves 78's records, the table and the page counters alone.
TEST_F(ChatBaseViewTest, AFirstPageAnsweredAfterAnotherConversationWasShownFillsOnlyItsOwn) {
    const struct {
        const char* name;
        int secondFlag; // 78's page: 1 answered, 0 refused, -1 still out
    } cases[] = {{"78 answered first", 1}, {"78 refused", 0}, {"78 still out", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 77 is answered when the test says so; 78 by the case.
        game.setScript(ChatBaseView::kFriendHistory,
                       [c](const WirePeer::Message& m) -> std::vector<std::string> {
                           // An empty list means the peer sends nothing. Friend 77 gets none in
                           // all three cases, so his request stays open until the test answers it
                           // by hand.
                           if (m.paraNumber("FriendId") == 77 || c.secondFlag < 0) return {};
                           if (c.secondFlag == 0)
                               return {WirePeer::replyJson(m, 0, "{}", R"({"-11005001":"busy"})")};
                           return {WirePeer::replyJson(m, 1, friendPage(78, "to 78", 60, 1, 2, 5))};
                       });
        RefPtr<Array> first = Array::create(), second = Array::create();
        // Requests add up over the cases, so this case's own are found relative to the count at
        // its start.
        const std::size_t asked = game.countOf(ChatBaseView::kFriendHistory);
        // There is no pumping between the two calls, so friend 77's request is still open when the
        // view turns to 78.
        view->show(first.get(), 12, 77);
        view->show(second.get(), 12, 78);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(ChatBaseView::kFriendHistory) == asked + 2; }));
        settle();
        // The requests are listed in the order they came, so the first new one is 77's. It is kept
        // because the late answer has to be made for this very request.
        const auto request = game.messagesOfType(ChatBaseView::kFriendHistory).at(asked);
        ASSERT_EQ(request.paraNumber("FriendId"), 77);
        const Counters before = countersOf(view);
        if (c.secondFlag == 1) {
            EXPECT_EQ(before, (Counters{1, 2, 5, 60}));
        }
        const std::size_t shown = second->count();
        ASSERT_EQ(shown, c.secondFlag == 1 ? 1u : 0u);

        // The page carries chat id 50, last page 5 and lowest id 1. Written to the view's counters
        // by mistake, it would turn {1, 2, 5, 60} into {1, 5, 1, 50}, so a mix-up can't go unseen.
        ASSERT_TRUE(game.sendJson(WirePeer::replyJson(request, 1, friendPage(77, "to 77", 50, 1, 5, 1))));
        settle();
        ASSERT_EQ(first->count(), 1u) << "77's page fills 77's records";
        EXPECT_EQ(text(static_cast<Array*>(first->objectAtIndex(0))), "to 77");
        ASSERT_EQ(second->count(), shown);
        if (shown) {
            EXPECT_EQ(text(static_cast<Array*>(second->objectAtIndex(0))), "to 78");
        }
        // The table must still count 78's rows: 1 when his page came, 0 when it was refused or is
        // still out.
        EXPECT_EQ(view->getTable()->getRowNumber(), static_cast<int>(shown));
        EXPECT_EQ(countersOf(view), before);
        EXPECT_EQ(view->getTalkID(), 78);
        // In the last case 78's request is never answered. Dropping what is open keeps one case's
        // requests out of the next.
        view->forgetRequests();
    }
}

// An older page of 77's, answered once 78 is shown, goes in front of 77's records; 78's records, table
// and counters stay, and the wait for it ends (scrolling comes back).
TEST_F(ChatBaseViewTest, AnOlderPageAnsweredAfterAnotherConversationWasShownGoesInFrontOfItsOwn) {
    game.setScript(ChatBaseView::kFriendHistory, [](const WirePeer::Message& m) -> std::vector<std::string> {
        const long long friendId = m.paraNumber("FriendId");
        if (friendId == 78) return {WirePeer::replyJson(m, 1, friendPage(78, "to 78", 60, 1, 2, 5))};
        // A negative ChatId marks a first page, which is answered at once; an older page names the
        // oldest id held and falls through to the empty list.
        if (m.paraNumber("ChatId") < 0)
            return {WirePeer::replyJson(m, 1, friendPage(77, "to 77", 50, 1, 5, 1))};
        return {}; // 77's older page: when the test says so
    });
    RefPtr<Array> first = Array::create(), second = Array::create();
    view->show(first.get(), 12, 77);
    ASSERT_TRUE(pumpUntil([&] { return first->count() == 1; }));
    settle();
    view->requestOtherInfo();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(ChatBaseView::kFriendHistory) == 2; }));
    const auto older = game.messagesOfType(ChatBaseView::kFriendHistory).back();
    // 50 is the id of the only message in 77's first page, so this is the request for what came
    // before it.
    ASSERT_EQ(older.paraNumber("ChatId"), 50);
    ASSERT_TRUE(view->isLoadingOlder());
    view->show(second.get(), 12, 78);
    ASSERT_TRUE(pumpUntil([&] { return second->count() == 1; }));
    settle();
    const Counters before = countersOf(view);
    EXPECT_EQ(before, (Counters{1, 2, 5, 60}));

    // Page 2 with chat id 40 differs from 78's state in every counter: taken over by mistake, {1,
    // 2, 5, 60} would become {2, 5, 1, 40}.
    ASSERT_TRUE(game.sendJson(WirePeer::replyJson(older, 1, friendPage(77, "older to 77", 40, 2, 5, 1))));
    settle();
    ASSERT_EQ(first->count(), 2u);
    EXPECT_EQ(text(static_cast<Array*>(first->objectAtIndex(0))), "older to 77");
    EXPECT_EQ(text(static_cast<Array*>(first->objectAtIndex(1))), "to 77");
    ASSERT_EQ(second->count(), 1u);
    EXPECT_EQ(text(static_cast<Array*>(second->objectAtIndex(0))), "to 78");
    EXPECT_EQ(view->getTable()->getRowNumber(), 1);
    EXPECT_EQ(countersOf(view), before);
    // The wait was begun for 77 but locks the one table both conversations share. It has to end
    // although the answer went to the other records, or 78 could not be scrolled.
    EXPECT_FALSE(view->isLoadingOlder());
    EXPECT_TRUE(view->getTable()->getIsScroll());
}
