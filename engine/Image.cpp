#include "engine/Image.h"

#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/KeptPngChecks.h"
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <map>
#include <shared_mutex>

namespace engine {

namespace {

std::shared_mutex s_tableMutex;
std::map<std::string, ImageCodec::Format>& table() {
    static std::map<std::string, ImageCodec::Format> t;
    return t;
}
bool s_tableReady = false;

std::atomic<Image::RawPixelsHook> s_rawHook{nullptr};

std::string lowerExtension(const std::string& ext) {
    std::string e = ext;
    if (!e.empty() && e[0] == '.') e.erase(0, 1);
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::tolower(c); });
    return e;
}

void fillDefaults(std::map<std::string, ImageCodec::Format>& t) {
    t.clear();
    t["png"] = ImageCodec::Format::PNG;
    t["jpg"] = ImageCodec::Format::JPEG;
    t["jpeg"] = ImageCodec::Format::JPEG;
    t["webp"] = ImageCodec::Format::WEBP;
    t["tif"] = ImageCodec::Format::TIFF;
    t["tiff"] = ImageCodec::Format::TIFF;
}

void ensureTable() {
    {
        std::shared_lock lock(s_tableMutex);
        if (s_tableReady) return;
    }
    std::unique_lock lock(s_tableMutex);
    if (!s_tableReady) {
        fillDefaults(table());
        s_tableReady = true;
    }
}

} // namespace

Image* Image::create() {
    return engine::create<Image>();
}

void Image::clear() {
    m_data.clear();
    m_deferredPng.clear();
    m_width = m_height = 0;
    m_bitsPerComponent = 8;
    m_bHasAlpha = false;
    m_bPremultiplied = false;
    m_sourceFormat = Format::Unknown;
}

void Image::setFormatForExtension(const std::string& ext, Format format) {
    ensureTable();
    std::unique_lock lock(s_tableMutex);
    table()[lowerExtension(ext)] = format;
}

void Image::resetExtensionTable() {
    std::unique_lock lock(s_tableMutex);
    fillDefaults(table());
    s_tableReady = true;
}

Image::Format Image::formatForPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return Format::Unknown;
    ensureTable();
    std::shared_lock lock(s_tableMutex);
    auto it = table().find(lowerExtension(path.substr(dot)));
    return it == table().end() ? Format::Unknown : it->second;
}

void Image::setRawPixelsHook(RawPixelsHook hook) {
    s_rawHook.store(hook);
}
Image::RawPixelsHook Image::getRawPixelsHook() {
    return s_rawHook.load();
}

bool Image::initWithImageFile(const std::string& path) {
    return initFromFile(path, false);
}

bool Image::initWithImageFileDeferred(const std::string& path) {
    return initFromFile(path, true);
}

bool Image::initFromFile(const std::string& path, bool deferPlainPng) {
    clear();
    if (path.empty()) return false;
    std::vector<unsigned char> bytes;
    int width = 0;
    int height = 0;
    bool raw = false;
    FileUtils* files = FileUtils::sharedFileUtils();
    // Taken before the read, so that it lies before whatever the read saw.
    const int64_t readAt = deferPlainPng ? files->stampClockNow() : 0;
    const uint64_t readsBefore = FileUtils::lastDiskReadOnThisThread().count;
    if (!files->getFileDataEx(path, bytes, width, height, raw) || bytes.empty()) {
        log("Image: cannot read %s", path.c_str());
        return false;
    }
    if (raw) {
        if (RawPixelsHook hook = s_rawHook.load()) {
            if (hook(*this, std::move(bytes), width, height)) return true;
            log("Image: raw pixels of %s refused", path.c_str());
            clear();
            return false;
        }
        return initWithRawData(std::move(bytes), width, height, 8, false);
    }
    if (deferPlainPng && checkPlainPngKept(bytes, readsBefore, readAt)) {
        m_sourceFormat = Format::PNG;
        m_deferredPng = std::move(bytes);
        return true;
    }
    if (!initWithImageData(bytes.data(), bytes.size(), formatForPath(path))) {
        log("Image: cannot decode %s", path.c_str());
        return false;
    }
    return true;
}

