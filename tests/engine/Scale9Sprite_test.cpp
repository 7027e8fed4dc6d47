// Nine-slice sprites: frames, cap insets and the preferred size.
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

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

    // Insets name the stretchable middle, not the margins: 26 x 8 from (2, 2) leaves a border of
    // 30 - 2 - 26 = 2 at the right and 12 - 2 - 8 = 2 at the bottom.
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

namespace {

// A 30 x 12 picture at (2, 3) of a 40 x 20 texture.
class Scale9GeometryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<unsigned char> pixels(40 * 20 * 4, 0x80);
        texture = RefPtr<Texture2D>::adopt(new Texture2D());
        ASSERT_TRUE(texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 40,
                                          20, Size(40, 20)));
        // The frame starts away from the texture's corner, so a slice rectangle that left out the
        // offset would be wrong by (2, 3).
        frame = SpriteFrame::createWithTexture(texture.get(), Rect(2, 3, 30, 12));
    }
    RefPtr<Texture2D> texture;
    RefPtr<SpriteFrame> frame;
};

using S = Scale9Sprite;

// Rectangles to expect for some of the slices of one sprite. Insets and texture rectangles count y
// downwards from the top, node rectangles upwards from the bottom, so a top slice has a small
// texture y and a large node y. An empty insets rectangle asks for the default thirds. Slices that
// are not listed are covered by the area sum in the test.
struct SliceCase {
    const char* what;
    Rect insets;
    Size size;
    std::vector<std::pair<S::Slice, S::SliceRects>> expected;
};

