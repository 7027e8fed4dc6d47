/*
 * Runs the picture hooks through the engine's file, image and texture classes, over a writable
 * directory and a package in a temporary place. A picture stored as a colour part and an alpha
 * part is recombined when it is loaded. In writable storage that load also queues a rebuild on
 * another thread, which leaves one ".qng" file and removes the parts; in the package the parts
 * stay. Tests therefore wait for the rebuild to become idle before they look at the files. The
 * premultiplied flag shows which form was read: set for recombined pixels, clear for the rebuilt
 * picture.
 */
#include "resources/PictureLoadingHooks.h"
#include "resources/PngFileMgr.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "support/EngineTest.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <minizip/zip.h>
#include <thread>

using namespace engine;
using namespace testsupport;

namespace {

// Sets up both places a picture can come from and installs the hooks before each test.
class PictureLoadingHooksTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directories(store());
        std::filesystem::create_directories(tempPath("pkg/pics"));
        files()->setPackageRoot(tempPath("pkg"));
        // The writable directory comes first, so a picture there is found before one of the same
        // name in the package. "pics/" is relative and is resolved under the package root.
        files()->setSearchPaths({store(), "pics/"});
        PictureLoadingHooks::install();
    }
    void TearDown() override {
        // A rebuild may still be running when the test body ends. It has to finish before the base
        // class takes down what it set up.
        PngFileMgr::shareMyself()->waitUntilIdle();
        EngineTest::TearDown();
    }
    FileUtils* files() { return FileUtils::sharedFileUtils(); }
    // Writable storage: an absolute search directory.
    std::string store() const { return tempPath("store/"); }
    std::string pkg() const { return tempPath("pkg/pics/"); }

    // Loads by name through the normal image path, hooks included, and gives null on failure so
    // that a test can check the result directly.
    RefPtr<Image> load(const std::string& name) {
        // adopt takes over the reference that new created; a further retain would leak the image.
        auto image = RefPtr<Image>::adopt(new Image());
        if (!image->initWithImageFile(name)) return nullptr;
        return image;
    }
};

struct ZipEntry {
    std::string name;
    Bytes data;
};

