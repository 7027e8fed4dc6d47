/*
 * Runs Image and ImageCodec over small pictures encoded in memory, so the expected pixels are
 * known before anything is decoded. Most tests follow one path: a pattern is encoded, handed to a
 * new Image as bytes or as a file, and the decoded pixels are compared with the pattern, exactly
 * where the format is lossless and loosely for JPEG. Others pass damaged, oversized or short input
 * and expect false, with no pixels left behind. The extension table is static state, so the test
 * that changes it also resets it.
 */
#include "engine/AtomicWriteChecks.h"
#include "engine/Image.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "support/EngineTest.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;
using namespace testsupport;

namespace {

class ImageTest : public EngineTest {};

int maxDifference(const Bytes& a, const Bytes& b) {
    // A size mismatch answers 1000, above the 255 that two bytes can differ by, so one comparison
    // with a tolerance also checks the length. Two empty buffers differ by 0.
    if (a.size() != b.size()) return 1000;
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

// Gives the RGBA form of RGB pixels with alpha 255: 6 bytes in, 8 bytes out. The length must be a
// multiple of 3, since each step reads three bytes without a check.
Bytes opaque(const Bytes& rgb) {
    Bytes out;
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        out.insert(out.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
    return out;
}

} // namespace

TEST_F(ImageTest, DecodesEachFormatIntoStraightRgba) {
    // Width and height differ, so a decoder that swaps them fails the size checks below.
    const int w = 13, h = 7;
    const Bytes rgba = patternRgba(w, h);
    struct Case {
        const char* name;
        Bytes bytes;
        Bytes expected;
        int tolerance;
        bool alpha;
        Image::Format format;
    };
    const Bytes rgb = patternRgb(w, h);
    const Case cases[] = {
        {"png", encodePng(rgba, w, h), rgba, 0, true, Image::Format::PNG},
        {"webp lossless", encodeWebp(rgba, w, h, 4), rgba, 0, true, Image::Format::WEBP},
        {"webp opaque", encodeWebp(rgb, w, h, 3), opaque(rgb), 0, false, Image::Format::WEBP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = RefPtr<Image>::adopt(new Image());
        ASSERT_TRUE(image->initWithImageData(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(image->getWidth(), w);
        EXPECT_EQ(image->getHeight(), h);
        EXPECT_EQ(image->hasAlpha(), c.alpha);
        EXPECT_FALSE(image->isPremultipliedAlpha());
        EXPECT_EQ(image->getSourceFormat(), c.format);
        // The expected buffers hold 13 x 7 x 4 = 364 bytes, also for the picture encoded from
        // three channels, because decoding fills in the alpha.
        EXPECT_LE(maxDifference(image->getData(), c.expected), c.tolerance);
    }
}

TEST_F(ImageTest, JpegDecodesToOpaqueRgbaOrToOneGreyChannel) {
    const int w = 16, h = 16;
    const Bytes grey = patternGrey(w, h);
    const Bytes jpeg = encodeJpeg(grey, w, h, 1, 100);
    auto image = RefPtr<Image>::adopt(new Image());
    ASSERT_TRUE(image->initWithImageData(jpeg.data(), jpeg.size()));
    // Must stop the test on failure: the loop below indexes 16 x 16 x 4 = 1024 bytes without
    // checking.
    ASSERT_EQ(image->getDataLen(), std::size_t(w * h * 4));
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* p = &image->getData()[i * 4];
        EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(p[1], p[2]);
        EXPECT_NEAR(p[0], grey[i], 2);
        EXPECT_EQ(p[3], 255);
    }
    ImageCodec::Decoded one;
    ASSERT_TRUE(ImageCodec::decodeJpeg(jpeg.data(), jpeg.size(), one, true));
    EXPECT_EQ(one.channels, 1);
    EXPECT_EQ(one.pixels.size(), std::size_t(w * h));
    EXPECT_LE(maxDifference(one.pixels, grey), 2);

    // A colour JPEG asked for one channel gives its luminance.
    const Bytes colour = encodeJpeg(patternRgb(w, h), w, h, 3, 90);
    // The same Decoded is used again, so the count of 256 below also shows that the new pixels
    // replace the old ones; appending would give 512.
    ASSERT_TRUE(ImageCodec::decodeJpeg(colour.data(), colour.size(), one, true));
    EXPECT_EQ(one.pixels.size(), std::size_t(w * h));
}

TEST_F(ImageTest, TheSignatureWinsOverAWrongExtension) {
    const int w = 4, h = 3;
    const Bytes rgba = patternRgba(w, h);
    // The names contradict the contents on purpose: PNG bytes under .jpg and WebP bytes under
    // .png. Both encodings are lossless, so the pixels can be compared exactly.
    ASSERT_TRUE(writeBytes(tempPath("really_png.jpg"), encodePng(rgba, w, h)));
    ASSERT_TRUE(writeBytes(tempPath("really_webp.png"), encodeWebp(rgba, w, h, 4)));
    for (const char* name : {"really_png.jpg", "really_webp.png"}) {
        SCOPED_TRACE(name);
        auto image = RefPtr<Image>::adopt(new Image());
        ASSERT_TRUE(image->initWithImageFile(tempPath(name)));
        EXPECT_EQ(image->getData(), rgba);
    }
}

TEST_F(ImageTest, TheExtensionTableIsCaseInsensitiveAndExtendable) {
    EXPECT_EQ(Image::formatForPath("a/b.PNG"), Image::Format::PNG);
    EXPECT_EQ(Image::formatForPath("b.jpeg"), Image::Format::JPEG);
    EXPECT_EQ(Image::formatForPath("b.webp"), Image::Format::WEBP);
    EXPECT_EQ(Image::formatForPath("b.qng"), Image::Format::Unknown);
    // The dot belongs to a folder, and the file itself has no extension, so the search must not
    // run past the last slash.
    EXPECT_EQ(Image::formatForPath("dir.png/file"), Image::Format::Unknown);
    // An extension may be given with or without its dot and in either case; both forms must match
    // the lower-case names looked up below.
    Image::setFormatForExtension(".qng", Image::Format::PNG);
    Image::setFormatForExtension("KPG", Image::Format::JPEG);
    EXPECT_EQ(Image::formatForPath("b.qng"), Image::Format::PNG);
    EXPECT_EQ(Image::formatForPath("b_RGB.kpg"), Image::Format::JPEG);
    // Without the reset, the two added extensions would still be there for later tests in the same
    // process.
    Image::resetExtensionTable();
    EXPECT_EQ(Image::formatForPath("b.qng"), Image::Format::Unknown);
}

TEST_F(ImageTest, CorruptOrTruncatedDataFailsCleanly) {
    const int w = 32, h = 32;
    const Bytes png = encodePng(patternRgba(w, h), w, h);
    const Bytes jpeg = encodeJpeg(patternRgb(w, h), w, h, 3, 90);
    const Bytes webp = encodeWebp(patternRgb(w, h), w, h, 3, 80);
    // Keeps the first n bytes, or all of them when n is larger, so the end iterator never passes
    // the end of the data.
    auto cut = [](const Bytes& b, std::size_t n) {
        return Bytes(b.begin(), b.begin() + std::min(n, b.size()));
    };
    Bytes flippedPng = png;
    flippedPng[png.size() / 2] ^= 0xFF; // breaks the data CRC
    Bytes bigJpeg = jpeg;
    // SOF0 height and width fields set to 60000 x 60000: refused before any pixel buffer exists.
    for (std::size_t i = 0; i + 8 < bigJpeg.size(); ++i) {
        if (bigJpeg[i] == 0xFF && bigJpeg[i + 1] == 0xC0) {
            // After the FF C0 marker come two length bytes and one precision byte, so the height
            // is at i + 5 and the width at i + 7, high byte first: 0xEA60 is 60000.
            bigJpeg[i + 5] = 0xEA, bigJpeg[i + 6] = 0x60, bigJpeg[i + 7] = 0xEA, bigJpeg[i + 8] = 0x60;
            break;
        }
    }
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"png header only", cut(png, 20)},
        {"png cut in the data", cut(png, png.size() / 2)},
        {"png bad crc", flippedPng},
        {"jpeg header only", cut(jpeg, 30)},
        {"jpeg cut in the data", cut(jpeg, jpeg.size() - 40)},
        {"jpeg too large", bigJpeg},
        {"webp header only", cut(webp, 16)},
        {"webp cut in the data", cut(webp, webp.size() - 20)},
        {"random bytes", Bytes{0x00, 0x13, 0x37, 0x42, 0x99, 0xAA}},
        {"tiff", Bytes{'I', 'I', '*', 0, 8, 0, 0, 0}},
    };
    // Lives to the end of the test, because the message checked last comes from the missing file
    // and not from the cases.
    LogCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = RefPtr<Image>::adopt(new Image());
        // PNG is named as the format for every case, the JPEG and WebP ones included, so a wrong
        // hint must not turn a failure into a success.
        EXPECT_FALSE(image->initWithImageData(c.bytes.data(), c.bytes.size(), Image::Format::PNG));
        EXPECT_FALSE(image->isValid());
        EXPECT_TRUE(image->getData().empty());
    }
    auto image = RefPtr<Image>::adopt(new Image());
    EXPECT_FALSE(image->initWithImageData(nullptr, 0));
    EXPECT_FALSE(image->initWithImageFile(tempPath("missing.png")));
    EXPECT_TRUE(capture.contains("Image: cannot read"));
}

TEST_F(ImageTest, PngSaveRoundTripsAndJpegSaveDecodes) {
    const int w = 9, h = 5;
    const Bytes rgba = patternRgba(w, h);
    auto image = RefPtr<Image>::adopt(new Image());
    ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), w, h));
    ASSERT_TRUE(image->saveToFile(tempPath("out.png")));
    ASSERT_TRUE(image->saveToFile(tempPath("out.jpg")));
    EXPECT_FALSE(image->saveToFile(tempPath("out.webp")));
    // A refused format must not leave an empty or partial file behind.
    EXPECT_FALSE(fileExists(tempPath("out.webp")));

    auto back = RefPtr<Image>::adopt(new Image());
    ASSERT_TRUE(back->initWithImageFile(tempPath("out.png")));
    EXPECT_EQ(back->getData(), rgba);
    EXPECT_EQ(back->getSourceFormat(), Image::Format::PNG);
    // Loads into an Image that already holds the PNG, so the format checked next must come from
    // the second load. The pixels are not compared, as JPEG does not give them back exactly.
    ASSERT_TRUE(back->initWithImageFile(tempPath("out.jpg")));
    EXPECT_EQ(back->getSourceFormat(), Image::Format::JPEG);
    EXPECT_EQ(back->getWidth(), w);

    auto empty = RefPtr<Image>::adopt(new Image());
    EXPECT_FALSE(empty->saveToFile(tempPath("empty.png")));
}

