// Batch nodes: children are sprites of the batch's one texture.
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/TextureCache.h"

#include "support/EngineTest.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Checks which children a batch node accepts, how a change of texture spreads to them, and how
// children are found by tag. Textures are built in memory here, except in the one test that loads
// a picture file. A child's texture is compared with the one the batch holds at that moment, so
// setTexture() also changes which sprites are accepted later. Refusals show up in two ways, a
// logged message and a child left without a parent.
RefPtr<Texture2D> makeTexture(int w, int h) {
    // Four bytes per pixel, all 0xff, which is opaque white: 32 by 32 needs 4096 bytes.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w * h * 4), 0xff);
    RefPtr<Texture2D> texture = RefPtr<Texture2D>::adopt(new Texture2D());
    texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, w, h,
                          Size(static_cast<float>(w), static_cast<float>(h)));
    return texture;
}

// Both textures are made anew for each test. As member initialisers they run before SetUp(), so
// makeTexture() cannot depend on anything prepared there.
class SpriteBatchNodeTest : public EngineTest {
protected:
    RefPtr<Texture2D> sheet = makeTexture(32, 32);
    RefPtr<Texture2D> other = makeTexture(8, 8);
};

TEST_F(SpriteBatchNodeTest, TakesOnlySpritesOfItsTexture) {
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheet.get());
    ASSERT_NE(batch, nullptr);
    Sprite* first = Sprite::createWithTexture(sheet.get(), Rect(0, 0, 16, 16));
    Sprite* second = Sprite::createWithTexture(sheet.get(), Rect(16, 0, 16, 16));
    batch->addChild(first);
    batch->addChild(second, 2, 7);
    EXPECT_EQ(batch->getChildrenCount(), 2u);
    EXPECT_EQ(batch->getChildByTag(7), second);
    EXPECT_EQ(first->getParent(), batch);

    struct Case {
        const char* what;
        Node* child;
        const char* logged;
    };
    // Each row fails for a different reason: the second is a sprite but has no texture, and the
    // third has a texture, only not the batch's.
    const std::vector<Case> refused = {
        {"a plain node", Node::create(), "not a sprite"},
        {"an empty sprite", Sprite::create(), "sprite of no texture"},
        {"a sprite of another texture", Sprite::createWithTexture(other.get()), "sprite of another texture"},
    };
    for (const Case& c : refused) {
        // A new capture per row, so that a message from an earlier row cannot satisfy this one.
        LogCapture capture;
        batch->addChild(c.child, 0, 9);
        EXPECT_EQ(c.child->getParent(), nullptr) << c.what;
        EXPECT_TRUE(capture.contains(c.logged)) << c.what;
    }
    EXPECT_EQ(batch->getChildrenCount(), 2u);
    // The refused children were offered with tag 9, so finding none shows that a refusal leaves no
    // trace in the tag lookup either.
    EXPECT_EQ(batch->getChildByTag(9), nullptr);
}

TEST_F(SpriteBatchNodeTest, ANewTextureReachesEveryChildAndKeepsTheirRectangles) {
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheet.get(), 9);
    EXPECT_EQ(batch->getCapacity(), 9u);
    // This rectangle ends at 6 by 7, inside the 8 by 8 texture set next, and differs from the full
    // area of either texture, so a reset to the whole texture would be noticed.
    Sprite* corner = Sprite::createWithTexture(sheet.get(), Rect(4, 4, 2, 3));
    batch->addChild(corner);
    batch->setTexture(other.get());
    EXPECT_EQ(batch->getTexture(), other.get());
    EXPECT_EQ(corner->getTexture(), other.get());
    EXPECT_EQ(corner->getTextureRect(), Rect(4, 4, 2, 3));

    LogCapture capture;
    batch->setTexture(nullptr);
    EXPECT_EQ(batch->getTexture(), other.get());
    EXPECT_TRUE(capture.contains("refused a null texture"));
    // Sprites of the new texture are now the ones it takes.
    Sprite* late = Sprite::createWithTexture(sheet.get());
    // This sprite carries the texture the batch started with, which would have been accepted
    // before the change.
    batch->addChild(late);
    EXPECT_EQ(late->getParent(), nullptr);
}

TEST_F(SpriteBatchNodeTest, IsMadeFromAPictureFileOrFails) {
    const std::string path = tempPath("sheet.png");
    ASSERT_TRUE(testsupport::writeBytes(path, testsupport::encodePng(testsupport::patternRgba(4, 2), 4, 2)));
    SpriteBatchNode* batch = SpriteBatchNode::create(path);
    ASSERT_NE(batch, nullptr);
    // The picture is loaded through the shared texture cache under its path, so both sides are the
    // same object.
    EXPECT_EQ(batch->getTexture(), TextureCache::sharedTextureCache()->textureForKey(path));
    EXPECT_EQ(batch->getCapacity(), SpriteBatchNode::kDefaultCapacity);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(batch->getBlendFunc(), (BlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha}));
    batch->setBlendFunc(BlendFunc{kBlendOne, kBlendOne});
    EXPECT_EQ(batch->getBlendFunc(), (BlendFunc{kBlendOne, kBlendOne}));

    LogCapture capture;
    EXPECT_EQ(SpriteBatchNode::create(tempPath("none.png")), nullptr);
    EXPECT_EQ(SpriteBatchNode::createWithTexture(nullptr), nullptr);
    EXPECT_TRUE(capture.contains("no texture"));
}

} // namespace

namespace {

// Sixty tagged sprites past the capacity hint: each is found by its own tag, in the order they came.
TEST_F(SpriteBatchNodeTest, TaggedChildrenAreFoundByTagPastTheCapacity) {
    RefPtr<SpriteBatchNode> batch(SpriteBatchNode::createWithTexture(sheet.get(), 29));
    ASSERT_NE(batch.get(), nullptr);
    for (int i = 0; i < 60; ++i) {
        Sprite* s = Sprite::createWithTexture(sheet.get());
        // The position records the order of adding, so a lookup that returned the wrong sprite
        // would show a different x.
        s->setPositionX(static_cast<float>(i));
        batch->addChild(s, 0, 100000 + i);
    }
    ASSERT_EQ(batch->getChildren()->count(), 60u);
    // The first and last child, and the pair around the hint of 29: index 28 is the last within
    // it, 29 the first beyond.
    for (int i : {0, 28, 29, 59}) {
        Node* found = batch->getChildByTag(100000 + i);
        ASSERT_NE(found, nullptr) << i;
        EXPECT_FLOAT_EQ(found->getPositionX(), static_cast<float>(i));
    }
    // One past the last tag given, 100059.
    EXPECT_EQ(batch->getChildByTag(100060), nullptr);
}

} // namespace
