// The world boss page over the loopback game peer: built hidden, filled by an accepted 91022 (HP, name,
// opening times, the countdown or the challenge or the notice), counting down on the shared timer,
// opened by push "207", and unchanged by a refusal.
#include "boss/WorldBossInfo.h"

#include "boss/WorldBossInfoCell.h"
#include "boss/WorldBossTranscript.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include "boss/BossViewIds.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/views/CustomTip.h"
#include "engine/LabelTTF.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "support/TouchCounter.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Fixture for the page tests. Each test registers the peer's answers, opens the page through the
// panel manager, pumps until the answer has been taken in, then checks the widgets through the
// page's getters.
class WorldBossInfoTest : public PanelNetTest {
protected:
    // The base setup must run first. The server time is then fixed and the shared timer opened
    // before any page exists, so a countdown starts from a known clock and moves when a test calls
    // stepSeconds. The open flag is put back to closed so that every test starts from the same
    // state.
    void SetUp() override {
        PanelNetTest::SetUp();
        Singleton<TimerManager>::instance()->setServerTime(1700000000);
        Singleton<TimerManager>::instance()->openTimer();
        global()->setWorldBossIsOpen(0, false);
    }
    // The page opened by its id, its first answer taken in.
    WorldBossInfo* openWith(const std::string& body) {
        // The answer has to be registered before the page opens, because opening it is what sends
        // the request.
        game.accept(WorldBossInfo::kInfoRequest, body);
        // Counted before opening, so the wait below looks for exactly one more request. Tests that
        // call this helper in a loop have already sent some.
        const size_t asked = game.countOf(WorldBossInfo::kInfoRequest);
        // EXPECT is used here because the ASSERT macros return without a value and so cannot be
        // used in a function that returns a pointer. The null return lets the caller assert
        // instead.
        EXPECT_TRUE(panels()->open(ViewIds::kWorldBoss));
        WorldBossInfo* page = infoPage();
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        // Both conditions are needed. The count shows that the peer received the request, while
        // the cleared pending flag shows that the page is done waiting for its answer. Checking
        // widgets after the count alone could read them too early.
        EXPECT_TRUE(pumpUntil([&] {
            return game.countOf(WorldBossInfo::kInfoRequest) == asked + 1 && !page->isRequestPending();
        }));
        return page;
    }
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }
    // The information is the first tab of view 520.
    static xTab* tabs() { return dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kWorldBoss)); }
    // Null when view 520 is not open or its first tab is of another type. Look the page up again
    // after each opening, since closing the view ends the old one's use.
    static WorldBossInfo* infoPage() {
        return tabs() ? dynamic_cast<WorldBossInfo*>(tabs()->getViewByIndex(0)) : nullptr;
    }
};