// Writes a real zip archive with minizip. After the first failure the remaining entries are
// skipped, because each step is joined to ok with &&.
bool makeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile z = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!z) return false;
    bool ok = true;
    for (const auto& e : entries) {
        zip_fileinfo info{};
        ok = ok && zipOpenNewFileInZip64(z, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                         Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(z, e.data.data(), static_cast<unsigned>(e.data.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(z) == ZIP_OK;
    }
    // zipClose stands first so that it runs even when an entry failed; with ok in front, the
    // archive would stay open.
    return zipClose(z, nullptr) == ZIP_OK && ok;
}

} // namespace

// Follows one picture through both stages: recombined on the first load, then read from the
// rebuilt file.
TEST_F(PictureLoadingHooksTest, ASplitPictureInWritableStorageIsRecombinedThenRebuilt) {
    const SplitPicture pic = makeSplitPicture(19, 7, 1);
    ASSERT_TRUE(writeSplitPicture(store(), "x", pic));
    // No "x.png" exists on disk, only its two parts, yet the name resolves as if it did.
    EXPECT_EQ(files()->fullPathForFilename("x.png"), store() + "x.png");

    LogCapture capture;
    auto image = load("x.png");
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->isPremultipliedAlpha());
    EXPECT_EQ(image->getWidth(), 19);
    EXPECT_EQ(image->getData(), pic.expectedPremultiplied());
    // Both the log count and the file checks below depend on the background work being finished.
    PngFileMgr::shareMyself()->waitUntilIdle();
    EXPECT_EQ(capture.count("mixPngInOtherThread new thread"), 1);
    EXPECT_TRUE(PngFileMgr::isExistFile(store() + "x.qng"));
    EXPECT_FALSE(fileExists(store() + "x_RGB.kpg"));
    EXPECT_FALSE(fileExists(store() + "x_Alpha.kpg"));

    // From now on the rebuilt picture is read as a PNG: straight alpha, nothing recombined.
    files()->purgeCachedEntries();
    // The lookup made earlier in this test gave "x.png", so the remembered entries must be dropped
    // before the same name can lead to the new file.
    EXPECT_EQ(files()->fullPathForFilename("x.png"), store() + "x.qng");
    // Forgets the messages of the first load, so that the check for "recombining" covers only the
    // second one.
    capture.clear();
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage("x.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(texture->getPixelData(), pic.expectedRgba());
    EXPECT_FALSE(capture.contains("recombining"));
    EXPECT_TRUE(PngFileMgr::shareMyself()->getOtherTreadQueue().empty());
}

// At the file level the pixels come back straight, with their size and the raw flag set: 6x5 gives
// 120 bytes of RGBA. The multiplication by alpha happens later, when an image is made from them.
TEST_F(PictureLoadingHooksTest, TheReadOfAnAbsoluteNameGivesRawPixelsAndQueuesTheRebuild) {
    const SplitPicture pic = makeSplitPicture(6, 5, 2);
    ASSERT_TRUE(writeSplitPicture(store(), "r", pic));
    Bytes out;
    int w = 0, h = 0;
    bool raw = false;
    LogCapture capture;
    ASSERT_TRUE(files()->getFileDataEx(store() + "r.png", out, w, h, raw));
    EXPECT_TRUE(raw);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 5);
    EXPECT_EQ(out, pic.expectedRgba());
    PngFileMgr::shareMyself()->waitUntilIdle();
    EXPECT_TRUE(capture.contains("taking " + store() + "r.png"));
}

// A second name means ".qng" for ".png" and ".dpg" for ".jpg". The three parts cover both files
// present, only the second present, and a second file that is empty.
TEST_F(PictureLoadingHooksTest, SecondNamesStandInForMissingPictures) {
    const int w = 8, h = 8;
    const Bytes rgba = patternRgba(w, h);
    // Both x.png and x.qng: the absolute read of x.png gives the bytes of x.qng.
    writeBytes(store() + "both.png", encodePng(patternRgba(w, h, 9), w, h));
    writeBytes(store() + "both.qng", encodePng(rgba, w, h));
    Bytes out;
    int ow = 0, oh = 0;
    bool raw = false;
    ASSERT_TRUE(files()->getFileDataEx(store() + "both.png", out, ow, oh, raw));
    // The bytes are still an encoded file, not pixels, so the raw flag stays clear.
    EXPECT_FALSE(raw);
    EXPECT_EQ(out, readBytes(store() + "both.qng"));

    // y.jpg absent, y.dpg present: resolved to y.dpg, decoded as JPEG.
    writeBytes(store() + "y.dpg", encodeJpeg(patternRgb(w, h), w, h, 3));
    EXPECT_EQ(files()->fullPathForFilename("y.jpg"), store() + "y.dpg");
    auto image = load("y.jpg");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getSourceFormat(), Image::Format::JPEG);
    EXPECT_EQ(Image::formatForPath(store() + "y.dpg"), Image::Format::JPEG);
    EXPECT_EQ(Image::formatForPath(store() + "z.qng"), Image::Format::PNG);
    // Saving follows the same table: ".qng" writes PNG, ".kpg" JPEG.
    ASSERT_TRUE(image->saveToFile(store() + "saved.qng"));
    ASSERT_TRUE(image->saveToFile(store() + "saved.kpg"));
    // Looks at the first 8 bytes of what was written, the length of the PNG signature, so the
    // content is checked and not the extension.
    EXPECT_EQ(engine::ImageCodec::detectFormat(readBytes(store() + "saved.qng").data(), 8),
              Image::Format::PNG);
    EXPECT_EQ(engine::ImageCodec::detectFormat(readBytes(store() + "saved.kpg").data(), 8),
              Image::Format::JPEG);

    // An empty second name counts as absent.
    writeBytes(store() + "e.qng", Bytes());
    LogCapture capture;
    // The empty file is passed over, and the name comes back unchanged, without a directory.
    EXPECT_EQ(files()->fullPathForFilename("e.png"), "e.png");
    EXPECT_FALSE(load("e.png"));
}

