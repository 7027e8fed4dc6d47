// The picture loading hooks: they make an ordinary load of "x.png" or "y.jpg" succeed from a split picture
// (recombined by PngFileMgr), a rebuilt "x.qng" or a second-named "y.dpg", and hand split pictures found in
// writable storage to the background rebuild.
//
// install() puts them into the engine: the per-directory resolver and the extended read of FileUtils, the
// raw-pixels hook of Image (straight RGBA -> premultiplied) and the extension table entries (".qng" as PNG;
// ".dpg", ".dpeg", ".kpg", ".kpeg" as JPEG). Pictures with neither parts nor a second name load as without
// them.
//
// Threads: the resolver and the read run on the main thread and the texture loader thread at once; they
// keep no state, and the only shared state they reach is PngFileMgr's rebuild queue.
#pragma once

#include "engine/Image.h"

#include <string>
#include <vector>

class PictureLoadingHooks {
public:
    // Main thread, at start (and in tests).
    static void install();
    // Restores the engine's defaults (tests).
    static void uninstall();

    // One search directory: the path of name in dir, of its rebuilt or second name, or "" when dir has none.
    static std::string resolveInDirectory(const std::string& dir, const std::string& name);
    // The read of a resolved path. raw is set when out holds width x height x 4 bytes of straight RGBA.
    static bool readFile(const std::string& fullPath, std::vector<unsigned char>& out, int& width,
                         int& height, bool& raw);
    // Makes image from straight RGBA, premultiplied: C' = C * (A + 1) >> 8, A' = A. False without pixels
    // or when data is shorter than width x height x 4.
    static bool initWithImageData_MixJpegs(engine::Image& image, std::vector<unsigned char>&& data, int width,
                                           int height, int bitsPerComponent = 8);

private:
    static bool rawPixelsHook(engine::Image& image, std::vector<unsigned char>&& data, int width, int height);
    // Whether a resolved path lies in the application package (entry or package folder).
    static bool isInPackage(const std::string& fullPath);
};
