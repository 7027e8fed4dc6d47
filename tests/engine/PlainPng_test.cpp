/*
 * Checks a quick PNG reader against libpng: for the same bytes it must give identical pixels or
 * decline, and the combined decoder must then answer as libpng does. Inputs are asset files,
 * pictures encoded with chosen filters and levels, and encoded files patched byte by byte. Patched
 * files go through helpers that walk the chunks and recompute CRCs, so that a case breaks just the
 * part it is about. The fixture tests further down carry the same pictures through the texture
 * cache, its loader thread and deferred images, where pixels must equal the source pattern
 * whichever reader comes first.
 */
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/EngineTest.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;
using namespace testsupport;

namespace {

// Where one chunk lies in a file. From `at` come 4 bytes of length, 4 of type, `length` bytes of
// body and 4 of CRC, so the body starts at `at + 8` and the whole chunk takes `length + 12`. The
// offsets go stale once bytes are inserted or erased before the chunk.
struct Chunk {
    std::size_t at; // the length field's offset
    uint32_t length;
    std::string type;
};

// PNG and zlib store numbers with the highest byte first. The bytes are widened to uint32_t before
// the shift, because a byte of 128 or more shifted by 24 as an int would reach the sign bit. The
// caller must make sure that four bytes exist at `at`.
uint32_t readBig(const Bytes& b, std::size_t at) {
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

void writeBig(Bytes& b, std::size_t at, uint32_t v) {
    b[at] = static_cast<unsigned char>(v >> 24);
    b[at + 1] = static_cast<unsigned char>(v >> 16);
    b[at + 2] = static_cast<unsigned char>(v >> 8);
    b[at + 3] = static_cast<unsigned char>(v);
}

// Walks from chunk to chunk, beginning after the 8-byte signature. The loop condition covers the
// 12 fixed bytes of a chunk, so length and type can be read; the body's length is taken as
// written, and a last chunk cut in its body would still be listed.
std::vector<Chunk> chunksOf(const Bytes& b) {
    std::vector<Chunk> out;
    for (std::size_t at = 8; at + 12 <= b.size();) {
        const uint32_t length = readBig(b, at);
        out.push_back({at, length, std::string(b.begin() + at + 4, b.begin() + at + 8)});
        at += 12 + length;
    }
    return out;
}

// The CRC covers type and body but not the length field, hence the start at `at + 4` and the count
// `length + 4`. For an IHDR at 8 with 13 bytes it is written at 8 + 8 + 13 = 29. The chunk must
// still have the length recorded in `c`.
void fixCrc(Bytes& b, const Chunk& c) {
    writeBig(b, c.at + 8 + c.length, static_cast<uint32_t>(crc32(0, b.data() + c.at + 4, c.length + 4)));
}

// Builds a complete chunk with a valid CRC, so a file it is put into differs only by having that
// chunk. `type` must supply four characters; an empty body gives a valid chunk of 12 bytes.
Bytes chunkBytes(const char* type, const Bytes& body) {
    Bytes out(12 + body.size());
    writeBig(out, 0, static_cast<uint32_t>(body.size()));
    std::memcpy(out.data() + 4, type, 4);
    std::copy(body.begin(), body.end(), out.begin() + 8);
    writeBig(out, 8 + body.size(), static_cast<uint32_t>(crc32(0, out.data() + 4, body.size() + 4)));
    return out;
}

Bytes encodeWith(const Bytes& pixels, int w, int h, int channels, int level, int filters) {
    ImageCodec::PngCompression compression;
    compression.level = level;
    compression.filters = filters;
    Bytes out;
    // A failed encode is reported here but does not stop the test, and the caller gets whatever
    // `out` holds.
    EXPECT_TRUE(ImageCodec::encodePng(pixels.data(), w, h, channels, compression, out));
    return out;
}

// The quick reader gives exactly libpng's pixels, or declines.
void expectSameAsLibpng(const Bytes& png, bool plainExpected) {
    ImageCodec::Decoded plain, library, either;
    // Three separate results, so that no reader can lean on what another one left behind.
    const bool plainRead = ImageCodec::decodePlainPng(png.data(), png.size(), plain);
    const bool libraryRead = ImageCodec::decodePngWithLibpng(png.data(), png.size(), library);
    const bool eitherRead = ImageCodec::decodePng(png.data(), png.size(), either);
    EXPECT_EQ(plainRead, plainExpected);
    int width = -1, height = -1;
    bool alpha = false;
    // The check without decoding must reach the same verdict as the quick decode, and on success
    // the same size and alpha.
    EXPECT_EQ(ImageCodec::checkPlainPng(png.data(), png.size(), width, height, alpha), plainRead);
    if (plainRead) {
        EXPECT_EQ(width, plain.width);
        EXPECT_EQ(height, plain.height);
        EXPECT_EQ(alpha, plain.hasAlpha);
    }
    // Whichever way the combined decoder takes, success and failure are libpng's.
    EXPECT_EQ(eitherRead, libraryRead);
    if (plainRead) {
        // An ASSERT in a helper returns from the helper only; the caller's loop goes on with its
        // next picture.
        ASSERT_TRUE(libraryRead);
        EXPECT_EQ(plain.width, library.width);
        EXPECT_EQ(plain.height, library.height);
        EXPECT_EQ(plain.channels, library.channels);
        EXPECT_EQ(plain.hasAlpha, library.hasAlpha);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the pixel bytes.
        EXPECT_TRUE(plain.pixels == library.pixels);
    } else {
        // A reader that declines must leave no half-filled result, even if it had already begun to
        // unpack rows.
        EXPECT_TRUE(plain.pixels.empty());
        EXPECT_EQ(plain.width, 0);
    }
    EXPECT_EQ(either.width, library.width);
    EXPECT_EQ(either.hasAlpha, library.hasAlpha);
    EXPECT_TRUE(either.pixels == library.pixels);
}

} // namespace

// Demands that each PNG under the asset folder is plain, not merely that the readers agree. An
// added picture with, say, a text chunk would fail here although libpng reads it.
TEST(PlainPngTest, EveryPictureOfTheAssetsReadsAsLibpngReadsIt) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VELMO_ASSETS)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Files are picked by their content, so a PNG under another extension is tested and a
        // misnamed file is passed over.
        if (ImageCodec::detectFormat(bytes.data(), bytes.size()) != ImageCodec::Format::PNG) continue;
        SCOPED_TRACE(entry.path().string());
        expectSameAsLibpng(bytes, true);
        ++count;
    }
    // Without a lower bound an empty folder would pass, as the loop would compare nothing.
    EXPECT_GT(count, 300);
}