// create() takes the new sprite as it is: that must be what init() makes of a sprite in use (no picture,
// no insets, a zero size, no part shown).
TEST_F(Scale9GeometryTest, ANewSpriteIsWhatInitMakes) {
    Scale9Sprite* made = Scale9Sprite::create();
    ASSERT_NE(made, nullptr);
    // This sprite gets a picture, insets and a size first, so that init() has something to take
    // back.
    Scale9Sprite* emptied = Scale9Sprite::createWithSpriteFrame(frame.get(), Rect(4, 4, 20, 4));
    ASSERT_NE(emptied, nullptr);
    emptied->setPreferredSize(Size(100, 50));
    // Without this check the hidden slices after init() would prove little, as they might have
    // been hidden before.
    EXPECT_TRUE(emptied->isSliceShown(S::kSliceCentre));
    ASSERT_TRUE(emptied->init());
    for (Scale9Sprite* s : {made, emptied}) {
        const char* what = s == made ? "made empty" : "emptied by init()";
        EXPECT_EQ(s->getSpriteFrame(), nullptr) << what;
        EXPECT_EQ(s->getTexture(), nullptr) << what;
        EXPECT_EQ(s->getCapInsets(), Rect()) << what;
        EXPECT_EQ(s->getContentSize(), Size()) << what;
        EXPECT_EQ(s->getOriginalSize(), Size()) << what;
        for (int i = 0; i < S::kSliceCount; ++i) {
            const auto slice = static_cast<S::Slice>(i);
            EXPECT_FALSE(s->isSliceShown(slice)) << what << " " << i;
            EXPECT_EQ(s->getSlice(slice).texture, Rect()) << what << " " << i;
            EXPECT_EQ(s->getSlice(slice).node, Rect()) << what << " " << i;
        }
    }
    EXPECT_EQ(made->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(made->getColor(), colors::white);
    EXPECT_EQ(made->getOpacity(), 255);
    EXPECT_FALSE(made->isGrey());
}

TEST_F(Scale9GeometryTest, CutsNineRectanglesAndStretchesTheCentre) {
    // Default: thirds of 10 and 4 leave a centre of 300 - 20 = 280 by 90 - 8 = 82. Zero height:
    // the top and bottom rows vanish, the middle row takes the full 12 texels and its centre is
    // 141 - 14 - 13 = 114 wide. Too small: caps of 10 + 10 in a width of 10 shrink to 5, and 4 + 4
    // in a height of 6 shrink to 3, which leaves a centre of 0 x 0. Own size: the right and bottom
    // caps are 30 - 3 - 20 = 7 and 12 - 2 - 5 = 5.
    const std::vector<SliceCase> cases = {
        {"the default middle third",
         Rect(),
         Size(300, 90),
         {{S::kSliceTopLeft, {Rect(2, 3, 10, 4), Rect(0, 86, 10, 4)}},
          {S::kSliceTop, {Rect(12, 3, 10, 4), Rect(10, 86, 280, 4)}},
          {S::kSliceCentre, {Rect(12, 7, 10, 4), Rect(10, 4, 280, 82)}},
          {S::kSliceLeft, {Rect(2, 7, 10, 4), Rect(0, 4, 10, 82)}},
          {S::kSliceBottomRight, {Rect(22, 11, 10, 4), Rect(290, 0, 10, 4)}}}},
        {"a centre of zero height stretches the whole height",
         Rect(14, 0, 3, 0),
         Size(141, 63),
         {{S::kSliceTopLeft, {Rect(2, 3, 14, 0), Rect(0, 63, 14, 0)}},
          {S::kSliceLeft, {Rect(2, 3, 14, 12), Rect(0, 0, 14, 63)}},
          {S::kSliceCentre, {Rect(16, 3, 3, 12), Rect(14, 0, 114, 63)}},
          {S::kSliceRight, {Rect(19, 3, 13, 12), Rect(128, 0, 13, 63)}},
          {S::kSliceBottom, {Rect(16, 15, 3, 0), Rect(14, 0, 114, 0)}}}},
        {"too small for the caps: they shrink in proportion",
         Rect(10, 4, 10, 4),
         Size(10, 6),
         {{S::kSliceTopRight, {Rect(22, 3, 10, 4), Rect(5, 3, 5, 3)}},
          {S::kSliceCentre, {Rect(12, 7, 10, 4), Rect(5, 3, 0, 0)}},
          {S::kSliceBottomLeft, {Rect(2, 11, 10, 4), Rect(0, 0, 5, 3)}}}},
        {"the picture's own size keeps every part unscaled",
         Rect(3, 2, 20, 5),
         Size(30, 12),
         {{S::kSliceTopLeft, {Rect(2, 3, 3, 2), Rect(0, 10, 3, 2)}},
          {S::kSliceCentre, {Rect(5, 5, 20, 5), Rect(3, 5, 20, 5)}},
          {S::kSliceBottomRight, {Rect(25, 10, 7, 5), Rect(23, 0, 7, 5)}}}},
    };
    for (const SliceCase& c : cases) {
        Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame.get(), c.insets);
        ASSERT_NE(sprite, nullptr) << c.what;
        sprite->setPreferredSize(c.size);
        for (const auto& [slice, rects] : c.expected) {
            EXPECT_EQ(sprite->getSlice(slice).texture, rects.texture) << c.what << " slice " << slice;
            EXPECT_EQ(sprite->getSlice(slice).node, rects.node) << c.what << " slice " << slice;
        }
        // The nine parts tile the whole node.
        float area = 0;
        // A lone gap or overlap changes the sum. In the shrunken case four corners of 5 x 3 make
        // 60, the area of 10 x 6, and the other parts add nothing.
        for (int i = 0; i < S::kSliceCount; ++i) {
            const Size s = sprite->getSlice(static_cast<S::Slice>(i)).node.size;
            area += s.width * s.height;
        }
        EXPECT_FLOAT_EQ(area, c.size.width * c.size.height) << c.what;
    }
}

