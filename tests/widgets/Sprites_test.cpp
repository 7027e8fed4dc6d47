// The nine-slice, grey and masked sprites: creation and its failures, insets, the grey switch on every
// way in, and the mask's container, window and scissor pass.
#include "engine/Layer.h"
#include "engine/RenderTexture.h"
#include "engine/Scissor.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "widgets/WidgetTest.h"
#include "widgets/XScale9Sprite.h"
#include "widgets/ZZ_GraySprite.h"
#include "widgets/xMaskSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

// Exercises three kinds of sprite on frames of the component sheet, which SetUp loads into the
// shared frame cache before a test body runs. The nine-slice tests follow a frame from creation
// through insets, size, batch and texture changes. The grey tests go from the grey flag to the
// pixels drawn into a render texture. The mask tests add content, which lands in an inner
// container, and then visit the mask to see the scissor window in force while that content draws.
class SpritesTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can count on the
        // sheet being loaded.
        ASSERT_TRUE(SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            "1024_768/skin1024_768/component.plist"));
    }
    static SpriteFrame* frame(const char* name) {
        return SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    }
};

TEST_F(SpritesTest, NineSliceCreatesGiveNullWhenTheyCannotInitialise) {
    // These insets differ from the default, which splits the frame into thirds: buttonUp.png is 60
    // x 30, so its centre is 20 x 10 starting at (20, 10). Given insets are kept as they are, even
    // with a height of 0.
    const Rect insets(27, 0, 6, 0);
    struct Case {
        const char* name;
        XScale9Sprite* sprite;
        bool made;
        Rect insets;
    } cases[] = {
        {"frame name", XScale9Sprite::createWithSpriteFrameName("buttonUp.png"), true, Rect(20, 10, 20, 10)},
        {"frame name and insets", XScale9Sprite::createWithSpriteFrameName("buttonUp.png", insets), true,
         insets},
        {"frame", XScale9Sprite::createWithSpriteFrame(frame("buttonUp.png")), true, Rect(20, 10, 20, 10)},
        {"frame and insets", XScale9Sprite::createWithSpriteFrame(frame("buttonUp.png"), insets), true,
         insets},
        {"unknown name", XScale9Sprite::createWithSpriteFrameName("nosuch.png"), false, Rect()},
        {"unknown name and insets", XScale9Sprite::createWithSpriteFrameName("nosuch.png", insets), false,
         Rect()},
        {"null frame", XScale9Sprite::createWithSpriteFrame(nullptr), false, Rect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.sprite != nullptr, c.made);
        // A failed creation is null, so there is nothing further to read; the empty insets in
        // those rows are never compared.
        if (!c.made) continue;
        EXPECT_EQ(c.sprite->getSpriteFrame()->getRect(), frame("buttonUp.png")->getRect());
        EXPECT_EQ(c.sprite->getCapInsets(), c.insets);
        EXPECT_EQ(c.sprite->getPreferredSize(), Size(60, 30));
    }
}

// create() gives a sprite without a frame, and the caller has to initialise it before it has a
// picture. The size then starts as the frame's, 16 x 16, and the preferred size replaces it in
// both directions: wider at 100, lower at 8.
TEST_F(SpritesTest, TheBareNineSliceIsInitialisedByItsCaller) {
    XScale9Sprite* s = XScale9Sprite::create();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getSpriteFrame(), nullptr);
    ASSERT_TRUE(s->initWithSpriteFrameName("mask.png", Rect()));
    EXPECT_EQ(s->getContentSize(), Size(16, 16));
    s->setPreferredSize(Size(100, 8));
    EXPECT_EQ(s->getContentSize(), Size(100, 8));
}

