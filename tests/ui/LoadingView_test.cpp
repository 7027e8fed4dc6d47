// The loading spinner: its frames on the virtual clock, showing and closing, the top touch blocker, a
// scene change, a sheet that lacks frames, and the layer's own touch claim.
#include "ui/LoadingView.h"

#include "core/Global.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/TransitionCrossFade.h"
#include "support/CoreTest.h"
#include "support/TouchCounter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Drives the one LoadingView through showing, ticking and closing, and watches its sprite, frame
// index, timer and holds. Showing puts the sprite into the running scene, starts a timer that
// moves one frame on every 0.02 s and switches on the top layer's touches if there is such a
// layer; closing undoes this but keeps the sprite. The first step after showing merely starts the
// timer's clock, so n steps reach index n - 1. isLoading() marks the wait itself, loadingIsShow()
// the picture, and they differ when the sheet has no frames. hold() and release() count users on
// top of this.
class LoadingViewTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        scene = runEmptyScene();
    }
    // Fetched anew on each use, so no test keeps a pointer across a release of the singletons.
    LoadingView* spinner() { return Singleton<LoadingView>::instance(); }
    // The index of the frame the sprite shows, -1 for none of them.
    int shownFrame() {
        Array* frames = spinner()->getFrames();
        Sprite* sprite = spinner()->getSpinner();
        // Before the first showing there is neither frame list nor sprite, which counts as showing
        // none.
        if (!frames || !sprite) return -1;
        for (unsigned int i = 0; i < frames->count(); ++i)
            if (sprite->isFrameDisplayed(static_cast<SpriteFrame*>(frames->objectAtIndex(i))))
                return static_cast<int>(i);
        return -1;
    }
    // A sheet in the test's folder that names only these frames of the spinner.
    void sheetWithFrames(const std::vector<int>& numbers) {
        std::string frames;
        // Frame 5, for example, lies at (5 - 1) % 4 * 32 = 0 and (5 - 1) / 4 * 32 = 32, the start
        // of the second row. The places must differ because shownFrame() returns the first frame
        // that matches.
        for (int n : numbers)
            // Each frame at its own place in the 4 x 4 grid of the picture.
            frames += "<key>loadingView_" + std::to_string(n) + ".png</key><dict><key>frame</key><string>{{" +
                      std::to_string((n - 1) % 4 * 32) + "," + std::to_string((n - 1) / 4 * 32) +
                      "},{32,32}}</string>"
                      "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                      "<key>sourceColorRect</key><string>{{0,0},{32,32}}</string>"
                      "<key>sourceSize</key><string>{32,32}</string></dict>";
        writeTempFile(
            "1024_768/skin1024_768/loadingView.plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key>"
            "<dict>" +
                frames +
                "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                "<key>textureFileName</key><string>loadingView.png</string></dict></dict></plist>");
        // The sheet is made up but its picture is copied from the test package, so the texture it
        // names can really be loaded.
        std::ifstream in(std::string(VELMO_TEST_DATA) + "/package/1024_768/skin1024_768/loadingView.png",
                         std::ios::binary);
        const std::string picture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A failure here leaves this helper only; the calling test runs on.
        ASSERT_FALSE(picture.empty());
        writeTempFile("1024_768/skin1024_768/loadingView.png", picture);
        // Points the lookup at the temporary folder alone, so the package's complete sheet cannot
        // be found in place of this one.
        FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
        // Frames cached from an earlier sheet would otherwise still be found by name. For the same
        // reason the helper has to be called before showLoading().
        SpriteFrameCache::purgeSharedSpriteFrameCache();
    }
    Scene* scene = nullptr;
};
} // namespace

TEST_F(LoadingViewTest, ShowsTheSixteenFramesInTurnAndWrapsAfterTheLast) {
    EXPECT_TRUE(spinner()->showLoading());
    EXPECT_TRUE(spinner()->isLoading());
    EXPECT_TRUE(spinner()->loadingIsShow());
    ASSERT_NE(spinner()->getFrames(), nullptr);
    ASSERT_EQ(spinner()->getFrames()->count(), 16u);
    Sprite* sprite = spinner()->getSpinner();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), scene);
    const Size win = Director::sharedDirector()->getWinSize();
    EXPECT_EQ(sprite->getPosition(), Point(win.width / 2, win.height / 2));
    EXPECT_EQ(spinner()->getFrameIndex(), 0);
    EXPECT_EQ(shownFrame(), 0);
    EXPECT_TRUE(sprite->isFrameDisplayed(
        SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("loadingView_1.png")));

    stepFrames(1, 0.02f); // the first pass starts the timer's clock
    std::vector<int> seen;
    // Sixteen steps give the indices 1 to 15 and then 0, since the first picture was already up
    // before the timer moved.
    for (int i = 0; i < 16; ++i) {
        stepFrames(1, 0.02f);
        seen.push_back(shownFrame());
    }
    std::vector<int> want;
    for (int i = 1; i < 16; ++i)
        want.push_back(i);
    want.push_back(0); // 0.32 s after the first frame: round again
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(sprite->isFrameDisplayed(
        SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("loadingView_1.png")));
}

