// The boss room's countdown and finish view on the sample assets: the countdown under time scales 1 and
// 2 (the room's real-time clock), its buttons, its announcement and the revive cost's colour; the finish
// view's currency slots, killed mark and its own return to the room; the room layer's countdown by
// entry, return and revive.
#include "battle/hud/BattleUIBottomFight.h"
#include "battle/hud/BattleUIBottomNormal.h"
#include "battle/hud/BattleUIUpsideBoss.h"
#include "battle/model/CorpsModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "boss/BossViewIds.h"
#include "boss/CorpsBossFinish.h"
#include "boss/CorpsChallengeCounter.h"
#include "boss/CorpsHurtList.h"
#include "boss/CorpsHurtListCell.h"
#include "boss/CorpsHurtListDetail.h"
#include "boss/CorpsRoomLayer.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"
#include "ui/CellRow.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Gives null when the text does not parse to a dictionary. The overlay tests outside the namespace
// use it too.
engine::Dictionary* json(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
}

class CorpsRoomViewsTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // The counters are members of the fixture, so the bus must let go of them in TearDown,
        // before the fixture is destroyed.
        GameEventListener::shareGameEventListener()->addEventListener(
            &timeUp, callfuncO_selector(testsupport::EventCounter::onEvent), "CHALLENGE_TIME_UP", nullptr);
        GameEventListener::shareGameEventListener()->addEventListener(
            &summary, callfuncO_selector(testsupport::EventCounter::onEvent), "ENTER_BOSS_CHALLENGE_SUMMARY",
            nullptr);
    }
    void TearDown() override {
        // The scheduler is shared by all tests of the run. A scale of 2 left behind would make a
        // later test's views run at double speed.
        engine::Director::sharedDirector()->getScheduler()->setTimeScale(1.0f);
        GameEventListener::shareGameEventListener()->removeEventListener(&timeUp, "CHALLENGE_TIME_UP");
        GameEventListener::shareGameEventListener()->removeEventListener(&summary,
                                                                         "ENTER_BOSS_CHALLENGE_SUMMARY");
        PanelNetTest::TearDown();
    }
    template <class T> T* placed(T* view) {
        // A failure is noted and the null handed back, so the caller has to assert on the view
        // before it uses it; ASSERT_NE cannot stand in a function that returns a value.
        EXPECT_NE(view, nullptr);
        if (view) popup->addChild(view);
        return view;
    }
    testsupport::EventCounter timeUp;
    testsupport::EventCounter summary;
};

TEST_F(CorpsRoomViewsTest, TheCountdownFollowsTheRoomsRealTimeClockAtEitherSpeed) {
    // Both scales must give the same readings after the same real seconds. A counter that added up
    // scaled time would reach 0 in about half of them at scale 2.
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        // Made before the view, so that the images loaded by create() are watched as well.
        engine::AssetMisses misses;
        CorpsChallengeCounter* counter = placed(CorpsChallengeCounter::create());
        ASSERT_NE(counter, nullptr);
        // Both rounds run in one test with one counter, so the event of the first round has to be
        // cleared.
        timeUp.count = 0;
        engine::Director::sharedDirector()->getScheduler()->setTimeScale(scale);
        // The arguments are the seconds, whether a revive is offered, its cost, and whether the
        // end is announced with "CHALLENGE_TIME_UP". 75 seconds are one minute and 15, so "01:15".
        counter->startTimer(75, false, 0, true);
        EXPECT_STREQ(counter->getSecondTimeLabel()->getString(), "01:15");
        EXPECT_TRUE(counter->getSecondTimeLabel()->isVisible());
        // The clock has two labels. Without a revive offer the second one shows the time; with an
        // offer the time is read from this one, as in the revive test below.
        EXPECT_FALSE(counter->getTimeLabel()->isVisible());
        EXPECT_FALSE(counter->getReviveButton()->isVisible());
        // One step more than a whole second, so that rounding in the sum of 0.05 steps cannot
        // leave the clock just short of its tick.
        stepSeconds(1.05, 0.05f);
        EXPECT_STREQ(counter->getSecondTimeLabel()->getString(), "01:14");
        stepSeconds(73, 0.05f);
        EXPECT_EQ(counter->getCurrentValue(), 1) << "74 real seconds in";
        EXPECT_EQ(timeUp.count, 0);
        // With the steps before, this makes 75.05 seconds, just past the end of the 75.
        stepSeconds(1.0, 0.05f);
        EXPECT_EQ(counter->getCurrentValue(), 0);
        EXPECT_EQ(timeUp.count, 1);
        EXPECT_TRUE(counter->getChallengeButton()->isVisible());
        EXPECT_TRUE(counter->getChallengeButton()->getEnabled());
        stepSeconds(3, 0.05f);
        EXPECT_EQ(timeUp.count, 1) << "once";
        EXPECT_TRUE(testsupport::noAssetMisses(misses));
        // The next round places a counter of its own, and this one would otherwise stay in the
        // popup beside it.
        counter->removeFromParent();
    }
}