TEST_F(SpritesTest, FromAFrameRectangleTheSliceTakesTheRectangleUnrotated) {
    XScale9Sprite* s = XScale9Sprite::create();
    // The rectangle becomes the cap insets. It does not cut a region out of the frame, whose own
    // rectangle stays whole.
    ASSERT_TRUE(s->initWithSpriteFrameRect(frame("buttonOver4.png"), Rect(5, 5, 30, 18)));
    EXPECT_EQ(s->getSpriteFrame()->getRect(), frame("buttonOver4.png")->getRect());
    EXPECT_FALSE(s->getSpriteFrame()->isRotated());
    EXPECT_EQ(s->getCapInsets(), Rect(5, 5, 30, 18));
    // Built from a batch of nine over the frame's texture.
    ASSERT_NE(s->getBatchNode(), nullptr);
    EXPECT_EQ(s->getBatchNode()->getTexture(), frame("buttonOver4.png")->getTexture());
    EXPECT_EQ(s->getBatchNode()->getCapacity(), 9u);
    // The null frame sets off one engine assertion, announced here before the call, and the
    // initialiser then returns false.
    expectAssertions(1);
    EXPECT_FALSE(s->initWithSpriteFrameRect(nullptr, Rect()));
}

TEST_F(SpritesTest, ANewTextureGoesToTheSlicesWhichKeepTheirRectangles) {
    XScale9Sprite* bare = XScale9Sprite::create();
    Texture2D* other = TextureCache::sharedTextureCache()->addImage("1024_768/skin1024_768/loadingView.png");
    ASSERT_NE(other, nullptr);
    bare->updateSpriteByTexture(other); // no picture yet: nothing to hand it to
    EXPECT_EQ(bare->getTexture(), nullptr);
    EXPECT_EQ(bare->getBatchNode(), nullptr);

    XScale9Sprite* s = XScale9Sprite::createWithSpriteFrameName("mask.png");
    ASSERT_NE(s, nullptr);
    Texture2D* before = s->getTexture();
    ASSERT_NE(before, nullptr);
    // Both textures have to differ, or the checks after the swap would pass without any change
    // having happened.
    ASSERT_NE(before, other);
    // Read before the swap: the slice has to keep the same texture rectangle although the texture
    // under it changes.
    const engine::Rect centre = s->getSlice(engine::Scale9Sprite::kSliceCentre).texture;
    SpriteBatchNode* batch = s->getBatchNode();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getTexture(), before);
    // A null texture is ignored and the present one stays in use.
    s->updateSpriteByTexture(nullptr);
    EXPECT_EQ(s->getTexture(), before);
    s->updateSpriteByTexture(other);
    EXPECT_EQ(s->getTexture(), other);
    EXPECT_EQ(s->getSlice(engine::Scale9Sprite::kSliceCentre).texture, centre);
    EXPECT_EQ(s->getBatchNode(), batch) << "one batch, given the new texture";
    EXPECT_EQ(batch->getTexture(), other);
    // A new picture moves the batch to the picture's texture.
    ASSERT_TRUE(s->initWithSpriteFrameName("mask.png", Rect()));
    EXPECT_EQ(s->getBatchNode()->getTexture(), before);
}

TEST_F(SpritesTest, EveryWayIntoAGreySpriteDrawsGrey) {
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage("1024_768/skin1024_768/component.png");
    ASSERT_NE(texture, nullptr);
    struct Case {
        const char* name;
        ZZ_GraySprite* sprite;
        Size size;
    } cases[] = {
        {"frame name", ZZ_GraySprite::createWithSpriteFrameName("buttonUp.png"), Size(60, 30)},
        {"file", ZZ_GraySprite::create("1024_768/skin1024_768/component.png", nullptr),
         texture->getContentSize()},
        {"file name", ZZ_GraySprite::createWithFileName("1024_768/skin1024_768/component.png"),
         texture->getContentSize()},
        {"texture", ZZ_GraySprite::createWithTexture2D(texture), texture->getContentSize()},
    };
    // The size is compared before the second initialisation, which puts another frame in the
    // sprite. The grey flag has to survive that as well as the tint and the opacity, since it
    // belongs to the sprite and not to its picture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.sprite, nullptr);
        EXPECT_TRUE(c.sprite->isGrey());
        EXPECT_EQ(c.sprite->getContentSize(), c.size);
        // Re-initialised or tinted, it stays grey.
        c.sprite->setColor(Color3B(255, 0, 0));
        c.sprite->setOpacity(128);
        ASSERT_TRUE(c.sprite->initWithSpriteFrameName("buttonOver.png"));
        EXPECT_TRUE(c.sprite->isGrey());
    }
    EXPECT_EQ(ZZ_GraySprite::createWithSpriteFrameName("nosuch.png"), nullptr);
    EXPECT_EQ(ZZ_GraySprite::create(nullptr, nullptr), nullptr);
    EXPECT_EQ(ZZ_GraySprite::createWithFileName("nosuch.png"), nullptr);
    // An ordinary sprite of the same frame is the counter-check: isGrey does tell the two kinds
    // apart.
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("buttonUp.png")->isGrey());
}

