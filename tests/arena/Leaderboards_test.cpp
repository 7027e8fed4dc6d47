// The leaderboards against the loopback game peer: the entrance's boards and the board each opens, a
// board's pages (13020) fetched half a second after its last row shows, its own place, a refused page;
// the row's look; and the customer contact form (23029).
#include "arena/ArenaViewIds.h"
#include "arena/ContactReception.h"
#include "arena/RankingCell.h"
#include "arena/RankingEntrance.h"
#include "arena/RankingEntranceCell.h"
#include "arena/RankingPanel.h"

#include "city/CityViewIds.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/TouchDispatcher.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/CellRow.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/xTextField.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

using namespace engine;

namespace {
// Page p of a board: rows at places 2p-1 and 2p.
std::string boardPage(int page, int maxPage, int myRank) {
    std::string info;
    // Page 2 gives places 3 and 4 with Power 300 and 400, so a row's value tells which place it
    // came from.
    for (int place : {2 * page - 1, 2 * page}) {
        if (!info.empty()) info += ",";
        info += "\"" + std::to_string(place) + "\":{\"UserId\":\"" + std::to_string(place) +
                "\",\"NickName\":\"N" + std::to_string(place) +
                "\",\"UserCamp\":\"2\",\"UserLevel\":\"9\",\"UserIcon\":\"2\"," +
                "\"RankChanged\":\"-3\",\"Power\":\"" + std::to_string(100 * place) + "\"}";
    }
    return "{\"PageNum\":\"" + std::to_string(page) + "\",\"MaxPage\":\"" + std::to_string(maxPage) +
           "\",\"MyRank\":\"" + std::to_string(myRank) + "\",\"RankInfo\":{" + info + "}}";
}

class LeaderboardsTest : public PanelNetTest {
protected:
    PopUpViewManager* manager() { return panels(); }
    // Scripts the peer to answer with whichever page the request names, so a wrong page number
    // from the panel shows up as wrong rows.
    void pagedBoard(int maxPage, int myRank) {
        // maxPage and myRank are captured by value because the script runs after this function has
        // returned.
        game.setScript(RankingPanel::kPageType, [this, maxPage, myRank](const WirePeer::Message& m) {
            // Checked at each message, so a test can switch between refusing and answering without
            // installing a new script.
            if (refusing.load())
                return std::vector<std::string>{WirePeer::replyJson(m, 0, "{}", R"({"busy":"busy"})")};
            const int page = static_cast<int>(m.paraNumber("PageNum"));
            return std::vector<std::string>{WirePeer::replyJson(m, 1, boardPage(page, maxPage, myRank))};
        });
    }
    // Returns with the first page already answered or refused, or null if the view is not a board.
    // It uses EXPECT because a fatal assertion cannot stand in a function that returns a value, so
    // callers test for null themselves.
    RankingPanel* openBoard(int viewId) {
        EXPECT_TRUE(manager()->open(viewId));
        auto* board = dynamic_cast<RankingPanel*>(manager()->getPanelById(viewId));
        if (board) {
            EXPECT_TRUE(pumpUntil([&] { return !board->isRequestPending(); }));
        }
        return board;
    }
    // The test flips this while the script reads it; atomic keeps that well defined even if the
    // peer answers on another thread.
    std::atomic<bool> refusing{false};
};
} // namespace

