// Sprites: the ways to make one, re-initialising in place, display frames, texture rects, flips, blend
// pairs and the grey switch.
#include "engine/Array.h"
#include "engine/FadeOut.h"
#include "engine/FileUtils.h"
#include "engine/MoveBy.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/EngineTest.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testsupport;

namespace {

// The metadata names a bare items.png, the picture SetUp writes next to the plist under pics/.
const std::string kSheet =
    sheetPlist(kTwoSheetFrames,
               "<key>format</key><integer>2</integer><key>textureFileName</key><string>items.png</string>");

class SpriteTest : public EngineTest {
protected:
    // Both files must be on disk, and the temporary directory on the search path, before the sheet
    // is loaded by its relative name. A fatal failure of the last check also stops GoogleTest from
    // running the test body, so the tests can count on both frames being cached.
    void SetUp() override {
        EngineTest::SetUp();
        Bytes png = encodePng(patternRgba(64, 32), 64, 32);
        writeTempFile("pics/items.png", std::string(png.begin(), png.end()));
        writeTempFile("pics/items.plist", kSheet);
        FileUtils::sharedFileUtils()->addSearchPath(tempDir(), true);
        ASSERT_TRUE(SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("pics/items.plist"));
    }
    // Looks the frame up in the shared cache at each call, so a sprite is compared with what the
    // cache holds at that moment rather than with numbers repeated in the test.
    SpriteFrame* frame(const char* name) {
        return SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    }
};

} // namespace

namespace {
// Two sprites that reached the empty state by different routes go through this one list, and the
// label in each message tells which of them failed. The anchor stays at its default of one half
// while the anchor in points is zero, because half of an empty content size is nothing.
void expectEmpty(const Sprite* s, const char* what) {
    EXPECT_EQ(s->getTexture(), nullptr) << what;
    EXPECT_EQ(s->getContentSize(), Size()) << what;
    EXPECT_EQ(s->getTextureRect(), Rect()) << what;
    EXPECT_FALSE(s->isTextureRectRotated()) << what;
    EXPECT_EQ(s->getOffsetPosition(), Point()) << what;
    EXPECT_EQ(s->getAnchorPoint(), Point(0.5f, 0.5f)) << what;
    EXPECT_EQ(s->getAnchorPointInPoints(), Point()) << what;
    EXPECT_EQ(s->getOpacity(), 255) << what;
    EXPECT_EQ(s->getColor(), colors::white) << what;
    EXPECT_FALSE(s->isFlipX()) << what;
    EXPECT_FALSE(s->isFlipY()) << what;
    EXPECT_EQ(s->getBlendFunc(), (BlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha})) << what;
}
} // namespace

// create() takes the new sprite as it is: that must be what init() makes of a sprite in use.
TEST_F(SpriteTest, AnEmptySpriteHasNoPictureAndNoArea) {
    Sprite* made = Sprite::create();
    ASSERT_NE(made, nullptr);
    expectEmpty(made, "made empty");

    // The sword frame brings a texture, a rotated rectangle and an offset, and the setters below
    // move the anchor, colour, opacity, flips and blend pair off their defaults. Everything
    // expectEmpty() reads has thus been changed, and init() must put it all back.
    Sprite* emptied = Sprite::createWithSpriteFrameName("sword.png");
    ASSERT_NE(emptied, nullptr);
    emptied->setAnchorPoint(Point(0, 1));
    emptied->setColor(Color3B(10, 20, 30));
    emptied->setOpacity(100);
    emptied->setFlipX(true);
    emptied->setFlipY(true);
    emptied->setBlendFunc(BlendFunc{kBlendOne, kBlendOne});
    ASSERT_TRUE(emptied->init());
    expectEmpty(emptied, "emptied by init()");
}

