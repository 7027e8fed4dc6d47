// The hero tower window over the loopback game peer: built empty, asking 91051 as it opens (with "FB"
// from the battle scene), filled only by an accepted reply with a "RunWarInfo", and its return by where
// it was opened.
#include "tower/HeroTowerPanel.h"

#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"
#include "support/PanelNetTest.h"
#include "support/TouchCounter.h"
#include "tower/TowerViewIds.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

namespace {

int& opened() {
    static int count = 0;
    return count;
}

constexpr const char* kRun =
    R"({"RunWarInfo":{"AddForce":"3","AddWit":"0","AddLeader":"12","AddSpeed":"7",)"
    R"("TotalScore":"250","ThisTimesScore":"40","TodayMaxScore":"90","RunLevel":"6"}})";

class HeroTowerPanelTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        Singleton<PlayerInfo>::instance()->setCurrScene(kSceneCity);
    }
    HeroTowerPanel* openFromCity() {
        const size_t asked = game.countOf(HeroTowerPanel::kDataRequest);
        EXPECT_TRUE(panels()->open(ViewIds::kHeroTower, PanelArgs{.first = 1}));
        auto* tower = dynamic_cast<HeroTowerPanel*>(panels()->getPanelById(ViewIds::kHeroTower));
        EXPECT_NE(tower, nullptr);
        if (!tower) return nullptr;
        EXPECT_TRUE(pumpUntil([&] {
            return game.countOf(HeroTowerPanel::kDataRequest) == asked + 1 && !tower->isRequestPending();
        }));
        return tower;
    }
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }
};

TEST_F(HeroTowerPanelTest, BuiltItIsEmptyAndAsksNothing) {
    engine::RefPtr<HeroTowerPanel> tower(HeroTowerPanel::create());
    ASSERT_NE(tower, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(tower->getBonusValue(i)), "") << i;
    EXPECT_EQ(text(tower->getLevel()), "");
    EXPECT_FALSE(tower->getLevelCaption(0)->isVisible());
    EXPECT_FALSE(tower->getLevelCaption(1)->isVisible());
    EXPECT_TRUE(tower->getPendingKeys().empty());
}

TEST_F(HeroTowerPanelTest, AnAcceptedRunFillsTheValuesAndIsKeptInGlobal) {
    game.accept(HeroTowerPanel::kDataRequest, kRun);
    HeroTowerPanel* tower = openFromCity();
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->isFromCity());
    EXPECT_EQ(game.messagesOfType(HeroTowerPanel::kDataRequest).back().para("FB"), nullptr);
    const char* bonuses[] = {"+3", "+0", "+12", "+7"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(tower->getBonusValue(i)), bonuses[i]) << i;
    EXPECT_EQ(text(tower->getUsableScoreLabel()), "250");
    EXPECT_EQ(text(tower->getRunScoreLabel()), "40");
    EXPECT_EQ(text(tower->getLevel()), "6");
    EXPECT_EQ(tower->getRunLevel(), 6);
    // The captions stand on either side of the number.
    EXPECT_TRUE(tower->getLevelCaption(0)->isVisible());
    EXPECT_LT(tower->getLevelCaption(0)->getPositionX(), tower->getLevel()->getPositionX());
    EXPECT_GT(tower->getLevelCaption(1)->getPositionX(), tower->getLevel()->getPositionX());
    auto* kept =
        dynamic_cast<engine::Dictionary*>(global()->geHeroTowerByDic()->objectForKey("HeroTowerBody"));
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept->objectForKey("RunWarInfo"), nullptr);
    panels()->close(ViewIds::kHeroTower);
}

TEST_F(HeroTowerPanelTest, ARefusedOrEmptyRunChangesNothingOnScreen) {
    const struct {
        bool refuse;
        const char* body;
    } cases[] = {{true, R"({"-91051001":"closed"})"}, {false, R"({"Other":1})"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        if (c.refuse)
            game.refuse(HeroTowerPanel::kDataRequest, c.body);
        else
            game.accept(HeroTowerPanel::kDataRequest, c.body);
        const size_t toasts = runningToasts().size();
        HeroTowerPanel* tower = openFromCity();
        ASSERT_NE(tower, nullptr);
        EXPECT_EQ(text(tower->getLevel()), "");
        EXPECT_FALSE(tower->getLevelCaption(0)->isVisible());
        EXPECT_EQ(runningToasts().size(), toasts) << "the run's refusal shows nothing";
        panels()->close(ViewIds::kHeroTower);
        game.clearScript(HeroTowerPanel::kDataRequest);
    }
}

TEST_F(HeroTowerPanelTest, FromTheBattleSceneItAsksWithFbAndItsReturnLeavesForTheCity) {
    Singleton<PlayerInfo>::instance()->setCurrScene(kSceneBattle);
    engine::RefPtr<HeroTowerPanel> tower(HeroTowerPanel::create());
    ASSERT_NE(tower, nullptr);
    tower->updataView(engine::Integer::create(0));
    ASSERT_TRUE(pumpUntil([&] { return !tower->isRequestPending(); }));
    EXPECT_FALSE(tower->isFromCity());
    EXPECT_EQ(game.messagesOfType(HeroTowerPanel::kDataRequest).back().paraNumber("FB"), 1);
    testsupport::EventCounter left;
    GameEventListener::shareGameEventListener()->addEventListener(
        &left, callfuncO_selector(testsupport::EventCounter::onEvent), "CHANGE_SCENE_EX", nullptr);
    tower->returnFightPanel();
    EXPECT_EQ(left.count, 1);
    GameEventListener::shareGameEventListener()->removeEventListener(&left, "CHANGE_SCENE_EX");
}

TEST_F(HeroTowerPanelTest, FromTheCityItsReturnGoesBackToTheBattleModes) {
    PanelCatalog::Scoped modes(349, [](const PanelArgs&) { ++opened(); });
    HeroTowerPanel* tower = openFromCity();
    ASSERT_NE(tower, nullptr);
    const int before = opened();
    panels()->runCallBack(ViewIds::kHeroTower);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kHeroTower), nullptr);
    EXPECT_EQ(opened(), before + 1);
}

} // namespace
