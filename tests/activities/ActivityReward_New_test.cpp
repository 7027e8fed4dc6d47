// The timed reward-gift page: the gift rows and the table of gifts whose contents the server sent, the
// invitation rows numbered on, titles, the countdown, the counts in ten-thousands, a claim (23003) and
// the last one's road back to 23001, the currency cap, a refused claim, and an expiry from the clock.
#include "activities/ActivityReward_New.h"

#include "activities/ActivitiesViewIds.h"
#include "activities/ActivityRewardInfoCell_New.h"
#include "activities/ActivityRewardTypeCell_New.h"
#include "activities/ActivityRewardType_New.h"
#include "activities/UpdatePacksTime.h"
#include "city/CityContext.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"
#include "net/base/ReplyNumber.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

constexpr int kGiftsType = 23001; // the main interface's activities

// Gives null when the text's top level is not an object. The clock's lists are arrays, so those
// tests cast to Array themselves.
Dictionary* json(const char* text) {
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text));
}

// Gifts 0, 3, 0 (the server's own contents, a level reward, the server's own again).
constexpr const char* kReply =
    R"({"flag":1,"body":{"GL":{"1":{"GiftId":11,"ActivityId":0,"RewardId":9,"Title":"First","Desc":"Own one",)"
    R"("GiftContent":[{"GoodsId":3,"GoodsNum":100,"RewardType":3},{"GoodsId":1,"GoodsNum":5,"RewardType":3},)"
    R"({"GoodsId":2,"GoodsNum":7,"RewardType":3}]},"2":{"GiftId":12,"ActivityId":3,"RewardId":1},)"
    R"("3":{"GiftId":13,"ActivityId":0,"RewardId":4,"Title":"Third","Desc":"Own two","GiftContent":[]}}}})";

// Most tests give a page a hand-written reply, with deadlines put on the shared UpdatePacksTime
// clock where needed, then drive the page's type list and read its rows. The clock is a singleton,
// so its entries are not tied to one page.
class ActivityRewardTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // Builds a page and hangs it on the popup. The fixture's RefPtr holds it too, so the returned
    // pointer stays good until the next make or until page is cleared. It is null if no page could
    // be made.
    ActivityReward_New* make(const char* reply) {
        page = ActivityReward_New::create(json(reply));
        if (page) popup->addChild(page.get());
        return page.get();
    }
    static std::string countdown(ActivityReward_New* p) { return p->getCountdownLabel()->getString(); }
    RefPtr<ActivityReward_New> page;
};

TEST_F(ActivityRewardTest, GiftsWithTheirOwnContentsAreNumberedAndTheReplyKeepsItsRows) {
    // Kept in a local so that the reply can be read again after the page has worked on it.
    Dictionary* reply = json(kReply);
    page = ActivityReward_New::create(reply);
    ASSERT_NE(page, nullptr);
    Array* gifts = page->getGifts();
    ASSERT_EQ(gifts->count(), 3u);
    auto giftAt = [&](unsigned i) { return dynamic_cast<Dictionary*>(gifts->objectAtIndex(i)); };
    // Gifts with ActivityId 0 get a new RewardId, counted from 1 in their order: 9 becomes 1 and 4
    // becomes 2. Gift 12, of activity 3, keeps the 1 it came with.
    EXPECT_EQ(giftAt(0)->valueForKey("RewardId")->intValue(), 1);
    EXPECT_EQ(giftAt(1)->valueForKey("RewardId")->intValue(), 1);
    EXPECT_EQ(giftAt(2)->valueForKey("RewardId")->intValue(), 2);
    auto* given =
        dynamic_cast<Dictionary*>(dynamic_cast<Dictionary*>(reply->objectForKey("body"))->objectForKey("GL"));
    EXPECT_EQ(dynamic_cast<Dictionary*>(given->objectForKey("1"))->valueForKey("RewardId")->intValue(), 9)
        << "the reply stays as it was given";

    // Table 0 is built from the reply and keyed by those new numbers, so a gift's RewardId finds
    // its row. The third gift has a row as well, though its contents are empty.
    Dictionary* own = page->getTables().at(0).get();
    ASSERT_EQ(own->count(), 2u);
    auto* first = dynamic_cast<Dictionary*>(own->objectForKey("1"));
    // The list of contents becomes flat keys numbered from 1: the third item, goods 2, lands in
    // GoodsId3, and the second item's 5 in GoodsNum2.
    EXPECT_EQ(first->valueForKey("GoodsId3")->intValue(), 2);
    EXPECT_EQ(first->valueForKey("GoodsNum2")->intValue(), 5);
    EXPECT_EQ(first->valueForKey("RewardType1")->intValue(), 3);
    EXPECT_EQ(std::string(first->valueForKey("Title")->getCString()), "First");
    EXPECT_EQ(first->valueForKey("GiftId")->intValue(), 11);

    // The invitation arrays numbered on: [a, b], [c] -> 1, 2, 3.
    Dictionary* invite = page->getTables().at(12).get();
    ASSERT_EQ(invite->count(), 3u);
    EXPECT_EQ(dynamic_cast<Dictionary*>(invite->objectForKey("2"))->valueForKey("GoodsId1")->intValue(), 2);
    EXPECT_EQ(dynamic_cast<Dictionary*>(invite->objectForKey("3"))->valueForKey("GoodsId1")->intValue(),
              1716);
}