// A frame shown after the texture's set-up (which a subclass may hook) shows that frame, whatever the
// hook did to the texture and the rectangle, and the hook runs.
TEST_F(SpriteTest, AFrameIsShownWhateverASubclassesTextureSetUpDid) {
    // Stands for a subclass that interferes during set-up. The using-declaration is needed because
    // overriding one initWithTexture overload would otherwise hide the base class's others.
    struct Hooked : Sprite {
        using Sprite::initWithTexture;
        // The base set-up runs first so that the interference lands on a finished sprite. A failed
        // base call returns before the counter moves, so calls counts only successful set-ups.
        bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) override {
            if (!Sprite::initWithTexture(texture, rect, rotated)) return false;
            ++calls;
            if (other) setTexture(other);
            // The 3 x 3 size matches neither frame and the rotation is the opposite of what was
            // passed in, so anything left over from the hook shows up in the checks on rotation
            // and content size.
            if (moveRect) setTextureRect(Rect(1, 1, 3, 3), !rotated, Size(3, 3));
            return true;
        }
        int calls = 0;
        // A plain pointer: the test's own RefPtr lives outside the loops and so outlasts each
        // sprite that uses it.
        Texture2D* other = nullptr;
        bool moveRect = false;
    };
    // 4 x 4 pixels at four bytes each, 64 bytes, which is the length initWithData is given for
    // RGBA8888.
    unsigned char pixels[4 * 4 * 4] = {};
    auto other = RefPtr<Texture2D>::adopt(new Texture2D());
    ASSERT_TRUE(
        other->initWithData(pixels, sizeof pixels, Texture2D::PixelFormat::RGBA8888, 4, 4, Size(4, 4)));
    struct Case {
        const char* what;
        bool otherTexture;
        bool moveRect;
    } cases[] = {{"the hook changes nothing", false, false},
                 {"the hook takes another texture", true, false},
                 {"the hook moves the rectangle", false, true},
                 {"the hook does both", true, true}};
    for (const Case& c : cases) {
        // One frame is rotated in the sheet and the other is not, so the hook's inverted flag is
        // tried in both directions.
        for (const char* name : {"sword.png", "shield.png"}) {
            auto s = RefPtr<Hooked>::adopt(new Hooked());
            // The switches have to be set before the initialiser runs, since the hook reads them
            // from inside that call.
            s->other = c.otherTexture ? other.get() : nullptr;
            s->moveRect = c.moveRect;
            ASSERT_TRUE(s->initWithSpriteFrameName(name)) << c.what;
            SpriteFrame* f = frame(name);
            // Exactly one call shows that showing a frame goes through the overridable set-up and
            // does not repeat it to repair what the hook changed.
            EXPECT_EQ(s->calls, 1) << c.what << " " << name;
            EXPECT_TRUE(s->isFrameDisplayed(f)) << c.what << " " << name;
            EXPECT_EQ(s->getTexture(), f->getTexture()) << c.what << " " << name;
            EXPECT_EQ(s->isTextureRectRotated(), f->isRotated()) << c.what << " " << name;
            EXPECT_EQ(s->getContentSize(), f->getOriginalSize()) << c.what << " " << name;
            EXPECT_EQ(s->getOffsetPosition(), f->getOffset()) << c.what << " " << name;
        }
    }
}

TEST_F(SpriteTest, FromAFileShowsTheWholePictureOrARectangleOfIt) {
    Sprite* whole = Sprite::create("pics/items.png");
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(whole->getTexture(), nullptr);
    // The size comes from the 64 x 32 pattern encoded in SetUp.
    EXPECT_EQ(whole->getContentSize(), Size(64, 32));
    EXPECT_EQ(whole->getTextureRect(), Rect(0, 0, 64, 32));

    Sprite* part = Sprite::create("pics/items.png", Rect(4, 2, 10, 6));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getTexture(), whole->getTexture()); // one cached texture
    // With a rectangle given, the content size is that of the rectangle, 10 x 6, and not that of
    // the 64 x 32 texture.
    EXPECT_EQ(part->getContentSize(), Size(10, 6));
    EXPECT_EQ(part->getTextureRect(), Rect(4, 2, 10, 6));
}