TEST_F(LeaderboardsTest, TheEntranceOffersFourBoardsAndEachOpensUnderItsId) {
    // Zeros fill the unused places. Types 2 and 6 have view ids in the table below but are not
    // offered here, and type 7 has no view, which is reported as 0.
    EXPECT_EQ(RankingEntrance::boardList(), (std::vector<int>{1, 3, 4, 5, 0, 0, 0, 0}));
    const struct {
        int type;
        int viewId;
    } rows[] = {{1, 81}, {2, 80}, {3, 83}, {4, 82}, {5, 84}, {6, 85}, {7, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(RankingPanel::viewIdOf(row.type), row.viewId) << row.type;
    // Installed before any board opens, because a board asks for its first page as soon as it is
    // shown.
    pagedBoard(1, 0);
    ASSERT_TRUE(manager()->open(ViewIds::kRankingEntrance));
    // Opening a board closes the entrance, so the return has to create a new one rather than
    // uncover the old.
    RankingEntranceCell::showPanel(4);
    EXPECT_EQ(manager()->getPanelById(ViewIds::kRankingEntrance), nullptr);
    auto* board = dynamic_cast<RankingPanel*>(manager()->getPanelById(ViewIds::kPowerBoard));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getRankType(), 4);
    ASSERT_TRUE(pumpUntil([&] { return !board->isRequestPending(); }));
    auto sent = game.messagesOfType(RankingPanel::kPageType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("PageNum"), 1);
    EXPECT_EQ(sent[0].paraNumber("RankType"), 4);
    // Its frame's return (RankingEntranceCell::callBackFun) brings a fresh entrance back.
    manager()->runCallBack(ViewIds::kPowerBoard);
    EXPECT_EQ(manager()->getPanelById(ViewIds::kPowerBoard), nullptr);
    EXPECT_NE(dynamic_cast<RankingEntrance*>(manager()->getPanelById(ViewIds::kRankingEntrance)), nullptr);
    // A board opened by its id elsewhere returns there too, through its own row.
    manager()->removeAllView();
    // No entrance row was pressed here, so the way back cannot depend on one having been.
    RankingPanel* direct = openBoard(ViewIds::kLegionBoard);
    ASSERT_NE(direct, nullptr);
    manager()->runCallBack(ViewIds::kLegionBoard);
    EXPECT_EQ(manager()->getPanelById(ViewIds::kLegionBoard), nullptr);
    EXPECT_NE(dynamic_cast<RankingEntrance*>(manager()->getPanelById(ViewIds::kRankingEntrance)), nullptr);
}

// A press on a board's picture grows it; a cancelled press (the host took the touch) puts it back and
// opens nothing.
TEST_F(LeaderboardsTest, ACancelledPressPutsTheEntrancePictureBack) {
    ASSERT_TRUE(manager()->open(ViewIds::kRankingEntrance));
    auto* entrance = dynamic_cast<RankingEntrance*>(manager()->getPanelById(ViewIds::kRankingEntrance));
    ASSERT_NE(entrance, nullptr);
    ASSERT_NE(entrance->getList(), nullptr);
    TableViewCell* cell = entrance->getList()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    // The table cell is only a container; the entrance row is its child, found by the shared row
    // tag.
    auto* row = dynamic_cast<RankingEntranceCell*>(cell->getChildByTag(kCellRowTag));
    ASSERT_NE(row, nullptr);
    Sprite* picture = row->getPicture(0);
    ASSERT_NE(picture, nullptr);
    // The scale before the press is what the cancel has to restore, so it is read here rather than
    // assumed to be 1.
    const float scale = picture->getScale();
    const Point at = testsupport::centreOf(picture);
    testsupport::touchBegan(1, at);
    ASSERT_FLOAT_EQ(picture->getScale(), 1.2f) << "pressed";
    // The cancel must carry the same touch id as the press, 1. The dispatcher takes view
    // coordinates, so the point is converted first.
    TouchDispatcher::sharedDispatcher()->injectTouchCancelled(1, testsupport::toView(at));
    EXPECT_FLOAT_EQ(picture->getScale(), scale);
    EXPECT_EQ(manager()->getPanelById(ViewIds::kRankingEntrance), entrance) << "nothing opened";
    // The next tap opens its board.
    pagedBoard(1, 0);
    // A fresh touch id at the same point: the cancelled press must leave nothing behind that
    // blocks the next one.
    testsupport::tap(2, at);
    EXPECT_EQ(manager()->getPanelById(ViewIds::kRankingEntrance), nullptr);
    // Lets the opened board's page request run its course before the fixture is torn down.
    settle();
}

TEST_F(LeaderboardsTest, TheOwnPlaceComesFromTheFirstPage) {
    // A rank of 0 means no place and shows as "--". The legion board has its own label key, while
    // the other two share one.
    const struct {
        int viewId, myRank;
        const char* key;
        const char* place;
    } rows[] = {{ViewIds::kPowerBoard, 0, "MyRank", "--"},
                {ViewIds::kLegionBoard, 12, "LegionRank", "12"},
                {ViewIds::kLevelBoard, 3, "MyRank", "3"}};
    for (const auto& row : rows) {
        pagedBoard(1, row.myRank);
        RankingPanel* board = openBoard(row.viewId);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(std::string(board->getOwnPlace()->getString()), panelText(row.key) + row.place)
            << row.viewId;
        manager()->close(row.viewId);
    }
}

TEST_F(LeaderboardsTest, TheNextPageGoesHalfASecondAfterTheLastRowShows) {
    pagedBoard(2, 0);
    RankingPanel* board = openBoard(ViewIds::kPowerBoard);
    ASSERT_NE(board, nullptr);
    // Only page 1 is in, with places 1 and 2.
    ASSERT_EQ(board->getStore()->getRowCount(), 2u);
    // Two rows fit, so the last one showed and armed the next page; it waits for its moment.
    settle(5);
    EXPECT_EQ(game.countOf(RankingPanel::kPageType), 1u);
    // Six steps of 0.1 s pass the half-second mark, while the few settling frames above stayed
    // short of it.
    stepSeconds(0.6, 0.1f);
    // Both conditions are needed: the rows prove that page 2 was stored, and the end of the
    // request lets the later count be read without one still out.
    ASSERT_TRUE(
        pumpUntil([&] { return board->getStore()->getRowCount() == 4u && !board->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(RankingPanel::kPageType).back().paraNumber("PageNum"), 2);
    EXPECT_EQ(board->getList()->getRowNumber(), 4);
    // Index 3 is place 4, so its value is 100 * 4 = 400; pages are appended in place order.
    EXPECT_EQ(board->getStore()->getInfo(3)->getValue(), 400);
    // The last row of page 2 is MaxPage's last, so twice the delay passes without a third request.
    stepSeconds(1.0, 0.1f);
    settle();
    EXPECT_EQ(game.countOf(RankingPanel::kPageType), 2u) << "no page past MaxPage";
}

TEST_F(LeaderboardsTest, ARefusedPageLeavesTheBoardAndIsAskedAgain) {
    pagedBoard(2, 0);
    // Set before the board opens, so that its very first page is the one refused.
    refusing = true;
    RankingPanel* board = openBoard(ViewIds::kPowerBoard);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getStore()->getRowCount(), 0u);
    EXPECT_EQ(board->getList()->getRowNumber(), 0);
    // Opened again, it asks for its first page again.
    manager()->close(ViewIds::kPowerBoard);
    refusing = false;
    board = openBoard(ViewIds::kPowerBoard);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getStore()->getRowCount(), 2u);
    // Flipped after page 1 is in but before the half second is over, so the refusal hits page 2.
    refusing = true;
    stepSeconds(0.6, 0.1f);
    // The three requests are the refused page 1, the accepted page 1 and the refused page 2.
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(RankingPanel::kPageType) == 3u && !board->isRequestPending(); }));
    EXPECT_EQ(board->getStore()->getRowCount(), 2u);
    // The last row showing again asks for the same page.
    refusing = false;
    // Reloading makes the last row show again, which arms the fetch anew. The refusal must not
    // have moved the page number on, or page 3 would be asked for instead of 2.
    board->getList()->reloadData();
    stepSeconds(0.6, 0.1f);
    ASSERT_TRUE(pumpUntil([&] { return board->getStore()->getRowCount() == 4u; }));
    EXPECT_EQ(game.messagesOfType(RankingPanel::kPageType).back().paraNumber("PageNum"), 2);
}