TEST_F(CorpsRoomViewsTest, AStartAtZeroOffersTheChallengeAtOnceAndAnnouncesOnlyWhenAsked) {
    CorpsChallengeCounter* counter = placed(CorpsChallengeCounter::create());
    ASSERT_NE(counter, nullptr);
    // No time is stepped before the checks, so a start at 0 has to finish inside the call itself:
    // it offers the challenge, hides the revive it was asked for and sends the event.
    counter->startTimer(0, true, 50, true);
    EXPECT_TRUE(counter->getChallengeButton()->isVisible());
    EXPECT_FALSE(counter->getReviveButton()->isVisible()) << "hidden again at zero";
    EXPECT_EQ(timeUp.count, 1);
    // The same counter is started again, so the start must also take back the button that the last
    // end put up.
    counter->startTimer(1, false, 0, false);
    EXPECT_FALSE(counter->getChallengeButton()->isVisible());
    stepSeconds(1.1, 0.05f);
    EXPECT_TRUE(counter->getChallengeButton()->isVisible());
    EXPECT_EQ(timeUp.count, 1) << "not announced";
    EXPECT_EQ(counter->getChallengeButton()->getTag(), CorpsChallengeCounter::kChallengeTag);
    EXPECT_EQ(counter->getReviveButton()->getTag(), CorpsChallengeCounter::kReviveTag);
}

TEST_F(CorpsRoomViewsTest, TheReviveCostIsGoldWhenCoveredAndRedWhenShort) {
    CorpsChallengeCounter* counter = placed(CorpsChallengeCounter::create());
    ASSERT_NE(counter, nullptr);
    // Gold equal to the cost of 50 covers it, and 49 is the first amount that does not.
    const struct { int gold, colour; } cases[] = {{50, 28}, {49, 1006}, {500, 28}};
    for (const auto& c : cases) {
        // The gold is set before the start, because the colour is read straight after it with no
        // step between.
        player()->setGold(c.gold);
        counter->startTimer(30, true, 50, false);
        EXPECT_EQ(counter->getReviveTipsColour(), c.colour) << c.gold;
        EXPECT_TRUE(counter->getReviveButton()->isVisible());
        EXPECT_TRUE(counter->getReviveTips()->isVisible());
        EXPECT_EQ(std::string(counter->getReviveTips()->getString()), panelText("reviveCostTips", {"50"}));
        EXPECT_STREQ(counter->getTimeLabel()->getString(), "00:30");
    }
    // 3600 / 60 gives 60 minutes and no seconds left over; the clock has no field for hours.
    EXPECT_EQ(CorpsChallengeCounter::clockText(3600), "60:00") << "minutes not wrapped";
}