// Nothing is written into the package, so the parts remain the only source and have to be combined
// again each time.
TEST_F(PictureLoadingHooksTest, ASplitPictureInThePackageIsRecombinedAtEveryLoadAndNeverRebuilt) {
    const SplitPicture pic = makeSplitPicture(9, 9, 4);
    ASSERT_TRUE(writeSplitPicture(pkg(), "p", pic));
    EXPECT_EQ(files()->fullPathForFilename("p.png"), pkg() + "p.png");
    LogCapture capture;
    for (int i = 0; i < 2; ++i) {
        Texture2D* texture = TextureCache::sharedTextureCache()->addImage("p.png");
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->hasPremultipliedAlpha());
        EXPECT_EQ(texture->getPixelData(), pic.expectedPremultiplied());
        // Empties the texture cache so that the second round goes back to the files. Otherwise the
        // cached texture would answer and "recombining" would be logged once, not twice.
        TextureCache::sharedTextureCache()->removeAllTextures();
    }
    EXPECT_EQ(capture.count("recombining"), 2);
    EXPECT_FALSE(capture.contains("new thread"));
    EXPECT_TRUE(PngFileMgr::shareMyself()->getOtherTreadQueue().empty());
    EXPECT_FALSE(fileExists(pkg() + "p.qng"));
    EXPECT_TRUE(fileExists(pkg() + "p_RGB.kpg"));
}

TEST_F(PictureLoadingHooksTest, ASplitPictureInsideAZippedPackageIsRecombinedFromItsEntries) {
    const SplitPicture pic = makeSplitPicture(10, 4, 5);
    const Bytes jpeg = encodeJpeg(patternRgb(4, 4), 4, 4, 3);
    // Entry names carry the "assets/" prefix, and there is no entry for "z.png" itself; it is
    // known only through its parts.
    ASSERT_TRUE(makeZip(tempPath("app.apk"), {{"assets/pics/z_RGB.kpg", pic.colourPart},
                                              {"assets/pics/z_Alpha.kpg", pic.alphaPart},
                                              {"assets/pics/j.dpg", jpeg}}));
    ASSERT_TRUE(files()->setPackageZip(tempPath("app.apk")));
    EXPECT_EQ(files()->fullPathForFilename("z.png"), "assets/pics/z.png");
    EXPECT_EQ(files()->fullPathForFilename("j.jpg"), "assets/pics/j.dpg");
    LogCapture capture;
    auto image = load("z.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getData(), pic.expectedPremultiplied());
    EXPECT_TRUE(load("j.jpg"));
    EXPECT_FALSE(capture.contains("new thread"));
}

// With the hooks installed, pictures without parts or second names keep their usual behaviour.
TEST_F(PictureLoadingHooksTest, OrdinaryPicturesAndFilesLoadAsWithoutTheHooks) {
    const Bytes png = encodePng(patternRgba(5, 5), 5, 5);
    writeBytes(store() + "plain.png", png);
    writeBytes(store() + "empty.plist", Bytes());
    Bytes out;
    int w = 0, h = 0;
    bool raw = false;
    ASSERT_TRUE(files()->getFileDataEx("plain.png", out, w, h, raw));
    EXPECT_FALSE(raw);
    // Width and height are reported only for raw pixels; for an encoded file w keeps the zero it
    // was given.
    EXPECT_EQ(w, 0);
    EXPECT_EQ(out, png);
    auto image = load("plain.png");
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->isPremultipliedAlpha());
    EXPECT_EQ(image->getData(), patternRgba(5, 5));
    // An empty file still counts as present under its own name. Emptiness rules out only second
    // names.
    EXPECT_EQ(files()->fullPathForFilename("empty.plist"), store() + "empty.plist");
    EXPECT_FALSE(files()->getFileDataEx("nothing.png", out, w, h, raw));
}