TEST_F(ActivityRewardTest, TitlesFollowTheActivity) {
    Dictionary* level = json(R"({"PlayerLevel":30})");
    Dictionary* score = json(R"({"Score":60})");
    Dictionary* own = json(R"({"Title":"Mine"})");
    // The literals are split on purpose. A hex escape takes in every hex digit that follows it, so
    // "\x88" joined directly to "30" would be read as one longer escape.
    EXPECT_EQ(ActivityRewardTypeCell_New::titleOf(3, level), panelText("ActivityReward_New3") +
                                                                 "\xEF\xBC\x88"
                                                                 "30" +
                                                                 panelText("GradeTTF") + "\xEF\xBC\x89");
    EXPECT_EQ(ActivityRewardTypeCell_New::titleOf(4, score), panelText("ActivityReward_New4") +
                                                                 "\xEF\xBC\x88"
                                                                 "60\xEF\xBC\x89");
    EXPECT_EQ(ActivityRewardTypeCell_New::titleOf(0, own), "Mine");
    // An activity whose title needs nothing from the row accepts a null one.
    EXPECT_EQ(ActivityRewardTypeCell_New::titleOf(9, nullptr), panelText("ActivityReward_New9"));
}

TEST(ActivityRewardCountTest, LargeCountsReadInTenThousands) {
    // The short form starts at 100000, not at 10000, so 99999 is written out. 123456 is 12.3456
    // ten-thousands; 1234567 would be 123.4567 and is rounded to six significant digits, 123.457.
    const std::pair<int, std::string> cases[] = {
        {99999, "x99999"}, {100000, "x10"}, {123456, "x12.3456"}, {1234567, "x123.457"}, {5, "x5"}};
    for (const auto& [amount, head] : cases) {
        const std::string text = ActivityRewardInfoCell_New::countText(amount);
        const std::string tail = amount >= 100000 ? panelText("TenThousand") : "";
        EXPECT_EQ(text, head + tail) << amount;
    }
}

TEST_F(ActivityRewardTest, TheCountdownShowsTheChosenGiftsTimeOnTheClock) {
    // 3725 seconds are 3600 + 120 + 5, hence 01:02:05 below. The deadline is on the clock before
    // the page is made, so the page can show it at once.
    Singleton<UpdatePacksTime>::instance()->AddData(
        dynamic_cast<Array*>(CJsonReader::CJsonToObject(R"([{"GiftId":11,"RestTime":3725}])")), true);
    ActivityReward_New* p = make(kReply);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getShownGiftId(), 11);
    EXPECT_EQ(countdown(p), "01:02:05");
    p->setClickGiftId(12); // no deadline
    // -1 stands for no gift with a countdown, and the label is emptied so that gift 11's time does
    // not stay on it.
    EXPECT_EQ(p->getShownGiftId(), -1);
    EXPECT_EQ(countdown(p), "");
    ASSERT_NE(p->getTypeList()->getTable(), nullptr);
    EXPECT_EQ(p->getTypeList()->getTable()->getRowNumber(), 3);
    EXPECT_FALSE(p->getTypeList()->getTable()->getIsScroll());
}

