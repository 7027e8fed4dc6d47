/*
 * Checks how a picture stored as two files, a WebP colour part and a JPEG alpha part, is rebuilt
 * into one RGBA PNG with the suffix ".qng". The tests follow the data along that path: name rules,
 * decoding of the parts, mixing into RGBA, writing the PNG, and decoding it again to compare
 * pixels. Most inputs are small generated pictures written to a temporary directory, and refusals
 * are also checked through captured log lines. The last tests use the manager's queue and
 * background worker, which belong to one shared instance, so they call waitUntilIdle before
 * looking at the results.
 */
#include "resources/PngFileMgr.h"

#include "engine/AtomicWriteChecks.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <png.h>
#include <set>
#include <thread>
#include <zlib.h>

using namespace testsupport;

namespace {

// The manager is one shared instance that outlives each test, so a worker started by one test
// could still be touching its files when the test body ends. TearDown therefore waits for the
// worker first and runs the base teardown second; swapping the two would let a rebuild run on
// while the fixture is being taken apart.
class PngFileMgrTest : public EngineTest {
protected:
    void TearDown() override {
        PngFileMgr::shareMyself()->waitUntilIdle();
        EngineTest::TearDown();
    }
    PngFileMgr* mgr() { return PngFileMgr::shareMyself(); }
};

// What a PNG file says about itself: colour type and text chunks, read with libpng's full interface.
struct PngInfo {
    bool ok = false;
    // Zero is a real PNG value for both colour type (grey) and interlace (none), so -1 marks a
    // field that was not read.
    int colourType = -1;
    int bitDepth = 0;
    int interlace = -1;
    std::vector<std::pair<std::string, std::string>> texts;
};

// Read position over a buffer it does not own. Both the buffer and the Reader must live until the
// libpng read struct is destroyed, because libpng keeps only a pointer to the Reader.
struct Reader {
    const Bytes* bytes;
    std::size_t at = 0;
};

// The libpng read callback has to deliver exactly n bytes or not return at all. When fewer are
// left, png_error jumps back to the setjmp point in inspectPng, so the copy below never runs past
// the end.
void readFromBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    if (r->at + n > r->bytes->size()) png_error(png, "short");
    std::copy(r->bytes->begin() + r->at, r->bytes->begin() + r->at + n, out);
    r->at += n;
}

// Reads the header and the chunks in front of the pixel data, since png_read_info stops at the
// first IDAT. A text chunk placed after the pixels would not show up in texts. The strings are
// copied out before the read struct, which owns them, is destroyed.
PngInfo inspectPng(const Bytes& bytes) {
    PngInfo info;
    Reader reader{&bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pinfo = png_create_info_struct(png);
    // Any libpng error from here on lands in this branch. It returns a fresh PngInfo, with ok
    // false, because info is changed after setjmp and its value is not reliable after the jump;
    // png and pinfo are set before it and can still be freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &pinfo, nullptr);
        return PngInfo();
    }
    png_set_read_fn(png, &reader, readFromBytes);
    png_read_info(png, pinfo);
    info.colourType = png_get_color_type(png, pinfo);
    info.bitDepth = png_get_bit_depth(png, pinfo);
    info.interlace = png_get_interlace_type(png, pinfo);
    png_textp text = nullptr;
    int count = 0;
    png_get_text(png, pinfo, &text, &count);
    for (int i = 0; i < count; ++i) {
        info.texts.emplace_back(text[i].key, text[i].text);
        // The mark changes the key, so a test comparing keys fails if the writer switches from
        // plain tEXt chunks. Uncompressed iTXt is marked as well, because libpng gives it a
        // different constant.
        if (text[i].compression != PNG_TEXT_COMPRESSION_NONE) info.texts.back().first += " (compressed)";
    }
    png_destroy_read_struct(&png, &pinfo, nullptr);
    info.ok = true;
    return info;
}

// No success flag comes back; callers compare the pixels with the expected ones.
Bytes decodeRgba(const Bytes& png) {
    engine::ImageCodec::Decoded d;
    engine::ImageCodec::decodePng(png.data(), png.size(), d);
    return d.pixels;
}

} // namespace