TEST_F(LoadingViewTest, ShowTwiceThenCloseLeavesNoPictureAndNoTimer) {
    spinner()->showLoading();
    stepFrames(1, 0.02f);
    spinner()->showLoading(); // already running: no second timer, no new picture
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // The clock was started by the single step before the second showLoading(), so three steps
    // give index 3; a second timer would have brought it to 6.
    stepFrames(3, 0.02f);
    EXPECT_EQ(spinner()->getFrameIndex(), 3); // one frame a step, not two
    spinner()->closeLoading();
    EXPECT_FALSE(spinner()->isLoading());
    EXPECT_FALSE(spinner()->loadingIsShow());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    ASSERT_NE(spinner()->getSpinner(), nullptr); // kept for the next showing
    EXPECT_EQ(spinner()->getSpinner()->getParent(), nullptr);
    // Ten more steps without movement show that the timer is gone, not just the picture.
    stepFrames(10, 0.02f);
    EXPECT_EQ(spinner()->getFrameIndex(), 3);

    spinner()->showLoading(); // shown again: from frame 0, on the same picture
    EXPECT_EQ(spinner()->getSpinner()->getParent(), scene);
    EXPECT_EQ(shownFrame(), 0);
}

// Closing first must not create the sprite as a side effect, so getSpinner() is still null.
TEST_F(LoadingViewTest, CloseWithoutShowChangesNothing) {
    spinner()->closeLoading();
    EXPECT_FALSE(spinner()->isLoading());
    EXPECT_FALSE(spinner()->loadingIsShow());
    EXPECT_EQ(spinner()->getSpinner(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(LoadingViewTest, SwitchesTheTopTouchBlockerOnAndOffWhenThereIsOne) {
    // No top layer has been set at this point, and the missing blocker must not keep the picture
    // from showing.
    spinner()->showLoading(); // no top layer: still shows
    EXPECT_TRUE(spinner()->loadingIsShow());
    spinner()->closeLoading();

    Layer* top = Layer::create();
    scene->addChild(top);
    global()->setTopLayer(top);
    spinner()->showLoading();
    EXPECT_TRUE(top->isTouchEnabled());
    spinner()->closeLoading();
    EXPECT_FALSE(top->isTouchEnabled());
}

TEST_F(LoadingViewTest, ASceneChangeClosesTheSpinner) {
    spinner()->showLoading();
    Scene* next = Scene::create();
    Director::sharedDirector()->replaceScene(next);
    // The replacement is carried out on the next frame, so the spinner is checked after one step.
    stepFrames(1, 0.02f);
    ASSERT_EQ(Director::sharedDirector()->getRunningScene(), next);
    EXPECT_FALSE(spinner()->isLoading());
    EXPECT_FALSE(spinner()->loadingIsShow());
    EXPECT_EQ(spinner()->getSpinner()->getParent(), nullptr);
    // Kept for comparison: the picture may have stopped at whichever frame it had reached, and
    // what matters is that it moves no further.
    const int index = spinner()->getFrameIndex();
    stepFrames(5, 0.02f);
    EXPECT_EQ(spinner()->getFrameIndex(), index); // its timer went with it

    // The next showing is on the new scene.
    spinner()->showLoading();
    EXPECT_EQ(spinner()->getSpinner()->getParent(), next);

    // A transition closes it as soon as the scene it is in starts leaving.
    Director::sharedDirector()->replaceScene(TransitionCrossFade::create(0.8f, Scene::create()));
    stepFrames(1, 0.02f);
    EXPECT_FALSE(spinner()->loadingIsShow());
    EXPECT_EQ(spinner()->getSpinner()->getParent(), nullptr);
    // 60 steps of 0.02 s are 1.2 s, past the end of the 0.8 s transition, so the spinner is seen
    // not to come back when the new scene takes over.
    stepFrames(60, 0.02f);
    EXPECT_FALSE(spinner()->loadingIsShow());
}

TEST_F(LoadingViewTest, TheDirectorGoingAwayClosesItAndANewOneShowsItAgain) {
    spinner()->showLoading();
    // Takes away the director, and with it the scene and the scheduler the spinner is using, while
    // it is showing.
    Director::resetShared();
    EXPECT_FALSE(spinner()->loadingIsShow());
    EXPECT_FALSE(spinner()->isLoading());
    // A new scene is needed as the earlier pointer belongs to the director that was reset.
    scene = runEmptyScene();
    spinner()->showLoading();
    EXPECT_EQ(spinner()->getSpinner()->getParent(), scene);
    stepFrames(2, 0.02f);
    EXPECT_EQ(spinner()->getFrameIndex(), 1); // ticking on the new director's scheduler
    // The view's destruction has to take the sprite out of the scene, which outlives it here.
    SingletonRegistry::releaseAllForTests();  // destroyed while shown
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(LoadingViewTest, FramesTheSheetLacksAreSkipped) {
    // The gap at 3 and 4 must not end the search, as 5 comes after it. The list closes up: index 2
    // holds loadingView_5, and the indices run 1, 2, 0 with three frames.
    sheetWithFrames({1, 2, 5});
    spinner()->showLoading();
    ASSERT_EQ(spinner()->getFrames()->count(), 3u);
    EXPECT_EQ(spinner()->getSpinner()->getParent(), scene);
    stepFrames(1, 0.02f);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        stepFrames(1, 0.02f);
        seen.push_back(shownFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2, 0}));
}

TEST_F(LoadingViewTest, WithoutAnyFrameNothingShowsButTheWaitIsStillMarked) {
    Layer* top = Layer::create();
    scene->addChild(top);
    global()->setTopLayer(top);
    sheetWithFrames({});
    spinner()->showLoading();
    EXPECT_TRUE(spinner()->isLoading());
    EXPECT_FALSE(spinner()->loadingIsShow());
    // The blocker follows the wait, not the picture: touches are held off even though nothing is
    // visible.
    EXPECT_TRUE(top->isTouchEnabled());
    EXPECT_EQ(spinner()->getSpinner()->getParent(), nullptr);
    stepFrames(20, 0.02f);
    // With an empty list there is no frame to move to, so the index must stay at 0 however long
    // the wait lasts.
    EXPECT_EQ(spinner()->getFrameIndex(), 0);
    spinner()->closeLoading();
    EXPECT_FALSE(spinner()->isLoading());
    EXPECT_FALSE(top->isTouchEnabled());
}

TEST_F(LoadingViewTest, TheSampleSheetNamesEverySpinnerFrame) {
    // Switches from the test package to the sample assets; the purge that follows drops cached
    // frames, so they are read from the new place.
    FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    SpriteFrameCache::purgeSharedSpriteFrameCache();
    spinner()->showLoading();
    ASSERT_NE(spinner()->getFrames(), nullptr);
    EXPECT_EQ(spinner()->getFrames()->count(), 16u);
    for (int n = 1; n <= 16; ++n) {
        SpriteFrame* frame = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            "loadingView_" + std::to_string(n) + ".png");
        ASSERT_NE(frame, nullptr) << n;
        // Sheet numbers start at 1 and the list at 0. Comparing pointers shows that the spinner
        // holds the cache's own frames in the right order.
        EXPECT_EQ(spinner()->getFrames()->objectAtIndex(n - 1), frame);
    }
}

TEST_F(LoadingViewTest, TheLayerIsWindowSizedAndClaimsEveryTouchAboveThePanels) {
    const Size win = Director::sharedDirector()->getWinSize();
    EXPECT_EQ(spinner()->getContentSize(), win);
    testsupport::TouchCounter* under = testsupport::TouchCounter::make(0);
    scene->addChild(under);
    // Registered by hand because this test checks the layer's own claim without showing the
    // spinner. The grade is -150 as no panel is open, which gives -100.
    spinner()->registerWithTouchDispatcher(); // -150 + 50: before the layer at 0
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, Point(10, 10));
    touches->injectTouchEnded(1, Point(10, 10));
    EXPECT_EQ(under->began, 0);
    // Undoes the registration by hand too. The second touch then gets through, so it was the
    // spinner that stopped the first one.
    touches->removeDelegate(spinner());
    touches->injectTouchBegan(2, Point(10, 10));
    touches->injectTouchEnded(2, Point(10, 10));
    EXPECT_EQ(under->began, 1);
}