TEST_F(LeaderboardsTest, ARowShowsItsPlaceCampValueAndChange) {
    RefPtr<RankingDataList> store(RankingDataList::create(4));
    // The second and third rows leave fields out on purpose, so setInfo also has to cope with
    // missing keys.
    RefPtr<Object> body(CJsonReader::CJsonToObject(
        R"({"PageNum":"1","MaxPage":"1","RankInfo":{"1":{"NickName":"<b>A</b>","UserCamp":"2","UserLevel":"9",)"
        R"("UserIcon":"6","RankChanged":"-3","Power":"900"},"2":{"UserCamp":"0","RankChanged":"0"},)"
        R"("3":{"RankChanged":"7"}}})"));
    store->setListInfo(dynamic_cast<Dictionary*>(body.get()));
    RefPtr<RankingCell> cell(RankingCell::create(4));
    ASSERT_NE(cell, nullptr);
    cell->setInfo(0, store.get());
    EXPECT_EQ(std::string(cell->getPlace()->getString()), "1");
    // The name is shown letter for letter; the tags in it are not taken as markup.
    EXPECT_EQ(std::string(cell->getName()->getString()), "<b>A</b>");
    EXPECT_EQ(std::string(cell->getValue()->getString()), panelText("RankingPanel_4") + "900");
    // A change of -3 is shown as "3": the label carries only the size, and the arrow gives the
    // direction.
    EXPECT_EQ(std::string(cell->getChange()->getString()), "3");
    EXPECT_FLOAT_EQ(cell->getArrow()->getRotation(), 0);
    EXPECT_TRUE(cell->getLevel()->isVisible());
    // The emblem's size serves as a mark of which picture is showing, to compare after the cell is
    // reused.
    const Size emblem = cell->getEmblem()->getContentSize();
    // Camp 0 keeps the emblem of the row shown before; no change is sideways with no number.
    cell->setInfo(1, store.get());
    EXPECT_EQ(cell->getEmblem()->getContentSize().width, emblem.width);
    EXPECT_EQ(std::string(cell->getChange()->getString()), "");
    EXPECT_FLOAT_EQ(cell->getArrow()->getRotation(), 90);
    cell->setInfo(2, store.get());
    // The cell last showed an empty change label, so this also proves that reuse fills it again.
    EXPECT_EQ(std::string(cell->getChange()->getString()), "7");
    // Portrait numbers outside 1 to 5 show portrait 1.
    EXPECT_EQ(RankingCell::getHead(6), RankingCell::getHead(1));
    EXPECT_EQ(RankingCell::getHead(0), RankingCell::getHead(1));
    EXPECT_NE(RankingCell::getHead(5), RankingCell::getHead(1));
    RefPtr<RankingCell> level(RankingCell::create(1));
    // The level is hidden on the board of type 1, while the type 4 cell above showed it.
    EXPECT_FALSE(level->getLevel()->isVisible());
}