TEST_F(PictureLoadingHooksTest, CorruptOrMismatchedPartsGiveNoPictureAndKeepTheParts) {
    const SplitPicture pic = makeSplitPicture(8, 8);
    const SplitPicture other = makeSplitPicture(8, 16);
    writeBytes(store() + "bad_RGB.kpg", pic.colourPart);
    // Cut to 50 bytes, so the alpha part exists but cannot be decoded.
    writeBytes(store() + "bad_Alpha.kpg", Bytes(pic.alphaPart.begin(), pic.alphaPart.begin() + 50));
    writeBytes(store() + "odd_RGB.kpg", pic.colourPart);
    // An intact alpha part from an 8x16 picture, which does not fit the 8x8 colour part.
    writeBytes(store() + "odd_Alpha.kpg", other.alphaPart);
    LogCapture capture;
    for (const char* name : {"bad", "odd"}) {
        SCOPED_TRACE(name);
        Bytes out;
        int w = 0, h = 0;
        bool raw = false;
        EXPECT_FALSE(files()->getFileDataEx(store() + name + ".png", out, w, h, raw));
        // The raw flag is set although the read fails, so a caller must check the return value
        // before it uses the flag or the buffer.
        EXPECT_TRUE(raw);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(TextureCache::sharedTextureCache()->addImage(std::string(name) + ".png"), nullptr);
    }
    PngFileMgr::shareMyself()->waitUntilIdle();
    EXPECT_TRUE(capture.contains("colour part 8x8, alpha part 8x16"));
    // The parts are the only copy of the picture, so a failed recombination must not delete them.
    for (const char* part : {"bad_RGB.kpg", "bad_Alpha.kpg", "odd_RGB.kpg", "odd_Alpha.kpg"}) {
        EXPECT_TRUE(fileExists(store() + part)) << part;
    }
    EXPECT_FALSE(PngFileMgr::isExistFile(store() + "bad.qng"));
}

// Each colour is multiplied by alpha plus one and divided by 256, rounding down. For 200 with
// alpha 127 that is 200 * 128 / 256 = 100; 255 with alpha 128 gives 32895 / 256, so 128. Alpha 255
// leaves a colour unchanged, and alpha 0 gives 0 for these values.
TEST_F(PictureLoadingHooksTest, RawPixelsArePremultipliedWithAPlusOne) {
    const Bytes straight = {200, 100, 50, 0, 200, 100, 50, 127, 200, 100, 50, 255, 255, 255, 255, 128};
    auto image = RefPtr<Image>::adopt(new Image());
    ASSERT_TRUE(PictureLoadingHooks::initWithImageData_MixJpegs(*image, Bytes(straight), 2, 2));
    const Bytes expected = {0, 0, 0, 0, 100, 50, 25, 127, 200, 100, 50, 255, 128, 128, 128, 128};
    EXPECT_EQ(image->getData(), expected);
    EXPECT_TRUE(image->isPremultipliedAlpha());
    // A 2x2 picture needs 16 bytes, so 15 are refused, as is an empty picture of size zero.
    EXPECT_FALSE(PictureLoadingHooks::initWithImageData_MixJpegs(*image, Bytes(15, 1), 2, 2));
    EXPECT_FALSE(PictureLoadingHooks::initWithImageData_MixJpegs(*image, Bytes(), 0, 0));
}