TEST_F(CorpsRoomViewsTest, TheFinishViewShowsThreeCurrencySlotsByKindAndTheKilledMarkOnChange) {
    engine::AssetMisses misses;
    CorpsBossFinish* finish = placed(CorpsBossFinish::create());
    ASSERT_NE(finish, nullptr);
    // The count goes up when the mark's frame is really set, which lets the test tell a repeated
    // state from a change.
    EXPECT_EQ(finish->getKilledFrameChanges(), 1) << "the first clean shows not killed";
    engine::RefPtr<CorpsModel> room = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
    // Five rewards for three slots: the one of type 5 is passed over, goods 2, 6 and 4 fill the
    // slots in the order of the message, and goods 8 finds no slot left.
    room->handlePerHurtReward(json(R"({"body":{"ThisTimeHurt":1234,"BossDie":1,"Reward":[
        {"RewardType":3,"GoodsId":2,"GoodsNum":10},{"RewardType":5,"GoodsId":301,"GoodsNum":1},
        {"RewardType":3,"GoodsId":6,"GoodsNum":20},{"RewardType":3,"GoodsId":4,"GoodsNum":30},
        {"RewardType":3,"GoodsId":8,"GoodsNum":40}]}})"));
    finish->refreshInfo(room.get());
    EXPECT_STREQ(finish->getHurtLabel()->getString(), "1234");
    EXPECT_EQ(finish->getRewardCount(), 3) << "currencies only, three at most";
    const char* frames[] = {"top_jcoin.png", "top_contribution.png", "top_copper.png"};
    const char* counts[] = {"X10", "X20", "X30"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(finish->getIconFrame(i), frames[i]) << i;
        EXPECT_STREQ(finish->getCountLabel(i)->getString(), counts[i]) << i;
        EXPECT_TRUE(finish->getCountLabel(i)->isVisible());
    }
    // The fourth currency never reached a slot, so its frame is asked for directly.
    EXPECT_EQ(CorpsBossFinish::currencyFrame(8), std::string("top_soul.png"));
    EXPECT_TRUE(finish->getKilledShown());
    // The refresh took BossDie 1 from the last result and turned the mark from not killed to
    // killed, which is the second change.
    EXPECT_EQ(finish->getKilledFrameChanges(), 2);
    finish->setIsKilled(true);
    EXPECT_EQ(finish->getKilledFrameChanges(), 2) << "the same state changes no frame";
    finish->refreshInfo(room.get());
    EXPECT_EQ(finish->getRewardCount(), 3) << "cleared before each fill";
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(CorpsRoomViewsTest, WithoutItsButtonTheFinishViewReturnsToTheRoomOnceAfterASecond) {
    CorpsBossFinish* finish = placed(CorpsBossFinish::create());
    ASSERT_NE(finish, nullptr);
    finish->show(false);
    EXPECT_FALSE(finish->getButton()->isVisible());
    // The delay is checked from both sides: nothing at 0.9 seconds, the event by 1.1, and no
    // second one in the 3 seconds after.
    stepSeconds(0.9, 0.05f);
    EXPECT_EQ(summary.count, 0);
    stepSeconds(0.2, 0.05f);
    EXPECT_EQ(summary.count, 1);
    stepSeconds(3, 0.05f);
    EXPECT_EQ(summary.count, 1);
    // The same view is shown again, now with its button, so a timer from the first call or a new
    // one would raise the count to 2.
    finish->show(true);
    stepSeconds(2, 0.05f);
    EXPECT_EQ(summary.count, 1) << "with its button it waits for the press";
    EXPECT_TRUE(finish->getButton()->isVisible());
}

TEST_F(CorpsRoomViewsTest, AReviveFeeAtTheTopOfIntShowsTheLargestInt) {
    // A discount would lower the fee and keep it away from the top of the range that is tested
    // here.
    global()->setGoldDiscount(nullptr); // the full price
    CorpsRoomLayer* layer = placed(CorpsRoomLayer::create());
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<CorpsModel> room = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
    // The fee is INT_MAX. The discount works on a float, which cannot hold 2147483647 and rounds
    // it to 2147483648, one more than an int can take, so the way back to int must stop at the
    // largest.
    room->initWithServiceData(json(R"({"BossInfo":{"BossNowHp":10,"BossMaxHp":10},"FightRestTime":3,
                 "Config":{"WaitTime":2},"UserInfo":{"NextInfo":{"NextReliveFee":2147483647}}})"));
    // Set before the views are opened, since the revive offer and its cost are read from the
    // counter right after that.
    room->setHasRevive(true);
    layer->initWithCropModel(room.get());
    layer->openRoomViews(0, false);
    ASSERT_NE(layer->getCounter(), nullptr);
    ASSERT_NE(layer->getCounter()->getReviveTips(), nullptr);
    EXPECT_EQ(std::string(layer->getCounter()->getReviveTips()->getString()),
              panelText("reviveCostTips", {"2147483647"}));
}

