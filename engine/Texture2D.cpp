/*
 * Turns images or raw bytes into one stored form, four bytes per pixel, with adopt as the common
 * step that replaces pixels, sizes and flags together. An image with a deferred PNG leaves the
 * pixels empty and keeps the encoded bytes until getPixel or getPixelData asks for them. The
 * default format is only recorded on the texture; it does not convert the pixels.
 */
#include "engine/Texture2D.h"

#include "engine/Image.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

namespace {
Texture2D::PixelFormat s_defaultFormat = Texture2D::PixelFormat::RGBA8888;
bool s_pvrPremultiplied = false;
} // namespace

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) {
    s_defaultFormat = format;
}
Texture2D::PixelFormat Texture2D::defaultAlphaPixelFormat() {
    return s_defaultFormat;
}
void Texture2D::PVRImagesHavePremultipliedAlpha(bool premultiplied) {
    s_pvrPremultiplied = premultiplied;
}
bool Texture2D::getPVRImagesHavePremultipliedAlpha() {
    return s_pvrPremultiplied;
}

bool Texture2D::adopt(std::vector<unsigned char>&& pixels, int width, int height, bool premultiplied) {
    m_pixels = std::move(pixels);
    // Encoded bytes from an earlier init must go, or the next read would decode them over the new
    // pixels.
    m_deferredPng.clear();
    m_pixelsWide = width;
    m_pixelsHigh = height;
    m_contentSize = Size(static_cast<float>(width), static_cast<float>(height));
    m_bPremultiplied = premultiplied;
    m_pixelFormat = s_defaultFormat;
    return true;
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || !image->isValid()) {
        log("Texture2D: no image to make a texture from");
        return false;
    }
    std::vector<unsigned char> copy = image->getData();
    return adopt(std::move(copy), image->getWidth(), image->getHeight(), image->isPremultipliedAlpha());
}

bool Texture2D::initWithImageMove(Image& image) {
    if (!image.isValid()) {
        log("Texture2D: no image to make a texture from");
        return false;
    }
    const int width = image.getWidth();
    const int height = image.getHeight();
    const bool premultiplied = image.isPremultipliedAlpha();
    std::vector<unsigned char> deferred = image.takeDeferredPng();
    if (deferred.empty()) return adopt(image.takeData(), width, height, premultiplied);
    adopt({}, width, height, premultiplied);
    // Set after adopt, which clears this field.
    m_deferredPng = std::move(deferred);
    return true;
}

// Const because reads trigger it; the members it changes are mutable. Emptying the encoded bytes
// marks the work as done, so later reads return at once.
void Texture2D::decodeDeferred() const {
    if (m_deferredPng.empty()) return;
    m_pixels = ImageCodec::decodeCheckedPlainPng(m_deferredPng, m_pixelsWide, m_pixelsHigh);
    m_deferredPng = {};
}

bool Texture2D::initWithData(const void* data, std::size_t size, PixelFormat format, int pixelsWide,
                             int pixelsHigh, const Size& contentSize) {
    if (!data || !ImageCodec::sizeAccepted(pixelsWide, pixelsHigh)) return false;
    // A 2 x 2 picture needs 16 bytes as RGBA8888 or 4 as A8. A shorter buffer is refused before
    // the texture changes; extra bytes are ignored.
    const std::size_t count = static_cast<std::size_t>(pixelsWide) * pixelsHigh;
    const auto* in = static_cast<const unsigned char*>(data);
    std::vector<unsigned char> pixels;
    if (format == PixelFormat::RGBA8888 || format == PixelFormat::Automatic) {
        if (size < count * 4) return false;
        pixels.assign(in, in + count * 4);
    } else if (format == PixelFormat::A8) {
        if (size < count) return false;
        pixels.resize(count * 4);
        for (std::size_t i = 0; i < count; ++i) {
            std::fill_n(pixels.begin() + i * 4, 3, 255);
            pixels[i * 4 + 3] = in[i];
        }
    } else {
        log("Texture2D: raw data must be RGBA8888 or A8");
        return false;
    }
    adopt(std::move(pixels), pixelsWide, pixelsHigh, false);
    // adopt has just set the size in pixels and the default format, so the caller's values must be
    // written after it.
    m_contentSize = contentSize;
    m_pixelFormat = format == PixelFormat::Automatic ? PixelFormat::RGBA8888 : format;
    return true;
}

bool Texture2D::getPixel(int x, int y, unsigned char rgba[4]) const {
    if (x < 0 || y < 0 || x >= m_pixelsWide || y >= m_pixelsHigh) return false;
    decodeDeferred();
    // Rows are packed without padding: at width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    const std::size_t at = (static_cast<std::size_t>(y) * m_pixelsWide + x) * 4;
    std::copy(m_pixels.begin() + at, m_pixels.begin() + at + 4, rgba);
    return true;
}

} // namespace engine
