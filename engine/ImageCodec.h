// Picture codecs over libpng, libjpeg and libwebp: signature detection, decoding into tightly packed
// 8-bit pixels (rows top to bottom) and PNG/JPEG encoding.
//
// Rules:
// - Every function is thread-safe and keeps no state (the texture loader thread and the picture
//   rebuild worker decode while the main thread does).
// - Bad data fails cleanly: false and a log line, never a crash, never a read past the input or a
//   write past an output. libpng and libjpeg report errors through recovery points; a truncated JPEG
//   counts as an error rather than a grey tail.
// - Pictures larger than kMaxPixels are refused before any pixel buffer is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ImageCodec {
public:
    enum class Format { Unknown, PNG, JPEG, WEBP, TIFF };

    // Largest accepted picture, in pixels (8192 x 8192).
    static constexpr uint64_t kMaxPixels = 8192ull * 8192ull;

    // The format the leading bytes announce; Unknown when none matches.
    static Format detectFormat(const unsigned char* data, std::size_t size);
    static const char* formatName(Format format);

    struct Decoded {
        std::vector<unsigned char> pixels;
        int width = 0;
        int height = 0;
        int channels = 0; // bytes per pixel in pixels
        bool hasAlpha = false;
    };

    // PNG of any colour type and depth -> 8-bit straight RGBA.
    static bool decodePng(const unsigned char* data, std::size_t size, Decoded& out);
    // The quick reader decodePng tries first: only a plain file (8-bit RGB or RGBA, not interlaced, no
    // chunk but IHDR, IDAT and IEND, every check sum right, the pixel data exactly as long as the
    // picture, ending at IEND). Anything else gives false, out empty, no log line, and decodePng leaves
    // the file to libpng, whose verdict and pixels are then the answer.
    static bool decodePlainPng(const unsigned char* data, std::size_t size, Decoded& out);
    // The size and alpha that the file's header names, when that header is in the form checkPlainPng
    // takes (the first chunk an IHDR with its check sum right, 8-bit RGB or RGBA, not interlaced, a size
    // the decoder takes). Looks at the header alone: the rest of the file may still fail the check.
    static bool readPlainPngHeader(const unsigned char* data, std::size_t size, int& width, int& height,
                                   bool& hasAlpha);
    // Whether decodePlainPng would read the file, found without keeping its pixels (they pass through a
    // small buffer): its size and whether it has alpha then.
    static bool checkPlainPng(const unsigned char* data, std::size_t size, int& width, int& height,
                              bool& hasAlpha);
    // The RGBA pixels of a file checkPlainPng accepted as width x height: decodePlainPng's (libpng's, or
    // transparent ones, only if that could fail after all, so that the size always holds).
    static std::vector<unsigned char> decodeCheckedPlainPng(const std::vector<unsigned char>& bytes,
                                                            int width, int height);
    // The same decode through libpng alone.
    static bool decodePngWithLibpng(const unsigned char* data, std::size_t size, Decoded& out);
    // JPEG -> 8-bit RGBA (A = 255), or with grey set, one sample per pixel (colour pictures give their
    // luminance).
    static bool decodeJpeg(const unsigned char* data, std::size_t size, Decoded& out, bool grey = false);
    // WebP -> 8-bit straight RGBA, or RGB with channels 3.
    static bool decodeWebp(const unsigned char* data, std::size_t size, Decoded& out, int channels = 4);

    // Width and height from the headers, without decoding pixels.
    static bool readJpegSize(const unsigned char* data, std::size_t size, int& width, int& height);
    static bool readWebpSize(const unsigned char* data, std::size_t size, int& width, int& height);

    // Decodes a WebP picture of exactly width x height into dest as RGBA (channels 4) or RGB (3), rows
    // of width x channels bytes; destSize must hold the whole picture.
    static bool decodeWebpInto(const unsigned char* data, std::size_t size, int width, int height,
                               int channels, unsigned char* dest, std::size_t destSize);
    // Decodes a JPEG picture of exactly width x height as one grey sample per pixel and stores sample i
    // at dest[i * stride + offset]; destSize must hold the last such byte.
    static bool decodeJpegGreyInto(const unsigned char* data, std::size_t size, int width, int height,
                                   unsigned char* dest, std::size_t destSize, int stride, int offset);

    // Uncompressed text chunks, written in order before the pixels.
    using PngTexts = std::vector<std::pair<std::string, std::string>>;
    // Writes 8-bit RGBA (channels 4) or RGB (3) pixels as a non-interlaced PNG with the library's default
    // compression and filtering. On failure the reason is in error (when given).
    static bool writePng(FILE* file, const unsigned char* pixels, int width, int height, int channels,
                         const PngTexts& texts, std::string* error = nullptr);
    // zlib level (0-9) and strategy (Z_FILTERED, Z_RLE, ...) and libpng's row filters (PNG_FILTER_*
    // bits); -1 keeps the library's default for that one.
    struct PngCompression {
        int level = -1;
        int strategy = -1;
        int filters = -1;
    };
    // The same with chosen compression; any choice decodes to the same pixels.
    static bool writePng(FILE* file, const unsigned char* pixels, int width, int height, int channels,
                         const PngTexts& texts, const PngCompression& compression,
                         std::string* error = nullptr);
    // Writes RGBA (4), RGB (3) or grey (1) pixels as a baseline JPEG; alpha is dropped.
    static bool writeJpeg(FILE* file, const unsigned char* pixels, int width, int height, int channels,
                          int quality);
    // In-memory encodings of the same.
    static bool encodePng(const unsigned char* pixels, int width, int height, int channels,
                          std::vector<unsigned char>& out);
    static bool encodePng(const unsigned char* pixels, int width, int height, int channels,
                          const PngCompression& compression, std::vector<unsigned char>& out);
    static bool encodeJpeg(const unsigned char* pixels, int width, int height, int channels, int quality,
                           std::vector<unsigned char>& out);

    // Whether width x height is a picture size the decoders accept.
    static bool sizeAccepted(long long width, long long height);
};

} // namespace engine