TEST_F(PngFileMgrTest, NameRules) {
    struct Case {
        const char* path;
        const char* name;
        const char* dir;
        const char* base;
        const char* suffix;
        const char* converted;
        const char* rgb;
    };
    // The suffix starts at the last dot of the file name, so "x.tar.png" has base "x.tar", and the
    // dot in "a.b/file" belongs to the directory and gives no suffix. Conversion turns ".png" into
    // ".qng" and ".jpg" into ".dpg", matches case exactly and leaves other names as they are. The
    // colour part name drops whatever suffix there is and adds "_RGB.kpg".
    const Case cases[] = {
        {"d/e/x.png", "x.png", "d/e/", "x", ".png", "d/e/x.qng", "d/e/x_RGB.kpg"},
        {"y.jpg", "y.jpg", "", "y", ".jpg", "y.dpg", "y_RGB.kpg"},
        {"d/X.PNG", "X.PNG", "d/", "X", ".PNG", "d/X.PNG", "d/X_RGB.kpg"},
        {"a.b/file", "file", "a.b/", "file", "", "a.b/file", "a.b/file_RGB.kpg"},
        {"d/x.tar.png", "x.tar.png", "d/", "x.tar", ".png", "d/x.tar.qng", "d/x.tar_RGB.kpg"},
        {"d/x.webp", "x.webp", "d/", "x", ".webp", "d/x.webp", "d/x_RGB.kpg"},
        {"/abs/p.png", "p.png", "/abs/", "p", ".png", "/abs/p.qng", "/abs/p_RGB.kpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PngFileMgr::getFileNameByPath(c.path), c.name);
        EXPECT_EQ(PngFileMgr::getFileDirPath(c.path), c.dir);
        EXPECT_EQ(PngFileMgr::getFileNameWithoutSuffix(c.path), c.base);
        EXPECT_EQ(PngFileMgr::getFileSuffix(c.path), c.suffix);
        EXPECT_EQ(PngFileMgr::convertPictureSuffixName(c.path), c.converted);
        EXPECT_EQ(PngFileMgr::getRGB_JpgPath(c.path), c.rgb);
    }
    EXPECT_EQ(PngFileMgr::getAlpha_JpgPath("d/x.png"), "d/x_Alpha.kpg");
    // The tail is appended exactly as given after the suffix is removed, so the result has no
    // extension unless the tail brings one.
    EXPECT_EQ(PngFileMgr::getDiff_JpgPath("d/x.png", "-tail"), "d/x-tail");
    EXPECT_TRUE(PngFileMgr::isCurrentPicType("x.png", "png"));
    EXPECT_FALSE(PngFileMgr::isCurrentPicType(".png", "png"))
        << "the dot must stand after the first character";
    EXPECT_FALSE(PngFileMgr::isCurrentPicType("x.PNG", "png"));
    EXPECT_FALSE(PngFileMgr::isCurrentPicType("d.png/x", "png"));
    EXPECT_TRUE(PngFileMgr::IsTheSuffix("d/x.png", "png"));
    EXPECT_FALSE(PngFileMgr::IsTheSuffix("d/x.png", "jpg"));
}

TEST_F(PngFileMgrTest, AlphaPartModesAndTheirPictureNames) {
    struct Case {
        const char* path;
        int mode;
        const char* qng;
        const char* png;
    };
    // The mode tells which kind of alpha part a path names: 1 for "_Alpha.kpg", 2 for
    // "_Alpha.jpg", -1 for anything else. The second argument of getFileNameByAlphaPicPath picks
    // the result's suffix, 1 for ".qng" and 2 for ".png", independently of the part's own suffix.
    // A path that is no alpha part gives an empty string.
    const Case cases[] = {
        {"d/x_Alpha.kpg", 1, "d/x.qng", "d/x.png"},
        {"d/x_Alpha.jpg", 2, "d/x.qng", "d/x.png"},
        {"d/x_RGB.kpg", -1, "", ""},
        {"d/x_Alpha.png", -1, "", ""},
        {"x_Alpha", -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PngFileMgr::isHasAimPngMode(c.path), c.mode);
        EXPECT_EQ(PngFileMgr::getFileNameByAlphaPicPath(c.path, 1), c.qng);
        EXPECT_EQ(PngFileMgr::getFileNameByAlphaPicPath(c.path, 2), c.png);
    }
    // An unknown mode still strips "_Alpha.kpg" and adds the dot, but no extension follows it.
    EXPECT_EQ(PngFileMgr::getFileNameByAlphaPicPath("d/x_Alpha.kpg", 7), "d/x.");
}

TEST_F(PngFileMgrTest, ExistenceTestsCountEmptyFilesAsAbsentAndNeedBothParts) {
    writeTempFile("empty.qng", "");
    writeTempFile("one.qng", "1");
    EXPECT_FALSE(PngFileMgr::isExistFile(tempPath("empty.qng")));
    EXPECT_TRUE(PngFileMgr::isExistFile(tempPath("one.qng")));
    EXPECT_FALSE(PngFileMgr::isExistFile(tempPath("none.qng")));
    EXPECT_FALSE(PngFileMgr::isExistFile(""));
    EXPECT_FALSE(PngFileMgr::isExistFile(tempDir())); // opens, but no byte to read

    const SplitPicture pic = makeSplitPicture(8, 8);
    ASSERT_TRUE(writeSplitPicture(tempDir(), "x", pic));
    // "half" gets a colour part and no alpha part, so the check below has to look for both files.
    writeBytes(tempPath("half_RGB.kpg"), pic.colourPart);
    EXPECT_TRUE(PngFileMgr::isHasJPEG_Mode(tempPath("x.png")));
    EXPECT_FALSE(PngFileMgr::isHasJPEG_Mode(tempPath("half.png")));
    engine::LogCapture capture;
    // Both parts of "x" are on disk at this point, so the refusal comes from the ".jpg" suffix and
    // not from a missing file.
    EXPECT_FALSE(PngFileMgr::isHasJPEG_Mode(tempPath("x.jpg")));
    EXPECT_TRUE(capture.contains("is no a png"));
}

TEST_F(PngFileMgrTest, PartDecodersGiveRgbAndOneAlphaSamplePerPixel) {
    const SplitPicture pic = makeSplitPicture(10, 6);
    ASSERT_TRUE(writeSplitPicture(tempDir(), "x", pic));
    Bytes pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(PngFileMgr::read_ImgPixel_webp(tempPath("x_RGB.kpg"), pixels, w, h));
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(pixels, pic.rgb);
    // The same vector is reused on purpose of the check: it held 10 * 6 * 3 = 180 colour bytes and
    // must now hold exactly 60 alpha bytes, so the decoder has to replace the contents and not
    // append.
    ASSERT_TRUE(PngFileMgr::read_JPEG_file(tempPath("x_Alpha.kpg"), pixels, w, h));
    EXPECT_EQ(pixels, pic.alpha);
    // A copy is handed over because the decoder empties its input, and pic.colourPart would
    // otherwise be lost to the test.
    Bytes input = pic.colourPart;
    ASSERT_TRUE(PngFileMgr::read_WebpFrom_Memory(std::move(input), w, h, pixels));
    EXPECT_TRUE(input.empty()) << "the input bytes are consumed";
    EXPECT_EQ(pixels, pic.rgb);

    engine::LogCapture capture;
    EXPECT_FALSE(PngFileMgr::read_ImgPixel_webp(tempPath("none_RGB.kpg"), pixels, w, h));
    // The vector was full from the decode above, so this shows that a failed read clears the
    // output instead of leaving old pixels in it.
    EXPECT_TRUE(pixels.empty());
    // Both parts carry the suffix ".kpg", so the content decides which decoder accepts a file.
    EXPECT_FALSE(PngFileMgr::read_JPEG_file(tempPath("x_RGB.kpg"), pixels, w, h)) << "a WebP is no JPEG";
    EXPECT_TRUE(capture.contains("cannot open input file"));
}

TEST_F(PngFileMgrTest, RecombinesIntoStraightRgba) {
    const SplitPicture pic = makeSplitPicture(17, 9, 3);
    ASSERT_TRUE(writeSplitPicture(tempDir(), "x", pic));
    Bytes pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(PngFileMgr::getPngPixelDataByMixJpegs(tempPath("x.png"), pixels, w, h));
    EXPECT_EQ(w, 17);
    EXPECT_EQ(h, 9);
    EXPECT_EQ(pixels, pic.expectedRgba());

    auto record = PngFileMgr::getPngImgDataInfoByMixWebPsIntoPng(tempPath("x.png"), "", "");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->kind, tSMALL_IMG_HEADER::kKindRGBA);
    EXPECT_EQ(record->getBufferSize(), 17 * 9 * 4);
    // With empty strings for the other two arguments the record keeps the full file name, suffix
    // included. Records made with a tag such as "_RGB" lose the suffix, as the next test shows.
    EXPECT_EQ(record->name, "x.png");
}