bool Image::checkPlainPngKept(const std::vector<unsigned char>& bytes, uint64_t readsBefore, int64_t readAt) {
    // The bytes are one disk file's as it stood at its read only when the read made exactly one disk
    // read and took all of its bytes (a read hook may have put them together otherwise).
    // (A copy: the first look-up reads the kept verdicts' own file.)
    const FileUtils::DiskRead read = FileUtils::lastDiskReadOnThisThread();
    const bool oneFile =
        read.count == readsBefore + 1 && read.stamp && read.stamp->size == static_cast<int64_t>(bytes.size());
    KeptPngChecks& kept = KeptPngChecks::shared();
    if (oneFile && kept.vouch(read.path, *read.stamp, bytes, m_width, m_height, m_bHasAlpha)) return true;
    if (!ImageCodec::checkPlainPng(bytes.data(), bytes.size(), m_width, m_height, m_bHasAlpha)) return false;
    if (oneFile && read.stamp->settledBefore(readAt))
        kept.keep(read.path, *read.stamp, m_width, m_height, m_bHasAlpha);
    return true;
}

bool Image::initWithImageData(const unsigned char* data, std::size_t size, Format format) {
    clear();
    if (!data || size == 0) return false;
    Format detected = ImageCodec::detectFormat(data, size);
    if (detected == Format::Unknown) detected = format;
    ImageCodec::Decoded decoded;
    bool ok = false;
    switch (detected) {
    case Format::PNG:
        ok = ImageCodec::decodePng(data, size, decoded);
        break;
    case Format::JPEG:
        ok = ImageCodec::decodeJpeg(data, size, decoded);
        break;
    case Format::WEBP:
        ok = ImageCodec::decodeWebp(data, size, decoded, 4);
        break;
    case Format::TIFF:
        log("Image: TIFF pictures are not supported");
        break;
    case Format::Unknown:
        log("Image: unknown picture format");
        break;
    }
    if (!ok) return false;
    m_data = std::move(decoded.pixels);
    m_width = decoded.width;
    m_height = decoded.height;
    m_bHasAlpha = decoded.hasAlpha;
    m_sourceFormat = detected;
    return true;
}

bool Image::initWithRawData(const unsigned char* data, std::size_t size, int width, int height,
                            int bitsPerComponent, bool premultiplied) {
    clear();
    if (!data || !ImageCodec::sizeAccepted(width, height)) return false;
    const std::size_t need = static_cast<std::size_t>(width) * height * 4;
    if (size < need) {
        log("Image: raw pixels hold %zu bytes, %dx%d needs %zu", size, width, height, need);
        return false;
    }
    return initWithRawData(std::vector<unsigned char>(data, data + need), width, height, bitsPerComponent,
                           premultiplied);
}

bool Image::initWithRawData(std::vector<unsigned char>&& data, int width, int height, int bitsPerComponent,
                            bool premultiplied) {
    clear();
    if (!ImageCodec::sizeAccepted(width, height) || bitsPerComponent != 8) return false;
    const std::size_t need = static_cast<std::size_t>(width) * height * 4;
    if (data.size() < need) {
        log("Image: raw pixels hold %zu bytes, %dx%d needs %zu", data.size(), width, height, need);
        return false;
    }
    m_data = std::move(data);
    m_data.resize(need);
    m_width = width;
    m_height = height;
    m_bitsPerComponent = bitsPerComponent;
    m_bHasAlpha = true;
    m_bPremultiplied = premultiplied;
    return true;
}

std::vector<unsigned char> Image::takeData() {
    decodeDeferred();
    std::vector<unsigned char> out = std::move(m_data);
    clear();
    return out;
}

std::vector<unsigned char> Image::takeDeferredPng() {
    std::vector<unsigned char> out = std::move(m_deferredPng);
    if (!out.empty()) clear();
    return out;
}

void Image::decodeDeferred() const {
    if (m_deferredPng.empty()) return;
    m_data = ImageCodec::decodeCheckedPlainPng(m_deferredPng, m_width, m_height);
    m_deferredPng = {};
}

bool Image::getPixel(int x, int y, unsigned char rgba[4]) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return false;
    decodeDeferred();
    const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 4;
    std::copy(m_data.begin() + at, m_data.begin() + at + 4, rgba);
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    if (!isValid()) return false;
    decodeDeferred();
    const Format format = formatForPath(path);
    if (format != Format::PNG && format != Format::JPEG) {
        log("Image: cannot save %s: PNG or JPEG names only", path.c_str());
        return false;
    }
    std::string error;
    const bool ok = FileUtils::writeFileAtomically(path, [&](std::FILE* file) {
        return format == Format::PNG
                   ? ImageCodec::writePng(file, m_data.data(), m_width, m_height, 4, {}, &error)
                   : ImageCodec::writeJpeg(file, m_data.data(), m_width, m_height, 4, 90);
    });
    if (!ok) log("Image: cannot save %s %s", path.c_str(), error.c_str());
    return ok;
}

} // namespace engine