TEST(PlainPngTest, EachRowFilterColourTypeAndSizeReadsAsLibpngReadsIt) {
    const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB,   PNG_FILTER_UP,
                           PNG_FILTER_AVG,  PNG_FILTER_PAETH, PNG_ALL_FILTERS};
    // Width 1 has no left neighbour and height 1 no row above, which the row filters must treat as
    // zero. The largest size gives (300 * 3 + 1) * 40 = 36,040 bytes even with three channels,
    // more than deflate's 32 KB window.
    const struct { int w, h; } sizes[] = {{1, 1}, {1, 9}, {2, 3}, {7, 5}, {13, 7}, {300, 40}};
    for (const int channels : {3, 4}) {
        for (const auto& size : sizes) {
            const Bytes pixels =
                channels == 4 ? patternRgba(size.w, size.h, size.w) : patternRgb(size.w, size.h, size.h);
            for (const int filter : filters) {
                // Level 0 stores the rows uncompressed and level 9 compresses them, so both kinds
                // of deflate block get read.
                for (const int level : {0, 9}) {
                    SCOPED_TRACE(std::to_string(channels) + " channels " + std::to_string(size.w) + "x" +
                                 std::to_string(size.h) + " filters " + std::to_string(filter) + " level " +
                                 std::to_string(level));
                    expectSameAsLibpng(encodeWith(pixels, size.w, size.h, channels, level, filter), true);
                }
            }
        }
    }
}

