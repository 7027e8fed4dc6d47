#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/EngineTest.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <time.h>

using namespace engine;
using namespace testsupport;

namespace {

class SpriteFrameCacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writeBytes(tempPath("sheets/items.png"), encodePng(patternRgba(64, 32), 64, 32));
        writeBytes(tempPath("sheets/other.png"), encodePng(patternRgba(16, 16), 16, 16));
        FileUtils::sharedFileUtils()->addSearchPath(tempDir(), true);
    }
    void writeBytes(const std::string& path, const Bytes& bytes) {
        writeTempFile(path.substr(tempDir().size()), std::string(bytes.begin(), bytes.end()));
    }
    SpriteFrameCache* cache() { return SpriteFrameCache::sharedSpriteFrameCache(); }
    // The two-frame sheet "items" and the one-frame sheet "other".
    void writeBothSheets() {
        writeTempFile("sheets/items.plist",
                      sheetPlist(kTwoSheetFrames, "<key>format</key><integer>2</integer>"));
        writeTempFile(
            "sheets/other.plist",
            sheetPlist("<key>other.png</key><dict><key>frame</key><string>{{0,0},{16,16}}</string></dict>",
                       "<key>format</key><integer>1</integer>"));
    }
};

} // namespace

TEST_F(SpriteFrameCacheTest, LoadsAFormat2SheetWithItsTextureBesideIt) {
    writeTempFile("sheets/items.plist",
                  sheetPlist(kTwoSheetFrames, "<key>format</key><integer>2</integer>"
                                              "<key>textureFileName</key><string>items.png</string>"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    SpriteFrame* sword = cache()->spriteFrameByName("sword.png");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getRect(), Rect(2, 4, 20, 10));
    EXPECT_TRUE(sword->isRotated());
    EXPECT_EQ(sword->getOffset(), Point(1, -2));
    EXPECT_EQ(sword->getOriginalSize(), Size(24, 16));
    ASSERT_NE(sword->getTexture(), nullptr);
    EXPECT_EQ(sword->getTexture(), TextureCache::sharedTextureCache()->textureForKey("sheets/items.png"));
    SpriteFrame* shield = cache()->spriteFrameByName("shield.png");
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->isRotated());
    EXPECT_EQ(shield->getOriginalSize(), Size(8, 8));

    LogCapture capture;
    EXPECT_EQ(cache()->spriteFrameByName("bow.png"), nullptr);
    EXPECT_TRUE(capture.contains("bow.png"));
}

TEST_F(SpriteFrameCacheTest, ReadsFormats0Through3) {
    struct Case {
        const char* name;
        std::string frames;
        int format;
        Rect rect;
        bool rotated;
        Point offset;
        Size original;
    };
    const Case cases[] = {
        {"format 0",
         "<key>f.png</key><dict><key>x</key><real>1</real><key>y</key><real>2</real><key>width</key><real>5</"
         "real>"
         "<key>height</key><real>6</real><key>offsetX</key><real>0.5</real><key>offsetY</key><real>-1</real>"
         "<key>originalWidth</key><real>-7</real><key>originalHeight</key><real>8</real></dict>",
         0, Rect(1, 2, 5, 6), false, Point(0.5f, -1), Size(7, 8)},
        {"format 1 ignores rotated",
         "<key>f.png</key><dict><key>frame</key><string>{{3,4},{5,6}}</string><key>offset</key>"
         "<string>{1,1}</string><key>rotated</key><true/><key>sourceSize</key><string>{9,9}</string></dict>",
         1, Rect(3, 4, 5, 6), false, Point(1, 1), Size(9, 9)},
        {"format 3",
         "<key>f.png</key><dict><key>spriteSize</key><string>{10,12}</string><key>spriteOffset</key>"
         "<string>{2,3}</string><key>spriteSourceSize</key><string>{14,16}</string><key>textureRect</key>"
         "<string>{{4,5},{12,10}}</string><key>textureRotated</key><true/><key>aliases</key><array>"
         "<string>alias.png</string></array></dict>",
         3, Rect(4, 5, 10, 12), true, Point(2, 3), Size(14, 16)},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "sheets/s" + std::to_string(n++) + ".plist";
        writeTempFile(
            name, sheetPlist(c.frames, "<key>format</key><integer>" + std::to_string(c.format) +
                                           "</integer><key>textureFileName</key><string>items.png</string>"));
        cache()->removeSpriteFrames();
        ASSERT_TRUE(cache()->addSpriteFramesWithFile(name));
        SpriteFrame* f = cache()->spriteFrameByName("f.png");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getRect(), c.rect);
        EXPECT_EQ(f->isRotated(), c.rotated);
        EXPECT_EQ(f->getOffset(), c.offset);
        EXPECT_EQ(f->getOriginalSize(), c.original);
    }
    EXPECT_EQ(cache()->spriteFrameByName("alias.png"), cache()->spriteFrameByName("f.png"));
}