TEST_F(PngFileMgrTest, OpaqueAlphaGivesTheColourPixelsAndTheWrittenPngIsRgbaWithItsTexts) {
    const int w = 12, h = 5;
    const Bytes rgb = patternRgb(w, h);
    auto colour = PngFileMgr::createImgDataInfoByInfo(Bytes(rgb), tempPath("x.png"), "_RGB", w, h);
    auto alpha = PngFileMgr::createImgDataInfoByInfo(Bytes(w * h, 255), tempPath("x.png"), "_Alpha", w, h);
    EXPECT_EQ(colour->name, "x_RGB");
    EXPECT_EQ(colour->path, tempPath("x_RGB"));
    // A fully opaque alpha record and a missing one must give the same result: the colour bytes
    // with 255 after each group of three.
    for (const tSMALL_IMG_HEADER* a : {static_cast<const tSMALL_IMG_HEADER*>(alpha.get()),
                                       static_cast<const tSMALL_IMG_HEADER*>(nullptr)}) {
        auto mixed = PngFileMgr::mixTagImgDataInfos(colour.get(), a);
        ASSERT_TRUE(mixed);
        Bytes expected;
        for (std::size_t i = 0; i < rgb.size(); i += 3)
            expected.insert(expected.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
        EXPECT_EQ(mixed->data, expected);
        EXPECT_EQ(mixed->kind, tSMALL_IMG_HEADER::kKindRGBA);
    }
    auto mixed = PngFileMgr::mixTagImgDataInfos(colour.get(), alpha.get());
    // The author text is static state that the writer picks up, so it has to be set before the
    // write. It is set again right afterwards so that later tests do not write the example text.
    PngFileMgr::setAuthorText("pictures.example");
    ASSERT_EQ(PngFileMgr::generatePngByImgDataInfo(tempPath("x.qng"), mixed.get()), 1);
    PngFileMgr::setAuthorText("dornavi.com");
    const Bytes written = readBytes(tempPath("x.qng"));
    const PngInfo info = inspectPng(written);
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.colourType, PNG_COLOR_TYPE_RGB_ALPHA);
    EXPECT_EQ(info.bitDepth, 8);
    EXPECT_EQ(info.interlace, PNG_INTERLACE_NONE);
    const std::vector<std::pair<std::string, std::string>> texts = {{"Author", "pictures.example"},
                                                                    {"Description", "png"}};
    // Comparing the whole list fixes the order and the number of the text chunks, and a
    // "(compressed)" mark on a key would break the equality too.
    EXPECT_EQ(info.texts, texts);
    EXPECT_EQ(decodeRgba(written), mixed->data);
}