TEST_F(CorpsRoomViewsTest, TheRoomCountsFromFightRestTimeThenWaitTimeAndAnnouncesOnlyAfterTheFirst) {
    CorpsRoomLayer* layer = placed(CorpsRoomLayer::create());
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<CorpsModel> room = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
    // The two times differ, 3 against 2, so the first value of the counter tells which of them it
    // was started from.
    room->initWithServiceData(
        json(R"({"BossInfo":{"BossNowHp":10,"BossMaxHp":10},"FightRestTime":3,"AutoFight":1,
                 "Config":{"WaitTime":2},"UserInfo":{"NextInfo":{"NextReliveFee":30}}})"));
    room->setHasRevive(true);
    layer->initWithCropModel(room.get());
    layer->openRoomViews(0, false);
    EXPECT_EQ(layer->getCounter()->getCurrentValue(), 3);
    stepSeconds(3.1, 0.05f);
    EXPECT_EQ(layer->getCounter()->getCurrentValue(), 0);
    // The reply has AutoFight on, so it is the first opening of the room and not the setting that
    // keeps the event back here.
    EXPECT_EQ(timeUp.count, 0) << "the first countdown never challenges by itself";
    layer->closeRoomViews();
    EXPECT_FALSE(layer->getCounter()->getChallengeButton()->isVisible());
    // The model is handed over again before the views reopen, as after a fight; the next countdown
    // then starts from WaitTime.
    layer->refreshByCropModel(room.get(), false);
    layer->openRoomViews(0, false);
    EXPECT_EQ(layer->getCounter()->getCurrentValue(), 2) << "the wait between fights";
    // The fee goes through the same discount as in the layer, so the check holds whatever discount
    // is set.
    const std::string fee = std::to_string(global()->getGoldDiscount(30.0f));
    EXPECT_EQ(std::string(layer->getCounter()->getReviveTips()->getString()),
              panelText("reviveCostTips", {fee}));
    stepSeconds(2.1, 0.05f);
    // With AutoFight on, the second countdown does announce its end.
    EXPECT_EQ(timeUp.count, 1);
    // No time is stepped after this call, so the event must be sent before it returns.
    layer->startNow(room.get());
    EXPECT_EQ(timeUp.count, 2) << "a revive starts at once";
}

// The rewards are pasted in as JSON, so they must be the text of an array; the default is a hit
// that paid nothing.
engine::Dictionary* hitBy(int userId, long long hurt, const std::string& rewards = "[]") {
    return json(R"({"body":{"UserId":)" + std::to_string(userId) + R"(,"Nickname":"u)" +
                std::to_string(userId) + R"(","Hurt":)" + std::to_string(hurt) + R"(,"Reward":)" + rewards +
                "}}");
}