TEST_F(Scale9GeometryTest, InsetsOutsideThePictureAreClippedAndLogged) {
    LogCapture capture;
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame.get(), Rect(20, 8, 30, 30));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(capture.contains("reach outside the picture"));
    // From (20, 8) the 30 x 12 picture has 10 columns and 4 rows left, so the size is cut to that
    // and the right and bottom slices come out empty.
    EXPECT_EQ(sprite->getCapInsets(), Rect(20, 8, 10, 4));
    EXPECT_EQ(sprite->getSlice(S::kSliceRight).texture.size.width, 0.0f);
    EXPECT_EQ(sprite->getSlice(S::kSliceBottom).texture.size.height, 0.0f);

    // Edges read from and written into the insets in force.
    sprite->setCapInsets(Rect(4, 2, 20, 6));
    // Right and bottom are distances from the picture's far edges: 30 - 4 - 20 = 6 and 12 - 2 - 6
    // = 4.
    EXPECT_FLOAT_EQ(sprite->getInsetLeft(), 4);
    EXPECT_FLOAT_EQ(sprite->getInsetTop(), 2);
    EXPECT_FLOAT_EQ(sprite->getInsetRight(), 6);
    EXPECT_FLOAT_EQ(sprite->getInsetBottom(), 4);
    // Setting the right or bottom edge changes the extent and leaves the origin: 30 - 4 - 1 = 25
    // wide, 12 - 2 - 3 = 7 high.
    sprite->setInsetRight(1);
    sprite->setInsetBottom(3);
    EXPECT_EQ(sprite->getCapInsets(), Rect(4, 2, 25, 7));
    // Setting the left or top edge moves the origin while the opposite edge stays put: the right
    // edge remains at 4 + 25 = 29 and the bottom one at 2 + 7 = 9, so the size becomes 29 x 4.
    sprite->setInsetLeft(0);
    sprite->setInsetTop(5);
    EXPECT_EQ(sprite->getCapInsets(), Rect(0, 5, 29, 4));
}

TEST_F(Scale9GeometryTest, PartsAreRectanglesOfItsOwnNotNodes) {
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame.get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), texture.get());
    EXPECT_EQ(sprite->getChildrenCount(), 0u) << "the parts are not children";
    sprite->addChild(Node::create(), 0, 5);
    EXPECT_EQ(sprite->getChildrenCount(), 1u);

    sprite->setPreferredSize(Size(60, 30));
    for (int i = 0; i < S::kSliceCount; ++i)
        EXPECT_TRUE(sprite->isSliceShown(static_cast<S::Slice>(i))) << i;
    // The whole picture as the centre: the caps have no area and are not drawn.
    sprite->setCapInsets(Rect(0, 0, 30, 12));
    EXPECT_FALSE(sprite->isSliceShown(S::kSliceTopLeft));
    EXPECT_FALSE(sprite->isSliceShown(S::kSliceRight));
    EXPECT_TRUE(sprite->isSliceShown(S::kSliceCentre));
    EXPECT_EQ(sprite->getSlice(S::kSliceCentre).texture, Rect(2, 3, 30, 12));
    EXPECT_EQ(sprite->getSlice(S::kSliceCentre).node, Rect(0, 0, 60, 30));
    // kSliceCount is one past the last slice; asking for it gives false, so an index out of range
    // counts as a part not shown.
    EXPECT_FALSE(sprite->isSliceShown(static_cast<S::Slice>(S::kSliceCount)));

    // An emptied sprite has no texture and no parts.
    ASSERT_TRUE(sprite->init());
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getSlice(S::kSliceCentre).node, Rect());
    EXPECT_FALSE(sprite->isSliceShown(S::kSliceCentre));
    sprite->setTexture(texture.get());
    EXPECT_EQ(sprite->getTexture(), nullptr) << "no picture: nothing to give the texture to";
}

