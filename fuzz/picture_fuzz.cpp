// Arbitrary bytes into the picture decoders, and split into a colour and an alpha part for the
// recombination's decode-into-a-buffer path.
#include "engine/Image.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using engine::ImageCodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // bad input logs on every run
    ImageCodec::Decoded out;
    ImageCodec::decodePng(data, size, out);
    ImageCodec::decodeJpeg(data, size, out, false);
    ImageCodec::decodeJpeg(data, size, out, true);
    ImageCodec::decodeWebp(data, size, out, 3);
    ImageCodec::decodeWebp(data, size, out, 4);
    {
        engine::Image image;
        image.initWithImageData(data, size);
    }
    const std::size_t half = size / 2;
    int cw = 0, ch = 0, aw = 0, ah = 0;
    if (ImageCodec::readWebpSize(data, half, cw, ch) &&
        ImageCodec::readJpegSize(data + half, size - half, aw, ah) && cw == aw && ch == ah) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(cw) * ch * 4);
        if (ImageCodec::decodeWebpInto(data, half, cw, ch, 4, rgba.data(), rgba.size())) {
            ImageCodec::decodeJpegGreyInto(data + half, size - half, cw, ch, rgba.data(), rgba.size(), 4, 3);
        }
    }
    quiet.clear();
    return 0;
}
