// A texture: headless, it keeps the decoded RGBA pixels (rows top to bottom) for pixel reads and the
// software compositor, with its pixel size, content size and premultiplied flag. A texture made from a
// deferred image (Image::initWithImageFileDeferred) makes its pixels on the first read.
//
// The default pixel format is recorded on textures made while it is set; nearest/linear sampling is a
// per-texture switch. There are no compressed textures here: their premultiplied-alpha switch is only kept.
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

#include <vector>

namespace engine {

class Image;

class Texture2D : public Object {
public:
    enum class PixelFormat { Automatic, RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1 };

    Texture2D() = default;

    // Copies the image's pixels; false for an empty image.
    bool initWithImage(Image* image);
    // Takes the pixels of an image that is not used afterwards.
    bool initWithImageMove(Image& image);
    // Raw RGBA8888 (4 bytes per pixel) or A8 (1 byte, expanded to white with that alpha) pixels of
    // pixelsWide x pixelsHigh; contentSize is the size in points.
    bool initWithData(const void* data, std::size_t size, PixelFormat format, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    const Size& getContentSize() const { return m_contentSize; }
    Size getContentSizeInPixels() const {
        return Size(static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh));
    }
    bool hasPremultipliedAlpha() const { return m_bPremultiplied; }
    // The blend pair that draws it as it is stored: (1, 771) premultiplied, (770, 771) otherwise.
    BlendFunc defaultBlendFunc() const {
        return m_bPremultiplied ? BlendFunc{kBlendOne, kBlendOneMinusSrcAlpha}
                                : BlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha};
    }
    PixelFormat getPixelFormat() const { return m_pixelFormat; }
    const std::vector<unsigned char>& getPixelData() const {
        decodeDeferred();
        return m_pixels;
    }
    // RGBA of one pixel, (0, 0) top-left; false outside.
    bool getPixel(int x, int y, unsigned char rgba[4]) const;

    void setAntiAliasTexParameters() { m_bAntiAlias = true; }
    void setAliasTexParameters() { m_bAntiAlias = false; }
    bool isAntiAlias() const { return m_bAntiAlias; }

    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat defaultAlphaPixelFormat();
    static void PVRImagesHavePremultipliedAlpha(bool premultiplied);
    static bool getPVRImagesHavePremultipliedAlpha();

private:
    bool adopt(std::vector<unsigned char>&& pixels, int width, int height, bool premultiplied);
    void decodeDeferred() const;

    mutable std::vector<unsigned char> m_pixels;
    // A checked plain PNG (Image::initWithImageFileDeferred) whose pixels are made on the first read.
    mutable std::vector<unsigned char> m_deferredPng;
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    Size m_contentSize;
    bool m_bPremultiplied = false;
    bool m_bAntiAlias = true;
    PixelFormat m_pixelFormat = PixelFormat::RGBA8888;
};

} // namespace engine