TEST(PlainPngTest, LargeWhitePicturesSpanManyDataChunksAndCheckSumBlocks) {
    // All bytes 255: the largest sums the check sum can meet; stored blocks over many IDAT chunks.
    for (const int channels : {3, 4}) {
        const int w = 1999, h = 301;
        // The cast comes first so that the product is computed in size_t. With three channels it
        // is 1999 * 301 * 3 = 1,805,097 bytes, far beyond the run after which an Adler-32 sum must
        // be reduced to stay within 32 bits.
        const Bytes white(static_cast<std::size_t>(w) * h * channels, 255);
        for (const int level : {0, 6}) {
            SCOPED_TRACE(std::to_string(channels) + " channels, level " + std::to_string(level));
            const Bytes png = encodeWith(white, w, h, channels, level, PNG_FILTER_NONE);
            // Only the stored form is sure to be long; the same white picture compressed shrinks
            // too far to say anything about many chunks.
            if (level == 0) {
                int data = 0;
                for (const Chunk& c : chunksOf(png))
                    data += c.type == "IDAT";
                EXPECT_GT(data, 100);
            }
            expectSameAsLibpng(png, true);
        }
    }
}

TEST(PlainPngTest, AnyFileNotPlainOrNotWholeIsLeftToLibpng) {
    const int w = 16, h = 12;
    const Bytes pixels = patternRgba(w, h, 3);
    // Stored blocks: a changed pixel byte still inflates, only the check sum can see it.
    const Bytes stored = encodeWith(pixels, w, h, 4, 0, PNG_FILTER_NONE);
    const std::vector<Chunk> chunks = chunksOf(stored);
    // The cases below use these positions: IHDR at 0, IDAT at 1, IEND at 2. A second IDAT would
    // make the offsets into the stream wrong, so the test stops here.
    ASSERT_EQ(chunks.size(), 3u);
    ASSERT_EQ(chunks[1].type, "IDAT");
    const Chunk data = chunks[1];
    // The first byte of the zlib stream. With IHDR before it this is 8 + 25 + 8 = 41.
    const std::size_t body = data.at + 8;
    // The stream's bytes: header (2), stored block header (5), row 0's filter byte, its pixels.
    auto withFixedCrc = [&](auto change) {
        // Works on a copy, so the cases stay independent. `change` may overwrite bytes but not
        // alter the chunk's length, since the CRC is placed by the offsets taken from `stored`.
        Bytes b = stored;
        change(b);
        fixCrc(b, data);
        return b;
    };
    // The pixel data changed and its check sum made right again: only the filter byte is wrong.
    auto withFilter = [&](unsigned char filter) {
        return withFixedCrc([&](Bytes& b) {
            // Stream byte 7 follows the 2 header bytes and the 5 of the stored block, so it is row
            // 0's filter byte.
            b[body + 7] = filter;
            Bytes raw((w * 4 + 1) * h);
            uLongf size = raw.size();
            // The result is not looked at: the old check sum no longer fits, so zlib reports a
            // data error, but only after it has written all 65 * 12 = 780 bytes. Those bytes are
            // what the new sum is made from.
            uncompress(raw.data(), &size, b.data() + body, data.length);
            writeBig(b, body + data.length - 4, static_cast<uint32_t>(adler32(1, raw.data(), size)));
        });
    };
    // The stream's header set to cmf, its check bits made right; stored blocks use no distance at all.
    auto withWindow = [](const Bytes& png, unsigned char cmf) {
        Bytes b = png;
        // Takes the second chunk as the data, so it works only on a file whose IDAT directly
        // follows IHDR.
        const Chunk c = chunksOf(b)[1];
        const std::size_t at = c.at + 8;
        b[at] = cmf;
        const unsigned level = b[at + 1] & 0xC0;
        // The two header bytes, read as one big number, must divide by 31. For cmf 0x78 and level
        // bits 0 that is 30720, remainder 30, so 1 is added and the byte becomes 0x01. The outer
        // remainder turns 31 into 0 when the number already divides.
        b[at + 1] = static_cast<unsigned char>(level + (31 - (cmf * 256 + level) % 31) % 31);
        fixCrc(b, c);
        return b;
    };
    // The rows take (100 * 4 + 1) * 100 = 40,100 bytes, more than even the largest window. The
    // window cases rest on this: the quick reader takes the 32 KB window but declines the 16 KB
    // one, while 780 bytes of rows fit in 1 KB and not in 256 bytes.
    const Bytes large = encodeWith(patternRgba(100, 100, 1), 100, 100, 4, 0, PNG_FILTER_NONE);
    ASSERT_EQ(chunksOf(large)[1].type, "IDAT");
    Bytes withText = stored;
    const Bytes text = chunkBytes("tEXt", Bytes{'a', 0, 'b'});
    // Goes in just before the data, after IHDR. Its CRC is right, so the presence of the chunk is
    // the only reason to decline.
    withText.insert(withText.begin() + chunks[1].at, text.begin(), text.end());
    Bytes withGamma = stored;
    const Bytes gamma = chunkBytes("gAMA", Bytes{0, 0, 0xAF, 0xC8});
    withGamma.insert(withGamma.begin() + chunks[1].at, gamma.begin(), gamma.end());
    Bytes split = stored; // the data in two chunks: still plain
    {
        const std::size_t half = data.length / 2;
        const Bytes first = chunkBytes("IDAT", Bytes(stored.begin() + body, stored.begin() + body + half));
        const Bytes second =
            chunkBytes("IDAT", Bytes(stored.begin() + body + half, stored.begin() + body + data.length));
        // `data` describes `stored`, which is left alone, so the two halves stay valid while
        // `split` is cut up.
        split.erase(split.begin() + data.at, split.begin() + data.at + 12 + data.length);
        // Both halves are inserted at the same offset, the second one first, so that the first
        // half ends up in front of it.
        split.insert(split.begin() + data.at, second.begin(), second.end());
        split.insert(split.begin() + data.at, first.begin(), first.end());
    }
    Bytes empty = stored; // an empty data chunk before the real one: still plain
    {
        const Bytes nothing = chunkBytes("IDAT", Bytes());
        empty.insert(empty.begin() + data.at, nothing.begin(), nothing.end());
    }
    Bytes extraData = stored; // bytes after the stream's end in its chunk
    {
        // These four bytes get an IDAT of their own between the finished stream and IEND.
        const Bytes more = chunkBytes("IDAT", Bytes{1, 2, 3, 4});
        extraData.insert(extraData.begin() + chunks[2].at, more.begin(), more.end());
    }
    Bytes trailing = stored;
    trailing.push_back(0);
    const struct {
        const char* name;
        // Held by value, because many cases are built from temporaries that end with the
        // initializer.
        Bytes bytes;
        bool plain;
        int library; // libpng's verdict: 1 reads, 0 fails, -1 whichever (only the same answer counts)
    } cases[] = {
        {"as written", stored, true, 1},
        {"data in two chunks", split, true, 1},
        {"an empty data chunk first", empty, true, 1},
        {"a data byte changed",
         [&] {
             Bytes b = stored;
             // Stream byte 20 is pixel byte 12 of row 0, after 7 header bytes and the filter byte.
             // The CRC is left as it was, so the chunk no longer matches it.
             b[body + 20] ^= 0x40;
             return b;
         }(),
         false, 0},
        {"a pixel byte changed, the chunk's CRC made right",
         withFixedCrc([&](Bytes& b) { b[body + 20] ^= 0x40; }), false, 0},
        {"the check sum changed, the chunk's CRC made right",
         withFixedCrc([&](Bytes& b) { b[body + data.length - 1] ^= 1; }), false, 0},
        {"a 1 KB window that holds the rows", withWindow(stored, 0x28), true, 1},
        {"a 16 KB window on 40 KB of rows", withWindow(large, 0x68), false, 1},
        {"a 32 KB window on 40 KB of rows", withWindow(large, 0x78), true, 1},
        {"a 256 B window, too small for the rows", withWindow(stored, 0x08), false, -1},
        {"a deflate header of another method", withWindow(stored, 0x77), false, 0},
        {"row filter 5", withFilter(5), false, 0},
        {"row filter 1, the check sum made right", withFilter(1), true, 1},
        {"the IHDR CRC wrong",
         [&] {
             Bytes b = stored;
             // Offset 29, the first byte of the CRC that follows IHDR's 13 bytes.
             b[8 + 8 + 13] ^= 1;
             return b;
         }(),
         false, 0},
        {"a width too large for the data", withFixedCrc([&](Bytes& b) {
             // The width is IHDR's first field, at 8 + 4 + 4 = 16. At 17 pixels the rows need 69 *
             // 12 = 828 bytes and the stream holds 780. IHDR gets a fresh CRC too, so only the
             // missing data gives the file away.
             writeBig(b, 16, w + 1);
             fixCrc(b, chunks[0]);
         }),
         false, 0},
        {"a text chunk", withText, false, 1},
        {"a gamma chunk", withGamma, false, 1},
        {"data after the stream", extraData, false, -1},
        {"a byte after IEND", trailing, false, -1},
        {"no IEND", Bytes(stored.begin(), stored.end() - 12), false, -1},
        {"cut in the data", Bytes(stored.begin(), stored.begin() + body + data.length / 2), false, 0},
        {"the signature alone", Bytes(stored.begin(), stored.begin() + 8), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectSameAsLibpng(c.bytes, c.plain);
        // The helper above proves only that the readers agree; this pins the verdict itself, so
        // that both failing on a readable file would show.
        if (c.library >= 0) {
            ImageCodec::Decoded decoded;
            EXPECT_EQ(ImageCodec::decodePng(c.bytes.data(), c.bytes.size(), decoded), c.library == 1);
        }
    }
}

namespace {

// Makes the temp folder a search path, so the tests write files there and load them by bare name.
class DeferredPngTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::sharedFileUtils()->addSearchPath(tempDir(), true);
    }
};

} // namespace