TEST_F(SpritesTest, AGreySpriteDrawsTheSamePixelsTintedAndHalfOpaque) {
    // Every pixel of the sprite drawn, as a list of bytes.
    auto drawn = [](ZZ_GraySprite* sprite) {
        const Size size = sprite->getContentSize();
        const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
        RenderTexture* rt = RenderTexture::create(w, h);
        // Cleared to transparent black, so a pixel the sprite does not touch reads as four zeros.
        rt->beginWithClear(0, 0, 0, 0);
        sprite->visit();
        rt->end();
        std::vector<int> bytes;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char rgba[4] = {};
                // EXPECT is used because a failing ASSERT returns without a value, which a lambda
                // that returns the bytes cannot do.
                EXPECT_TRUE(rt->readPixel(x, y, rgba));
                bytes.insert(bytes.end(), rgba, rgba + 4);
            }
        return bytes;
    };
    ZZ_GraySprite* sprite = ZZ_GraySprite::createWithSpriteFrameName("buttonUp.png");
    ASSERT_NE(sprite, nullptr);
    // With its lower left corner at the origin the sprite covers the render texture exactly, 60 x
    // 30 pixels or 7200 bytes. Anchored at its centre there, three quarters of it would fall
    // outside.
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(Point(0, 0));
    const std::vector<int> plain = drawn(sprite);
    // Two blank pictures would also be equal, so the first one must hold something other than
    // zeros.
    ASSERT_NE(std::count_if(plain.begin(), plain.end(), [](int b) { return b != 0; }), 0)
        << "the frame draws something";
    sprite->setColor(Color3B(255, 0, 0));
    sprite->setOpacity(128);
    // Tint and opacity have no effect on the grey drawing: full red at 128 gives the same bytes as
    // the untouched sprite.
    EXPECT_EQ(drawn(sprite), plain);
}

TEST_F(SpritesTest, AMaskSpriteStartsWithA300SquareWindowAndItsContainer) {
    xMaskSprite* mask = xMaskSprite::create();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getViewSize(), Size(300, 300));
    EXPECT_EQ(mask->getViewOrigin(), Point(0, 0));
    Node* container = mask->getContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getParent(), mask);
    EXPECT_EQ(container->getAnchorPoint(), Point(0, 0));
    EXPECT_FALSE(container->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(container->getPosition(), Point(0, 0));
}

// The three forms of addChild pass the node on to the container. With no numbers the node keeps
// its own z order and tag (3 and 5), with one it takes that z order and keeps its tag (7 and 6),
// with two it takes both (8 and 9). The mask itself keeps the container as its one child, and a
// null node is ignored.
TEST_F(SpritesTest, ContentGoesIntoTheContainerAnchoredAtItsLowerLeftCorner) {
    xMaskSprite* mask = xMaskSprite::create();
    // Its anchor and its ignore flag have to be changed by the adding, which a plain node might
    // not reveal.
    Layer* one = Layer::create(); // a layer ignores its anchor for positioning until it is added
    one->setTag(5);
    one->setZOrder(3);
    Node* two = Node::create();
    two->setTag(6);
    Node* three = Node::create();
    mask->addChild(one);
    mask->addChild(two, 7);
    mask->addChild(three, 8, 9);
    mask->addChild(nullptr);
    Node* container = mask->getContainer();
    EXPECT_EQ(mask->getChildrenCount(), 1u);
    ASSERT_EQ(container->getChildrenCount(), 3u);
    struct Case {
        Node* node;
        int z, tag;
    } cases[] = {{one, 3, 5}, {two, 7, 6}, {three, 8, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.node->getParent(), container);
        EXPECT_EQ(c.node->getZOrder(), c.z);
        EXPECT_EQ(c.node->getTag(), c.tag);
        EXPECT_EQ(c.node->getAnchorPoint(), Point(0, 0));
        EXPECT_FALSE(c.node->isIgnoreAnchorPointForPosition());
    }
}

