// The training queue row on the sample assets: the bar of a training half done, at its end and with a
// total of 0, the marks by general state, the name and the selection.
#include "buildings/TrainingItem.h"

#include "GameHooks.h"
#include "core/base/TimerManager.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/AssetMisses.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "generals/model/GeneralListModel.h"
#include "resources/LanguageManager.h"
#include "support/CityMapFixture.h"
#include "support/CoreTest.h"
#include "support/NoAssetMisses.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The server time SetUp sets. Starts and completions are written as distances from it, so the
// percentages and times left come out exact.
constexpr int kNow = 1500000000;

// Gives each test the sample assets, an empty running scene and a fixed server clock; the clock
// moves only when a test sets it.
class TrainingItemTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        testsupport::useSampleAssets(tempDir());
        runEmptyScene();
        installGameHooks();
        Singleton<TimerManager>::instance()->setServerTime(kNow);
    }
    // A general of type 103 in the roster.
    GeneralModel* general(int id, int state, int training, int start, int completion) {
        // The level is 12 throughout, which is the text the idle rows look for. Entering the
        // general in the roster is what lets updateInfo find it by id, so most callers have no use
        // for the returned pointer.
        GeneralModel* g = GeneralModel::create();
        g->setGeneralId(id);
        g->setGeneralType(103);
        g->setGeneralLevel(12);
        g->setGeneralState(state);
        g->setTrainingState(training);
        g->setStartTime(start);
        g->setCompleteTime(completion);
        Singleton<GeneralListModel>::instance()->insertGeneralInfo(g);
        return g;
    }
};
} // namespace

TEST_F(TrainingItemTest, TheBarFollowsTheTrainingDoneAndAZeroTotalShowsItFull) {
    // The share is time passed over total time: 300 of 600 s is 50, and 100 of 400 s is 25. A
    // total of 0 or a start after the completion has no such share and counts as done, 100.
    const struct {
        int start, completion, now;
        float percent;
    } rows[] = {{kNow - 300, kNow + 300, kNow, 50}, {kNow - 600, kNow, kNow, 100},
                {kNow, kNow + 400, kNow, 0},        {kNow, kNow, kNow, 100},
                {kNow + 10, kNow, kNow, 100},       {kNow - 100, kNow + 300, kNow, 25}};
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(TrainingItem::trainedPercent(row.start, row.completion, row.now), row.percent)
            << row.start - kNow << " " << row.completion - kNow;
}

TEST_F(TrainingItemTest, ATrainingGeneralShowsItsTimeLeftAndHalfABar) {
    // Set up before the row is built, so that the check further down covers the assets its
    // building asks for.
    AssetMisses misses;
    general(5, GeneralModel::kStateFormation, 1, kNow - 1800, kNow + 1800);
    TrainingItem* item = TrainingItem::create(0, false);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->getProgress(), nullptr);
    // A new row has an empty bar until updateInfo gives it a general.
    EXPECT_FLOAT_EQ(item->getProgress()->getPercentage(), 0);
    item->updateInfo(5);
    EXPECT_FLOAT_EQ(item->getProgress()->getPercentage(), 50);
    EXPECT_EQ(item->getProgress()->getType(), kProgressTimerTypeBar);
    EXPECT_EQ(item->getProgress()->getBarChangeRate(), Point(1, 0));
    // Of the 3600 s, 1800 are left. The time and the level exclude each other: while this label
    // has text, the level's is empty.
    EXPECT_STREQ(item->getTimeLabel()->getString(), "00:30:00");
    EXPECT_STREQ(item->getLevelLabel()->getString(), "");
    EXPECT_TRUE(item->getTrainingMark()->isVisible());
    EXPECT_TRUE(item->getStateIcon()->isVisible());
    EXPECT_STREQ(item->getNameLabel()->getString(), texts()->getGeneralNameByType(103).c_str());
    EXPECT_EQ(item->getNameLabel()->getFontFillColor(), style()->getColorValue(1004));
    // The frames are squares of each other's width.
    EXPECT_FLOAT_EQ(item->getUnselectedFrame()->getPreferredSize().height,
                    item->getUnselectedFrame()->getPreferredSize().width);
    EXPECT_TRUE(testsupport::noAssetMisses(misses));

    // At the completion time the bar is full.
    Singleton<TimerManager>::instance()->setServerTime(kNow + 1800);
    // The bar is worked out when updateInfo is called, so it is called again after the clock has
    // moved.
    item->updateInfo(5);
    EXPECT_FLOAT_EQ(item->getProgress()->getPercentage(), 100);
}

