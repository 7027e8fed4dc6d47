// Pictures made at test time from known pixels: PNG, JPEG and WebP bytes, and split pictures (a WebP colour
// part and a greyscale JPEG alpha part) written beside the name the game asks for.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// Deterministic patterns: RGB (3 bytes per pixel), RGBA (4) and grey (1).
Bytes patternRgb(int width, int height, int seed = 0);
Bytes patternRgba(int width, int height, int seed = 0);
Bytes patternGrey(int width, int height, int seed = 0);

Bytes encodePng(const Bytes& rgba, int width, int height);
// channels 1 (grey), 3 or 4.
Bytes encodeJpeg(const Bytes& pixels, int width, int height, int channels, int quality = 95);
// Lossless WebP of RGB (3) or RGBA (4) pixels; lossy with quality >= 0.
Bytes encodeWebp(const Bytes& pixels, int width, int height, int channels, float quality = -1);

bool writeBytes(const std::string& path, const Bytes& bytes);
Bytes readBytes(const std::string& path);
bool fileExists(const std::string& path);

struct SplitPicture {
    int width = 0;
    int height = 0;
    Bytes rgb;        // the colour part's pixels (exact: lossless WebP)
    Bytes alpha;      // the alpha samples as the JPEG decodes them
    Bytes colourPart; // WebP bytes
    Bytes alphaPart;  // greyscale JPEG bytes
    // The straight RGBA the recombination must give.
    Bytes expectedRgba() const;
    // The same premultiplied: C * (A + 1) >> 8.
    Bytes expectedPremultiplied() const;
};

SplitPicture makeSplitPicture(int width, int height, int seed = 0);
// Writes dir + base + "_RGB.kpg" and dir + base + "_Alpha.kpg".
bool writeSplitPicture(const std::string& dir, const std::string& base, const SplitPicture& picture);

// A sprite-sheet property list with the given "frames" entries and "metadata" entries.
std::string sheetPlist(const std::string& frames, const std::string& metadata);
// Two format-2 frames: "sword.png" (rotated, trimmed from 24 x 16) and "shield.png".
extern const char* const kTwoSheetFrames;

} // namespace testsupport