TEST_F(ImageTest, SavesAreAtomicWrites) {
    const Bytes small = patternRgba(4, 4);
    Bytes noise(128 * 128 * 4);
    unsigned state = 1;
    for (unsigned char& b : noise) {
        // A fixed seed gives the same bytes on every run, and unsigned overflow simply wraps. The
        // byte is taken from bit 16 up because the low bits of such a generator repeat after short
        // periods. Noise hardly compresses, so this file is far larger than the 4 x 4 one.
        state = state * 1103515245u + 12345u;
        b = static_cast<unsigned char>(state >> 16);
    }
    auto image = RefPtr<Image>::adopt(new Image());
    ASSERT_TRUE(image->initWithRawData(small.data(), small.size(), 4, 4));
    auto large = RefPtr<Image>::adopt(new Image());
    ASSERT_TRUE(large->initWithRawData(noise.data(), noise.size(), 128, 128));
    const std::string path = tempPath("saved/picture.png");
    // Both callbacks save to the same path, one the small picture and one the large. The read
    // afterwards relies on the small one being in the file when the check returns.
    testsupport::expectAtomicWrites(
        {path, [&] { return image->saveToFile(path); }, [&] { return large->saveToFile(path); }});
    auto back = RefPtr<Image>::adopt(new Image());
    ASSERT_TRUE(back->initWithImageFile(path));
    EXPECT_EQ(back->getData(), small);
}

