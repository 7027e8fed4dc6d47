// Arbitrary bytes into the picture decoders, and split into a colour and an alpha part for the
// recombination's decode-into-a-buffer path. The quick PNG reader is held to libpng's verdict and pixels.
//
// Pixels are where the time goes, not the parsing: an input whose headers announce a picture over
// kPixelBudget (and still within the decoders' limit) only has its headers read, so that a few bytes
// claiming 8192 x 8192 do not cost a quarter gigabyte of zeroed pixels each. Sizes over the decoders'
// limit still go to them: refusing those before any buffer is the point.
#include "engine/Image.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/Object.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using engine::ImageCodec;

namespace {
constexpr uint64_t kPixelBudget = 256 * 256;

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The size the first header of a PNG announces (its first chunk must be IHDR).
bool readPngSize(const uint8_t* data, size_t size, uint64_t& w, uint64_t& h) {
    if (ImageCodec::detectFormat(data, size) != ImageCodec::Format::PNG || size < 24 ||
        std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    w = bigEndian32(data + 16);
    h = bigEndian32(data + 20);
    return true;
}

// Small pictures, and ones the decoders refuse before any buffer.
bool withinBudget(uint64_t w, uint64_t h) {
    return w * h <= kPixelBudget ||
           !ImageCodec::sizeAccepted(static_cast<long long>(w), static_cast<long long>(h));
}

// Each decoder reads the headers it knows wherever the input came from (libwebp also takes a bare
// bitstream without its container): none of them may announce a large picture.
bool worthDecoding(const uint8_t* data, size_t size) {
    uint64_t w = 0, h = 0;
    if (readPngSize(data, size, w, h) && !withinBudget(w, h)) return false;
    int iw = 0, ih = 0;
    if (ImageCodec::readJpegSize(data, size, iw, ih) && !withinBudget(iw, ih)) return false;
    if (ImageCodec::readWebpSize(data, size, iw, ih) && !withinBudget(iw, ih)) return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // bad input logs on every run
    if (worthDecoding(data, size)) {
        ImageCodec::Decoded out;
        ImageCodec::decodePng(data, size, out);
        // The quick PNG reader only ever agrees with libpng: whatever it reads, libpng reads the same.
        ImageCodec::Decoded plain, library;
        int width = 0, height = 0;
        bool alpha = false;
        const bool plainRead = ImageCodec::decodePlainPng(data, size, plain);
        if (ImageCodec::checkPlainPng(data, size, width, height, alpha) != plainRead) __builtin_trap();
        if (plainRead &&
            (!ImageCodec::decodePngWithLibpng(data, size, library) || library.pixels != plain.pixels ||
             library.width != width || library.height != height || library.hasAlpha != alpha))
            __builtin_trap();
        ImageCodec::decodeJpeg(data, size, out, false);
        ImageCodec::decodeJpeg(data, size, out, true);
        ImageCodec::decodeWebp(data, size, out, 3);
        ImageCodec::decodeWebp(data, size, out, 4);
        engine::Image image;
        image.initWithImageData(data, size);
    }
    const std::size_t half = size / 2;
    int cw = 0, ch = 0, aw = 0, ah = 0;
    if (ImageCodec::readWebpSize(data, half, cw, ch) &&
        ImageCodec::readJpegSize(data + half, size - half, aw, ah) && cw == aw && ch == ah &&
        static_cast<uint64_t>(cw) * static_cast<uint64_t>(ch) <= kPixelBudget) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(cw) * ch * 4);
        if (ImageCodec::decodeWebpInto(data, half, cw, ch, 4, rgba.data(), rgba.size())) {
            ImageCodec::decodeJpegGreyInto(data + half, size - half, cw, ch, rgba.data(), rgba.size(), 4, 3);
        }
    }
    quiet.clear();
    return 0;
}