TEST_F(SpriteFrameCacheTest, TellsWhetherTheSheetIsInTheCacheAfterwards) {
    writeTempFile("sheets/items.plist", sheetPlist(kTwoSheetFrames, "<key>format</key><integer>2</integer>"));
    writeTempFile("sheets/noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>");
    writeTempFile("sheets/garbage.plist", "<plist><dict><key>frames</key>");
    writeTempFile("sheets/notexture.plist",
                  sheetPlist(kTwoSheetFrames,
                             "<key>format</key><integer>2</integer><key>textureFileName</key>"
                             "<string>gone.png</string>"));
    writeTempFile("sheets/format9.plist",
                  sheetPlist(kTwoSheetFrames, "<key>format</key><integer>9</integer>"));
    LogCapture capture;
    // The texture defaults to the list's name with ".png".
    EXPECT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    EXPECT_TRUE(cache()->isSheetLoaded("sheets/items.plist"));
    EXPECT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist")) << "already loaded";
    const std::size_t frames = cache()->frameCount();
    for (const char* broken : {"sheets/missing.plist", "sheets/noframes.plist", "sheets/garbage.plist",
                               "sheets/notexture.plist", "sheets/format9.plist"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(cache()->addSpriteFramesWithFile(broken));
        EXPECT_FALSE(cache()->isSheetLoaded(broken));
    }
    EXPECT_EQ(cache()->frameCount(), frames);
    EXPECT_TRUE(capture.contains("gone.png"));
}

TEST_F(SpriteFrameCacheTest, FramesAreSharedAndTheirRectangleIsMutable) {
    writeTempFile("sheets/items.plist", sheetPlist(kTwoSheetFrames, "<key>format</key><integer>2</integer>"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    SpriteFrame* a = cache()->spriteFrameByName("shield.png");
    a->setRect(Rect(30, 0, 0, 8));
    EXPECT_EQ(cache()->spriteFrameByName("shield.png")->getRect(), Rect(30, 0, 0, 8));
}

TEST_F(SpriteFrameCacheTest, RemovingFramesMakesTheSheetLoadAgain) {
    writeBothSheets();
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    cache()->removeSpriteFramesFromFile("sheets/items.plist");
    EXPECT_EQ(cache()->spriteFrameByName("sword.png"), nullptr);
    EXPECT_NE(cache()->spriteFrameByName("other.png"), nullptr);
    EXPECT_FALSE(cache()->isSheetLoaded("sheets/items.plist"));
    EXPECT_TRUE(cache()->isSheetLoaded("sheets/other.plist"));

    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    RefPtr<SpriteFrame> held(cache()->spriteFrameByName("sword.png"));
    cache()->removeUnusedSpriteFrames();
    EXPECT_EQ(cache()->spriteFrameByName("sword.png"), held.get());
    EXPECT_EQ(cache()->spriteFrameByName("shield.png"), nullptr);
    EXPECT_FALSE(cache()->isSheetLoaded("sheets/items.plist"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("sword.png"), held.get()) << "a frame in the cache keeps its object";
    EXPECT_NE(cache()->spriteFrameByName("shield.png"), nullptr);

    auto own = RefPtr<SpriteFrame>(SpriteFrame::createWithTexture(held->getTexture(), Rect(0, 0, 4, 4)));
    cache()->addSpriteFrame(own, "own.png");
    EXPECT_EQ(cache()->spriteFrameByName("own.png"), own.get());
    EXPECT_EQ(own->getOriginalSize(), Size(4, 4));
    cache()->removeSpriteFrameByName("own.png");
    EXPECT_EQ(cache()->spriteFrameByName("own.png"), nullptr);
    cache()->removeSpriteFrames();
    EXPECT_EQ(cache()->frameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, ASheetReadAgainFollowsItsFileAsItIsNow) {
    auto oneFrame = [](const char* rect) {
        return sheetPlist(std::string("<key>other.png</key><dict><key>frame</key><string>") + rect +
                              "</string></dict>",
                          "<key>format</key><integer>1</integer>");
    };
    writeTempFile("sheets/other.plist", oneFrame("{{0,0},{16,16}}"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("other.png")->getRect(), Rect(0, 0, 16, 16));

    // The same bytes: the same frames again.
    cache()->removeUnusedSpriteFrames();
    ASSERT_EQ(cache()->spriteFrameByName("other.png"), nullptr);
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("other.png")->getRect(), Rect(0, 0, 16, 16));

    // A replaced file is read as it is now, not as it was.
    cache()->removeSpriteFramesFromFile("sheets/other.plist");
    writeTempFile("sheets/other.plist", oneFrame("{{2,4},{8,6}}"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("other.png")->getRect(), Rect(2, 4, 8, 6));

    // A file that lost its frames reads as broken again, and a good one after it loads.
    cache()->removeSpriteFramesFromFile("sheets/other.plist");
    writeTempFile("sheets/other.plist", "<plist><dict></dict></plist>");
    LogCapture lines;
    EXPECT_FALSE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    EXPECT_TRUE(lines.contains("has no frames"));
    writeTempFile("sheets/other.plist", oneFrame("{{0,0},{16,16}}"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("other.png")->getRect(), Rect(0, 0, 16, 16));
}

// What was found stays what a look-up finds while the change count stays: a sheet added under new
// names leaves it, anything that drops or replaces a frame, repoints an alias or forgets a sheet moves it.
TEST_F(SpriteFrameCacheTest, TheChangeCountMovesOnlyWhenAFoundFrameOrLoadedSheetMayGo) {
    writeBothSheets();
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    uint64_t count = SpriteFrameCache::changeGeneration();
    const uint64_t added = SpriteFrameCache::generation();
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    EXPECT_NE(SpriteFrameCache::generation(), added) << "a frame was added";
    EXPECT_EQ(SpriteFrameCache::changeGeneration(), count) << "nothing found before changed";
    auto own = RefPtr<SpriteFrame>(SpriteFrame::createWithTexture(
        cache()->spriteFrameByName("other.png")->getTexture(), Rect(0, 0, 4, 4)));
    cache()->addSpriteFrame(own, "own.png");
    EXPECT_EQ(SpriteFrameCache::changeGeneration(), count) << "a new name";

    auto moved = [&count]() {
        const bool moved = SpriteFrameCache::changeGeneration() != count;
        count = SpriteFrameCache::changeGeneration();
        return moved;
    };
    cache()->addSpriteFrame(own, "other.png");
    EXPECT_TRUE(moved()) << "a frame put under a name that had one";
    cache()->removeSpriteFrameByName("own.png");
    EXPECT_TRUE(moved()) << "a frame dropped";
    cache()->removeSpriteFramesFromFile("sheets/items.plist");
    EXPECT_TRUE(moved()) << "a sheet forgotten";
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    EXPECT_FALSE(moved()) << "read again under its own names";
    cache()->removeUnusedSpriteFrames();
    EXPECT_TRUE(moved()) << "unused frames dropped";
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    moved();
    cache()->removeSpriteFrames();
    EXPECT_TRUE(moved()) << "everything dropped";
}

// A name two sheets carry is the frame of the sheet that had it first: removing the other sheet leaves it,
// and removing it forgets that sheet only.
TEST_F(SpriteFrameCacheTest, ANameTwoSheetsShareStaysTheFirstSheets) {
    auto sheetOf = [](const char* rect) {
        return sheetPlist(std::string("<key>shared.png</key><dict><key>frame</key><string>") + rect +
                              "</string></dict><key>other.png</key><dict><key>frame</key>"
                              "<string>{{0,0},{2,2}}</string></dict>",
                          "<key>format</key><integer>1</integer>");
    };
    writeTempFile("sheets/other.plist", sheetOf("{{1,1},{3,3}}"));
    // "items" with "shared.png" at another place.
    writeTempFile("sheets/items.plist",
                  sheetPlist(std::string(kTwoSheetFrames) +
                                 "<key>shared.png</key><dict><key>frame</key><string>{{5,5},{4,4}}</string>"
                                 "</dict>",
                             "<key>format</key><integer>2</integer>"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("shared.png")->getRect(), Rect(5, 5, 4, 4)) << "the first sheet's";

    cache()->removeSpriteFramesFromFile("sheets/other.plist");
    ASSERT_NE(cache()->spriteFrameByName("shared.png"), nullptr) << "not the removed sheet's frame";
    EXPECT_EQ(cache()->spriteFrameByName("shared.png")->getRect(), Rect(5, 5, 4, 4));
    EXPECT_EQ(cache()->spriteFrameByName("other.png"), nullptr);
    EXPECT_TRUE(cache()->isSheetLoaded("sheets/items.plist"));

    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    cache()->removeSpriteFrameByName("shared.png");
    EXPECT_FALSE(cache()->isSheetLoaded("sheets/items.plist")) << "its frame went";
    EXPECT_TRUE(cache()->isSheetLoaded("sheets/other.plist")) << "the name was never its frame";
    // Read again, "items" brings its frame back.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("shared.png")->getRect(), Rect(5, 5, 4, 4));
}

// A frame removed and put back by another sheet is that sheet's: the first sheet, added and removed again,
// leaves it.
TEST_F(SpriteFrameCacheTest, ASheetRemovedAndAddedAgainLeavesWhatAnotherSheetTookOver) {
    writeTempFile("sheets/items.plist", sheetPlist(kTwoSheetFrames, "<key>format</key><integer>2</integer>"));
    writeTempFile(
        "sheets/other.plist",
        sheetPlist("<key>sword.png</key><dict><key>frame</key><string>{{0,0},{16,16}}</string></dict>",
                   "<key>format</key><integer>1</integer>"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    cache()->removeSpriteFrameByName("sword.png");
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    ASSERT_EQ(cache()->spriteFrameByName("sword.png")->getRect(), Rect(0, 0, 16, 16));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("sword.png")->getRect(), Rect(0, 0, 16, 16)) << "kept its frame";

    cache()->removeSpriteFramesFromFile("sheets/items.plist");
    EXPECT_EQ(cache()->spriteFrameByName("shield.png"), nullptr);
    ASSERT_NE(cache()->spriteFrameByName("sword.png"), nullptr) << "the other sheet's frame stays";
    EXPECT_EQ(cache()->spriteFrameByName("sword.png")->getRect(), Rect(0, 0, 16, 16));
    EXPECT_TRUE(cache()->isSheetLoaded("sheets/other.plist"));

    // Removed, then added: the sheet is whole again, and a second removal finds nothing of it.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    EXPECT_NE(cache()->spriteFrameByName("shield.png"), nullptr);
    cache()->removeSpriteFramesFromFile("sheets/items.plist");
    const uint64_t count = SpriteFrameCache::changeGeneration();
    cache()->removeSpriteFramesFromFile("sheets/items.plist");
    EXPECT_EQ(SpriteFrameCache::changeGeneration(), count) << "nothing of it was left";
    EXPECT_NE(cache()->spriteFrameByName("sword.png"), nullptr);
}

// Unused removal keeps every held frame as it is; a sheet whose frames are all held stays loaded, a sheet
// that lost one reads again and brings back only what went. A frame put under a sheet's name stays that
// sheet's.
TEST_F(SpriteFrameCacheTest, UnusedRemovalKeepsHeldFramesAndForgetsOnlySheetsThatLostOne) {
    writeBothSheets();
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    RefPtr<SpriteFrame> sword(cache()->spriteFrameByName("sword.png"));
    RefPtr<SpriteFrame> other(cache()->spriteFrameByName("other.png"));
    cache()->removeUnusedSpriteFrames();
    EXPECT_EQ(cache()->frameCount(), 2u);
    EXPECT_EQ(cache()->spriteFrameByName("sword.png"), sword.get());
    EXPECT_EQ(cache()->spriteFrameByName("other.png"), other.get());
    EXPECT_EQ(cache()->spriteFrameByName("shield.png"), nullptr);
    EXPECT_FALSE(cache()->isSheetLoaded("sheets/items.plist"));
    EXPECT_TRUE(cache()->isSheetLoaded("sheets/other.plist"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("sword.png"), sword.get());
    EXPECT_NE(cache()->spriteFrameByName("shield.png"), nullptr);

    // Under "other"'s name, a frame of its own: removing it forgets "other", which reads its frame again.
    auto own = RefPtr<SpriteFrame>(SpriteFrame::createWithTexture(other->getTexture(), Rect(0, 0, 4, 4)));
    cache()->addSpriteFrame(own, "other.png");
    own = nullptr;
    other = nullptr;
    AutoreleasePool::current().drain();
    cache()->removeUnusedSpriteFrames();
    EXPECT_FALSE(cache()->isSheetLoaded("sheets/other.plist"));
    EXPECT_FALSE(cache()->isSheetLoaded("sheets/items.plist")) << "shield went";
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("other.png")->getRect(), Rect(0, 0, 16, 16));
}

// Frames added after an unused removal are found under their own names only, each with its own rectangle,
// whatever was removed before them.
TEST_F(SpriteFrameCacheTest, FramesAddedAfterAnUnusedRemovalAreFoundByTheirOwnNames) {
    writeBothSheets();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
        cache()->removeUnusedSpriteFrames();
        EXPECT_EQ(cache()->frameCount(), 0u);
        ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
        EXPECT_EQ(cache()->frameCount(), 1u);
        EXPECT_EQ(cache()->spriteFrameByName("sword.png"), nullptr);
        EXPECT_EQ(cache()->spriteFrameByName("shield.png"), nullptr);
        ASSERT_NE(cache()->spriteFrameByName("other.png"), nullptr);
        EXPECT_EQ(cache()->spriteFrameByName("other.png")->getRect(), Rect(0, 0, 16, 16));
        ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
        EXPECT_EQ(cache()->frameCount(), 3u);
        ASSERT_NE(cache()->spriteFrameByName("sword.png"), nullptr);
        EXPECT_EQ(cache()->spriteFrameByName("sword.png")->getRect(), Rect(2, 4, 20, 10));
        EXPECT_NE(cache()->spriteFrameByName("shield.png"), cache()->spriteFrameByName("sword.png"));
        cache()->removeUnusedSpriteFrames();
        EXPECT_FALSE(cache()->isSheetLoaded("sheets/other.plist"));
    }
}

// A sheet added again after an unused removal is read as its file is now; a frame held across the removal
// (as an animation holds its frames) stays the cache's under its name, whatever the file now says of it,
// and a sprite made from a frame that went still shows what it showed.
TEST_F(SpriteFrameCacheTest, ASheetAddedAgainAfterAnUnusedRemovalFollowsItsFileAndKeepsHeldFrames) {
    writeTempFile("sheets/items.plist", sheetPlist(kTwoSheetFrames, "<key>format</key><integer>2</integer>"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    RefPtr<SpriteFrame> sword(cache()->spriteFrameByName("sword.png"));
    RefPtr<Sprite> sprite(Sprite::createWithSpriteFrameName("shield.png"));
    ASSERT_NE(sprite, nullptr);
    const Rect shown = sprite->getTextureRect();
    AutoreleasePool::current().drain();
    cache()->removeUnusedSpriteFrames();
    EXPECT_EQ(cache()->frameCount(), 1u);
    EXPECT_EQ(cache()->spriteFrameByName("sword.png"), sword.get());
    EXPECT_EQ(cache()->spriteFrameByName("shield.png"), nullptr);

    writeTempFile("sheets/items.plist",
                  sheetPlist("<key>sword.png</key><dict><key>frame</key><string>{{1,1},{5,5}}</string></dict>"
                             "<key>shield.png</key><dict><key>frame</key><string>{{7,3},{6,2}}</string>"
                             "</dict><key>bow.png</key><dict><key>frame</key><string>{{0,9},{3,3}}</string>"
                             "</dict>",
                             "<key>format</key><integer>2</integer>"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    EXPECT_EQ(cache()->frameCount(), 3u);
    ASSERT_NE(cache()->spriteFrameByName("shield.png"), nullptr);
    EXPECT_EQ(cache()->spriteFrameByName("shield.png")->getRect(), Rect(7, 3, 6, 2));
    ASSERT_NE(cache()->spriteFrameByName("bow.png"), nullptr);
    EXPECT_EQ(cache()->spriteFrameByName("bow.png")->getRect(), Rect(0, 9, 3, 3));
    EXPECT_EQ(cache()->spriteFrameByName("sword.png"), sword.get()) << "the held frame keeps its name";
    EXPECT_EQ(sword->getRect(), Rect(2, 4, 20, 10));
    EXPECT_EQ(sprite->getTextureRect(), shown);
    EXPECT_EQ(sprite->getTexture(), sword->getTexture());
}

// A name whose frame went as unused is a name without a frame: a frame put there is addSpriteFrame's own
// (new under that name, and no sheet's), and the sheet read again leaves it.
TEST_F(SpriteFrameCacheTest, AFramePutUnderANameRemovedAsUnusedIsNoSheets) {
    writeBothSheets();
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    Texture2D* texture = cache()->spriteFrameByName("sword.png")->getTexture();
    RefPtr<Texture2D> keep(texture);
    RefPtr<SpriteFrame> other(cache()->spriteFrameByName("other.png"));
    cache()->removeUnusedSpriteFrames();
    ASSERT_EQ(cache()->frameCount(), 1u);

    const uint64_t count = SpriteFrameCache::changeGeneration();
    auto own = RefPtr<SpriteFrame>(SpriteFrame::createWithTexture(texture, Rect(0, 0, 4, 4)));
    cache()->addSpriteFrame(own, "shield.png");
    EXPECT_EQ(SpriteFrameCache::changeGeneration(), count) << "a name without a frame";
    EXPECT_EQ(cache()->frameCount(), 2u);
    EXPECT_EQ(cache()->spriteFrameByName("shield.png"), own.get());

    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
    EXPECT_EQ(cache()->frameCount(), 3u);
    EXPECT_EQ(cache()->spriteFrameByName("shield.png"), own.get()) << "a name in the cache keeps its frame";
    cache()->removeSpriteFrameByName("shield.png");
    EXPECT_TRUE(cache()->isSheetLoaded("sheets/items.plist")) << "the frame was never the sheet's";
    cache()->removeSpriteFramesFromFile("sheets/items.plist");
    EXPECT_EQ(cache()->spriteFrameByName("sword.png"), nullptr);
    EXPECT_EQ(cache()->frameCount(), 1u);
    EXPECT_EQ(cache()->spriteFrameByName("other.png"), other.get());
}

// A sheet of more frames than a close keeps room for: removed as unused and added again, whole, each name
// its own frame; and again after a second removal.
TEST_F(SpriteFrameCacheTest, ALargeSheetRemovedAsUnusedComesBackWhole) {
    constexpr int kFrames = 1500;
    std::string frames;
    for (int i = 0; i < kFrames; ++i)
        frames += "<key>f" + std::to_string(i) + ".png</key><dict><key>frame</key><string>{{" +
                  std::to_string(i % 60) + "," + std::to_string(i / 60) + "},{1,1}}</string></dict>";
    writeTempFile("sheets/items.plist", sheetPlist(frames, "<key>format</key><integer>1</integer>"));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
        ASSERT_EQ(cache()->frameCount(), static_cast<std::size_t>(kFrames));
        for (int i : {0, 1, 777, 1023, 1024, kFrames - 1}) {
            SpriteFrame* f = cache()->spriteFrameByName("f" + std::to_string(i) + ".png");
            ASSERT_NE(f, nullptr) << i;
            EXPECT_EQ(f->getRect(), Rect(static_cast<float>(i % 60), static_cast<float>(i / 60), 1, 1)) << i;
        }
        cache()->removeUnusedSpriteFrames();
        EXPECT_EQ(cache()->frameCount(), 0u);
        EXPECT_EQ(cache()->spriteFrameByName("f5.png"), nullptr);
        EXPECT_FALSE(cache()->isSheetLoaded("sheets/items.plist"));
    }
}

// Between two adds of the same file, names leave the cache by every road (by name, by sheet, all at once):
// each add finds the frames it puts back under their own names.
TEST_F(SpriteFrameCacheTest, ASheetAddedAgainAfterNamesLeftTheCacheFindsEachName) {
    writeBothSheets();
    const std::function<void()> roads[] = {
        [this] { cache()->removeSpriteFrameByName("shield.png"); },
        [this] { cache()->removeSpriteFramesFromFile("sheets/items.plist"); },
        [this] { cache()->removeSpriteFrames(); },
    };
    for (const auto& leave : roads) {
        ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
        cache()->removeUnusedSpriteFrames();
        ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
        leave();
        ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
        ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/items.plist"));
        ASSERT_NE(cache()->spriteFrameByName("shield.png"), nullptr);
        EXPECT_EQ(cache()->spriteFrameByName("shield.png")->getOriginalSize(), Size(8, 8));
        ASSERT_NE(cache()->spriteFrameByName("sword.png"), nullptr);
        EXPECT_EQ(cache()->spriteFrameByName("sword.png")->getRect(), Rect(2, 4, 20, 10));
        EXPECT_EQ(cache()->frameCount(), 3u);
        cache()->removeUnusedSpriteFrames();
        EXPECT_EQ(cache()->frameCount(), 0u);
    }
}

namespace {

// A one-frame sheet "other" of the given frame rectangle: rectangles of one length make files of one size.
std::string oneFrameSheet(const std::string& rect) {
    return sheetPlist("<key>other.png</key><dict><key>frame</key><string>" + rect + "</string></dict>",
                      "<key>format</key><integer>1</integer>");
}

int64_t wallNowNs() {
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Sets the file's access and modification times to the given moment; its status-change time becomes now
// (nothing can set that back).
void setFileTimes(const std::string& path, int64_t ns) {
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = ns / 1'000'000'000;
    times[0].tv_nsec = times[1].tv_nsec = ns % 1'000'000'000;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

constexpr int64_t kSecond = 1'000'000'000;

class SheetStampTest : public SpriteFrameCacheTest {
protected:
    FileUtils* files() { return FileUtils::sharedFileUtils(); }
    uint64_t reads() { return files()->diskReadCount(); }
    Rect otherRect() {
        SpriteFrame* f = cache()->spriteFrameByName("other.png");
        return f ? f->getRect() : Rect(-1, -1, -1, -1);
    }
    // The sheet loaded, dropped as unused by a close with cache clearing, and added again.
    bool addAgain() {
        cache()->removeUnusedSpriteFrames();
        return cache()->addSpriteFramesWithFile("sheets/other.plist");
    }
    // Stamps judged as if every read came `ahead` after the wall clock's now: a file whose times lie
    // that far back was written long before the read.
    void readLater(int64_t ahead) {
        files()->setStampClock([ahead] { return wallNowNs() + ahead; });
    }
};

} // namespace

// A file changed in the tick of its read, or just after, may keep its times and size: a sheet whose file's
// times lie less than two seconds before its read is read again on every add (and a file rewritten in
// place, of the same size, at once gives its new frames), whichever of its times is the recent one.
TEST_F(SheetStampTest, ASheetChangedCloseToItsReadIsReadAgain) {
    struct Case {
        const char* name;
        bool modificationSetBack; // the status-change time alone is recent
    };
    for (const Case& c : {Case{"just written", false}, Case{"modification time set back", true}}) {
        SCOPED_TRACE(c.name);
        const std::string path = writeTempFile("sheets/other.plist", oneFrameSheet("{{0,0},{16,16}}"));
        if (c.modificationSetBack) setFileTimes(path, wallNowNs() - 100 * kSecond);
        ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
        ASSERT_EQ(otherRect(), Rect(0, 0, 16, 16));

        const uint64_t before = reads();
        ASSERT_TRUE(addAgain());
        EXPECT_EQ(reads(), before + 1)
            << "the stamp of a file changed so close to its read vouches for nothing";
        EXPECT_EQ(otherRect(), Rect(0, 0, 16, 16));

        writeTempFile("sheets/other.plist", oneFrameSheet("{{2,4},{16,16}}"));
        if (c.modificationSetBack) setFileTimes(path, wallNowNs() - 100 * kSecond);
        ASSERT_TRUE(addAgain());
        EXPECT_EQ(otherRect(), Rect(2, 4, 16, 16));
        cache()->removeSpriteFrames();
    }
}

// A sheet whose file's times lay long before its read comes back after a close without being read, until
// its file changes: written again in place (same size), replaced by another file of the same size and
// modification time (renamed over it: another inode), or removed (a missing sheet, as without a stamp).
TEST_F(SheetStampTest, ASheetSettledBeforeItsReadComesBackUnreadUntilItsFileChanges) {
    readLater(10 * kSecond);
    const std::string path = tempPath("sheets/other.plist");
    struct Case {
        const char* name;
        std::function<void(int64_t modified)> change;
        bool loads;
    };
    const Case cases[] = {
        {"written again in place",
         [&](int64_t) { writeTempFile("sheets/other.plist", oneFrameSheet("{{2,4},{16,16}}")); }, true},
        {"renamed over",
         [&](int64_t modified) {
             const std::string other = writeTempFile("sheets/new.plist", oneFrameSheet("{{2,4},{16,16}}"));
             setFileTimes(other, modified);
             ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
         },
         true},
        {"removed", [&](int64_t) { ASSERT_EQ(::unlink(path.c_str()), 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeTempFile("sheets/other.plist", oneFrameSheet("{{0,0},{16,16}}"));
        const int64_t modified = wallNowNs() - 100 * kSecond;
        setFileTimes(path, modified);
        ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));

        const uint64_t before = reads();
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(addAgain());
            EXPECT_EQ(otherRect(), Rect(0, 0, 16, 16));
        }
        EXPECT_EQ(reads(), before) << "the kept bytes came back unread";

        c.change(modified);
        if (c.loads) {
            ASSERT_TRUE(addAgain());
            EXPECT_EQ(reads(), before + 1);
            EXPECT_EQ(otherRect(), Rect(2, 4, 16, 16));
        } else {
            LogCapture lines;
            EXPECT_FALSE(addAgain());
            EXPECT_EQ(otherRect(), Rect(-1, -1, -1, -1));
            EXPECT_FALSE(cache()->isSheetLoaded("sheets/other.plist"));
            writeTempFile("sheets/other.plist", oneFrameSheet("{{4,8},{16,16}}"));
            ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
            EXPECT_EQ(otherRect(), Rect(4, 8, 16, 16));
        }
        cache()->removeSpriteFrames();
    }
}

// The kept bytes are what the content filter gave: a sheet the filter changes is read and filtered on
// every add; one it passed through unchanged comes back unread while that filter stays, and is read again
// (and filtered by the new one) once another is set.
TEST_F(SheetStampTest, ASheetTheContentFilterChangesIsReadOnEveryAdd) {
    readLater(10 * kSecond);
    const std::string path = writeTempFile("sheets/other.plist", oneFrameSheet("{{0,0},{16,16}}"));
    setFileTimes(path, wallNowNs() - 100 * kSecond);
    auto moving = [](const std::string& p, std::vector<unsigned char> bytes) {
        std::string s(bytes.begin(), bytes.end());
        const std::size_t at = s.find("{{0,0}");
        if (p.find("other.plist") != std::string::npos && at != std::string::npos) s.replace(at, 6, "{{6,6}");
        return std::vector<unsigned char>(s.begin(), s.end());
    };
    auto passing = [](const std::string&, std::vector<unsigned char> bytes) { return bytes; };

    files()->setContentFilter(moving);
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/other.plist"));
    EXPECT_EQ(otherRect(), Rect(6, 6, 16, 16));
    uint64_t before = reads();
    ASSERT_TRUE(addAgain());
    EXPECT_EQ(reads(), before + 1);
    EXPECT_EQ(otherRect(), Rect(6, 6, 16, 16));

    files()->setContentFilter(passing);
    ASSERT_TRUE(addAgain());
    EXPECT_EQ(otherRect(), Rect(0, 0, 16, 16));
    before = reads();
    ASSERT_TRUE(addAgain());
    EXPECT_EQ(reads(), before) << "passed through unchanged: the file's own bytes";

    files()->setContentFilter(moving);
    ASSERT_TRUE(addAgain());
    EXPECT_EQ(reads(), before + 1);
    EXPECT_EQ(otherRect(), Rect(6, 6, 16, 16));
}