TEST_F(Scale9GeometryTest, InitialisesFromABatchNodeAndARectangleOfItsTexture) {
    // The batch serves as the source of the texture. It gets a child and a parent beforehand so
    // that the checks below can tell whether it was emptied, added to or moved.
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture.get(), 9);
    batch->addChild(Sprite::createWithTexture(texture.get()));
    Node* holder = Node::create();
    holder->addChild(batch);
    // Made with new to call the init method directly, so the test owns the reference and gives it
    // back with release() at the end.
    auto* sprite = new Scale9Sprite();
    // The rectangle becomes the picture: the size and insets are measured on its 12 x 9, not on
    // the 40 x 20 texture, so the insets (4, 3, 4, 3) are its middle third.
    ASSERT_TRUE(sprite->initWithBatchNode(batch, Rect(0, 0, 12, 9), false, Rect(4, 3, 4, 3)));
    EXPECT_EQ(sprite->getTexture(), texture.get());
    EXPECT_EQ(batch->getChildrenCount(), 1u) << "the batch is left as it was";
    EXPECT_EQ(batch->getParent(), holder);
    EXPECT_EQ(sprite->getContentSize(), Size(12, 9));
    EXPECT_EQ(sprite->getSpriteFrame()->getRect(), Rect(0, 0, 12, 9));
    EXPECT_EQ(sprite->getSlice(S::kSliceCentre).texture, Rect(4, 3, 4, 3));

    // Another texture reaches every part; the rectangles stay.
    std::vector<unsigned char> pixels(4 * 4 * 4, 0);
    RefPtr<Texture2D> other = RefPtr<Texture2D>::adopt(new Texture2D());
    ASSERT_TRUE(other->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 4, 4,
                                    Size(4, 4)));
    // The new texture is 4 x 4, smaller than the 12 x 9 rectangle, and the slices still keep their
    // texel positions; nothing is fitted to the new size. A null texture, tried next, is ignored.
    sprite->setTexture(other.get());
    EXPECT_EQ(sprite->getTexture(), other.get());
    sprite->setTexture(nullptr);
    EXPECT_EQ(sprite->getTexture(), other.get());
    EXPECT_EQ(sprite->getSlice(S::kSliceTop).texture, Rect(4, 0, 4, 3));

    LogCapture capture;
    auto* second = new Scale9Sprite();
    // A failed init leaves the object alive with the reference from new, so it still has to be
    // released below.
    EXPECT_FALSE(second->initWithBatchNode(nullptr, Rect(0, 0, 4, 4), false, Rect()));
    EXPECT_TRUE(capture.contains("no batch node"));
    second->release();
    sprite->release();
}

} // namespace

namespace {

using Rgba = std::array<int, 4>;

// A 3 x 3 picture of nine colours (rows top first), its middle texel the stretchable centre.
class Scale9DrawTest : public EngineTest {
protected:
    // Nine distinct opaque colours show which slice a pixel came from. kBottom and kNone are both
    // black and differ in alpha alone, so comparisons have to include the fourth channel.
    static constexpr Rgba kTopLeft{255, 0, 0, 255}, kTop{0, 255, 0, 255}, kTopRight{0, 0, 255, 255},
        kLeft{255, 255, 0, 255}, kCentre{255, 255, 255, 255}, kRight{0, 255, 255, 255},
        kBottomLeft{255, 0, 255, 255}, kBottom{0, 0, 0, 255}, kBottomRight{128, 128, 128, 255},
        kNone{0, 0, 0, 0};
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<unsigned char> bytes;
        for (const Rgba& p :
             {kTopLeft, kTop, kTopRight, kLeft, kCentre, kRight, kBottomLeft, kBottom, kBottomRight})
            for (int c : p)
                bytes.push_back(static_cast<unsigned char>(c));
        Image image;
        ASSERT_TRUE(image.initWithRawData(bytes.data(), bytes.size(), 3, 3, 8, false));
        texture = RefPtr<Texture2D>::adopt(new Texture2D());
        ASSERT_TRUE(texture->initWithImage(&image));
    }
    // With insets of (1, 1, 1, 1) each slice is one texel and the caps are one pixel thick, so
    // stretching repeats a pure colour and exact comparison holds. The corner anchor keeps slice
    // edges on whole pixels for odd sizes too, where a centred one would put them on halves.
    Scale9Sprite* box(const Size& size) {
        Scale9Sprite* s = Scale9Sprite::createWithSpriteFrame(
            SpriteFrame::createWithTexture(texture.get(), Rect(0, 0, 3, 3)), Rect(1, 1, 1, 1));
        EXPECT_NE(s, nullptr);
        s->setAnchorPoint(Point(0, 0));
        s->setPreferredSize(size);
        return s;
    }
    // Each row of the render texture from the top, as the picture reads.
    static std::vector<std::vector<Rgba>> rows(Node* node, int w, int h) {
        RenderTexture* rt = RenderTexture::create(w, h);
        rt->beginWithClear(0, 0, 0, 0);
        node->visit();
        rt->end();
        std::vector<std::vector<Rgba>> out;
        // readPixel counts y from the bottom, so the loop runs down from h - 1 to put the top row
        // at index 0.
        for (int y = h - 1; y >= 0; --y) {
            std::vector<Rgba>& row = out.emplace_back();
            for (int x = 0; x < w; ++x) {
                unsigned char rgba[4] = {};
                EXPECT_TRUE(rt->readPixel(x, y, rgba));
                row.push_back({rgba[0], rgba[1], rgba[2], rgba[3]});
            }
        }
        return out;
    }
    RefPtr<Texture2D> texture;
};