// The lowest 32-bit value has no positive counterpart: negating -2147483648 would overflow, so the
// size shown stops at 2147483647.
TEST_F(LeaderboardsTest, TheLowestChangeShowsTheLargestNumberUnderADownArrow) {
    RefPtr<RankingDataList> store(RankingDataList::create(4));
    RefPtr<Object> body(CJsonReader::CJsonToObject(
        R"({"PageNum":"1","MaxPage":"1","RankInfo":{"1":{"RankChanged":"-2147483648"}}})"));
    store->setListInfo(dynamic_cast<Dictionary*>(body.get()));
    RefPtr<RankingCell> cell(RankingCell::create(4));
    ASSERT_NE(cell, nullptr);
    cell->setInfo(0, store.get());
    EXPECT_EQ(std::string(cell->getChange()->getString()), "2147483647");
    ASSERT_NE(cell->getArrow(), nullptr);
    SpriteFrame* down = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("arrows_down.png");
    ASSERT_NE(down, nullptr);
    // The frame itself is compared, because the rotation below is 0 for this arrow and would not
    // tell a fall from a rise.
    EXPECT_TRUE(cell->getArrow()->isFrameDisplayed(down));
    EXPECT_FLOAT_EQ(cell->getArrow()->getRotation(), 0);
}

TEST_F(LeaderboardsTest, TheContactFormSendsOnlyWithBothFieldsAndClearsThemOnSuccess) {
    ASSERT_TRUE(manager()->open(ViewIds::kContactReception));
    auto* form = dynamic_cast<ContactReception*>(manager()->getPanelById(ViewIds::kContactReception));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->getSubject() && form->getDescription());
    const struct {
        // Each pair lacks at least one field, so each of the two checks is met on its own as well
        // as both together.
        const char *subject, *description;
    } empties[] = {{"", ""}, {"", "it breaks"}, {"login", ""}};
    for (const auto& e : empties) {
        form->getSubject()->setContentText(e.subject);
        form->getDescription()->setContentText(e.description);
        form->callFuncSend();
    }
    // Gives a wrongly sent message time to arrive before the count of 0 is read.
    settle();
    EXPECT_EQ(game.countOf(ContactReception::kSendType), 0u);
    // Refused, then accepted without success: the text stays.
    form->getSubject()->setContentText("login");
    form->getDescription()->setContentText("it breaks");
    game.refuseWith(ContactReception::kSendType, 0, "later");
    form->callFuncSend();
    ASSERT_TRUE(pumpUntil([&] { return !form->isRequestPending(); }));
    // The peer accepts the message but reports success 0 in the body, so the form must look at the
    // body before it empties anything.
    game.accept(ContactReception::kSendType, R"({"success":"0"})");
    form->callFuncSend();
    ASSERT_TRUE(pumpUntil([&] { return !form->isRequestPending(); }));
    EXPECT_EQ(std::string(form->getSubject()->getContentText()), "login");
    auto sent = game.messagesOfType(ContactReception::kSendType);
    // Both attempts went out, which means that the refusal left the texts in the fields for the
    // second one.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].paraText("sub"), "login");
    EXPECT_EQ(sent[0].paraText("content"), "it breaks");
    game.accept(ContactReception::kSendType, R"({"success":"1"})");
    form->callFuncSend();
    ASSERT_TRUE(pumpUntil([&] { return !form->isRequestPending(); }));
    EXPECT_EQ(std::string(form->getSubject()->getContentText()), "");
    EXPECT_EQ(std::string(form->getDescription()->getContentText()), "");
    // Both fields are empty after the success, so this press sends nothing and the count stays at
    // 3: one refused, one without success, one accepted.
    form->callFuncSend();
    settle();
    EXPECT_EQ(game.countOf(ContactReception::kSendType), 3u) << "emptied: the subject check stops it";
    // Its return leads to the game menu.
    form->callBackFun();
    EXPECT_EQ(manager()->getPanelById(ViewIds::kContactReception), nullptr);
    EXPECT_NE(manager()->getPanelById(ViewIds::kGameMainMenu), nullptr);
}