TEST_F(WorldBossInfoTest, TheHpReadsInTenThousandsRoundedUp) {
    // Any started ten thousand counts as a whole one: 123456 is 12.3456 units and shows 13, while
    // exactly 10000 shows 1. Zero and negatives show 0. At LLONG_MAX, adding 9999 before dividing
    // would overflow, so the rounding must work without that sum. LLONG_MAX - 5807 is an exact
    // multiple of 10000 and must not be rounded up.
    const struct {
        long long hp;
        const char* shown;
    } cases[] = {{123456, "13"},
                 {10000, "1"},
                 {10001, "2"},
                 {0, "0"},
                 {-5, "0"},
                 {9999, "1"},
                 {LLONG_MAX, "922337203685478"},
                 {LLONG_MAX - 5807, "922337203685477"},
                 {LLONG_MIN, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(WorldBossInfo::hpText(c.hp), std::string(c.shown) + panelText("TenThousand")) << c.hp;
}

// "BossHP" as the server may send it: a huge or malformed value shows the top or nothing, never wraps.
TEST_F(WorldBossInfoTest, AnHpAtTheExtremesShowsItsTopOrZero) {
    // The inner quotes matter: "\"1e300\"" reaches the page as a JSON string and "1e300" as a bare
    // number, and both must end at the same limit. 9223372036854775808 is one above LLONG_MAX, the
    // smallest whole number that no longer fits.
    const struct {
        const char* hp;
        long long shown;
    } cases[] = {{"\"1e300\"", LLONG_MAX},
                 {"1e300", LLONG_MAX},
                 {"\"-1e300\"", 0},
                 {"\"nan\"", 0},
                 {"\"99999999999999999999999\"", LLONG_MAX},
                 {"9223372036854775808", LLONG_MAX},
                 {"\"123456.9\"", 123456},
                 {"null", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        WorldBossInfo* page =
            openWith(std::string(R"({"BossHP":)") + c.hp + R"(,"NpcId":101,"RestTime":0,"WorldBossOpen":0})");
        ASSERT_NE(page, nullptr);
        // The bar appears even when the HP is read as 0, because an accepted reply shows it
        // whatever the value.
        EXPECT_TRUE(page->getHpBar()->isVisible());
        EXPECT_EQ(text(page->getHpBar()->getLabel()), WorldBossInfo::hpText(c.shown));
        // Removes the view so that the next case opens a new page and sends its own request. The
        // page pointer must not be used after this.
        panels()->removeAllView();
    }
}

// A time left below zero (or past int) is read as none, or as the longest wait: never a negative count.
TEST_F(WorldBossInfoTest, ATimeLeftBelowZeroIsNoneAndNoCountdownRuns) {
    // 99999999999 is above INT_MAX (2147483647), so it has to be capped; a plain narrowing to int
    // would give an unrelated number.
    const struct {
        const char* rest;
        int left;
    } cases[] = {{"-3600", 0}, {"\"-1e300\"", 0}, {"\"99999999999\"", INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rest);
        WorldBossInfo* page = openWith(
            std::string(R"({"BossHP":"10","NpcId":101,"WorldBossOpen":0,"RestTime":)") + c.rest + "}");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getSecondsLeft(), c.left);
        // WorldBossOpen is 0 in every case, so the notice is shown exactly when no time is left.
        // With time left the countdown takes its place.
        EXPECT_EQ(page->getNotice()->isVisible(), c.left == 0);
        panels()->removeAllView();
    }
}

TEST_F(WorldBossInfoTest, BuiltItHidesTheCountdownTheNoticeTheButtonAndTheBar) {
    // This page is created directly and belongs to no window, so the RefPtr is what keeps it alive
    // during the test.
    engine::RefPtr<WorldBossInfo> page(WorldBossInfo::create());
    ASSERT_NE(page, nullptr);
    // An idle countdown is recognised by its empty text, while the caption beside it is recognised
    // by its visibility.
    EXPECT_EQ(text(page->getCountdown()), "");
    EXPECT_FALSE(page->getCountdownCaption()->isVisible());
    EXPECT_FALSE(page->getNotice()->isVisible());
    ASSERT_NE(page->getChallengeButton(), nullptr);
    EXPECT_FALSE(page->getChallengeButton()->isVisible());
    ASSERT_NE(page->getHpBar(), nullptr);
    EXPECT_FALSE(page->getHpBar()->isVisible());
    EXPECT_TRUE(page->getPendingKeys().empty()) << "nothing is asked before the page is shown";
}

TEST_F(WorldBossInfoTest, ACountdownRunsOnceASecondAndTheOpeningPushShowsTheChallenge) {
    // 3661 seconds is one hour, one minute and one second, which gives 01:01:01 below. One tick
    // later 3660 is left and the text reads 01:01:00, so the step also shows the seconds wrapping
    // to zero.
    WorldBossInfo* page = openWith(
        R"({"BossHP":"123456","NpcId":101,"TimeCfg":[["12:00","12:30"],["20:00","20:30"]],"RestTime":3661,)"
        R"("WorldBossOpen":0})");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getHpBar()->isVisible());
    EXPECT_EQ(text(page->getHpBar()->getLabel()), WorldBossInfo::hpText(123456));
    EXPECT_EQ(text(page->getName()), texts()->getGeneralNameByType(101));
    EXPECT_EQ(text(page->getOpenTime(0)), panelText("toLabel", {"12:00", "12:30"}));
    EXPECT_EQ(text(page->getOpenTime(1)), panelText("toLabel", {"20:00", "20:30"}));
    EXPECT_TRUE(page->getCountdownCaption()->isVisible());
    EXPECT_EQ(text(page->getCountdown()), "01:01:01");
    stepSeconds(1);
    EXPECT_EQ(page->getSecondsLeft(), 3660);
    EXPECT_EQ(text(page->getCountdown()), "01:01:00");
    EXPECT_FALSE(page->getChallengeButton()->isVisible());

    ASSERT_TRUE(game.push(207));
    // The push travels over the loopback connection, so its effect has to be waited for. The
    // seconds, caption and notice are checked only once the button has appeared.
    ASSERT_TRUE(pumpUntil([&] { return page->getChallengeButton()->isVisible(); }));
    EXPECT_TRUE(page->getChallengeButton()->getEnabled());
    // The push ends the wait at once, dropping the 3660 seconds that were left.
    EXPECT_EQ(page->getSecondsLeft(), 0);
    EXPECT_FALSE(page->getCountdownCaption()->isVisible());
    EXPECT_EQ(text(page->getCountdown()), "");
    EXPECT_FALSE(page->getNotice()->isVisible());
    // Two more ticks of the shared timer would write a new time into the label if the page were
    // still counting.
    stepSeconds(2);
    EXPECT_EQ(text(page->getCountdown()), "") << "the countdown stays stopped";

    testsupport::EventCounter entered;
    // The listener is a local object registered with a shared dispatcher, so it has to be removed
    // before the test ends. The check in between is an EXPECT, which lets the test go on to the
    // removal even when it fails.
    GameEventListener::shareGameEventListener()->addEventListener(
        &entered, callfuncO_selector(testsupport::EventCounter::onEvent), "ENTER_WORLD_BOSS_ROOM", nullptr);
    page->toTouchChallengeBtn();
    EXPECT_EQ(entered.count, 1);
    GameEventListener::shareGameEventListener()->removeEventListener(&entered, "ENTER_WORLD_BOSS_ROOM");
    panels()->close(ViewIds::kWorldBoss);
}

TEST_F(WorldBossInfoTest, WithoutTimeLeftItShowsTheChallengeWhenOpenElseTheNotice) {
    // With RestTime at 0 the open flag alone decides: 1 shows an enabled challenge button, 0 shows
    // the notice, and the two never appear together.
    const struct {
        int open;
        bool challenge, notice;
    } cases[] = {{1, true, false}, {0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        WorldBossInfo* page = openWith(R"({"BossHP":"10000","NpcId":101,"RestTime":0,"WorldBossOpen":)" +
                                       std::to_string(c.open) + "}");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getChallengeButton()->isVisible(), c.challenge);
        EXPECT_EQ(page->getChallengeButton()->getEnabled(), c.challenge);
        EXPECT_EQ(page->getNotice()->isVisible(), c.notice);
        EXPECT_FALSE(page->getCountdownCaption()->isVisible());
        panels()->close(ViewIds::kWorldBoss);
    }
}

TEST_F(WorldBossInfoTest, TheCountdownEndingWhileTheBossIsClosedShowsTheNotice) {
    WorldBossInfo* page = openWith(R"({"BossHP":"10000","NpcId":101,"RestTime":2,"WorldBossOpen":0})");
    ASSERT_NE(page, nullptr);
    // One tick more than the two seconds left, so the test also covers a tick after zero: the
    // count must stay at 0 and not go to -1.
    stepSeconds(3);
    EXPECT_EQ(page->getSecondsLeft(), 0);
    EXPECT_TRUE(page->getNotice()->isVisible());
    // Running out leaves the caption visible beside an empty time, unlike push 207, which hides
    // the caption too.
    EXPECT_TRUE(page->getCountdownCaption()->isVisible());
    EXPECT_EQ(text(page->getCountdown()), "");
    EXPECT_FALSE(page->getChallengeButton()->isVisible());
    panels()->close(ViewIds::kWorldBoss);
}

TEST_F(WorldBossInfoTest, ARefusalShowsTheServersMessageAndChangesNothing) {
    // The refusal body maps an error code to its message, and the message is what the toast must
    // show.
    game.refuse(WorldBossInfo::kInfoRequest, R"({"-91022001":"boss resting"})");
    // Toasts already running are counted first, so the wait below reacts only to the new one.
    const size_t toasts = runningToasts().size();
    // Opened by hand because openWith would register an accepted answer in place of the refusal.
    ASSERT_TRUE(panels()->open(ViewIds::kWorldBoss));
    WorldBossInfo* page = infoPage();
    ASSERT_NE(page, nullptr);
    // A refusal leaves the page as it was built, so the toast is the visible sign that the answer
    // has arrived.
    ASSERT_TRUE(pumpUntil([&] { return runningToasts().size() == toasts + 1; }));
    EXPECT_EQ(runningToasts().back()->getText(), "boss resting");
    EXPECT_FALSE(page->getHpBar()->isVisible());
    EXPECT_FALSE(page->getNotice()->isVisible());
    EXPECT_FALSE(page->getChallengeButton()->isVisible());
    EXPECT_EQ(text(page->getCountdown()), "");
    panels()->close(ViewIds::kWorldBoss);
}

} // namespace