// Runs a broken file first, then three good ones, through the cache directly and afterwards
// through its loader. The broken file must fail when it is added, not later when its pixels are
// first read.
TEST_F(DeferredPngTest, ACachedTexturesPixelsAreTheDecodedOnesAndBrokenFilesFailAsBefore) {
    const int w = 37, h = 23;
    const Bytes rgba = patternRgba(w, h, 9);
    const Bytes plain = encodeWith(rgba, w, h, 4, 6, PNG_ALL_FILTERS);
    Bytes changed = encodeWith(rgba, w, h, 4, 0, PNG_FILTER_NONE);
    {
        const Chunk data = chunksOf(changed)[1];
        changed[data.at + 8 + 30] ^= 0x10; // a pixel byte; the chunk's CRC made right: only Adler-32 sees it
        fixCrc(changed, data);
    }
    const Bytes rgb = patternRgb(w, h, 4);
    ASSERT_TRUE(writeBytes(tempPath("plain.png"), plain));
    ASSERT_TRUE(writeBytes(tempPath("opaque.png"), encodeWith(rgb, w, h, 3, 6, PNG_ALL_FILTERS)));
    ASSERT_TRUE(writeBytes(tempPath("changed.png"), changed));
    Bytes withText = plain;
    const Bytes text = chunkBytes("tEXt", Bytes{'k', 0, 'v'});
    // Offset 33 is the end of the 8-byte signature and the 25 bytes of IHDR. The text chunk makes
    // this a file the quick reader declines, so the cache must also cope with libpng's way.
    withText.insert(withText.begin() + 33, text.begin(), text.end());
    ASSERT_TRUE(writeBytes(tempPath("text.png"), withText));

    LogCapture capture;
    TextureCache* cache = TextureCache::sharedTextureCache();
    EXPECT_EQ(cache->addImage("changed.png"), nullptr);
    EXPECT_TRUE(capture.contains("PNG decode failed"));
    EXPECT_TRUE(capture.contains("TextureCache: cannot load changed.png"));
    const struct {
        const char* name;
        Bytes expected;
        bool alpha;
    } cases[] = {{"plain.png", rgba, true}, {"opaque.png", Bytes(), false}, {"text.png", rgba, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D* texture = cache->addImage(c.name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), w);
        EXPECT_EQ(texture->getPixelsHigh(), h);
        EXPECT_FALSE(texture->hasPremultipliedAlpha());
        Bytes expected = c.expected;
        // Empty stands for the opaque picture: its three-channel source is widened here with alpha
        // 255, as the texture gives four bytes per pixel for it too.
        if (expected.empty()) {
            for (std::size_t i = 0; i < rgb.size(); i += 3)
                expected.insert(expected.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
        }
        // One pixel first, then the whole: both from the one decode.
        unsigned char pixel[4] = {};
        ASSERT_TRUE(texture->getPixel(5, 7, pixel));
        // Rows lie without padding: (7 * 37 + 5) * 4 = 1056.
        const std::size_t at = (7 * w + 5) * 4;
        EXPECT_EQ(Bytes(pixel, pixel + 4), Bytes(expected.begin() + at, expected.begin() + at + 4));
        EXPECT_TRUE(texture->getPixelData() == expected);
        // x runs from 0 to w - 1, so w itself must be refused.
        EXPECT_FALSE(texture->getPixel(w, 0, pixel));
    }
    // The same through the loader thread.
    cache->removeAllTextures();
    runEmptyScene();
    cache->addImageAsync("plain.png", nullptr, nullptr);
    cache->addImageAsync("changed.png", nullptr, nullptr);
    cache->waitForLoader();
    stepFrames(3, 1.0f / 60);
    Texture2D* loaded = cache->textureForKey("plain.png");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->getPixelData() == rgba);
    EXPECT_EQ(cache->textureForKey("changed.png"), nullptr);
}