namespace {
// Pictures whose rows the PNG filters and zlib's match finder treat differently: noise (nothing to
// find), flat runs with a transparent border (long matches), a gradient (filtered rows near zero) and
// a picture wider than zlib's window of rows.
Bytes kindOfPicture(int kind, int w, int h) {
    Bytes rgba(static_cast<std::size_t>(w) * h * 4);
    // The seed depends on the kind alone, so a picture of a given kind and size has the same bytes
    // on each run and a failure can be repeated.
    uint32_t x = 77u + static_cast<uint32_t>(kind);
    for (int y = 0; y < h; ++y) {
        for (int i = 0; i < w; ++i) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * w + i) * 4];
            x = x * 1664525u + 1013904223u;
            switch (kind) {
            case 0:
                for (int c = 0; c < 4; ++c)
                    p[c] = static_cast<unsigned char>(x >> (8 * c));
                break;
            case 1: {
                // The transparent frame is three pixels wide on each side. In the 4000x9 picture
                // that leaves rows 3 to 5 opaque; a picture of six rows or fewer would be
                // transparent throughout.
                const bool border = i < 3 || y < 3 || i >= w - 3 || y >= h - 3;
                // Bands of 16 pixels take the values 0, 40, 80, 120 and then start again, so a row
                // repeats every 64 pixels.
                p[0] = static_cast<unsigned char>(40 * (i / 16 % 4));
                p[1] = 200;
                p[2] = static_cast<unsigned char>(y / 8);
                p[3] = border ? 0 : 255;
                break;
            }
            default:
                p[0] = static_cast<unsigned char>(i);
                p[1] = static_cast<unsigned char>(y);
                // The top bits of the generator add 0 to 3, so neighbouring rows are close but not
                // equal. The casts wrap at 256, which is harmless because the same bytes serve as
                // input and as expected result.
                p[2] = static_cast<unsigned char>((i + y) / 2 + ((x >> 28) & 3));
                p[3] = static_cast<unsigned char>(255 - i / 4);
                break;
            }
        }
    }
    return rgba;
}
} // namespace