// A message accepted after the player typed a new subject (while it was out, or after its time-out):
// what it sent is emptied, the subject typed since stays.
TEST_F(LeaderboardsTest, AContactSentEmptiesOnlyTheTextsItSent) {
    ASSERT_TRUE(manager()->open(ViewIds::kContactReception));
    auto* form = dynamic_cast<ContactReception*>(manager()->getPanelById(ViewIds::kContactReception));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->getSubject() && form->getDescription());
    game.accept(ContactReception::kSendType, R"({"success":"1"})");
    // The first round answers while the request is still out, the second after the form has given
    // up waiting; the outcome must be the same.
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "answered after the time-out" : "answered while out");
        form->getSubject()->setContentText("login");
        form->getDescription()->setContentText("it breaks");
        const std::size_t sent = game.countOf(ContactReception::kSendType);
        // The held reply opens a gap between sending and answering in which the subject can be
        // changed.
        game.holdReplies(true);
        form->callFuncSend();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(ContactReception::kSendType) == sent + 1; }));
        // Only the subject is changed. The description still equals what was sent, so it is the
        // one to be emptied.
        form->getSubject()->setContentText("again");
        if (late) {
            stepSeconds(BaseView::requestTimeout() + 1);
            // Confirms that the request has timed out, so the reply released below really is a
            // late one.
            ASSERT_FALSE(form->isRequestPending());
        }
        game.holdReplies(false);
        game.releaseHeld();
        // The emptied description is the sign that the answer was handled; only then does it mean
        // something that the subject is still there.
        ASSERT_TRUE(pumpUntil([&] { return std::string(form->getDescription()->getContentText()).empty(); }));
        EXPECT_EQ(std::string(form->getSubject()->getContentText()), "again");
        EXPECT_EQ(game.messagesOfType(ContactReception::kSendType).back().paraText("sub"), "login");
    }
}

TEST_F(LeaderboardsTest, AtMost999RowsShowSoNoPageAfterThemIsAsked) {
    // A thousand rows is one more than the table shows. MaxPage is 2, so a further page would be
    // on offer and only the row limit holds the request back.
    std::string info;
    for (int place = 1; place <= 1000; ++place)
        info += (place > 1 ? ",\"" : "\"") + std::to_string(place) + "\":{\"Power\":\"" +
                std::to_string(place) + "\"}";
    game.accept(RankingPanel::kPageType, "{\"PageNum\":\"1\",\"MaxPage\":\"2\",\"RankInfo\":{" + info + "}}");
    RankingPanel* board = openBoard(ViewIds::kPowerBoard);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getStore()->getRowCount(), 1000u);
    // The store keeps all 1000 rows; the limit applies to the table alone.
    EXPECT_EQ(board->getList()->getRowNumber(), 999);
    // Index 998 is the last table row and shows place 999. The store's last row, index 999, never
    // comes into view, so the next page is not armed.
    board->getList()->offsetByIndex(998, false);
    // Waits twice the half-second delay, so a fetch that had been armed would have gone out by the
    // time the requests are counted.
    stepSeconds(1.0, 0.1f);
    settle();
    EXPECT_EQ(game.countOf(RankingPanel::kPageType), 1u);
}