TEST_F(CorpsRoomViewsTest, TheRankingShowsTenRowsInTheModelsOrderAndTheOwnTotal) {
    engine::AssetMisses misses;
    CorpsHurtList* list = placed(CorpsHurtList::create());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getTable(), nullptr);
    engine::RefPtr<CorpsModel> room = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
    room->setLoggedInPlayer(70001, "Me");
    // A room without hits has to give an empty table and a total of 0, and the later refresh must
    // then fill the same view.
    list->refreshInfo(room.get());
    EXPECT_EQ(list->getTable()->getRowNumber(), 0);
    EXPECT_EQ(std::string(list->getMyHurtLabel()->getString()), panelText("CorpsMyHurt", {"0"}));
    // User 11 leads with 1100 and user 1 is last with 100. The own 250 falls between user 3 and
    // user 2, behind nine others, so it is the tenth row and the last one shown.
    for (int user = 1; user <= 11; ++user)
        room->handelBossHurtedDatas(hitBy(user, 100 * user));
    room->handlePerHurtReward(json(R"({"body":{"ThisTimeHurt":250}})"));
    list->refreshInfo(room.get());
    EXPECT_EQ(list->getTable()->getRowNumber(), CorpsHurtList::kRows) << "twelve rows, ten shown";
    EXPECT_EQ(std::string(list->getMyHurtLabel()->getString()), panelText("CorpsMyHurt", {"250"}));
    engine::TableViewCell* cell = engine::TableViewCell::create();
    // The last argument says whether the cell is new: true builds the row inside it, false fills
    // the row already there with another index.
    list->tableListCellWithShowed(cell, 0, true);
    auto* row = dynamic_cast<CorpsHurtListCell*>(cell->getChildByTag(CorpsHurtList::kCellTag));
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->getRankLabel()->getString(), "1");
    EXPECT_STREQ(row->getNameLabel()->getString(), "u11");
    EXPECT_STREQ(row->getHurtLabel()->getString(), "1100");
    list->tableListCellWithShowed(cell, 9, false);
    EXPECT_EQ(cell->getChildByTag(CorpsHurtList::kCellTag), row) << "reused";
    EXPECT_STREQ(row->getRankLabel()->getString(), "10");
    EXPECT_STREQ(row->getHurtLabel()->getString(), "250") << "the own row in its place";
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(CorpsRoomViewsTest, TheHitLogShowsTheTwelveLatestHitsNewestFirstWithTheirRewards) {
    engine::AssetMisses misses;
    CorpsHurtListDetail* log = placed(CorpsHurtListDetail::create());
    ASSERT_NE(log, nullptr);
    ASSERT_NE(log->getTable(), nullptr);
    engine::RefPtr<CorpsModel> room = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
    for (int user = 1; user <= 12; ++user)
        room->handelBossHurtedDatas(hitBy(user, user));
    // User 13's hit makes thirteen, so user 1's leaves the feed. Its two rewards cover both ways
    // of writing one: a GoodsNum of 0 gives the name alone, and 5 gives the name with "X5".
    room->handelBossHurtedDatas(hitBy(
        13, 77, R"([{"RewardType":3,"GoodsId":2,"GoodsNum":0},{"RewardType":7,"GoodsId":1,"GoodsNum":5}])"));
    log->refreshInfo(room.get());
    EXPECT_EQ(log->getTable()->getRowNumber(), 12);
    engine::TableViewCell* cell = engine::TableViewCell::create();
    log->tableListCellWithShowed(cell, 0, true);
    engine::Node* page = cell->getChildByTag(CorpsHurtListDetail::kPageTag);
    ASSERT_NE(page, nullptr);
    auto* hit = dynamic_cast<engine::LabelTTF*>(page->getChildByTag(CorpsHurtListDetail::kHitLineTag));
    auto* rewards = dynamic_cast<engine::LabelTTF*>(page->getChildByTag(CorpsHurtListDetail::kRewardLineTag));
    ASSERT_TRUE(hit && rewards);
    EXPECT_EQ(std::string(hit->getString()), panelText("CorpsHurtDetail", {"u13", "77"})) << "newest first";
    // The leading :: is needed, because the new variable has the function's name and already hides
    // it in its own initializer.
    GoodsConfig* goods = ::goods();
    EXPECT_EQ(std::string(rewards->getString()),
              goods->getAwardConfigByClassAndType(3, 2)->getAwardName() + "," +
                  goods->getAwardConfigByClassAndType(7, 1)->getAwardName() + "X5");
    // The table runs against the feed: row 0 is the newest entry and row 11 the oldest one kept,
    // that of user 2.
    log->tableListCellWithShowed(cell, 11, false);
    EXPECT_EQ(std::string(hit->getString()), panelText("CorpsHurtDetail", {"u2", "2"}))
        << "the first hit went";
    // The cell still had user 13's rewards in it, so a hit without any must clear the line and not
    // leave it as it was.
    EXPECT_STREQ(rewards->getString(), "") << "no rewards, an empty line";
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

} // namespace

// --- the overlay's bars, chat entrance and touches -------------------------------------------------

class CorpsRoomOverlayTest : public CorpsRoomViewsTest {
protected:
    void TearDown() override {
        // These flags belong to the battle controller, which outlives the test, so they go back to
        // false before the base class tears down.
        BattleControllerEx* battle = battleController();
        battle->setShowBtnExit(false);
        battle->setShowBtnSkip(false);
        battle->setShowBtnSpeedUp(false);
        CorpsRoomViewsTest::TearDown();
    }
    CorpsRoomLayer* room() {
        CorpsRoomLayer* layer = placed(CorpsRoomLayer::create());
        if (!layer) return nullptr;
        // The fixture keeps the model, so it lives as long as the test uses the layer, and tests
        // can pass it on to setBossUiHp.
        m_pModel = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
        m_pModel->initWithServiceData(
            json(R"({"BossInfo":{"BossNowHp":40,"BossMaxHp":90},"FightRestTime":30})"));
        layer->initWithCropModel(m_pModel.get());
        layer->openRoomViews(0, false);
        return layer;
    }
    // Counts the direct children with the fight bar's tag, which finds a second bar that the
    // layer's own pointer would not show.
    static int fightBars(engine::Node* layer) {
        int n = 0;
        for (engine::Object* o : *layer->getChildren())
            if (static_cast<engine::Node*>(o)->getTag() == CorpsRoomLayer::kFightBarTag) ++n;
        return n;
    }
    engine::RefPtr<CorpsModel> m_pModel;
};