// The rebuild writes with its own compression choice: whatever it is, the ".qng" decodes to exactly
// the pixels it was given, for every kind of picture and odd sizes.
TEST_F(PngFileMgrTest, TheWrittenQngDecodesToTheSamePixels) {
    struct Case {
        const char* what;
        int kind, w, h;
    };
    // The sizes cover edges as well as contents: a single pixel, rows of one pixel, and rows of
    // 4000 * 4 = 16000 bytes plus a filter byte, of which zlib's 32 KiB window holds about two.
    const Case cases[] = {{"noise", 0, 301, 257}, {"flat runs", 1, 640, 200}, {"gradient", 2, 255, 300},
                          {"one pixel", 0, 1, 1}, {"one column", 2, 1, 700},  {"wide rows", 1, 4000, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes rgba = kindOfPicture(c.kind, c.w, c.h);
        auto record = PngFileMgr::createImgDataInfoByInfo(Bytes(rgba), tempPath("k.png"), "", c.w, c.h);
        // createImgDataInfoByInfo takes no kind, so it is set here, before the writer sees the
        // record; the data has four bytes per pixel.
        record->kind = tSMALL_IMG_HEADER::kKindRGBA;
        ASSERT_EQ(PngFileMgr::generatePngByImgDataInfo(tempPath("k.qng"), record.get()), 1);
        const Bytes written = readBytes(tempPath("k.qng"));
        engine::ImageCodec::Decoded d;
        ASSERT_TRUE(engine::ImageCodec::decodePng(written.data(), written.size(), d));
        EXPECT_EQ(d.width, c.w);
        EXPECT_EQ(d.height, c.h);
        EXPECT_EQ(d.pixels, rgba);
    }
}

// Every compression the writer can be asked for gives the same pixels back, and the defaults are
// libpng's own (what an unchosen write gives).
TEST_F(PngFileMgrTest, EveryPngCompressionChoiceRoundTrips) {
    using C = engine::ImageCodec::PngCompression;
    const int w = 97, h = 61;
    const Bytes rgba = kindOfPicture(2, w, h);
    Bytes unchosen;
    ASSERT_TRUE(engine::ImageCodec::encodePng(rgba.data(), w, h, 4, unchosen));
    Bytes defaults;
    ASSERT_TRUE(engine::ImageCodec::encodePng(rgba.data(), w, h, 4, C{}, defaults));
    EXPECT_EQ(defaults, unchosen);
    // Kept as text: GCC's -O3 misreads the bound of the vector comparison inside std::set.
    std::set<std::string> distinct;
    // Five levels, five strategies and seven filter choices make 175 files. PNG compression is
    // lossless, so each must decode to the same pixels however different its bytes are.
    for (int level : {0, 1, 3, 6, 9}) {
        for (int strategy : {-1, Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE}) {
            for (int filters : {-1, PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG,
                                PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
                SCOPED_TRACE(testing::Message() << level << " " << strategy << " " << filters);
                Bytes png;
                ASSERT_TRUE(
                    engine::ImageCodec::encodePng(rgba.data(), w, h, 4, C{level, strategy, filters}, png));
                engine::ImageCodec::Decoded d;
                ASSERT_TRUE(engine::ImageCodec::decodePng(png.data(), png.size(), d));
                EXPECT_EQ(d.pixels, rgba);
                distinct.insert(std::string(png.begin(), png.end()));
            }
        }
    }
    // The choices reach the writer: they do not all give the same file.
    EXPECT_GT(distinct.size(), 20u);
}

TEST_F(PngFileMgrTest, MixingRecordsRefusesMismatchedOrShortBuffers) {
    // A 4x4 colour record needs 48 bytes and its alpha 16. The short records lack one byte each
    // (47 and 15), while the 5x4 alpha has all its 20 bytes, so it can be refused only for its
    // size.
    auto colour = PngFileMgr::createImgDataInfoByInfo(Bytes(4 * 4 * 3, 1), "x.png", "_RGB", 4, 4);
    auto shortColour = PngFileMgr::createImgDataInfoByInfo(Bytes(4 * 4 * 3 - 1, 1), "x.png", "_RGB", 4, 4);
    auto wider = PngFileMgr::createImgDataInfoByInfo(Bytes(5 * 4, 9), "x.png", "_Alpha", 5, 4);
    auto shortAlpha = PngFileMgr::createImgDataInfoByInfo(Bytes(4 * 4 - 1, 9), "x.png", "_Alpha", 4, 4);
    auto empty = PngFileMgr::createImgDataInfoByInfo(Bytes(), "x.png", "_RGB", 0, 0);
    engine::LogCapture capture;
    EXPECT_FALSE(PngFileMgr::mixTagImgDataInfos(colour.get(), wider.get()));
    EXPECT_FALSE(PngFileMgr::mixTagImgDataInfos(colour.get(), shortAlpha.get()));
    // A null alpha is accepted when the colour record is good, so here the missing byte is the
    // reason for the refusal, and in the next check the empty picture is.
    EXPECT_FALSE(PngFileMgr::mixTagImgDataInfos(shortColour.get(), nullptr));
    EXPECT_FALSE(PngFileMgr::mixTagImgDataInfos(empty.get(), nullptr));
    EXPECT_FALSE(PngFileMgr::mixTagImgDataInfos(nullptr, nullptr));
    EXPECT_TRUE(capture.contains("colour part 4x4, alpha part 5x4"));
}

TEST_F(PngFileMgrTest, RebuildWritesTheQngAndLeavesThePartsOrWritesNothingWithoutThem) {
    const SplitPicture pic = makeSplitPicture(20, 11);
    ASSERT_TRUE(writeSplitPicture(tempDir(), "x", pic));
    ASSERT_TRUE(PngFileMgr::mixJpgsIntoPng(tempPath("x.png"), "", ""));
    EXPECT_EQ(decodeRgba(readBytes(tempPath("x.qng"))), pic.expectedRgba());
    EXPECT_TRUE(fileExists(tempPath("x_RGB.kpg")));
    EXPECT_TRUE(fileExists(tempPath("x_Alpha.kpg")));
    // An existing ".qng" is overwritten.
    writeTempFile("x.qng", "stale");
    // This second rebuild can work only because the first one left both parts in place. The
    // background path differs: it deletes them after success.
    ASSERT_TRUE(PngFileMgr::mixJpgsIntoPng(tempPath("x.png"), "", ""));
    EXPECT_EQ(decodeRgba(readBytes(tempPath("x.qng"))), pic.expectedRgba());

    writeBytes(tempPath("y_RGB.kpg"), pic.colourPart);
    EXPECT_FALSE(PngFileMgr::mixJpgsIntoPng(tempPath("y.png"), "", ""));
    EXPECT_FALSE(fileExists(tempPath("y.qng")));
}

TEST_F(PngFileMgrTest, MismatchedOrCorruptPartsAreRefusedWithAReason) {
    const SplitPicture pic = makeSplitPicture(16, 16);
    const SplitPicture wide = makeSplitPicture(24, 16);
    Bytes truncatedAlpha(pic.alphaPart.begin(), pic.alphaPart.end() - 30);
    Bytes garbledColour = pic.colourPart;
    // The first 30 bytes stay intact, among them the RIFF and first chunk headers, so the file
    // still looks like a WebP and the damage sits in the data behind them. XOR with a non-zero
    // value changes each byte it touches.
    for (std::size_t i = 30; i < garbledColour.size(); ++i)
        garbledColour[i] ^= 0x5A;
    struct Case {
        const char* name;
        Bytes colour;
        Bytes alpha;
        const char* reason;
    };
    const Case cases[] = {
        {"wider colour", wide.colourPart, pic.alphaPart, "colour part 24x16, alpha part 16x16"},
        {"wider alpha", pic.colourPart, wide.alphaPart, "colour part 16x16, alpha part 24x16"},
        {"truncated alpha", pic.colourPart, truncatedAlpha, "alpha part does not decode"},
        {"garbled colour", garbledColour, pic.alphaPart, "read_ImgPixel_webp failed"},
        {"colour is a jpeg", pic.alphaPart, pic.alphaPart, "colour part does not decode"},
        {"empty alpha", pic.colourPart, Bytes(), "alpha part does not decode"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own base name, so a file left by one case cannot affect the checks of
        // the next.
        const std::string base = "p" + std::to_string(n++);
        writeBytes(tempPath(base + "_RGB.kpg"), c.colour);
        writeBytes(tempPath(base + "_Alpha.kpg"), c.alpha);
        engine::LogCapture capture;
        // The vector starts with contents so that the check for emptiness proves that the call
        // cleared it.
        Bytes pixels{1, 2, 3};
        int w = -1, h = -1;
        EXPECT_FALSE(PngFileMgr::getPngPixelDataByMixJpegs(tempPath(base + ".png"), pixels, w, h));
        EXPECT_TRUE(pixels.empty());
        EXPECT_TRUE(capture.contains(c.reason));
        EXPECT_FALSE(PngFileMgr::mixJpgsIntoPng(tempPath(base + ".png"), "", ""));
        EXPECT_FALSE(fileExists(tempPath(base + ".qng")));
    }
}

TEST_F(PngFileMgrTest, PngWriterRefusals) {
    auto empty = std::make_unique<tSMALL_IMG_HEADER>();
    empty->kind = tSMALL_IMG_HEADER::kKindRGBA;
    EXPECT_EQ(PngFileMgr::generatePngByImgDataInfo(tempPath("empty.qng"), empty.get()), -1);
    EXPECT_FALSE(fileExists(tempPath("empty.qng"))) << "a refused record writes nothing";
    EXPECT_FALSE(PngFileMgr::isExistFile(tempPath("empty.qng")));
    // A picture rebuilt before stays whole.
    writeTempFile("kept.qng", "an older picture");
    EXPECT_EQ(PngFileMgr::generatePngByImgDataInfo(tempPath("kept.qng"), empty.get()), -1);
    EXPECT_EQ(testsupport::readAll(tempPath("kept.qng")), "an older picture");

    auto tall = std::make_unique<tSMALL_IMG_HEADER>();
    tall->kind = tSMALL_IMG_HEADER::kKindRGBA;
    tall->width = 1;
    // No data is attached to this record, yet the expected message is about the height. The height
    // check therefore has to come before the check of the data length.
    tall->height = 0x40000000;
    engine::LogCapture capture;
    EXPECT_EQ(PngFileMgr::generatePngByImgDataInfo(tempPath("tall.qng"), tall.get()), -1);
    EXPECT_TRUE(capture.contains("Image is too tall to process in memory"));

    auto shortData = std::make_unique<tSMALL_IMG_HEADER>();
    shortData->kind = tSMALL_IMG_HEADER::kKindRGBA;
    shortData->width = shortData->height = 4;
    // 4 * 4 * 4 = 64 bytes are needed and 63 are given. The byte pushed below completes the
    // record, so the two writes after it differ only in their path: the missing directory fails
    // and the plain path succeeds.
    shortData->data.assign(4 * 4 * 4 - 1, 0);
    EXPECT_EQ(PngFileMgr::generatePngByImgDataInfo(tempPath("short.qng"), shortData.get()), -1);
    shortData->data.push_back(0);
    EXPECT_EQ(PngFileMgr::generatePngByImgDataInfo(tempPath("no/such/dir/x.qng"), shortData.get()), -1);
    EXPECT_EQ(PngFileMgr::generatePngByImgDataInfo(tempPath("ok.qng"), shortData.get()), 1);
    EXPECT_EQ(PngFileMgr::generatePngByImgDataInfo(tempPath("null.qng"), nullptr), -1);
}

// The encoder failing on the way (here a file-size limit, as a full disk would be) logs the writer's
// line and leaves no picture; a file that cannot be opened at all is no encoder failure.
TEST_F(PngFileMgrTest, AWriteCutShortLogsTheWritersLine) {
    auto noisy = std::make_unique<tSMALL_IMG_HEADER>();
    noisy->kind = tSMALL_IMG_HEADER::kKindRGBA;
    noisy->width = noisy->height = 128;
    noisy->data.resize(128 * 128 * 4);
    // Noise hardly compresses, so the PNG of these 65536 bytes stays well above the 4096-byte
    // limit and the write is certain to be cut. Flat data of the same size could fit and the test
    // would prove nothing.
    unsigned state = 11;
    for (unsigned char& b : noisy->data) {
        state = state * 1103515245u + 12345u;
        b = static_cast<unsigned char>(state >> 16);
    }
    const std::string path = tempPath("cut.qng");
    // The limited write runs in a child process, so its outcome comes back as text: "-1 1" means
    // that the writer returned -1 and logged its line once.
    const testsupport::ChildRun run = testsupport::runUnderFileSizeLimit(4096, [&] {
        engine::LogCapture capture;
        const int result = PngFileMgr::generatePngByImgDataInfo(path, noisy.get());
        return std::to_string(result) + " " +
               std::to_string(capture.count("[write_png_file] Error during end of write"));
    });
    // Exceeding a file-size limit raises a signal that ends a process by default, so a normal exit
    // is checked before the report is read.
    ASSERT_TRUE(run.exited) << "signal " << run.signal;
    EXPECT_EQ(run.report, "-1 1");
    EXPECT_FALSE(fileExists(path));

    engine::LogCapture capture;
    EXPECT_EQ(PngFileMgr::generatePngByImgDataInfo(tempPath("no/such/dir/x.qng"), noisy.get()), -1);
    EXPECT_FALSE(capture.contains("[write_png_file]"));
}

TEST_F(PngFileMgrTest, RebuiltPicturesAreAtomicWrites) {
    // Makes a square record, flat or noisy. The 4x4 flat one encodes to a tiny file and the
    // 128x128 noisy one to a large file, so the two results cannot be mistaken for each other.
    auto record = [](int side, bool noise) {
        auto r = std::make_unique<tSMALL_IMG_HEADER>();
        r->kind = tSMALL_IMG_HEADER::kKindRGBA;
        r->width = r->height = side;
        r->data.assign(static_cast<std::size_t>(side) * side * 4, 0x80);
        unsigned state = 7;
        if (noise)
            for (unsigned char& b : r->data) {
                state = state * 1103515245u + 12345u;
                b = static_cast<unsigned char>(state >> 16);
            }
        return r;
    };
    const auto small = record(4, false);
    const auto large = record(128, true);
    const std::string path = tempPath("Resources/ui/a.qng");
    testsupport::expectAtomicWrites(
        {path, [&] { return PngFileMgr::generatePngByImgDataInfo(path, small.get()) == 1; },
         [&] { return PngFileMgr::generatePngByImgDataInfo(path, large.get()) == 1; }});
    engine::ImageCodec::Decoded d;
    const Bytes written = readBytes(path);
    ASSERT_TRUE(engine::ImageCodec::decodePng(written.data(), written.size(), d));
    // The picture left at the path after the checks is the small one, whole and decodable; a width
    // of 128 would mean that the large write had replaced it.
    EXPECT_EQ(d.width, 4);
}

TEST_F(PngFileMgrTest, BackgroundRebuildRunsOneWorkerInQueueOrderAndDeletesTheParts) {
    std::vector<SplitPicture> pics;
    for (int i = 0; i < 4; ++i) {
        // The widths run from 8 to 11, so a result written under the wrong name would not match
        // its expected pixels.
        pics.push_back(makeSplitPicture(8 + i, 8, i));
        ASSERT_TRUE(writeSplitPicture(tempDir(), "q" + std::to_string(i), pics.back()));
    }
    engine::LogCapture capture;
    for (int i = 1; i < 4; ++i)
        mgr()->addPngPathIntoQueue(tempPath("q" + std::to_string(i) + ".png"));
    // All three paths are still waiting, which shows that addPngPathIntoQueue does not start a
    // worker. mixPngInOtherThread queues its own path behind them and then starts one, hence the
    // order q1, q2, q3, q0 below.
    EXPECT_EQ(mgr()->getOtherTreadQueue().size(), 3u);
    EXPECT_TRUE(mgr()->mixPngInOtherThread(tempPath("q0.png")));
    mgr()->waitUntilIdle();
    EXPECT_FALSE(mgr()->isWorkerRunning());
    EXPECT_TRUE(mgr()->getOtherTreadQueue().empty());
    EXPECT_EQ(capture.count("mixPngInOtherThread new thread"), 1);
    EXPECT_EQ(capture.count("kill Success!"), 1);
    std::vector<std::string> taken;
    for (const std::string& line : capture.lines()) {
        const std::size_t at = line.find("taking ");
        // The path follows the word "taking " in the log line, and 7 is the length of that word
        // with its space.
        if (at != std::string::npos) taken.push_back(PngFileMgr::getFileNameByPath(line.substr(at + 7)));
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"q1.png", "q2.png", "q3.png", "q0.png"}));
    for (int i = 0; i < 4; ++i) {
        const std::string base = "q" + std::to_string(i);
        SCOPED_TRACE(base);
        EXPECT_EQ(decodeRgba(readBytes(tempPath(base + ".qng"))), pics[i].expectedRgba());
        EXPECT_FALSE(fileExists(tempPath(base + "_RGB.kpg")));
        EXPECT_FALSE(fileExists(tempPath(base + "_Alpha.kpg")));
    }
    // Idle again: the next queueing starts a new worker.
    ASSERT_TRUE(writeSplitPicture(tempDir(), "q9", pics[0]));
    mgr()->mixPngInOtherThread(tempPath("q9.png"));
    mgr()->waitUntilIdle();
    // The capture has been running since the first batch, so the count is a total: one worker for
    // the four paths and one for this path.
    EXPECT_EQ(capture.count("mixPngInOtherThread new thread"), 2);
    EXPECT_TRUE(fileExists(tempPath("q9.qng")));
}

TEST_F(PngFileMgrTest, AFailedRebuildKeepsThePartsAndATwiceQueuedPathIsRebuiltOnce) {
    const SplitPicture pic = makeSplitPicture(8, 8);
    writeBytes(tempPath("bad_RGB.kpg"), pic.colourPart);
    // Forty bytes are too few for the alpha part to decode. "bad" is queued first, so the worker
    // must also get past a failed rebuild to reach "twice".
    writeBytes(tempPath("bad_Alpha.kpg"), Bytes(pic.alphaPart.begin(), pic.alphaPart.begin() + 40));
    ASSERT_TRUE(writeSplitPicture(tempDir(), "twice", pic));
    engine::LogCapture capture;
    mgr()->addPngPathIntoQueue(tempPath("bad.png"));
    mgr()->addPngPathIntoQueue(tempPath("twice.png"));
    mgr()->mixPngInOtherThread(tempPath("twice.png"));
    mgr()->waitUntilIdle();
    EXPECT_TRUE(fileExists(tempPath("bad_RGB.kpg")));
    EXPECT_TRUE(fileExists(tempPath("bad_Alpha.kpg")));
    EXPECT_FALSE(PngFileMgr::isExistFile(tempPath("bad.qng")));
    EXPECT_TRUE(mgr()->getOtherTreadQueue().empty());
    // The first rebuild of "twice" deletes its parts, so the second has nothing to work from and
    // must leave the finished ".qng" untouched.
    EXPECT_EQ(decodeRgba(readBytes(tempPath("twice.qng"))), pic.expectedRgba());
    EXPECT_FALSE(fileExists(tempPath("twice_RGB.kpg")));
    EXPECT_EQ(capture.count("failed!"), 0) << "the second rebuild finds no parts and deletes nothing";
}

TEST_F(PngFileMgrTest, PathsQueuedFromSeveralThreadsWhileWorkersEndAreAllRebuilt) {
    const int kThreads = 3, kEach = 8;
    // Such a small picture keeps each rebuild short, so workers are likely to run out of work
    // while the threads are still queueing. A path added just as a worker ends must still be
    // picked up, by that worker or by a new one.
    const SplitPicture pic = makeSplitPicture(4, 4);
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kEach; ++i)
            writeSplitPicture(tempDir(), "t" + std::to_string(t) + "_" + std::to_string(i), pic);
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < kEach; ++i) {
                mgr()->mixPngInOtherThread(
                    tempPath("t" + std::to_string(t) + "_" + std::to_string(i) + ".png"));
                std::this_thread::yield();
            }
        });
    }
    for (auto& th : threads)
        th.join();
    // The wait comes after the joins: before them the manager could be idle for a moment with more
    // paths still to come.
    mgr()->waitUntilIdle();
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kEach; ++i) {
            const std::string base = "t" + std::to_string(t) + "_" + std::to_string(i);
            // A path lost between two workers shows up here as a missing ".qng", and the base name
            // tells which thread queued it and at which step.
            EXPECT_TRUE(PngFileMgr::isExistFile(tempPath(base + ".qng"))) << base;
            EXPECT_FALSE(fileExists(tempPath(base + "_RGB.kpg"))) << base;
        }
    }
}