// Each block makes its own image and lets a different method be the first to need the pixels.
// Sharing one image would test the first read only, as later ones would find the pixels already
// there.
TEST_F(DeferredPngTest, ADeferredImageGivesItsPixelsToEveryReader) {
    const int w = 19, h = 11;
    const Bytes rgba = patternRgba(w, h, 2);
    ASSERT_TRUE(writeBytes(tempPath("d.png"), encodeWith(rgba, w, h, 4, 9, PNG_FILTER_PAETH)));
    auto fresh = [] {
        auto image = RefPtr<Image>::adopt(new Image());
        EXPECT_TRUE(image->initWithImageFileDeferred("d.png"));
        EXPECT_TRUE(image->isValid());
        EXPECT_EQ(image->getSourceFormat(), Image::Format::PNG);
        return image;
    };
    {
        auto image = fresh();
        // Asked before the data itself, so the length of 19 * 11 * 4 = 836 must be right without
        // an earlier read of the pixels.
        EXPECT_EQ(image->getDataLen(), rgba.size());
        EXPECT_TRUE(image->getData() == rgba);
    }
    {
        auto image = fresh();
        unsigned char pixel[4] = {};
        ASSERT_TRUE(image->getPixel(w - 1, h - 1, pixel));
        EXPECT_EQ(Bytes(pixel, pixel + 4), Bytes(rgba.end() - 4, rgba.end()));
        EXPECT_TRUE(image->takeData() == rgba);
        // Taking the data empties the image, which no longer counts as valid.
        EXPECT_FALSE(image->isValid());
    }
    {
        auto image = fresh();
        ASSERT_TRUE(image->saveToFile(tempPath("saved.png")));
        auto again = RefPtr<Image>::adopt(new Image());
        // Read back by the call that is not deferred, so the saved file is judged apart from the
        // deferred way.
        ASSERT_TRUE(again->initWithImageFile(tempPath("saved.png")));
        EXPECT_TRUE(again->getData() == rgba);
    }
    {
        auto image = fresh();
        auto copy = RefPtr<Texture2D>::adopt(new Texture2D());
        ASSERT_TRUE(copy->initWithImage(image.get()));
        EXPECT_TRUE(copy->getPixelData() == rgba);
        EXPECT_TRUE(image->getData() == rgba) << "a copy leaves the image whole";
        auto moved = RefPtr<Texture2D>::adopt(new Texture2D());
        // The temporary RefPtr lives until the end of the full expression, so the image exists for
        // the whole of the call.
        ASSERT_TRUE(moved->initWithImageMove(*fresh()));
        EXPECT_TRUE(moved->getPixelData() == rgba);
    }
}
