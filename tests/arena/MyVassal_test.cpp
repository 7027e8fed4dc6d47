// The own-vassals page over the loopback peer: the list (15123), a collect (15121 typ 1) with the rows'
// counters never below 0 and the player's currencies capped, the full stores, and a release (typ 2).
#include "arena/MyVassal.h"

#include "arena/VassalCell.h"
#include "arena/model/MyVassalModel.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/ZZ_TableView.h"

#include <climits>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The collect and release paths of the page are driven here by calling its handlers directly with
// a boxed row index. Set-up loads the peer's canned replies, hangs the page under the popup and
// waits for its list, so a fixture test starts with rows in place. A test then presses, pumps the
// loop until the reply is in or lets it settle, and compares the requests the peer recorded with
// the player's currencies and the rows. The last two tests hold the reply back, so that a second
// press falls between a request and its answer.
class MyVassalTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // A fatal failure in set-up makes GoogleTest skip the test body, so no test runs against a
        // page without its replies.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        page = new MyVassal(0);
        // Gives up the reference the object is born with, leaving page and, from the next line,
        // the popup to keep it alive. It has to follow the assignment.
        page->release();
        popup->addChild(page.get());
        page->refresh();
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    }
    void TearDown() override {
        page = nullptr;
        PanelNetTest::TearDown();
    }
    RefPtr<MyVassal> page;
};

// The inputs sit on both edges: INT_MAX - 5 + 800 would overflow an int, which is undefined for
// signed values, and 10 - 50 gives -40, which is held at 0.
TEST(MyVassalSumTest, SumsAreCappedAtTheCurrencyLimit) {
    EXPECT_EQ(MyVassal::cappedSum(100, 800), 900);
    EXPECT_EQ(MyVassal::cappedSum(INT_MAX - 5, 800), INT_MAX);
    EXPECT_EQ(MyVassal::cappedSum(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(MyVassal::cappedSum(10, -50), 0);
}

TEST_F(MyVassalTest, TheListComesFromHolds) {
    ASSERT_EQ(page->getRows()->count(), 2u);
    EXPECT_EQ(page->rowAt(0)->getUserName(), "Zhang Fei");
    EXPECT_EQ(page->getTable()->getRowNumber(), 2);
    EXPECT_FALSE(page->getTable()->getIsScroll());
}

// The reply pays 800 copper and 10 jcoin: 1000 becomes 1800 and 5 becomes 15. The same amounts
// come off row 0, whose jcoin goes from 30 to 20.
TEST_F(MyVassalTest, ACollectPaysThePlayerAndLowersTheRowNeverBelowZero) {
    PlayerInfo* player = ::player();
    player->setCopper(1000);
    player->setJCoin(5);
    page->toPaytribute(Integer::create(0));
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    const auto sent = game.messagesOfType(MyVassal::kTributeType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("typ"), 1);
    EXPECT_EQ(sent[0].paraNumber("uid"), 801);
    EXPECT_EQ(sent[0].paraNumber("sid"), 1);
    EXPECT_EQ(player->getCopper(), 1800);
    EXPECT_EQ(player->getJCoin(), 15);
    EXPECT_EQ(page->rowAt(0)->getGcoin(), 0) << "500 - 800, held at 0";
    EXPECT_EQ(page->rowAt(0)->getJcoin(), 20);
}

TEST_F(MyVassalTest, FullStoresSendNothing) {
    PlayerInfo* player = ::player();
    player->setCopper(INT_MAX);
    player->setJCoin(INT_MAX);
    page->toPaytribute(Integer::create(0));
    // A request that should not go out gives no condition to wait for, so the loop is run for a
    // while before the count is read.
    settle();
    EXPECT_EQ(game.countOf(MyVassal::kTributeType), 0u);
    // Counting the matching toasts, rather than looking for one, also fails the test if the tip is
    // shown twice.
    int tips = 0;
    for (CustomTip* tip : runningToasts())
        tips += tip->getText() == panelText("storeIsEnough") ? 1 : 0;
    EXPECT_EQ(tips, 1);
}

TEST_F(MyVassalTest, AReleaseTakesTheRowOutAndARefusalKeepsIt) {
    page->toRelease(Integer::create(1));
    // toRelease by itself only asks for confirmation; the request goes out on this click.
    page->clickOkButton();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    const auto sent = game.messagesOfType(MyVassal::kTributeType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("typ"), 2);
    EXPECT_EQ(sent[0].paraNumber("uid"), 802);
    ASSERT_EQ(page->getRows()->count(), 1u);
    EXPECT_EQ(page->rowAt(0)->getUserId(), 801);

    game.refuse(MyVassal::kTributeType, R"({"-15121001":"no"})");
    // With 802 gone, index 0 is the one row left, 801, and the refused release must leave it
    // there.
    page->toRelease(Integer::create(0));
    page->clickOkButton();
    settle();
    EXPECT_EQ(page->getRows()->count(), 1u);
}

enum class When { WhileOut, AfterTimeOut, Refused };

// A collect's reply lowers the counters of the vassal its request was for, on its row: a collect pressed
// on another row while it is out (turned away, or refused at once for full stores), or after its
// time-out, moves nothing; a refusal lowers neither row.
TEST_F(MyVassalTest, ACollectLowersTheRowItWasForWhateverRowIsPressedSince) {
    // After the time-out the press is made with full stores, so that it sends no request of its
    // own and the count below can stay at sent + 1 in each case.
    const struct {
        When when;
        bool fullStores; // when the other row is pressed
    } cases[] = {
        {When::WhileOut, false}, {When::WhileOut, true}, {When::AfterTimeOut, true}, {When::Refused, false}};
    PlayerInfo* player = ::player();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.when) << (c.fullStores ? " full" : ""));
        page->refresh();
        // The case before may have left gcoin at 0. Waiting for 500 as well as for the end of the
        // request proves that the refreshed list has arrived.
        ASSERT_TRUE(
            pumpUntil([&] { return !page->isRequestPending() && page->rowAt(0)->getGcoin() == 500; }));
        if (c.when == When::Refused) game.refuse(MyVassal::kTributeType, R"({"-15121001":"no"})");
        player->setCopper(1000);
        player->setJCoin(5);
        const std::size_t sent = game.countOf(MyVassal::kTributeType);
        game.holdReplies(true);
        page->toPaytribute(Integer::create(0));
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(MyVassal::kTributeType) == sent + 1; }));
        EXPECT_EQ(game.messagesOfType(MyVassal::kTributeType).back().paraNumber("uid"), 801);
        if (c.when == When::AfterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        // The stores are filled once the first request is out; filled earlier, they would have
        // stopped that collect too.
        if (c.fullStores) {
            player->setCopper(INT_MAX);
            player->setJCoin(INT_MAX);
        }
        page->toPaytribute(Integer::create(1));
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        EXPECT_EQ(game.countOf(MyVassal::kTributeType), sent + 1);
        // A reply that comes after the time-out still counts as accepted: the row is lowered
        // although the page had stopped waiting.
        const bool accepted = c.when != When::Refused;
        EXPECT_EQ(page->rowAt(0)->getGcoin(), accepted ? 0 : 500);
        EXPECT_EQ(page->rowAt(0)->getJcoin(), accepted ? 20 : 30);
        EXPECT_EQ(page->rowAt(1)->getGcoin(), 100);
        EXPECT_EQ(page->rowAt(1)->getJcoin(), 0);
        // The row's data and its drawn cell are separate, so the label is read too, to show that
        // the table was brought up to date.
        auto* shown = dynamic_cast<VassalCell*>(page->getTable()->cellAtIndex(0)->getChildByTag(1));
        ASSERT_NE(shown, nullptr);
        EXPECT_STREQ(shown->getCoin()->getString(), accepted ? "0" : "500");
    }
}