TEST_F(SpritesTest, TheMaskSizeIsTheContainersAndCannotBeSet) {
    xMaskSprite* mask = xMaskSprite::create();
    // The call is accepted but changes nothing. Code that wants the content's size sets it on the
    // container and reads it back with getContainerContentSize.
    mask->setContentSize(Size(40, 40));
    EXPECT_EQ(mask->getContentSize(), Size(0, 0));
    mask->getContainer()->setContentSize(Size(120, 80));
    EXPECT_EQ(mask->getContainerContentSize(), Size(120, 80));
}

TEST_F(SpritesTest, TheWindowFollowsTheParentAndTheViewRectangleDuringTheVisit) {
    // The scissor is on only while the mask visits its children, so a child has to record it from
    // inside draw; by the time visit returns it is off again.
    struct Probe : Node {
        xMaskSprite* mask = nullptr;
        bool scissorSeen = false;
        Rect scissorInForce;
        void draw() override {
            scissorSeen = mask->isScissorOn();
            scissorInForce = engine::Scissor::getRect();
        }
    };
    // In the rows at scale 1 the window's origin is twice the parent's position plus the view
    // origin: 10 + 10 + 0 = 20 and 20 + 20 + 0 = 40 in the third row, 40 + 40 - 40 = 40 in the
    // first. In the last row scale 2 turns a view of 50 x 50 into a window of 100 x 100.
    struct Case {
        Point parentAt;
        Rect view;
        float scale;
        Rect window;
    } cases[] = {
        // At the origin of a parent at (x, y), a view origin (-x, -y) clips to the parent's own rectangle.
        {Point(40, 30), Rect(-40, -30, 200, 100), 1, Rect(40, 30, 200, 100)},
        {Point(0, 0), Rect(0, 0, 300, 300), 1, Rect(0, 0, 300, 300)},
        {Point(10, 20), Rect(0, 0, 50, 60), 1, Rect(20, 40, 50, 60)},
        {Point(10, 10), Rect(-10, -10, 50, 50), 2, Rect(20, 20, 100, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.origin.x << "," << c.window.origin.y);
        Node* parent = Node::create();
        parent->setPosition(c.parentAt);
        scene->addChild(parent);
        xMaskSprite* mask = xMaskSprite::create();
        mask->setViewRect(c.view);
        mask->setScale(c.scale);
        parent->addChild(mask);
        auto* probe = new Probe();
        probe->mask = mask;
        mask->addChild(probe);
        // new leaves one reference with this test. Released after the adding, the probe belongs to
        // the container and can still be read until the parent is removed at the end of the round;
        // released earlier, it would be destroyed before it was added.
        probe->release();
        EXPECT_FALSE(mask->isScissorOn());
        mask->visit();
        EXPECT_TRUE(probe->scissorSeen);
        EXPECT_EQ(probe->scissorInForce, c.window) << "the engine's scissor limits the children's drawing";
        EXPECT_FALSE(mask->isScissorOn());
        // The visit has to take back the scissor it set, or whatever is drawn next would be
        // clipped to this window.
        EXPECT_EQ(engine::Scissor::depth(), 0u);
        EXPECT_EQ(mask->getScissorRect(), c.window);
        parent->removeFromParentAndCleanup(true);
    }
}

TEST_F(SpritesTest, AHiddenMaskSpriteDrawsNothing) {
    xMaskSprite* mask = xMaskSprite::create();
    scene->addChild(mask);
    mask->setVisible(false);
    mask->visit();
    // The window is worked out during a visit, and a hidden mask leaves before that, so the
    // rectangle is still the empty one it started with.
    EXPECT_EQ(mask->getScissorRect(), Rect());
}

} // namespace
