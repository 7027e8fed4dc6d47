// The pixel-hit sprite: touches taken only on pixels of alpha above 4, its reset of scale and actions,
// the click on the end, the held user object and the weak target, registration while in the scene.
#include "widgets/FDPixelSprite.h"

#include "engine/Log.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineTest.h"
#include "support/PictureFixtures.h"
#include "support/TouchCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Records what each click hands over, which is the sprite's user object and may be null. The
// pointers are not retained.
struct Clicks : Object {
    std::vector<Object*> got;
    void onClick(Object* o) { got.push_back(o); }
};

class FDPixelSpriteTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        // 8 x 2: the top row opaque, the bottom row's alphas left to right below.
        const int bottom[8] = {0, 4, 5, 255, 0, 0, 0, 128};
        testsupport::Bytes rgba;
        // Picture rows run from the top down, while tap() counts y from the bottom: row 0 here is
        // y 1 there, and the row with mixed alphas is y 0.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 8; ++x) {
                // One colour for all pixels, so that alpha is the only difference between them.
                rgba.insert(rgba.end(), {200, 100, 50});
                rgba.push_back(static_cast<unsigned char>(y == 0 ? 255 : bottom[x]));
            }
        picture = tempPath("camp.png");
        ASSERT_TRUE(testsupport::writeBytes(picture, testsupport::encodePng(rgba, 8, 2)));
        // adopt takes over the reference that new made without adding one, so the target dies with
        // the fixture. clicks is a plain shortcut to it.
        held = RefPtr<Clicks>::adopt(new Clicks());
        clicks = held.get();
    }
    // Puts the sprite's lower-left corner at (100, 100), the place tap() reckons from. It is not
    // added to the scene, and until the caller does so it receives no touches.
    FDPixelSprite* make(int priority, Object* user = nullptr) {
        FDPixelSprite* s = FDPixelSprite::createWithFilePath(
            picture, clicks, callfuncO_selector(Clicks::onClick), user, priority);
        EXPECT_NE(s, nullptr);
        s->setAnchorPoint(Point(0, 0));
        s->setPosition(Point(100, 100));
        return s;
    }
    // Touches the middle of the sprite's pixel (x, y), counted from its bottom-left, at (100, 100).
    void tap(int x, int y, float scale = 1) {
        TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
        // The half aims at the pixel's middle, away from its edges. tap(2, 0) lands at (102.5,
        // 100.5); with scale 2, tap(1, 1) lands at (103, 103). The window height turns y around,
        // as view coordinates run downward.
        Point view(100 + (x + 0.5f) * scale, touches->getWindowHeight() - (100 + (y + 0.5f) * scale));
        touches->injectTouchBegan(++touchId, view);
        touches->injectTouchEnded(touchId, view);
    }
    Scene* scene = nullptr;
    std::string picture;
    RefPtr<Clicks> held;
    Clicks* clicks = nullptr;
    int touchId = 0;
};

TEST_F(FDPixelSpriteTest, OnlyPixelsAboveAlphaFourAreTaken) {
    FDPixelSprite* s = make(-24);
    scene->addChild(s);
    struct Case {
        int x, y;
        bool taken;
    };
    // The pairs at x 1 and 2 mark the limit: alpha 4 is refused and alpha 5 taken. On y 1 every
    // pixel is opaque, so x 6 is taken there though its lower pixel is clear.
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {3, 0, true},
                          {4, 0, false}, {7, 0, true},  {0, 1, true}, {6, 1, true}};
    for (const Case& c : cases) {
        clicks->got.clear();
        // A new capture for each tap, so a success line from an earlier row cannot count for this
        // one.
        LogCapture log;
        tap(c.x, c.y);
        EXPECT_EQ(clicks->got.size(), c.taken ? 1u : 0u) << c.x << "," << c.y;
        // The alpha is logged for refused touches as well; only the line checked next tells the
        // two apart.
        EXPECT_TRUE(log.contains("m_strIcon.c_str() " + picture + " alpha = ")) << c.x << "," << c.y;
        EXPECT_EQ(log.contains("成功了！！！"), c.taken);
    }
    clicks->got.clear();
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(99, Point(500, 10)); // outside the rectangle
    touches->injectTouchEnded(99, Point(500, 10));
    EXPECT_TRUE(clicks->got.empty());
}

TEST_F(FDPixelSpriteTest, ATransparentCornerLeavesTheTouchToTheSpriteBelow) {
    FDPixelSprite* top = make(-24);
    auto* under = new Clicks();
    // The pool keeps this target alive to the end of the test, which matters because a sprite does
    // not hold its target.
    under->autorelease();
    FDPixelSprite* below =
        FDPixelSprite::createWithFilePath(picture, under, callfuncO_selector(Clicks::onClick), nullptr, -10);
    below->setAnchorPoint(Point(0, 0));
    below->setPosition(Point(96, 100)); // its pixel 4 lies under the top one's pixel 0
    scene->addChild(below);
    scene->addChild(top);
    // Priority 0 comes after -24 and -10, so the counter sees a touch only if neither sprite
    // swallowed it.
    auto* last = testsupport::TouchCounter::make(0);
    scene->addChild(last);
    tap(0, 0); // transparent on the top sprite, alpha 0 on the lower one's pixel 4 too
    EXPECT_TRUE(clicks->got.empty());
    EXPECT_TRUE(under->got.empty());
    // The tap is at x 100.5, which is 1.5 into a sprite at 99 and so on its pixel 1. Placed at 97,
    // it is 3.5 in, on pixel 3.
    below->setPosition(Point(99, 100)); // its pixel 1, alpha 4: still nothing
    tap(0, 0);
    EXPECT_TRUE(under->got.empty());
    below->setPosition(Point(97, 100)); // its pixel 3, opaque
    tap(0, 0);
    EXPECT_TRUE(clicks->got.empty());
    EXPECT_EQ(under->got.size(), 1u);
    tap(0, 1); // opaque on top: taken, and not swallowed
    EXPECT_EQ(clicks->got.size(), 1u);
    EXPECT_EQ(under->got.size(), 2u) << "the lower sprite still sees it";
    // Four taps in all, whether a sprite took them or not.
    EXPECT_EQ(last->began, 4) << "handlers after them still see every touch";
}

