#include "bridge/VerifyMgr.h"
#include "bridge/xloadingBar.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "support/EngineTest.h"
#include "support/RecordingLoginPort.h"

#include <gtest/gtest.h>

namespace {

class xloadingBarTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useTestPackage();
        engine::FileUtils::sharedFileUtils()->setStorePath(tempPath("store"));
        VerifyMgr::sharedVerifyMgr();
        bar = xloadingBar::create("1024_768/skin1024_768/component.png");
        ASSERT_NE(bar, nullptr);
        bar->retain();
        bar->setPreferredSize(engine::Size(100, 30));
    }
    void TearDown() override {
        bar->release();
        VerifyMgr::resetForTests();
        EngineTest::TearDown();
    }
    xloadingBar* bar = nullptr;
    testsupport::RecordingLoginPort login;
    std::vector<int>& locks = login.locks;
    int& logins = login.logins;
    int& restarts = login.restarts;
    bool& loginRunning = login.loginRunning;
};

struct PercentCase {
    int percent;
    float width;
};

class xloadingBarPercentTest : public xloadingBarTest, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(xloadingBarPercentTest, WidthFollowsThePercentWithinItsBounds) {
    bar->setPercentage(GetParam().percent);
    EXPECT_FLOAT_EQ(bar->getContentSize().width, GetParam().width) << GetParam().percent;
    EXPECT_FLOAT_EQ(bar->getContentSize().height, 30);
}

INSTANTIATE_TEST_SUITE_P(Percents, xloadingBarPercentTest,
                         ::testing::Values(PercentCase{-1, 100}, PercentCase{0, 20}, PercentCase{4, 20},
                                           PercentCase{5, 24.5f}, PercentCase{50, 245}, PercentCase{100, 490},
                                           PercentCase{200, 490}));

} // namespace

TEST_F(xloadingBarTest, PreferredSizeHasAMinimumAndTheSpinnerRidesTheRightEnd) {
    bar->setPreferredSize(engine::Size(5, 40));
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 20);
    ASSERT_NE(bar->getLoadingSprite(), nullptr);
    EXPECT_FLOAT_EQ(bar->getLoadingSprite()->getPosition().x, 10);
    EXPECT_FLOAT_EQ(bar->getLoadingSprite()->getPosition().y, 20);
    EXPECT_EQ(bar->getAnchorPoint().x, 0);
}

TEST_F(xloadingBarTest, EveryVersionUpdateErrorShowsTheLock) {
    for (int code : {0, 1, 3, 9, -1})
        bar->onError(code);
    EXPECT_EQ(locks, (std::vector<int>{7, 7, 7, 7, 7}));
    bar->onUpResError(1);
    EXPECT_EQ(locks.size(), 5u);
}

TEST_F(xloadingBarTest, VersionRecordsAndTheLoginAgain) {
    bar->onUpdatePartSuccess("1.2");
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("current-version-code"), "1.2");
    bar->onSuccess("1.5");
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("current-version-code"), "1.5");
    EXPECT_EQ(logins, 1);
    bar->onProgress(50);
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 245);
}

TEST_F(xloadingBarTest, ResourceResultsGoToTheSettingsFile) {
    bar->onUpPartResSuccess("3");
    EXPECT_EQ(VerifyMgr::getCurrentUpResAimNum(), "3");
    EXPECT_FALSE(VerifyMgr::getIsPkgCompleteFlag());
    loginRunning = true;
    bar->onUpResSuccess("4");
    EXPECT_EQ(VerifyMgr::getCurrentUpResAimNum(), "4");
    EXPECT_TRUE(VerifyMgr::getIsPkgCompleteFlag());
    EXPECT_EQ(logins, 1);
    bar->onUpResExit();
    EXPECT_EQ(restarts, 1);
}

TEST_F(xloadingBarTest, PackageTextFallsBackWithoutTwoIntegerConversions) {
    bar->onUpResUnCompressingProgress(2, 5);
    EXPECT_EQ(std::string(bar->getLabel()->getString()), "2/5");
    EXPECT_EQ(xloadingBar::getStrMsg("%d-%s", 3, "x"), "3-x");
    EXPECT_EQ(xloadingBar::getStrMsg("%s", std::string(600, 'a').c_str()).size(), 511u);
}