// A time past what int holds ("1e300") shows as the longest countdown the clock can show.
TEST_F(ActivityRewardTest, ACountdownPastTheIntRangeShowsItsTop) {
    // 4294967296 is 2 to the 32nd: cut down to 32 bits it would become 0 and look run out. It has
    // to stop at INT_MAX like the other two.
    for (const char* rest : {"1e300", "\"1e300\"", "4294967296"}) {
        SCOPED_TRACE(rest);
        Singleton<UpdatePacksTime>::instance()->AddData(
            dynamic_cast<Array*>(CJsonReader::CJsonToObject(
                (std::string(R"([{"GiftId":11,"RestTime":)") + rest + "}]").c_str())),
            true);
        ActivityReward_New* p = make(kReply);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getShownGiftId(), 11);
        EXPECT_EQ(countdown(p), "596523:14:07"); // INT_MAX seconds
        // Leaves the popup free for the next round; the fixture still holds the page until make
        // replaces it.
        p->removeFromParentAndCleanup(true);
    }
}

TEST_F(ActivityRewardTest, AClaimTakesItsRowOutAndSetsTheCountToTheRowsLeft) {
    // Set by hand to match the three rows, since the page is built without the main interface's
    // count.
    global()->setUnGetGiftNum(3);
    ActivityReward_New* p = make(kReply);
    ASSERT_NE(p, nullptr);
    ActivityRewardType_New* list = p->getTypeList();
    // Picks the third row by its index, as a tap would; no cell is needed.
    list->TableListCellWithSelected(nullptr, 2);
    EXPECT_EQ(list->getGiftId(), 13);
    list->callFuncReward();
    ASSERT_TRUE(pumpUntil([&] { return !list->isRequestPending(); }));
    const auto sent = game.messagesOfType(ActivityRewardType_New::kClaimType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("GiftId"), 13);
    EXPECT_EQ(list->getGifts()->count(), 2u);
    // After a claim the choice goes back to the first row, which is gift 11 again.
    EXPECT_EQ(list->getSelect(), 0);
    EXPECT_EQ(list->getGiftId(), 11);
    EXPECT_EQ(global()->getUngetGiftNum(), 2);
}

TEST_F(ActivityRewardTest, AClaimThatWouldPassTheCopperLimitSendsNothing) {
    // There is room for 50 more copper and the gift holds 100, so the sum would pass INT_MAX. The
    // claim must be stopped before it is sent, with one message.
    player()->setCopper(INT_MAX - 50);
    ActivityReward_New* p = make(kReply); // gift 11 holds 100 copper
    ASSERT_NE(p, nullptr);
    p->getTypeList()->callFuncReward();
    settle();
    EXPECT_EQ(game.countOf(ActivityRewardType_New::kClaimType), 0u);
    int tips = 0;
    for (CustomTip* tip : runningToasts())
        tips += tip->getText() == panelText("CopperIsEnough") ? 1 : 0;
    EXPECT_EQ(tips, 1);
    // Null means that nothing would overflow.
    EXPECT_EQ(
        ActivityRewardType_New::currencyOverflow(json(R"({"RewardType1":3,"GoodsId1":5,"GoodsNum1":100})")),
        nullptr)
        << "honour has no limit here";
}

TEST_F(ActivityRewardTest, ARefusedClaimKeepsEveryRow) {
    game.refuse(ActivityRewardType_New::kClaimType, R"({"-23003001":"gone"})");
    ActivityReward_New* p = make(kReply);
    ASSERT_NE(p, nullptr);
    p->getTypeList()->callFuncReward();
    settle();
    // The claim did go out, so the rows were kept because of the refusal.
    EXPECT_EQ(game.countOf(ActivityRewardType_New::kClaimType), 1u);
    EXPECT_EQ(p->getGifts()->count(), 3u);
}

TEST_F(ActivityRewardTest, AnExpiryTakesItsRowOutAndOneNotListedChangesNothing) {
    // Gift 99 has a deadline but no row on the page, and it is due before gift 12.
    Singleton<UpdatePacksTime>::instance()->AddData(
        dynamic_cast<Array*>(
            CJsonReader::CJsonToObject(R"([{"GiftId":12,"RestTime":0.5},{"GiftId":99,"RestTime":0.2}])")),
        true);
    ActivityReward_New* p = make(kReply);
    ASSERT_NE(p, nullptr);
    stepFrames(1, 0.0f);
    // One step of a full second passes both deadlines, 0.2 and 0.5, in the same frame.
    stepFrames(1, 1.0f);
    ASSERT_EQ(p->getGifts()->count(), 2u);
    // Gift 13 has moved up from index 2 to index 1, so gift 12's row is the one that went.
    EXPECT_EQ(dynamic_cast<Dictionary*>(p->getGifts()->objectAtIndex(1))->valueForKey("GiftId")->intValue(),
              13);
}