TEST_F(SpriteTest, MissingPicturesAndUnknownFramesGiveNull) {
    // Failure is reported by a null return in each case: a file that isn't there, an empty file
    // name, a frame name the cache doesn't know, and a null frame.
    EXPECT_EQ(Sprite::create("pics/none.png"), nullptr);
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("none.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, AFrameGivesItsRectangleRotationOffsetAndUntrimmedSize) {
    Sprite* s = Sprite::createWithSpriteFrameName("sword.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTexture(), frame("sword.png")->getTexture());
    // The rectangle covers the 20 x 10 part kept in the sheet, while the content size below is the
    // 24 x 16 the picture had before trimming. Layout therefore doesn't depend on how much was
    // trimmed.
    EXPECT_EQ(s->getTextureRect(), Rect(2, 4, 20, 10));
    EXPECT_TRUE(s->isTextureRectRotated());
    EXPECT_EQ(s->getContentSize(), Size(24, 16));
    EXPECT_EQ(s->getOffsetPosition(), Point(1, -2));
    EXPECT_TRUE(s->isFrameDisplayed(frame("sword.png")));
    EXPECT_FALSE(s->isFrameDisplayed(frame("shield.png")));

    // Each flip negates the offset on its own axis, so (1, -2) becomes (-1, 2). Without that, a
    // trimmed picture would shift within its untrimmed area when mirrored.
    s->setFlipX(true);
    s->setFlipY(true);
    EXPECT_EQ(s->getOffsetPosition(), Point(-1, 2));
}

TEST_F(SpriteTest, ReinitialisingKeepsTheNodeAndResetsTheLook) {
    Scene* scene = runEmptyScene();
    Sprite* s = Sprite::createWithSpriteFrameName("shield.png");
    ASSERT_NE(s, nullptr);
    // The order 7 and tag 42 are non-default values, so a re-initialisation that reset the node
    // part would be noticed.
    scene->addChild(s, 7, 42);
    Node* child = Node::create();
    s->addChild(child);
    s->setPosition(Point(10, 20));
    s->setScaleX(2);
    s->setScaleY(3);
    s->setRotation(30);
    s->setVisible(false);
    s->setGrey(true);
    // No frame is stepped in this test, so the action stays at its start and the position can
    // still be compared with (10, 20) afterwards.
    s->runAction(MoveBy::create(5, Point(100, 0)));
    s->setAnchorPoint(Point(0, 1));
    s->setColor(Color3B(10, 20, 30));
    s->setOpacity(100);
    s->setFlipX(true);
    s->setFlipY(true);
    s->setBlendFunc(BlendFunc{kBlendOne, kBlendOne});

    // The split checked below: place in the tree, transform, visibility, grey switch and running
    // actions survive, while anchor, colour, opacity, flips and blend pair return to their
    // defaults and the picture is replaced.
    ASSERT_TRUE(s->initWithSpriteFrameName("sword.png"));

    // Kept.
    EXPECT_EQ(s->getParent(), scene);
    EXPECT_EQ(scene->getChildByTag(42), s);
    EXPECT_EQ(s->getZOrder(), 7);
    EXPECT_EQ(s->getTag(), 42);
    EXPECT_EQ(s->getChildrenCount(), 1u);
    EXPECT_EQ(child->getParent(), s);
    EXPECT_EQ(s->getPosition(), Point(10, 20));
    EXPECT_FLOAT_EQ(s->getScaleX(), 2);
    EXPECT_FLOAT_EQ(s->getScaleY(), 3);
    EXPECT_FLOAT_EQ(s->getRotation(), 30);
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(s->isGrey());
    EXPECT_EQ(s->numberOfRunningActions(), 1u);
    // Reset.
    EXPECT_EQ(s->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(s->getColor(), colors::white);
    EXPECT_EQ(s->getOpacity(), 255);
    EXPECT_FALSE(s->isFlipX());
    EXPECT_FALSE(s->isFlipY());
    EXPECT_EQ(s->getBlendFunc(), (BlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha}));
    EXPECT_EQ(s->getContentSize(), Size(24, 16));
    // Half of the new 24 x 16 content size. The points value must be recomputed from both the
    // reset anchor and the new size; the old anchor (0, 1) would give (0, 16).
    EXPECT_EQ(s->getAnchorPointInPoints(), Point(12, 8));

    // In place again: from a file, and back to nothing.
    ASSERT_TRUE(s->initWithFile("pics/items.png"));
    EXPECT_EQ(s->getContentSize(), Size(64, 32));
    // The sword frame's offset of (1, -2) must not carry over to a picture that has none.
    EXPECT_EQ(s->getOffsetPosition(), Point());
    ASSERT_TRUE(s->init());
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(s->getContentSize(), Size());
    EXPECT_EQ(s->getParent(), scene);
}

TEST_F(SpriteTest, AFailedReinitialisationLeavesTheSpriteAsItWas) {
    Sprite* s = Sprite::createWithSpriteFrameName("sword.png");
    ASSERT_NE(s, nullptr);
    // A marker: an initialiser that reset the look before finding out that its picture is missing
    // would leave 255 here. The lookup has to succeed before anything on the sprite changes.
    s->setOpacity(50);
    EXPECT_FALSE(s->initWithSpriteFrameName("none.png"));
    EXPECT_FALSE(s->initWithFile("pics/none.png"));
    EXPECT_TRUE(s->isFrameDisplayed(frame("sword.png")));
    EXPECT_EQ(s->getOpacity(), 50);
    EXPECT_EQ(s->getContentSize(), Size(24, 16));
}

TEST_F(SpriteTest, DisplayFrameSwapsThePictureAndKeepsTheLook) {
    Sprite* s = Sprite::createWithSpriteFrameName("sword.png");
    ASSERT_NE(s, nullptr);
    s->setOpacity(80);
    s->setAnchorPoint(Point(0, 0));
    // Unlike the initialisers, this replaces only the picture: texture, rectangle, rotation and
    // size follow the new frame, while the opacity and anchor set above stay.
    s->setDisplayFrame(frame("shield.png"));
    EXPECT_TRUE(s->isFrameDisplayed(frame("shield.png")));
    EXPECT_FALSE(s->isTextureRectRotated());
    EXPECT_EQ(s->getContentSize(), Size(8, 8));
    EXPECT_EQ(s->getOpacity(), 80);
    EXPECT_EQ(s->getAnchorPoint(), Point(0, 0));

    // The result is compared by its values and not by address, so callers shouldn't expect the
    // very object held in the cache.
    SpriteFrame* shown = s->displayFrame();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getTexture(), frame("shield.png")->getTexture());
    EXPECT_EQ(shown->getRect(), Rect(30, 0, 8, 8));
    EXPECT_EQ(shown->getOriginalSize(), Size(8, 8));
    EXPECT_TRUE(s->isFrameDisplayed(shown));
}

TEST_F(SpriteTest, TheTextureRectCanGrowFromNothing) {
    // A zero-width rectangle is valid input and still gives a sprite, which lets a bar start at
    // nothing and widen in steps.
    Sprite* s = Sprite::create("pics/items.png", Rect(0, 0, 0, 32));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(0, 32));
    for (float w : {16.f, 32.f, 64.f}) {
        // Given only a rectangle, the call takes the content size from it.
        s->setTextureRect(Rect(0, 0, w, 32));
        EXPECT_EQ(s->getTextureRect(), Rect(0, 0, w, 32));
        EXPECT_EQ(s->getContentSize(), Size(w, 32));
    }
    // The longer form sets the content size separately: a 10 x 10 rectangle is shown in an area of
    // 12 x 14.
    s->setTextureRect(Rect(0, 0, 10, 10), true, Size(12, 14));
    EXPECT_TRUE(s->isTextureRectRotated());
    EXPECT_EQ(s->getContentSize(), Size(12, 14));
}