TEST_F(Scale9DrawTest, ARenderTextureShowsTheCornersKeptAndTheEdgesStretched) {
    Scale9Sprite* s = box(Size(5, 4));
    // Drawn in its own space: the parent's offset does not move it.
    Node* parent = Node::create();
    parent->setPosition(Point(7, 9));
    parent->addChild(s);
    const std::vector<std::vector<Rgba>> expected = {
        {kTopLeft, kTop, kTop, kTop, kTopRight, kNone},
        {kLeft, kCentre, kCentre, kCentre, kRight, kNone},
        {kLeft, kCentre, kCentre, kCentre, kRight, kNone},
        {kBottomLeft, kBottom, kBottom, kBottom, kBottomRight, kNone},
        {kNone, kNone, kNone, kNone, kNone, kNone},
    };
    // 6 x 5 pixels; the box at (0, 1) of its parent, so its bottom row is the render texture's second.
    s->setPosition(Point(0, 1));
    EXPECT_EQ(rows(s, 6, 5), expected);

    // Resized and moved to the origin: the same picture over 3 x 2, the centre row and column gone.
    s->setPosition(Point(0, 0));
    // 2 x 2 has room for just the caps, one pixel each, so the corners stay whole and the third
    // row and column read back clear.
    s->setPreferredSize(Size(2, 2));
    EXPECT_EQ(rows(s, 3, 3),
              (std::vector<std::vector<Rgba>>{
                  {kNone, kNone, kNone}, {kTopLeft, kTopRight, kNone}, {kBottomLeft, kBottomRight, kNone}}));
}

TEST_F(Scale9DrawTest, ColourAndOpacityReachEveryPartAfterAResizeAndGreyDrawsWithoutThem) {
    Scale9Sprite* s = box(Size(3, 3));
    // The colour is set before the resize, so it has to survive the slices being laid out anew.
    s->setColor(Color3B(255, 128, 0));
    s->setPreferredSize(Size(4, 3));
    // The tint times each texel: red stays red, white becomes the tint, cyan keeps its half green.
    std::vector<std::vector<Rgba>> got = rows(s, 4, 3);
    EXPECT_EQ(got[0][0], (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(got[1][1], (Rgba{255, 128, 0, 255}));
    EXPECT_EQ(got[1][2], (Rgba{255, 128, 0, 255}));
    EXPECT_EQ(got[1][3], (Rgba{0, 128, 0, 255}));
    // The grey corner shows the tint scaling a partial value: 128 x 255/255 = 128, 128 x 128/255 =
    // 64 and 128 x 0 = 0.
    EXPECT_EQ(got[2][3], (Rgba{128, 64, 0, 255}));

    // Grey: each texel's luminance at full strength on every part; the grey program takes no vertex
    // colour, so the orange tint and the half opacity still set change nothing.
    s->setGrey(true);
    s->setOpacity(128);
    // The resize comes after the switch to grey, so that setting too has to carry over to the new
    // layout.
    s->setPreferredSize(Size(3, 3));
    got = rows(s, 3, 3);
    EXPECT_EQ(got[0][0], (Rgba{76, 76, 76, 255}));    // red: 0.299 x 255
    EXPECT_EQ(got[0][1], (Rgba{150, 150, 150, 255})); // green: 0.587 x 255
    EXPECT_EQ(got[1][1], (Rgba{255, 255, 255, 255}));
    // Alpha is still 255 with the opacity at 128, on the black texel too, which tells it from the
    // cleared background.
    EXPECT_EQ(got[2][1], (Rgba{0, 0, 0, 255}));
}

} // namespace