TEST_F(ActivityRewardTest, TheLastClaimClosesTheWindow) {
    const char* one = R"({"flag":1,"body":{"GL":{"1":{"GiftId":12,"ActivityId":3,"RewardId":1}}}})";
    global()->setUnGetGiftNum(1);
    // The window and the page are made separately, each from its own parse of the same reply. The
    // page's last claim therefore has to close the window by its view id.
    panels()->open(ViewIds::kActivities,
                   {.first = 0, .obj = json(one), .panel = "reward and activities tabs"});
    ASSERT_NE(panels()->getPanelById(ViewIds::kActivities), nullptr);
    ActivityReward_New* p = make(one);
    ASSERT_NE(p, nullptr);
    p->getTypeList()->callFuncReward();
    ASSERT_TRUE(pumpUntil([&] { return !p->getTypeList()->isRequestPending(); }));
    EXPECT_EQ(panels()->getPanelById(ViewIds::kActivities), nullptr);
    EXPECT_EQ(global()->getUngetGiftNum(), 0);
}

TEST_F(ActivityRewardTest, AClaimTakesTheGiftItWasForThoughAnExpiryMovedTheRowsMeanwhile) {
    // Gift 11 (row 0) expires while the claim of gift 13 (row 2) is out.
    Singleton<UpdatePacksTime>::instance()->AddData(
        dynamic_cast<Array*>(CJsonReader::CJsonToObject(
            R"([{"GiftId":11,"RestTime":5},{"GiftId":12,"RestTime":900},{"GiftId":13,"RestTime":900}])")),
        true);
    ActivityReward_New* p = make(kReply);
    ASSERT_NE(p, nullptr);
    ActivityRewardType_New* list = p->getTypeList();
    list->TableListCellWithSelected(nullptr, 2);
    game.holdReplies(true);
    list->callFuncReward();
    // The claim must be with the peer before the rows move, or the test would not cover a row
    // shifting under a claim already sent.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(ActivityRewardType_New::kClaimType) == 1; }));
    stepSeconds(6);
    ASSERT_EQ(list->getGifts()->count(), 2u) << "gift 11 expired";
    // The choice no longer points at gift 13, whose claim is out. A reply handled by the current
    // choice would take out gift 12, and the old index 2 is past the end of the two rows left. The
    // gift has to be found by its id.
    EXPECT_EQ(list->getGiftId(), 12);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !list->isRequestPending(); }));
    settle();
    ASSERT_EQ(list->getGifts()->count(), 1u);
    EXPECT_EQ(ReplyNumber::intOf(dynamic_cast<Dictionary*>(list->getGifts()->objectAtIndex(0)), "GiftId"),
              12);
    // Gift 13 left the clock, gift 12 is still on it.
    std::vector<int> clocked;
    for (DictElement* e : *Singleton<UpdatePacksTime>::instance()->getTimeInfo())
        clocked.push_back(ReplyNumber::intOf(dynamic_cast<Dictionary*>(e->getObject()), "GiftId"));
    EXPECT_EQ(std::count(clocked.begin(), clocked.end(), 13), 0);
    EXPECT_EQ(std::count(clocked.begin(), clocked.end(), 12), 1);
    EXPECT_TRUE(p->getClaimButton()->getEnabled());
}

TEST_F(ActivityRewardTest, AnUnansweredClaimGivesTheButtonBackAtTheTimeOutAndALateAcceptanceStillCounts) {
    global()->setUnGetGiftNum(3);
    ActivityReward_New* p = make(kReply);
    ASSERT_NE(p, nullptr);
    ActivityRewardType_New* list = p->getTypeList();
    game.holdReplies(true);
    list->callFuncReward();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(ActivityRewardType_New::kClaimType) == 1; }));
    // The button is off while the claim is out, so a second one cannot be started from it.
    EXPECT_FALSE(p->getClaimButton()->getEnabled());
    // One second past the limit, so the time-out has surely come.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_TRUE(p->getClaimButton()->getEnabled());
    // A time-out says nothing about the server's answer, so no row is taken out yet.
    EXPECT_EQ(list->getGifts()->count(), 3u);
    game.holdReplies(false);
    game.releaseHeld();
    // The button is already back, so the row count is what shows that the late reply has been
    // handled.
    ASSERT_TRUE(pumpUntil([&] { return list->getGifts()->count() == 2u; }));
    EXPECT_EQ(global()->getUngetGiftNum(), 2);
    EXPECT_EQ(list->getGiftId(), 12) << "gift 11 was claimed";
    EXPECT_TRUE(p->getClaimButton()->getEnabled());
}