// A battle time past the int range (a server's "1e300" read as a float is infinite) shows the longest
// the clock holds: INT_MAX seconds.
TEST_F(CorpsRoomOverlayTest, ABattleTimePastTheIntRangeShowsTheLongestClock) {
    CorpsRoomLayer* layer = room();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getBossBar(), nullptr);
    // 2147483648 is the first float above INT_MAX. Turning any of these three into an int is
    // undefined in C++, so the layer has to limit the value before the conversion.
    for (float seconds : {std::numeric_limits<float>::infinity(), 2147483648.0f, 1e30f}) {
        SCOPED_TRACE(seconds);
        layer->updateBattleTime(seconds);
        const std::string shown = layer->getBossBar()->getTimeLabel()->getString();
        // The clock is what follows the last space of the label. INT_MAX is 596523 hours
        // (2147482800 seconds) and 847 seconds more, which are 14 minutes and 7 seconds.
        EXPECT_EQ(shown.substr(shown.rfind(' ') + 1), "596523:14:07");
    }
}

TEST_F(CorpsRoomOverlayTest, EachStateHoldsItsOwnBarAndTheChatEntranceOnlyInTheRoom) {
    CorpsRoomLayer* layer = room();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getRoomBar(), nullptr);
    EXPECT_EQ(layer->getRoomBar()->getLeftBtn()->getTag(), 10);
    EXPECT_EQ(layer->getRoomBar()->getRightBtn()->getTag(), 12);
    EXPECT_EQ(layer->getFightBar(), nullptr);
    ASSERT_NE(layer->getChatEntrance(), nullptr);
    EXPECT_EQ(layer->getChatEntrance()->getTag(), CorpsRoomLayer::kChatEntranceTag);
    EXPECT_TRUE(layer->getChatEntrance()->isVisible());
    ASSERT_NE(layer->getBossBar(), nullptr);
    EXPECT_EQ(std::string(layer->getBossBar()->getBloodLabel()->getString()), "40/90");
    // The fight: the function buttons the battle asks for, in order; no skill, no auto button.
    BattleControllerEx* battle = battleController();
    const struct {
        bool exit, skip, speed;
        int buttons;
    } cases[] = {{false, false, false, 0}, {true, false, true, 2}, {true, true, true, 3}};
    for (const auto& c : cases) {
        // The flags are set before closeRoomViews, because that call builds the fight bar from
        // them.
        battle->setShowBtnExit(c.exit);
        battle->setShowBtnSkip(c.skip);
        battle->setShowBtnSpeedUp(c.speed);
        // From the second case on there is already a fight bar, so the call has to replace it; a
        // bar merely added would make fightBars return 2.
        layer->closeRoomViews();
        EXPECT_FALSE(layer->isInRoom());
        EXPECT_EQ(layer->getRoomBar(), nullptr);
        ASSERT_NE(layer->getFightBar(), nullptr);
        EXPECT_EQ(layer->getFightBar()->getTag(), CorpsRoomLayer::kFightBarTag);
        EXPECT_EQ(layer->getFightBar()->getFuncCount(), c.buttons);
        EXPECT_EQ(fightBars(layer), 1);
        EXPECT_FALSE(layer->getChatEntrance()->isVisible());
        EXPECT_FALSE(layer->getChatEntrance()->getEnabled());
        // The HP shown is the number passed in, and only the maximum comes from the model, which
        // still has 40 as its current HP.
        layer->setBossUiHp(12, m_pModel.get());
        EXPECT_EQ(std::string(layer->getBossBar()->getBloodLabel()->getString()), "12/90");
    }
    // Back in the room with a stray node under the fight bar's tag: neither stays.
    engine::Node* stray = engine::Node::create();
    // The layer holds no pointer to this node, so it can only be cleared away by its tag.
    layer->addChild(stray, 0, CorpsRoomLayer::kFightBarTag);
    layer->openRoomViews(0, false);
    EXPECT_EQ(fightBars(layer), 0);
    EXPECT_EQ(layer->getFightBar(), nullptr);
    EXPECT_NE(layer->getRoomBar(), nullptr);
    EXPECT_TRUE(layer->getChatEntrance()->isVisible());
    // The event's end removes both bars.
    layer->showBossFinishView(engine::Dictionary::create(), 1);
    EXPECT_EQ(layer->getRoomBar(), nullptr);
    EXPECT_EQ(layer->getFightBar(), nullptr);
    EXPECT_FALSE(layer->getChatEntrance()->isVisible());
    // The finish view was opened through the panel manager and not as part of the layer, so it is
    // taken down here and does not stay on for later tests.
    panels()->removeViewById(ViewIds::kBossTranscript, false, true, false);
}

