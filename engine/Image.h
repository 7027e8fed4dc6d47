// A decoded picture: 8-bit RGBA pixels, rows top to bottom.
//
// Rules:
// - Decoded pictures hold straight alpha; raw pixels may be handed in premultiplied (the flag says which).
// - The decoder is chosen by the bytes' signature; the extension table only decides when the bytes carry
//   no known signature (a wrong extension never stops a good picture from loading). Game code extends the
//   table (".qng" -> PNG and the like); lookups are by the file's last extension, case-insensitive.
// - Loading from a file reads through FileUtils::getFileDataEx, so the game's read hooks run: when they
//   return raw pixels the raw-pixels hook (if set) makes the image from them, else they are taken as
//   straight RGBA.
// - Saving writes PNG or JPEG by the name's format in the table.
// - Any thread may create, load and save images and read the table; an image itself is used by one
//   thread at a time. The table and the hook are set on the main thread, normally at start.
#pragma once

#include "engine/ImageCodec.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {

class Image : public Object {
public:
    using Format = ImageCodec::Format;

    Image() = default;
    // Not auto-released when made off the main thread: the loader holds it with RefPtr::adopt.
    static Image* create();

    // Reads the file through the engine's file utilities (hooks included) and decodes it.
    bool initWithImageFile(const std::string& path);
    // The same, but a plain PNG (ImageCodec::checkPlainPng) is only checked, with the same verdict: its
    // bytes are kept and its pixels made when first asked for, here or in a texture made from the image
    // by move (the texture cache's pictures, most of which no render texture ever reads).
    bool initWithImageFileDeferred(const std::string& path);
    // Decodes encoded bytes; format is the fallback when the signature is unknown.
    bool initWithImageData(const unsigned char* data, std::size_t size, Format format = Format::Unknown);
    // Takes width x height x 4 bytes of RGBA as they are (copied, or moved with the vector form).
    bool initWithRawData(const unsigned char* data, std::size_t size, int width, int height,
                         int bitsPerComponent = 8, bool premultiplied = false);
    bool initWithRawData(std::vector<unsigned char>&& data, int width, int height, int bitsPerComponent = 8,
                         bool premultiplied = false);

    // PNG or JPEG by the name's format (table), written atomically (FileUtils::writeFileAtomically: a
    // failed save leaves the old file); false for other names or an empty image.
    bool saveToFile(const std::string& path) const;

    bool isValid() const { return m_width > 0 && m_height > 0; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getBitsPerComponent() const { return m_bitsPerComponent; }
    bool hasAlpha() const { return m_bHasAlpha; }
    bool isPremultipliedAlpha() const { return m_bPremultiplied; }
    // The decoder that made the picture (Unknown for raw pixels).
    Format getSourceFormat() const { return m_sourceFormat; }
    const std::vector<unsigned char>& getData() const {
        decodeDeferred();
        return m_data;
    }
    std::size_t getDataLen() const { return getData().size(); }
    // Hands the pixels over; the image is empty afterwards.
    std::vector<unsigned char> takeData();
    // Hands over the kept bytes of a picture whose decode is deferred (empty when there are none); the
    // image is empty afterwards when there were.
    std::vector<unsigned char> takeDeferredPng();
    // RGBA of one pixel, (0, 0) top-left; false outside.
    bool getPixel(int x, int y, unsigned char rgba[4]) const;

    // The extension table. ext with or without the leading ".", any case.
    static void setFormatForExtension(const std::string& ext, Format format);
    static Format formatForPath(const std::string& path);
    // Restores the built-in entries (png, jpg, jpeg, webp, tif, tiff).
    static void resetExtensionTable();

    // Makes the image from raw pixels returned by a read hook (w x h x 4 straight RGBA, moved in).
    using RawPixelsHook = bool (*)(Image& image, std::vector<unsigned char>&& data, int width, int height);
    static void setRawPixelsHook(RawPixelsHook hook);
    static RawPixelsHook getRawPixelsHook();

private:
    void clear();
    bool initFromFile(const std::string& path, bool deferPlainPng);
    void decodeDeferred() const;
    // checkPlainPng of bytes just read, answered by a kept verdict where the data folder holds one for
    // the file they came from (see engine/KeptPngChecks.h), and kept where it may be.
    bool checkPlainPngKept(const std::vector<unsigned char>& bytes, uint64_t readsBefore, int64_t readAt);

    mutable std::vector<unsigned char> m_data;
    // A checked plain PNG whose pixels are not made yet.
    mutable std::vector<unsigned char> m_deferredPng;
    int m_width = 0;
    int m_height = 0;
    int m_bitsPerComponent = 8;
    bool m_bHasAlpha = false;
    bool m_bPremultiplied = false;
    Format m_sourceFormat = Format::Unknown;
};

} // namespace engine
