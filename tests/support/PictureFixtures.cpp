/*
 * Builds small pictures from arithmetic patterns, encodes them, and works out the pixels that a
 * test should get back. The pattern functions depend on size and seed alone, so a test can
 * regenerate its expected data instead of storing it. For a split picture, makeSplitPicture fills
 * both the encoded parts and the raw samples. The expected-pixel methods then combine those
 * samples, and writeSplitPicture puts the encoded parts on disk.
 */
#include "support/PictureFixtures.h"

#include "engine/ImageCodec.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <webp/encode.h>

namespace testsupport {

// Each channel mixes x, y and seed with different factors, and the cast keeps the low 8 bits, so
// values wrap at 256. With seed 0, pixel (2,1) is 85, 63, 87, and the red of pixel (7,0) is 259 -
// 256 = 3.
Bytes patternRgb(int width, int height, int seed) {
    // The cast comes first so that the whole product is computed in size_t rather than in int.
    Bytes out(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &out[(static_cast<std::size_t>(y) * width + x) * 3];
            p[0] = static_cast<unsigned char>(x * 37 + y * 11 + seed);
            p[1] = static_cast<unsigned char>(x * 5 + y * 53 + seed * 3);
            p[2] = static_cast<unsigned char>((x ^ y) * 29 + seed * 7);
        }
    }
    return out;
}

Bytes patternRgba(int width, int height, int seed) {
    Bytes rgb = patternRgb(width, height, seed);
    Bytes out(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        out[i * 4 + 0] = rgb[i * 3 + 0];
        out[i * 4 + 1] = rgb[i * 3 + 1];
        out[i * 4 + 2] = rgb[i * 3 + 2];
        // Alpha follows the running pixel index, not x and y, so it continues across row ends.
        // With seed 0, pixel 20 gets 260 - 256 = 4.
        out[i * 4 + 3] = static_cast<unsigned char>(i * 13 + seed);
    }
    return out;
}

Bytes patternGrey(int width, int height, int seed) {
    // Flat 8 x 8 blocks survive JPEG almost unchanged; the blocks differ so that placement errors show.
    Bytes out(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division gives a whole 8 x 8 block one value. With seed 0 the block at
            // column 1, row 0 is 71, the one at column 0, row 1 is 43, and column 4 wraps from 284
            // to 28.
            out[static_cast<std::size_t>(y) * width + x] =
                static_cast<unsigned char>(((x / 8) * 71 + (y / 8) * 43 + seed * 17) % 256);
        }
    }
    return out;
}

Bytes encodePng(const Bytes& rgba, int width, int height) {
    Bytes out;
    // The codec gets a bare pointer, so rgba must hold width * height * 4 bytes.
    engine::ImageCodec::encodePng(rgba.data(), width, height, 4, out);
    return out;
}

Bytes encodeJpeg(const Bytes& pixels, int width, int height, int channels, int quality) {
    Bytes out;
    engine::ImageCodec::encodeJpeg(pixels.data(), width, height, channels, quality, out);
    return out;
}

// A negative quality selects the lossless encoder, which is what makeSplitPicture gets through the
// default argument. A channel count other than 4 is read as RGB.
Bytes encodeWebp(const Bytes& pixels, int width, int height, int channels, float quality) {
    uint8_t* output = nullptr;
    std::size_t size = 0;
    const int stride = width * channels;
    if (quality < 0) {
        size = channels == 4 ? WebPEncodeLosslessRGBA(pixels.data(), width, height, stride, &output)
                             : WebPEncodeLosslessRGB(pixels.data(), width, height, stride, &output);
    } else {
        size = channels == 4 ? WebPEncodeRGBA(pixels.data(), width, height, stride, quality, &output)
                             : WebPEncodeRGB(pixels.data(), width, height, stride, quality, &output);
    }
    // The encoder reports failure as size 0, which makes this an empty range and the result an
    // empty vector. The bytes are copied before the library's buffer goes back through WebPFree.
    Bytes out(output, output + size);
    WebPFree(output);
    return out;
}

bool writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A file that cannot be opened gives an empty vector, the same as an empty file; fileExists tells
// the two apart.
Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Needs rgb to hold three bytes and alpha one byte for each of the width * height pixels, since
// both are indexed without a check.
Bytes SplitPicture::expectedRgba() const {
    Bytes out(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        out[i * 4 + 0] = rgb[i * 3 + 0];
        out[i * 4 + 1] = rgb[i * 3 + 1];
        out[i * 4 + 2] = rgb[i * 3 + 2];
        out[i * 4 + 3] = alpha[i];
    }
    return out;
}

Bytes SplitPicture::expectedPremultiplied() const {
    Bytes out = expectedRgba();
    for (std::size_t i = 0; i < out.size(); i += 4) {
        // Adding 1 lets a shift stand in for a division by 255 and keeps both ends exact: alpha
        // 255 multiplies by 256 and leaves the colour as it was, alpha 0 gives 0. A colour of 200
        // at alpha 127 becomes 200 * 128 >> 8 = 100.
        const unsigned a = out[i + 3] + 1u;
        for (int c = 0; c < 3; ++c)
            out[i + c] = static_cast<unsigned char>((out[i + c] * a) >> 8);
    }
    return out;
}

SplitPicture makeSplitPicture(int width, int height, int seed) {
    SplitPicture p;
    p.width = width;
    p.height = height;
    p.rgb = patternRgb(width, height, seed);
    p.colourPart = encodeWebp(p.rgb, width, height, 3);
    const Bytes grey = patternGrey(width, height, seed);
    p.alphaPart = encodeJpeg(grey, width, height, 1, 100);
    engine::ImageCodec::Decoded decoded;
    // JPEG is lossy even at quality 100, so the expected alpha is taken from the decoded part, not
    // from the grey pattern that went in.
    if (engine::ImageCodec::decodeJpeg(p.alphaPart.data(), p.alphaPart.size(), decoded, true))
        p.alpha = decoded.pixels;
    return p;
}

// The names are plain concatenations, so dir has to end with its separator. If the colour part
// fails to write, the alpha part is not attempted.
bool writeSplitPicture(const std::string& dir, const std::string& base, const SplitPicture& picture) {
    return writeBytes(dir + base + "_RGB.kpg", picture.colourPart) &&
           writeBytes(dir + base + "_Alpha.kpg", picture.alphaPart);
}

// Both arguments go in verbatim between the dict tags, so they must already be key and value
// markup with special characters escaped.
std::string sheetPlist(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\"><dict>\n<key>frames</key><dict>" +
           frames + "</dict>\n<key>metadata</key><dict>" + metadata + "</dict></dict></plist>\n";
}

// The rotated frame gives the same 20 x 10 size as its sourceColorRect. The second frame has no
// sourceColorRect, so a reader of these entries also meets one without that key.
const char* const kTwoSheetFrames = R"(
<key>sword.png</key><dict>
  <key>frame</key><string>{{2,4},{20,10}}</string>
  <key>offset</key><string>{1,-2}</string>
  <key>rotated</key><true/>
  <key>sourceColorRect</key><string>{{3,1},{20,10}}</string>
  <key>sourceSize</key><string>{24,16}</string>
</dict>
<key>shield.png</key><dict>
  <key>frame</key><string>{{30,0},{8,8}}</string>
  <key>offset</key><string>{0,0}</string>
  <key>rotated</key><false/>
  <key>sourceSize</key><string>{8,8}</string>
</dict>)";

} // namespace testsupport