TEST_F(TrainingItemTest, AnIdleGeneralShowsItsLevelAndNoMarks) {
    // The icon stands for formation and assisting alone; idle and the state 0 show none.
    const struct {
        int state;
        bool icon;
    } rows[] = {{GeneralModel::kStateFormation, true},
                {GeneralModel::kStateIdle, false},
                {GeneralModel::kStateAssist, true},
                {0, false}};
    for (const auto& row : rows) {
        // Every pass enters id 7 again with another state, so the checks also need updateInfo to
        // find the latest entry.
        general(7, row.state, 0, 0, 0);
        TrainingItem* item = TrainingItem::create(0, false);
        item->updateInfo(7);
        EXPECT_EQ(item->getStateIcon()->isVisible(), row.icon) << row.state;
        EXPECT_STREQ(item->getLevelLabel()->getString(), "12");
        EXPECT_STREQ(item->getTimeLabel()->getString(), "");
        EXPECT_FALSE(item->getTrainingMark()->isVisible());
        EXPECT_FLOAT_EQ(item->getProgress()->getPercentage(), 0);
    }
}

TEST_F(TrainingItemTest, AGeneralOutsideTheRosterLeavesTheRowAsItWas) {
    general(8, GeneralModel::kStateIdle, 0, 0, 0);
    TrainingItem* item = TrainingItem::create(0, false);
    item->updateInfo(8);
    // No general has the id 404, so the level written for general 8 has to stay.
    item->updateInfo(404);
    EXPECT_STREQ(item->getLevelLabel()->getString(), "12");
}

TEST_F(TrainingItemTest, SelectingMarksTheRowWithOneEffectScaledForTheDevice) {
    const struct {
        int platform;
        float scale;
    } rows[] = {
        {SystemStyle::kAndroid, 1.1656f}, {SystemStyle::kIPhone, 1.1656f}, {SystemStyle::kIPad, 0.94f}};
    // The platform is a static setting that outlives this test, so it is noted here and put back
    // after the last row.
    const int before = Application::getTargetPlatform();
    for (const auto& row : rows) {
        Application::setTargetPlatform(row.platform);
        TrainingItem* item = TrainingItem::create(0, false);
        EXPECT_FALSE(item->getSelectedFrame()->isVisible());
        item->selectBg(true);
        Sprite* first = item->getSelectEffect();
        ASSERT_NE(first, nullptr);
        EXPECT_FLOAT_EQ(first->getScale(), row.scale) << row.platform;
        EXPECT_EQ(first->getZOrder(), 99);
        EXPECT_EQ(first->getPosition(), item->getSelectedFrame()->getPosition() - Point(0, 0.5f));
        // Holds the first effect, so that its parent can still be read after the row has let it
        // go.
        RefPtr<Sprite> keep(first);
        // Selecting a selected row must replace the effect; otherwise effects would pile up and
        // only the last could be removed.
        item->selectBg(true);
        EXPECT_EQ(first->getParent(), nullptr) << "the earlier effect goes";
        EXPECT_TRUE(item->getSelectedFrame()->isVisible());
        Sprite* second = item->getSelectEffect();
        item->selectBg(false);
        EXPECT_EQ(second->getParent(), nullptr);
        EXPECT_EQ(item->getSelectEffect(), nullptr);
        EXPECT_FALSE(item->getSelectedFrame()->isVisible());
    }
    Application::setTargetPlatform(before);
}
