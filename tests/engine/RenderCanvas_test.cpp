// The render texture's software compositor: sprites and colour layers drawn through their transforms,
// colours, opacity, grey and blend pairs, and one-pixel reads.
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace engine;

namespace {

using Rgba = std::array<int, 4>;

// Builds small textures, draws one node into a render texture and reads single pixels back. Pixels
// go in with the top row first but come out with y counted from the bottom, so in a 2 x 2 picture
// the first pixel given is read at (0, 1).
class RenderCanvasTest : public EngineTest {
protected:
    // A texture of w x h pixels, rows top first, from 4-byte pixels.
    static Texture2D* texture(int w, int h, const std::vector<Rgba>& pixels, bool premultiplied = false) {
        std::vector<unsigned char> bytes;
        for (const Rgba& p : pixels)
            for (int c : p)
                bytes.push_back(static_cast<unsigned char>(c));
        Image image;
        EXPECT_TRUE(image.initWithRawData(bytes.data(), bytes.size(), w, h, 8, premultiplied));
        auto* t = new Texture2D();
        EXPECT_TRUE(t->initWithImage(&image));
        EXPECT_EQ(t->hasPremultipliedAlpha(), premultiplied);
        // The reference from new goes to the autorelease pool, so callers must not release the
        // texture; it lives on if something such as a sprite retains it.
        t->autorelease();
        return t;
    }
    // Red, green over blue, white: a 2 x 2 picture with its top row red, green.
    static Texture2D* quadrants() {
        return texture(2, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
    }
    static Rgba pixel(RenderTexture* rt, int x, int y) {
        unsigned char rgba[4] = {1, 2, 3, 4};
        EXPECT_TRUE(rt->readPixel(x, y, rgba)) << x << "," << y;
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    static void draw(RenderTexture* rt, Node* node) {
        rt->beginWithClear(0, 0, 0, 0);
        node->visit();
        rt->end();
    }
    static Sprite* atOrigin(Texture2D* t) {
        Sprite* s = Sprite::createWithTexture(t);
        // With the anchor in the lower left corner, the position names the pixel where the bottom
        // left texel lands; a centred anchor would shift the picture by half its size.
        s->setAnchorPoint(Point(0, 0));
        s->setPosition(Point(0, 0));
        return s;
    }
};

TEST_F(RenderCanvasTest, ClearFillsEveryPixelAndBeginKeepsThem) {
    RenderTexture* rt = RenderTexture::create(3, 2);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(pixel(rt, 2, 1), (Rgba{0, 0, 0, 0})) << "a new render texture is transparent";
    // 0.5 x 255 is 127.5, which is rounded up to the 128 expected below.
    rt->beginWithClear(1, 0.5f, 0, 1);
    rt->end();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(pixel(rt, x, y), (Rgba{255, 128, 0, 255}));
    rt->begin();
    rt->end();
    EXPECT_EQ(pixel(rt, 0, 0), (Rgba{255, 128, 0, 255})) << "begin alone does not clear";
    unsigned char rgba[4] = {9, 9, 9, 9};
    // x = 3 is one past the last column and y = -1 one below the first row; a refused read leaves
    // the caller's buffer as it was.
    EXPECT_FALSE(rt->readPixel(3, 0, rgba));
    EXPECT_FALSE(rt->readPixel(0, -1, rgba));
    EXPECT_EQ(rgba[0], 9);
}

TEST_F(RenderCanvasTest, ASpriteLandsUprightWithItsTopRowUppermost) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    Sprite* s = atOrigin(quadrants());
    // At (1, 1) the 2 x 2 picture covers columns 1 to 2 and rows 1 to 2, so its red and green top
    // row is read at y = 2 and the rim stays clear.
    s->setPosition(Point(1, 1));
    draw(rt, s);
    EXPECT_EQ(pixel(rt, 1, 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(rt, 2, 2), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixel(rt, 1, 1), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixel(rt, 2, 1), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(pixel(rt, 0, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(pixel(rt, 3, 3), (Rgba{0, 0, 0, 0}));
    // end() hands the pixels to the texture, bottom row first.
    unsigned char rgba[4];
    ASSERT_TRUE(rt->getTexture()->getPixel(1, 2, rgba));
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[1], 0);
}

TEST_F(RenderCanvasTest, TransformsFlipsAndRotatedFramesPlaceTheTexels) {
    struct Case {
        const char* name;
        float scale;
        bool flipX, flipY;
        float rotation;
        // Expected colours at (0, 0), (1, 0), (0, 1) of the picture corner at the origin.
        Rgba bottomLeft, bottomRight, topLeft;
    };
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    // Flip x swaps the columns, so the bottom row blue, white reads white, blue; flip y swaps the
    // rows, so the bottom row reads red, green. At scale 2 the blue texel covers (0, 0) to (1, 1),
    // which holds the three probed pixels.
    const Case cases[] = {
        {"plain", 1, false, false, 0, blue, white, red},
        {"flip x", 1, true, false, 0, white, blue, green},
        {"flip y", 1, false, true, 0, red, green, blue},
        {"scale 2 covers 2 x 2 per texel", 2, false, false, 0, blue, blue, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderTexture* rt = RenderTexture::create(4, 4);
        Sprite* s = atOrigin(quadrants());
        s->setScale(c.scale);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        draw(rt, s);
        EXPECT_EQ(pixel(rt, 0, 0), c.bottomLeft);
        EXPECT_EQ(pixel(rt, 1, 0), c.bottomRight);
        EXPECT_EQ(pixel(rt, 0, 1), c.topLeft);
    }
    // A 2 x 1 picture (red, green) stored turned a quarter clockwise: a 1 x 2 column, red on top.
    Texture2D* column = texture(1, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}});
    // The rectangle gives the upright size, 2 x 1, although the stored pixels are 1 wide and 2
    // high. Turning back maps the top of the column to the left of the picture, so red is at x =
    // 0.
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(column, Rect(0, 0, 2, 1), true, Point(0, 0), Size(2, 1));
    Sprite* turned = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(turned, nullptr);
    turned->setAnchorPoint(Point(0, 0));
    RenderTexture* rt = RenderTexture::create(2, 1);
    draw(rt, turned);
    EXPECT_EQ(pixel(rt, 0, 0), red);
    EXPECT_EQ(pixel(rt, 1, 0), green);
}

TEST_F(RenderCanvasTest, ColourOpacityGreyAndBlendPairsMixWithWhatIsThere) {
    struct Case {
        const char* name;
        Rgba texel;
        bool premultiplied;
        Color3B color;
        int opacity;
        bool grey;
        BlendFunc blend;
        Rgba under; // the clear colour
        Rgba expected;
    };
    // Half alpha: 200 x 128/255 gives 100, and alpha goes through the same pair, 128 x 128/255 +
    // 255 x 127/255 = 191. Tint scales the channels, 50 x 128/255 = 25. Opacity 51 is a fifth, and
    // on premultiplied pixels it scales colour and alpha alike, 200 to 40 and 255 to 51. Grey
    // weighs the stored channels, 0.299 x 255 = 76 and 0.587 x 128 = 75, without dividing by alpha
    // first. The additive sum 200 + 100 stops at 255.
    const Case cases[] = {
        {"opaque over",
         {200, 100, 50, 255},
         false,
         colors::white,
         255,
         false,
         {770, 771},
         {0, 0, 0, 255},
         {200, 100, 50, 255}},
        {"half alpha over black",
         {200, 100, 50, 128},
         false,
         colors::white,
         255,
         false,
         {770, 771},
         {0, 0, 0, 255},
         {100, 50, 25, 191}},
        {"transparent leaves it",
         {200, 100, 50, 0},
         false,
         colors::white,
         255,
         false,
         {770, 771},
         {10, 20, 30, 40},
         {10, 20, 30, 40}},
        {"tint",
         {200, 100, 50, 255},
         false,
         Color3B(255, 0, 128),
         255,
         false,
         {770, 771},
         {0, 0, 0, 0},
         {200, 0, 25, 255}},
        {"opacity of a straight texture",
         {200, 100, 50, 255},
         false,
         colors::white,
         0,
         false,
         {770, 771},
         {0, 0, 0, 255},
         {0, 0, 0, 255}},
        {"opacity of a premultiplied texture",
         {200, 100, 50, 255},
         true,
         colors::white,
         51,
         false,
         {1, 771},
         {0, 0, 0, 0},
         {40, 20, 10, 51}},
        {"grey is luminance",
         {255, 0, 0, 255},
         false,
         colors::white,
         255,
         true,
         {770, 771},
         {0, 0, 0, 0},
         {76, 76, 76, 255}},
        {"grey takes neither tint nor opacity",
         {255, 0, 0, 255},
         false,
         Color3B(255, 0, 0),
         128,
         true,
         {770, 771},
         {0, 0, 0, 0},
         {76, 76, 76, 255}},
        {"grey of a premultiplied texture keeps its alpha whatever the opacity",
         {0, 128, 0, 128},
         true,
         Color3B(0, 0, 255),
         51,
         true,
         {1, 771},
         {0, 0, 0, 0},
         {75, 75, 75, 128}},
        {"additive",
         {100, 100, 100, 255},
         false,
         colors::white,
         255,
         false,
         {770, 1},
         {200, 200, 200, 255},
         {255, 255, 255, 255}},
        {"copy", {1, 2, 3, 4}, false, colors::white, 255, false, {1, 0}, {200, 200, 200, 255}, {1, 2, 3, 4}},
        {"unknown factor counts as zero",
         {100, 100, 100, 255},
         false,
         colors::white,
         255,
         false,
         {12345, 1},
         {7, 8, 9, 10},
         {7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D* t = texture(1, 1, {c.texel}, c.premultiplied);
        Sprite* s = atOrigin(t);
        s->setColor(c.color);
        s->setOpacity(static_cast<uint8_t>(c.opacity));
        s->setGrey(c.grey);
        s->setBlendFunc(c.blend);
        RenderTexture* rt = RenderTexture::create(1, 1);
        // draw() clears to transparent, so the pass is written out here to start from the case's
        // own colour, with its bytes brought into the 0 to 1 range that beginWithClear takes.
        rt->beginWithClear(c.under[0] / 255.0f, c.under[1] / 255.0f, c.under[2] / 255.0f,
                           c.under[3] / 255.0f);
        s->visit();
        rt->end();
        EXPECT_EQ(pixel(rt, 0, 0), c.expected);
    }
}

TEST_F(RenderCanvasTest, ColourLayersFillTheirSizeAndOtherNodesDrawNothing) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 255, 255), 2, 1);
    // A colour layer is placed by its lower left corner: 2 x 1 points at (1, 2) fill pixels (1, 2)
    // and (2, 2).
    layer->setPosition(Point(1, 2));
    LabelTTF* label = LabelTTF::create("text", "Arial", 12);
    label->setPosition(Point(2, 2));
    Node* root = Node::create();
    root->addChild(layer);
    // Added after the layer and placed over it, the label would spoil the layer's blue if it
    // painted anything.
    root->addChild(label);
    Sprite* hidden = atOrigin(quadrants());
    hidden->setVisible(false);
    root->addChild(hidden);
    Sprite* flat = atOrigin(quadrants());
    flat->setScaleX(0); // no area: nothing, and no division by zero
    root->addChild(flat);
    draw(rt, root);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            bool inLayer = y == 2 && (x == 1 || x == 2);
            EXPECT_EQ(pixel(rt, x, y), inLayer ? (Rgba{0, 0, 255, 255}) : (Rgba{0, 0, 0, 0}))
                << x << "," << y;
        }
}

TEST_F(RenderCanvasTest, ChildrenBelowZeroDrawBeforeTheirParent) {
    RenderTexture* rt = RenderTexture::create(1, 1);
    Sprite* parent = atOrigin(texture(1, 1, {{255, 0, 0, 255}}));
    Sprite* below = atOrigin(texture(1, 1, {{0, 255, 0, 255}}));
    Sprite* above = atOrigin(texture(1, 1, {{0, 0, 255, 128}}));
    // Opaque red hides the green child only if the child at -1 is drawn first; in the other order
    // the pixel would be green.
    parent->addChild(below, -1);
    draw(rt, parent);
    EXPECT_EQ(pixel(rt, 0, 0), (Rgba{255, 0, 0, 255}));
    // This child is drawn last, over the red: red keeps 255 x 127/255 = 127, blue adds 128, and
    // alpha ends at 128 x 128/255 + 127 = 191.
    parent->addChild(above, 1);
    draw(rt, parent);
    EXPECT_EQ(pixel(rt, 0, 0), (Rgba{127, 0, 128, 191})) << "alpha blends by the same pair";
}

TEST_F(RenderCanvasTest, AVisitedNodeDrawsInItsOwnSpaceWhateverItsParents) {
    Node* parent = Node::create();
    // Were the parent's offset and scale applied, nothing would land in the 3 x 3 picture and the
    // reads would find it clear.
    parent->setPosition(Point(50, 50));
    parent->setScale(3);
    Sprite* s = atOrigin(texture(1, 1, {{9, 9, 9, 255}}));
    s->setPosition(Point(1, 0));
    Sprite* child = atOrigin(texture(1, 1, {{7, 7, 7, 255}}));
    // The child's position adds to that of its parent, (1, 0) + (1, 1), hence the read at (2, 1).
    child->setPosition(Point(1, 1));
    s->addChild(child);
    parent->addChild(s);
    RenderTexture* rt = RenderTexture::create(3, 3);
    draw(rt, s);
    EXPECT_EQ(pixel(rt, 1, 0), (Rgba{9, 9, 9, 255}));
    EXPECT_EQ(pixel(rt, 2, 1), (Rgba{7, 7, 7, 255})) << "children follow their visited parent";
    EXPECT_EQ(pixel(rt, 0, 0), (Rgba{0, 0, 0, 0}));
}

TEST_F(RenderCanvasTest, AStencilMasksButPaintsNothing) {
    ClippingNode* clip = ClippingNode::create(atOrigin(texture(1, 1, {{255, 0, 0, 255}})));
    Sprite* content = atOrigin(texture(1, 1, {{0, 255, 0, 255}}));
    // The content stands beside the stencil, so pixel (0, 0) shows what the stencil itself paints.
    // The content is expected in full at (1, 0), although the stencil covers just (0, 0).
    content->setPosition(Point(1, 0));
    clip->addChild(content);
    RenderTexture* rt = RenderTexture::create(2, 1);
    draw(rt, clip);
    EXPECT_EQ(pixel(rt, 0, 0), (Rgba{0, 0, 0, 0})) << "the stencil sprite is not painted";
    EXPECT_EQ(pixel(rt, 1, 0), (Rgba{0, 255, 0, 255}));
    // A plain sprite now goes to the stencil's pixel; it would stay clear if the no-paint state of
    // the stencil outlived the clipping node's visit.
    Sprite* after = atOrigin(texture(1, 1, {{0, 0, 255, 255}}));
    draw(rt, after);
    EXPECT_EQ(pixel(rt, 0, 0), (Rgba{0, 0, 255, 255})) << "drawing goes on after the stencil";
}

TEST_F(RenderCanvasTest, PointsBecomePixelsByTheContentScale) {
    // The factor sits in the shared director, so it is set back to 1 at the end; the checks
    // between use EXPECT, which lets a failing test still get there.
    Director::sharedDirector()->setContentScaleFactor(2);
    RenderTexture* rt = RenderTexture::create(4, 4);
    Sprite* s = atOrigin(texture(1, 1, {{9, 9, 9, 255}}));
    draw(rt, s);
    EXPECT_EQ(pixel(rt, 1, 1), (Rgba{9, 9, 9, 255})) << "one point is two pixels";
    EXPECT_EQ(pixel(rt, 2, 2), (Rgba{0, 0, 0, 0}));
    Director::sharedDirector()->setContentScaleFactor(1);
}

} // namespace