// Each hold() adds one and each release() takes one off; the picture goes when the count returns
// to 0, here at the second release.
TEST_F(LoadingViewTest, HoldsKeepItUpUntilTheLastReleaseAndAHandCloseEndsThemAll) {
    spinner()->hold();
    spinner()->hold();
    EXPECT_TRUE(spinner()->loadingIsShow());
    EXPECT_EQ(spinner()->getHolds(), 2);
    spinner()->release();
    EXPECT_TRUE(spinner()->loadingIsShow());
    spinner()->release();
    EXPECT_FALSE(spinner()->loadingIsShow());
    // The count stops at 0. If it went to -1, the next hold() would bring it to 0 instead of 1.
    spinner()->release(); // none held: nothing happens
    EXPECT_EQ(spinner()->getHolds(), 0);

    // A close by hand, or a scene change, ends every hold; a later hold shows it again.
    spinner()->hold();
    spinner()->hold();
    // Sets the count to 0 at once rather than taking one off, so the two holds above need no
    // release of their own and the next one starts from 1.
    spinner()->closeLoading();
    EXPECT_EQ(spinner()->getHolds(), 0);
    spinner()->hold();
    EXPECT_TRUE(spinner()->loadingIsShow());
    Director::sharedDirector()->replaceScene(Scene::create());
    // Lets the scene change happen; it closes the spinner and clears the remaining hold along with
    // it.
    stepFrames(1, 0.02f);
    EXPECT_FALSE(spinner()->loadingIsShow());
    EXPECT_EQ(spinner()->getHolds(), 0);
}