TEST_F(CorpsRoomOverlayTest, TheChatDotBlinksOnANewMessageAndARepeatDoesNotRestartIt) {
    CorpsRoomLayer* layer = room();
    ASSERT_NE(layer, nullptr);
    engine::Sprite* dot = layer->getChatDot();
    ASSERT_NE(dot, nullptr);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    EXPECT_TRUE(dot->isFrameDisplayed(cache->spriteFrameByName("UIPoint3.png")));
    // The event's number carries the state: 1 starts the blink, and 0 stops it and brings back the
    // frame shown at rest.
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHAR_ENTRANCE_ICON",
                                                                 engine::Integer::create(1));
    EXPECT_TRUE(layer->isDotAnimating());
    stepSeconds(0.45, 0.05f);
    // An ASSERT, because the check after the repeat means something only if the blink has already
    // reached this frame.
    ASSERT_TRUE(dot->isFrameDisplayed(cache->spriteFrameByName("UIPoint1.png")));
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHAR_ENTRANCE_ICON",
                                                                 engine::Integer::create(1));
    // A single step, short enough that a blink still running stays on this frame.
    stepSeconds(0.05, 0.05f);
    EXPECT_TRUE(dot->isFrameDisplayed(cache->spriteFrameByName("UIPoint1.png")))
        << "a running blink is not restarted";
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHAR_ENTRANCE_ICON",
                                                                 engine::Integer::create(0));
    EXPECT_FALSE(layer->isDotAnimating());
    // The frame alone could match by chance in the middle of a blink; no running action proves
    // that it has ended.
    EXPECT_EQ(dot->numberOfRunningActions(), 0u);
    EXPECT_TRUE(dot->isFrameDisplayed(cache->spriteFrameByName("UIPoint3.png")));
}

TEST_F(CorpsRoomOverlayTest, ItTakesTouchesOnTheHitLogAndAllWhileTheChatIsOpen) {
    CorpsRoomLayer* layer = room();
    ASSERT_NE(layer, nullptr);
    testsupport::TouchCounter* below = testsupport::TouchCounter::make(1000);
    popup->addChild(below);
    settle(2);
    ASSERT_NE(layer->getHitLog()->getListArea(), nullptr);
    // In a fight the log is hidden, and its area still keeps the touch from the battle.
    layer->closeRoomViews();
    // The log's area is tapped while the log itself is not visible, so the layer has to go by the
    // area's place and not by whether it is drawn.
    testsupport::tap(1, testsupport::centreOf(layer->getHitLog()->getListArea()));
    EXPECT_EQ(below->began, 0) << "the hit log's touch stays with the room";
    // A tap away from the log gets through. This also shows that the counter does receive touches,
    // so the 0 before it was the layer's doing.
    testsupport::tap(2, engine::Point(3, 3));
    EXPECT_EQ(below->began, 1);
    // Sets up the chat's controller, which has to exist before its window can be opened.
    Singleton<ChatGlobal>::instance()->init();
    ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
    ASSERT_NE(chat, nullptr);
    chat->showChat();
    // The same point that let a touch through a moment ago, so only the open chat can make the
    // difference.
    testsupport::tap(3, engine::Point(3, 3));
    EXPECT_EQ(below->began, 1) << "everything while the chat window is open";
    // The chat belongs to a singleton and would otherwise still be open, and the room still taking
    // every touch, after this test.
    chat->closeChat();
    below->removeFromParentAndCleanup(true);
}