namespace {

TEST_F(WorldBossInfoTest, TheBossFrameAndNameColourFollowItsQuality) {
    engine::RefPtr<WorldBossInfo> page(WorldBossInfo::create());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getQualityFrame(), nullptr);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // Qualities 3, 4 and 5 have their own frame. Others, below or above that range, fall back to
    // orange and take the name colour of quality 5, as 1 and 6 do here. The final 3 repeats the
    // first case to show that the page can go back from the fallback.
    const struct {
        int quality;
        const char* frame;
        int colourQuality;
    } cases[] = {{3, "logo_frame_blue.png", 3},   {4, "logo_frame_purple.png", 4},
                 {5, "logo_frame_orange.png", 5}, {1, "logo_frame_orange.png", 5},
                 {6, "logo_frame_orange.png", 5}, {3, "logo_frame_blue.png", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        page->updateGenerallogobg(c.quality);
        engine::SpriteFrame* expected = cache->spriteFrameByName(c.frame);
        ASSERT_NE(expected, nullptr);
        EXPECT_TRUE(page->getQualityFrame()->isFrameDisplayed(expected));
        const engine::Color3B colour = style()->getQualityCCColor(c.colourQuality);
        EXPECT_EQ(page->getName()->getColor().r, colour.r);
        EXPECT_EQ(page->getName()->getColor().g, colour.g);
        EXPECT_EQ(page->getName()->getColor().b, colour.b);
    }
}

TEST_F(WorldBossInfoTest, TheRewardRowsStackUpPadToFourScrollFromFiveAndAMissingListIsLeftOut) {
    // The capture has to exist before the page opens, because the messages checked below are
    // logged while the reply is being handled.
    engine::LogCapture log;
    const std::string two =
        R"([{"RewardType":3,"GoodsId":1,"GoodsNum":500},{"RewardType":3,"GoodsId":2,"GoodsNum":9}])";
    std::string five = "[";
    // The comma goes before every entry but the first, which keeps the list valid JSON.
    for (int i = 0; i < 5; ++i)
        five += std::string(i ? "," : "") + R"({"RewardType":3,"GoodsId":1,"GoodsNum":1})";
    five += "]";
    // TimeCfg holds one pair instead of two and there is no OnceReward list, so a single reply
    // covers both kinds of missing data.
    WorldBossInfo* page = openWith(R"({"BossHP":"10","NpcId":101,"TimeCfg":[["12:00","12:30"]],"RestTime":0,)"
                                   R"("WorldBossOpen":1,"HurtReward":)" +
                                   two + R"(,"FinalReward":)" + five + "}");
    ASSERT_NE(page, nullptr);
    WorldBossInfoCell* hurt = page->getRewardRow(0);
    WorldBossInfoCell* final = page->getRewardRow(1);
    ASSERT_NE(hurt, nullptr);
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(page->getRewardRow(2), nullptr) << "no \"OnceReward\": no row";
    EXPECT_TRUE(log.contains("OnceReward"));
    EXPECT_TRUE(log.contains("no opening time 2")) << "the missing second line is logged";
    EXPECT_EQ(text(page->getOpenTime(1)), "");
    // Two rewards were sent, so two fillers bring the row up to four. Index 3 is the last filler,
    // and its GoodsId of 0 marks it as an empty slot.
    EXPECT_EQ(hurt->getRewards()->count(), 4u);
    auto* filler = dynamic_cast<engine::Dictionary*>(hurt->getRewards()->objectAtIndex(3));
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(std::string(filler->valueForKey("GoodsId")->getCString()), "0");
    EXPECT_FALSE(hurt->getTable()->getIsScroll());
    // Five rewards already exceed the minimum of four, so nothing is padded and the table has to
    // scroll to reach them all.
    EXPECT_EQ(final->getRewards()->count(), 5u);
    EXPECT_TRUE(final->getTable()->getIsScroll());
    EXPECT_EQ(text(hurt->getTitle()), panelText("HurtReward"));
    EXPECT_EQ(text(final->getTitle()), panelText("FinalReward"));
    // Damage rewards lowest, each row a third of the area higher.
    const float third = page->getlegionLayer()->getContentSize().height / 3;
    // Row 0 sits at the bottom of the area and row 1 one third above it; in an area 300 high that
    // would be an offset of 100.
    EXPECT_FLOAT_EQ(hurt->getPositionY(), page->getlegionLayer()->getPositionY());
    EXPECT_FLOAT_EQ(final->getPositionY(), page->getlegionLayer()->getPositionY() + third);
    // A second reply replaces the rows.
    panels()->close(ViewIds::kWorldBoss);
}

TEST_F(WorldBossInfoTest, TheSecondTabAsksForTheLastEventsTranscript) {
    // The first tab asks for its information as soon as the view opens, so it needs an answer too,
    // although this test is about the second tab.
    game.accept(WorldBossInfo::kInfoRequest, R"({"BossHP":"10","NpcId":101,"RestTime":5,"WorldBossOpen":0})");
    game.accept(WorldBossTranscript::kTranscriptRequest, R"({"HurtRank":{}})");
    ASSERT_TRUE(panels()->open(ViewIds::kWorldBoss));
    xTab* window = tabs();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kWorldBoss), panelText("worldBossTitle"));
    // The second tab's view can already be fetched before it is switched to, so the pointer is
    // taken here and used in the wait below.
    auto* transcript = dynamic_cast<WorldBossTranscript*>(window->getViewByIndex(1));
    ASSERT_NE(transcript, nullptr);
    // The first tab's request is allowed to finish before the switch, so the two exchanges do not
    // overlap.
    ASSERT_TRUE(pumpUntil([&] { return !infoPage()->isRequestPending(); }));
    // Counted after the view has opened and just before the switch, so the one extra request can
    // be put down to switchTo.
    const size_t asked = game.countOf(WorldBossTranscript::kTranscriptRequest);
    window->switchTo(1);
    ASSERT_TRUE(pumpUntil([&] {
        return game.countOf(WorldBossTranscript::kTranscriptRequest) == asked + 1 &&
               !transcript->isRequestPending();
    }));
    panels()->close(ViewIds::kWorldBoss);
}

} // namespace
