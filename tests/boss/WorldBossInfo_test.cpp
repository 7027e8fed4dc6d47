// The world boss page over the loopback game peer: built hidden, filled by an accepted 91022 (HP, name,
// opening times, the countdown or the challenge or the notice), counting down on the shared timer,
// opened by push "207", and unchanged by a refusal.
#include "boss/WorldBossInfo.h"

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

namespace {

class WorldBossInfoTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        Singleton<TimerManager>::instance()->setServerTime(1700000000);
        Singleton<TimerManager>::instance()->openTimer();
        Singleton<Global>::instance()->setWorldBossIsOpen(0, false);
    }
    // The page opened by its id, its first answer taken in.
    WorldBossInfo* openWith(const std::string& body) {
        game.accept(WorldBossInfo::kInfoRequest, body);
        const size_t asked = game.countOf(WorldBossInfo::kInfoRequest);
        EXPECT_TRUE(panels()->open(ViewIds::kWorldBoss));
        WorldBossInfo* page = infoPage();
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        EXPECT_TRUE(pumpUntil([&] {
            return game.countOf(WorldBossInfo::kInfoRequest) == asked + 1 && !page->isRequestPending();
        }));
        return page;
    }
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }
    // The information is the first tab of view 520.
    static xTab* tabs() { return dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kWorldBoss)); }
    static WorldBossInfo* infoPage() { return tabs() ? dynamic_cast<WorldBossInfo*>(tabs()->getViewByIndex(0)) : nullptr; }
};

TEST_F(WorldBossInfoTest, TheHpReadsInTenThousandsRoundedUp) {
    const struct {
        long long hp;
        const char* shown;
    } cases[] = {{123456, "13"}, {10000, "1"}, {10001, "2"}, {0, "0"}, {-5, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(WorldBossInfo::hpText(c.hp), std::string(c.shown) + panelText("TenThousand")) << c.hp;
}

TEST_F(WorldBossInfoTest, BuiltItHidesTheCountdownTheNoticeTheButtonAndTheBar) {
    engine::RefPtr<WorldBossInfo> page(WorldBossInfo::create());
    ASSERT_NE(page, nullptr);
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
    ASSERT_TRUE(pumpUntil([&] { return page->getChallengeButton()->isVisible(); }));
    EXPECT_TRUE(page->getChallengeButton()->getEnabled());
    EXPECT_EQ(page->getSecondsLeft(), 0);
    EXPECT_FALSE(page->getCountdownCaption()->isVisible());
    EXPECT_EQ(text(page->getCountdown()), "");
    EXPECT_FALSE(page->getNotice()->isVisible());
    stepSeconds(2);
    EXPECT_EQ(text(page->getCountdown()), "") << "the countdown stays stopped";

    testsupport::EventCounter entered;
    GameEventListener::shareGameEventListener()->addEventListener(
        &entered, callfuncO_selector(testsupport::EventCounter::onEvent), "ENTER_WORLD_BOSS_ROOM", nullptr);
    page->toTouchChallengeBtn();
    EXPECT_EQ(entered.count, 1);
    GameEventListener::shareGameEventListener()->removeEventListener(&entered, "ENTER_WORLD_BOSS_ROOM");
    panels()->close(ViewIds::kWorldBoss);
}

TEST_F(WorldBossInfoTest, WithoutTimeLeftItShowsTheChallengeWhenOpenElseTheNotice) {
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
    stepSeconds(3);
    EXPECT_EQ(page->getSecondsLeft(), 0);
    EXPECT_TRUE(page->getNotice()->isVisible());
    EXPECT_TRUE(page->getCountdownCaption()->isVisible());
    EXPECT_EQ(text(page->getCountdown()), "");
    EXPECT_FALSE(page->getChallengeButton()->isVisible());
    panels()->close(ViewIds::kWorldBoss);
}

TEST_F(WorldBossInfoTest, ARefusalShowsTheServersMessageAndChangesNothing) {
    game.refuse(WorldBossInfo::kInfoRequest, R"({"-91022001":"boss resting"})");
    const size_t toasts = runningToasts().size();
    ASSERT_TRUE(panels()->open(ViewIds::kWorldBoss));
    WorldBossInfo* page = infoPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return runningToasts().size() == toasts + 1; }));
    EXPECT_EQ(runningToasts().back()->getText(), "boss resting");
    EXPECT_FALSE(page->getHpBar()->isVisible());
    EXPECT_FALSE(page->getNotice()->isVisible());
    EXPECT_FALSE(page->getChallengeButton()->isVisible());
    EXPECT_EQ(text(page->getCountdown()), "");
    panels()->close(ViewIds::kWorldBoss);
}

} // namespace