TEST_F(ImageTest, RawDataShorterThanThePictureIsRefused) {
    // 63 bytes: one short of a 4 x 4 RGBA picture, yet more than the 48 that the 3 x 4 one below
    // needs.
    const Bytes four(4 * 4 * 4 - 1, 7);
    auto image = RefPtr<Image>::adopt(new Image());
    EXPECT_FALSE(image->initWithRawData(four.data(), four.size(), 4, 4));
    EXPECT_FALSE(image->initWithRawData(four.data(), four.size(), 0, 4));
    ASSERT_TRUE(image->initWithRawData(four.data(), four.size(), 3, 4, 8, true));
    EXPECT_TRUE(image->isPremultipliedAlpha());
    // Only the picture's own 48 bytes count; the 15 left over in the source are not taken.
    EXPECT_EQ(image->getDataLen(), std::size_t(3 * 4 * 4));
    unsigned char px[4];
    // Column 2, row 3 is the last pixel of a 3 x 4 picture; column 3 is the first one outside it.
    EXPECT_TRUE(image->getPixel(2, 3, px));
    EXPECT_FALSE(image->getPixel(3, 0, px));
}

TEST_F(ImageTest, DecodingIntoACallersBufferChecksSizes) {
    const int w = 8, h = 8;
    const Bytes grey = patternGrey(w, h);
    const Bytes jpeg = encodeJpeg(grey, w, h, 1, 100);
    const Bytes webp = encodeWebp(patternRgb(w, h), w, h, 3);
    Bytes dest(w * h * 4, 0);
    LogCapture capture;
    // One byte short: 255 where 8 x 8 x 4 needs 256.
    EXPECT_FALSE(
        ImageCodec::decodeJpegGreyInto(jpeg.data(), jpeg.size(), w, h, dest.data(), dest.size() - 1, 4, 3));
    // The caller's size must be the picture's own; 9 columns against the 8 encoded is refused.
    EXPECT_FALSE(
        ImageCodec::decodeJpegGreyInto(jpeg.data(), jpeg.size(), w + 1, h, dest.data(), dest.size(), 4, 3));
    EXPECT_FALSE(ImageCodec::decodeWebpInto(webp.data(), webp.size(), w, h, 4, dest.data(), dest.size() - 1));
    EXPECT_FALSE(ImageCodec::decodeWebpInto(webp.data(), webp.size(), w, h + 1, 4, dest.data(), dest.size()));
    ASSERT_TRUE(
        ImageCodec::decodeJpegGreyInto(jpeg.data(), jpeg.size(), w, h, dest.data(), dest.size(), 4, 3));
    for (int i = 0; i < w * h; ++i) {
        EXPECT_NEAR(dest[i * 4 + 3], grey[i], 2);
        // Grey goes into byte 3 of each four-byte pixel. Byte 0 still holds its initial zero, so
        // neither this call nor the refused ones wrote there.
        EXPECT_EQ(dest[i * 4], 0);
    }
}
