// Nine-slice sprites: frames, cap insets and the preferred size.
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class Scale9SpriteTest : public EngineTest {};
} // namespace

TEST_F(Scale9SpriteTest, StretchesToItsPreferredSize) {
    unsigned char pixels[30 * 12 * 4] = {};
    RefPtr<Texture2D> texture = RefPtr<Texture2D>::adopt(new Texture2D());
    ASSERT_TRUE(
        texture->initWithData(pixels, sizeof pixels, Texture2D::PixelFormat::RGBA8888, 30, 12, Size(30, 12)));
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture.get(), Rect(0, 0, 30, 12)), "box.png");

    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName("box.png");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(30, 12));
    EXPECT_EQ(box->getCapInsets(), Rect(10, 4, 10, 4)); // the middle third
    box->setPreferredSize(Size(300, 90));
    EXPECT_EQ(box->getPreferredSize(), Size(300, 90));
    EXPECT_EQ(box->getContentSize(), Size(300, 90));
    EXPECT_EQ(box->getOriginalSize(), Size(30, 12));

    Scale9Sprite* inset = Scale9Sprite::createWithSpriteFrameName("box.png", Rect(2, 2, 26, 8));
    ASSERT_NE(inset, nullptr);
    EXPECT_EQ(inset->getCapInsets(), Rect(2, 2, 26, 8));
    // Another frame takes that frame's size again.
    ASSERT_TRUE(box->initWithSpriteFrameName("box.png", Rect()));
    EXPECT_EQ(box->getContentSize(), Size(30, 12));

    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("none.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::create("none.png"), nullptr);
    Scale9Sprite* empty = Scale9Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size());
}