// Three threads, the texture loader and the main thread read the same pictures while these are
// being rebuilt, so a load can meet the parts, the new file or the change between them.
TEST_F(PictureLoadingHooksTest, LoaderAndMainThreadsLoadSplitPicturesWhileTheyAreRebuilt) {
    const int kPictures = 6;
    std::vector<SplitPicture> pics;
    for (int i = 0; i < kPictures; ++i) {
        // Widths of 16 to 21 and separate seeds make the pictures differ, so a mix-up between them
        // is noticed.
        pics.push_back(makeSplitPicture(16 + i, 12, i));
        ASSERT_TRUE(writeSplitPicture(store(), "m" + std::to_string(i), pics.back()));
    }
    // Either form is right: recombined (premultiplied) before the rebuild, the ".qng" (straight) after.
    auto matches = [&](int i, const Bytes& data, bool premultiplied) {
        // Reads pics without a lock. That holds because the vector is filled before the first
        // thread starts and not changed afterwards.
        return data == (premultiplied ? pics[i].expectedPremultiplied() : pics[i].expectedRgba());
    };
    // The threads count failures here, and the main thread checks the total once they have been
    // joined.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 4; ++round) {
                for (int i = 0; i < kPictures; ++i) {
                    // Shifts the start by the thread number, so the threads work on different
                    // pictures at a time: thread 2 goes 2, 3, 4, 5, 0, 1.
                    const int k = (i + t) % kPictures;
                    // Even rounds use the short name, which goes through the search paths, and odd
                    // rounds the absolute one, so both ways in are exercised.
                    const std::string name = round % 2 ? store() + "m" + std::to_string(k) + ".png"
                                                       : "m" + std::to_string(k) + ".png";
                    auto image = RefPtr<Image>::adopt(new Image());
                    if (!image->initWithImageFile(name) ||
                        !matches(k, image->getData(), image->isPremultipliedAlpha())) {
                        ++wrong;
                    }
                }
            }
        });
    }
    // Collects the textures of the asynchronous loads. A failed load would appear as a null entry,
    // so it is still counted.
    struct Sink : Object {
        std::vector<Texture2D*> got;
        void done(Object* t) { got.push_back(dynamic_cast<Texture2D*>(t)); }
    };
    auto sink = RefPtr<Sink>::adopt(new Sink());
    runEmptyScene();
    for (int i = 0; i < kPictures; ++i) {
        TextureCache::sharedTextureCache()->addImageAsync("m" + std::to_string(i) + ".png", sink,
                                                          callfuncO_selector(Sink::done));
    }
    for (int i = 0; i < kPictures; ++i) {
        Texture2D* t =
            TextureCache::sharedTextureCache()->addImage(store() + "m" + std::to_string(i) + ".png");
        // Only non-fatal checks may stand between starting and joining the threads: an early
        // return would destroy joinable threads, which ends the program.
        EXPECT_TRUE(t && matches(i, t->getPixelData(), t->hasPremultipliedAlpha())) << i;
    }
    for (auto& th : threads)
        th.join();
    TextureCache::sharedTextureCache()->waitForLoader();
    // The loader being done does not mean the callbacks have run; they are delivered as frames
    // pass. Seven frames allow one for each of the six pictures and one to spare.
    stepFrames(kPictures + 1, 1.0f / 60);
    EXPECT_EQ(wrong.load(), 0);
    ASSERT_EQ(sink->got.size(), std::size_t(kPictures));
    for (Texture2D* t : sink->got)
        EXPECT_NE(t, nullptr);
    // The files are checked only after the last rebuild, when each picture must have its ".qng"
    // and no alpha part left.
    PngFileMgr::shareMyself()->waitUntilIdle();
    for (int i = 0; i < kPictures; ++i) {
        EXPECT_TRUE(PngFileMgr::isExistFile(store() + "m" + std::to_string(i) + ".qng")) << i;
        EXPECT_FALSE(fileExists(store() + "m" + std::to_string(i) + "_Alpha.kpg")) << i;
    }
}