TEST_F(SpriteTest, TheBlendPairFollowsTheTexturesPremultipliedAlpha) {
    unsigned char pixels[4 * 4] = {};
    auto* plain = new Texture2D();
    ASSERT_TRUE(
        plain->initWithData(pixels, sizeof pixels, Texture2D::PixelFormat::RGBA8888, 2, 2, Size(2, 2)));
    RefPtr<Texture2D> holdPlain = RefPtr<Texture2D>::adopt(plain);
    Sprite* s = Sprite::createWithTexture(plain);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(2, 2));
    EXPECT_EQ(s->getBlendFunc(), (BlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha}));

    // A PNG decodes premultiplied.
    Texture2D* png = TextureCache::sharedTextureCache()->addImage("pics/items.png");
    ASSERT_NE(png, nullptr);
    Sprite* p = Sprite::createWithTexture(png, Rect(0, 0, 4, 4));
    ASSERT_NE(p, nullptr);
    // With premultiplied pixels the colour already contains the alpha, so the source factor must
    // be one; using source alpha would multiply by it twice and darken soft edges.
    const BlendFunc expected = png->hasPremultipliedAlpha()
                                   ? BlendFunc{kBlendOne, kBlendOneMinusSrcAlpha}
                                   : BlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha};
    EXPECT_EQ(p->getBlendFunc(), expected);

    // This pair differs from both automatic ones, so a recalculation in setTexture would be
    // visible.
    p->setBlendFunc(BlendFunc{kBlendOne, kBlendOne});
    p->setTexture(png); // the same texture keeps the chosen pair
    EXPECT_EQ(p->getBlendFunc(), (BlendFunc{kBlendOne, kBlendOne}));
}

TEST_F(SpriteTest, FadesReachTheSpritesOpacity) {
    Scene* scene = runEmptyScene();
    Sprite* s = Sprite::createWithSpriteFrameName("shield.png");
    ASSERT_NE(s, nullptr);
    scene->addChild(s);
    s->runAction(FadeOut::create(1.0f));
    // Had this step counted, the next one would end at 0.6 s and an opacity of about 102. Instead
    // it ends at 0.5 s, where 255 x 0.5 = 127.5, hence the tolerance of one around 128.
    stepFrames(1, 0.1f); // starts the clock
    stepFrames(1, 0.5f);
    EXPECT_NEAR(s->getOpacity(), 128, 1);
    stepFrames(1, 0.5f);
    EXPECT_EQ(s->getOpacity(), 0);
}