// A release's reply takes out the vassal its request was for: another row's release confirmation, left
// unanswered while it is out or after its time-out, moves nothing; a refusal keeps both rows.
TEST_F(MyVassalTest, AReleaseTakesOutTheRowItWasForWhateverRowIsPressedSince) {
    // Refused runs last because nothing in the loop takes the refusal back.
    for (const When when : {When::WhileOut, When::AfterTimeOut, When::Refused}) {
        SCOPED_TRACE(static_cast<int>(when));
        page->refresh();
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending() && page->getRows()->count() == 2; }));
        if (when == When::Refused) game.refuse(MyVassal::kTributeType, R"({"-15121001":"no"})");
        const std::size_t sent = game.countOf(MyVassal::kTributeType);
        game.holdReplies(true);
        page->toRelease(Integer::create(0));
        page->clickOkButton();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(MyVassal::kTributeType) == sent + 1; }));
        EXPECT_EQ(game.messagesOfType(MyVassal::kTributeType).back().paraNumber("uid"), 801);
        if (when == When::AfterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        page->toRelease(Integer::create(1));
        // Closes the second row's confirmation without an answer, so row 1 was the last one
        // pressed but no release was sent for it.
        Tip::closTip();
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        if (when == When::Refused) {
            EXPECT_EQ(page->getRows()->count(), 2u);
        } else {
            ASSERT_EQ(page->getRows()->count(), 1u);
            EXPECT_EQ(page->rowAt(0)->getUserId(), 802);
            EXPECT_EQ(page->getTable()->getRowNumber(), 1);
        }
    }
}

} // namespace