TEST_F(ActivityRewardTest, AClaimThatCannotGoOrIsRefusedGivesTheButtonBack) {
    // The dropped connection comes second: nothing here restores it, and the refusal needs a
    // working one.
    for (bool down : {false, true}) {
        SCOPED_TRACE(down ? "nothing can leave" : "refused");
        if (!down) game.refuse(ActivityRewardType_New::kClaimType, R"({"-23003001":"gone"})");
        if (down) {
            ASSERT_TRUE(dropGameConnection());
        }
        ActivityReward_New* p = make(kReply);
        ASSERT_NE(p, nullptr);
        p->getTypeList()->callFuncReward();
        // The request must also end when it could not be sent at all, or the button would stay
        // off.
        ASSERT_TRUE(pumpUntil([&] { return !p->getTypeList()->isRequestPending(); }));
        settle();
        EXPECT_TRUE(p->getClaimButton()->getEnabled());
        EXPECT_EQ(p->getGifts()->count(), 3u);
        p->removeFromParent();
    }
}

// The last gift runs out while its claim is out: the window stays for the claim, whose end closes it and
// asks the main interface for 23001 again; an accepted claim writes its rewards.
TEST_F(ActivityRewardTest, TheLastGiftRunningOutWhileItsClaimIsOutLeavesTheWindowToTheClaimsEnd) {
    const char* one = R"({"flag":1,"body":{"GL":{"1":{"GiftId":12,"ActivityId":3,"RewardId":1}}}})";
    // The accepted round goes first, since the refusal set for the second would otherwise answer
    // its claim too.
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        if (!accepted) game.refuse(ActivityRewardType_New::kClaimType, R"({"-23003001":"gone"})");
        RefPtr<MainUI> main(MainUI::create());
        ASSERT_NE(main, nullptr);
        // The claim's end asks for 23001 through the main interface, so the context needs one for
        // this round.
        Singleton<CityContext>::instance()->setMainUI(main.get());
        player()->setCopper(1000);
        global()->setUnGetGiftNum(1);
        Singleton<UpdatePacksTime>::instance()->AddData(
            dynamic_cast<Array*>(CJsonReader::CJsonToObject(R"([{"GiftId":12,"RestTime":2}])")), true);
        panels()->open(ViewIds::kActivities,
                       {.first = 0, .obj = json(one), .panel = "reward and activities tabs"});
        ASSERT_NE(panels()->getPanelById(ViewIds::kActivities), nullptr);
        ActivityReward_New* p = make(one);
        ASSERT_NE(p, nullptr);
        ActivityRewardType_New* list = p->getTypeList();
        // The peer's counts run on over both rounds, so each round compares with the numbers it
        // started from.
        const std::size_t asked = game.countOf(kGiftsType);
        const std::size_t claims = game.countOf(ActivityRewardType_New::kClaimType);
        game.holdReplies(true);
        list->callFuncReward();
        ASSERT_TRUE(
            pumpUntil([&] { return game.countOf(ActivityRewardType_New::kClaimType) == claims + 1; }));
        // Three seconds, past the gift's two, while the claim's reply is held.
        stepSeconds(3);
        EXPECT_EQ(list->getGifts()->count(), 0u) << "the gift ran out";
        EXPECT_NE(panels()->getPanelById(ViewIds::kActivities), nullptr) << "the claim is still out";
        // The empty list has not asked for the gifts either; closing and asking both wait for the
        // claim.
        EXPECT_EQ(game.countOf(kGiftsType), asked);
        // Holding stays on, so this lets out the claim's reply while the answer to the 23001 that
        // follows is kept back until the checks are done.
        EXPECT_GE(game.releaseHeld(), 1u);
        ASSERT_TRUE(pumpUntil([&] { return !list->isRequestPending(); }));
        EXPECT_EQ(panels()->getPanelById(ViewIds::kActivities), nullptr);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(kGiftsType) == asked + 1; }));
        // The gift is worth 500 copper. The accepted claim pays it although its row had already
        // gone; the refused one leaves the 1000.
        EXPECT_EQ(player()->getCopper(), accepted ? 1500 : 1000);
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        panels()->removeAllView();
        page->removeFromParent();
        // Gone before the next round's page takes the clock: a page going cancels the clock's callback.
        page = nullptr;
        settle();
        // The context is cleared before main, held by this round's RefPtr, goes out of scope.
        Singleton<CityContext>::instance()->setMainUI(nullptr);
    }
}

} // namespace