TEST_F(FDPixelSpriteTest, EnabledTouchesResetScaleAndActionsDisabledOnesDoNothing) {
    FDPixelSprite* s = make(-24);
    scene->addChild(s);
    s->setScale(2);
    // No frame is stepped in this test, so the action stays at its start and the scale changes
    // only if a touch resets it.
    s->runAction(ScaleTo::create(10, 3));
    s->setEnabled(false);
    // Given the scale so that it hits an opaque pixel of the enlarged sprite: being disabled is
    // the only reason for no click.
    tap(1, 1, 2);
    EXPECT_EQ(s->getScale(), 2) << "a disabled sprite keeps its scale";
    EXPECT_EQ(s->numberOfRunningActions(), 1u);
    EXPECT_TRUE(clicks->got.empty());
    s->setEnabled(true);
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    // The reset comes before the hit check, so even a touch that misses the sprite brings the
    // scale to 1 and stops its actions. Only the click depends on the pixel.
    touches->injectTouchBegan(50, Point(900, 10)); // far outside
    touches->injectTouchEnded(50, Point(900, 10));
    EXPECT_EQ(s->getScale(), 1);
    EXPECT_EQ(s->numberOfRunningActions(), 0u);
    EXPECT_TRUE(clicks->got.empty());
}

TEST_F(FDPixelSpriteTest, TheUserObjectIsHeldAndHandedToALiveTargetOnly) {
    auto* user = String::create("camp 2");
    user->retain();
    // Drains the pool's own reference first, otherwise the later drain would lower the count too
    // and hide whether the sprite released its hold.
    AutoreleasePool::current().drain();
    const unsigned int count = user->retainCount();
    {
        FDPixelSprite* s = make(-24, user);
        EXPECT_EQ(user->retainCount(), count + 1);
        scene->addChild(s);
        tap(0, 1);
        ASSERT_EQ(clicks->got.size(), 1u);
        EXPECT_EQ(clicks->got[0], user);
        s->removeFromParent();
        // The sprite still exists here, held by the pool. It takes nothing because leaving the
        // scene ended its touch registration.
        tap(0, 1);
        EXPECT_EQ(clicks->got.size(), 1u) << "out of the scene it takes nothing";
    }
    AutoreleasePool::current().drain();
    EXPECT_EQ(user->retainCount(), count) << "released with the sprite";
    user->release();

    // A target that is gone is not called; a sprite without one takes the touch silently.
    auto* gone = new Clicks();
    FDPixelSprite* orphan =
        FDPixelSprite::createWithFilePath(picture, gone, callfuncO_selector(Clicks::onClick), nullptr, -24);
    // Drops the only reference, so the target is destroyed while the sprite still knows of it.
    gone->release();
    orphan->setAnchorPoint(Point(0, 0));
    orphan->setPosition(Point(100, 100));
    scene->addChild(orphan);
    FDPixelSprite* bare = FDPixelSprite::createWithFilePath(picture, nullptr, nullptr, nullptr, -30);
    bare->setAnchorPoint(Point(0, 0));
    bare->setPosition(Point(100, 100));
    scene->addChild(bare);
    LogCapture log;
    tap(0, 1);
    // One line from each sprite: both take the same touch, since neither swallows it, and having
    // nobody to call does not make it a miss.
    EXPECT_EQ(log.count("成功了！！！"), 2);
}

TEST_F(FDPixelSpriteTest, NameRectangleAndAMissingPicture) {
    // A picture that cannot be loaded gives null, not an empty sprite, so callers must check the
    // result.
    EXPECT_EQ(FDPixelSprite::createWithFilePath(tempPath("none.png"), nullptr, nullptr, nullptr, 0), nullptr);
    FDPixelSprite* s = FDPixelSprite::createWithFilePath(picture, nullptr, nullptr, nullptr, -7);
    ASSERT_NE(s, nullptr);
    // Until a name is set, it is the picture's path.
    EXPECT_EQ(s->getName(), picture);
    s->setName("wei");
    EXPECT_EQ(s->getName(), "wei");
    // Null is accepted and stored as an empty name.
    s->setName(nullptr);
    EXPECT_EQ(s->getName(), "");
    EXPECT_EQ(s->getTouchPriority(), -7);
    EXPECT_TRUE(s->isEnabled());
    // In the sprite's own space: an 8 x 2 picture reaches half its size, 4 and 1, to the left of
    // and below its anchor.
    EXPECT_EQ(s->atlasRect(), Rect(-4, -1, 8, 2)) << "around the default anchor (0.5, 0.5)";
    s->setAnchorPoint(Point(0, 0));
    EXPECT_EQ(s->atlasRect(), Rect(0, 0, 8, 2));
    EXPECT_FALSE(s->isContainTouchLocation(nullptr));
}

} // namespace
