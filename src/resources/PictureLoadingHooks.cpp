/*
 * Lets the engine load pictures stored as parts or under a second suffix, in three stages.
 * resolveInDirectory settles on a path, which for a split picture may name a file that does not
 * exist. readFile looks at the storage again and delivers either encoded file bytes or, with raw
 * set, recombined pixels. Such pixels then need premultiplying, which rawPixelsHook does before
 * they enter the Image. The stages share no state of their own, so each repeats the tests it
 * depends on.
 */
#include "resources/PictureLoadingHooks.h"

#include "resources/PngFileMgr.h"

#include "engine/FileUtils.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"

using engine::FileUtils;
using engine::Image;

void PictureLoadingHooks::install() {
    FileUtils* files = FileUtils::sharedFileUtils();
    files->setDirectoryResolver(&PictureLoadingHooks::resolveInDirectory);
    files->setExtendedReader(&PictureLoadingHooks::readFile);
    Image::setRawPixelsHook(&PictureLoadingHooks::rawPixelsHook);
    Image::setFormatForExtension(".qng", Image::Format::PNG);
    for (const char* ext : {".dpg", ".dpeg", ".kpg", ".kpeg"})
        Image::setFormatForExtension(ext, Image::Format::JPEG);
}

void PictureLoadingHooks::uninstall() {
    FileUtils* files = FileUtils::sharedFileUtils();
    files->setDirectoryResolver(nullptr);
    files->setExtendedReader(nullptr);
    Image::setRawPixelsHook(nullptr);
    Image::resetExtensionTable();
}

bool PictureLoadingHooks::isInPackage(const std::string& fullPath) {
    if (FileUtils::isPackagePath(fullPath)) return true;
    const std::string root = FileUtils::sharedFileUtils()->getPackageRoot();
    // An empty root must be ruled out first, since comparing zero characters matches every path.
    return !root.empty() && fullPath.compare(0, root.size(), root) == 0;
}

// main thread and texture loader thread
std::string PictureLoadingHooks::resolveInDirectory(const std::string& dir, const std::string& name) {
    const std::string path = dir + name;
    const std::string converted = PngFileMgr::convertPictureSuffixName(path);
    // Zip-mode package directories arrive as "assets/..." entries; every other directory is on disk.
    const bool entry = FileUtils::isPackagePath(path);
    // The name has no second form, so the engine's own lookup is enough.
    if (converted == path) return FileUtils::sharedFileUtils()->defaultDirectoryResolve(dir, name);
    // Parts are tested first, and the ".png" path is returned even if no such file exists;
    // readFile recognises it and recombines the parts. After that the requested name goes before
    // the converted one.
    if (PngFileMgr::isCurrentPicType(path, "png") && PngFileMgr::isHasJPEG_Mode(path, entry)) return path;
    if (PngFileMgr::isExistFile(path, entry)) return path;
    if (PngFileMgr::isExistFile(converted, entry)) return converted;
    return std::string();
}

// main thread and texture loader thread
bool PictureLoadingHooks::readFile(const std::string& fullPath, std::vector<unsigned char>& out, int& width,
                                   int& height, bool& raw) {
    // The plain reads below never write raw, width or height, so the caller must pass raw in as
    // false.
    out.clear();
    if (fullPath.empty()) return false;
    FileUtils* files = FileUtils::sharedFileUtils();
    const bool inPackage = isInPackage(fullPath);
    // entry is narrower than inPackage: a package folder on disk counts as inPackage but not as
    // entry, and its parts are read as ordinary files.
    const bool entry = FileUtils::isPackagePath(fullPath);
    if (PngFileMgr::isCurrentPicType(fullPath, "png")) {
        if (inPackage) {
            // The package never changes: recombine at every load, never rebuild.
            if (PngFileMgr::isHasJPEG_Mode(fullPath, entry)) {
                raw = true;
                // The result is returned directly, so a failed recombination does not fall back to
                // a plain read.
                return entry ? PngFileMgr::getPngPixelsBufferFormZipData(fullPath, out, width, height)
                             : PngFileMgr::getPngPixelDataByMixJpegs(fullPath, out, width, height);
            }
        } else if (!PngFileMgr::isExistFile(fullPath) && PngFileMgr::isHasJPEG_Mode(fullPath)) {
            raw = true;
            if (PngFileMgr::getPngPixelDataByMixJpegs(fullPath, out, width, height)) {
                // Queued only once the pixels are in out, because the rebuild may delete the parts
                // being read.
                PngFileMgr::shareMyself()->mixPngInOtherThread(fullPath);
                return true;
            }
            // A rebuild may have deleted the parts after the test above; its picture is complete by then.
            const std::string rebuilt = PngFileMgr::convertPictureSuffixName(fullPath);
            if (PngFileMgr::isExistFile(rebuilt) && files->getFileData(rebuilt, out)) {
                // out now holds encoded bytes, so raw, set above, must be cleared or they would be
                // taken for pixels. The size is cleared too, as the failed attempt may have
                // written it.
                raw = false;
                width = height = 0;
                return true;
            }
            PngFileMgr::shareMyself()->mixPngInOtherThread(fullPath);
            return false;
        }
    }
    // In writable storage an existing file under the second name is read in preference to the
    // requested one, even when the resolver returned the requested path.
    if (!inPackage) {
        const std::string converted = PngFileMgr::convertPictureSuffixName(fullPath);
        if (converted != fullPath && PngFileMgr::isExistFile(converted))
            return files->getFileData(converted, out);
    }
    return files->getFileData(fullPath, out);
}

bool PictureLoadingHooks::initWithImageData_MixJpegs(Image& image, std::vector<unsigned char>&& data,
                                                     int width, int height, int bitsPerComponent) {
    // The size test must come before the multiplication below, where a negative width would turn
    // into a huge count.
    if (data.empty() || !engine::ImageCodec::sizeAccepted(width, height) || bitsPerComponent != 8)
        return false;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // Longer data is accepted, and only the first count * 4 bytes are premultiplied. A 100x50
    // picture needs 20000 bytes.
    if (data.size() < count * 4) {
        engine::log("PictureLoadingHooks: %zu bytes cannot hold %dx%d pixels", data.size(), width, height);
        return false;
    }
    unsigned char* p = data.data();
    for (std::size_t i = 0; i < count; ++i, p += 4) {
        // Adding 1 lets a shift replace a division by 255 and keeps both ends exact: alpha 255
        // multiplies by 256 and leaves the colour unchanged, alpha 0 gives 0. Colour 200 at alpha
        // 127 becomes 200 * 128 >> 8 = 100. The alpha byte itself is not changed.
        const unsigned int a = p[3] + 1u;
        p[0] = static_cast<unsigned char>((p[0] * a) >> 8);
        p[1] = static_cast<unsigned char>((p[1] * a) >> 8);
        p[2] = static_cast<unsigned char>((p[2] * a) >> 8);
    }
    return image.initWithRawData(std::move(data), width, height, bitsPerComponent, true);
}

// Adapts the call to the engine's hook signature, which carries no bit depth; 8 is the only depth
// the conversion accepts.
bool PictureLoadingHooks::rawPixelsHook(Image& image, std::vector<unsigned char>&& data, int width,
                                        int height) {
    return initWithImageData_MixJpegs(image, std::move(data), width, height, 8);
}
