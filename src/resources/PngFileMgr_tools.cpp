// The packing and splitting tools of PngFileMgr (the velmo-pack command).
#include "resources/PngFileMgr.h"

#include "engine/FileUtils.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <system_error>

using engine::ImageCodec;

namespace {

// Length of the path field and of the name field, terminator included. putText, getText and the
// offsets in readBigImgHeaderFormConfig depend on it, and it has to agree with kPackedRecordSize.
constexpr std::size_t kTextField = 300;
constexpr const char* kBigImgName = "bigImg.png";
constexpr const char* kConfigName = "config.txt";

// Shifts an unsigned copy, so the bytes do not depend on the machine's byte order or on the sign:
// 300 gives 2C 01 00 00, and -1 gives four FF bytes.
void putInt(std::string& out, int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// Each byte is widened to uint32_t before the shift; as an int, a top byte of 80 or more shifted
// by 24 would reach the sign bit. FE FF FF FF comes back as -2.
int32_t getInt(const unsigned char* in) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(in[i]) << (8 * i);
    return static_cast<int32_t>(u);
}

// Cuts the text at 299 bytes so that at least one zero always follows it, which getText requires.
// A five-letter name is followed by 295 zeros.
void putText(std::string& out, const std::string& text) {
    std::string field = text.substr(0, kTextField - 1);
    field.resize(kTextField, '\0');
    out += field;
}

// The text of a zero-terminated field; false when the field holds no terminator.
bool getText(const unsigned char* in, std::string& text) {
    // The search stops at the end of the field, so a field without a zero is refused instead of
    // running on into the next one.
    const void* end = std::memchr(in, 0, kTextField);
    if (!end) return false;
    text.assign(reinterpret_cast<const char*>(in), static_cast<const unsigned char*>(end) - in);
    return true;
}

// A name that stays inside the folder it is written to.
bool plainFileName(const std::string& name) {
    // initImgDataInfoList writes to outDir + name, so "../x.png" and "a/x.png" are refused, while
    // "..x.png" is an ordinary name and passes.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// An empty dir stays empty and means the current folder; adding "/" to it would point at the root.
std::string withSlash(const std::string& dir) {
    return dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

bool writeBytes(const std::string& path, const std::string& bytes) {
    return engine::FileUtils::writeFileAtomically(path, bytes);
}

} // namespace

bool PngFileMgr::decodePng(const std::string& path, std::vector<unsigned char>& pixels, int& width,
                           int& height) {
    pixels.clear();
    std::vector<unsigned char> bytes;
    if (!read_file(path, bytes)) return false;
    ImageCodec::Decoded decoded;
    // The tools that use this method step through the pixels four bytes at a time, so a result
    // with another channel count is refused even if it decoded.
    if (!ImageCodec::decodePng(bytes.data(), bytes.size(), decoded) || decoded.channels != 4) {
        engine::log("PngFileMgr::decodePng %s is no PNG picture", path.c_str());
        return false;
    }
    pixels = std::move(decoded.pixels);
    width = decoded.width;
    height = decoded.height;
    return true;
}

std::unique_ptr<tSMALL_IMG_HEADER> PngFileMgr::getImgInfoFromPngByPath(const std::string& path) {
    auto record = std::make_unique<tSMALL_IMG_HEADER>(path, getFileNameByPath(path));
    if (!decodePng(path, record->data, record->width, record->height)) return nullptr;
    record->kind = tSMALL_IMG_HEADER::kKindRGBA;
    // channels and byteSize go into the record table; generatePngByImgDataInfo goes by kind,
    // width, height and data.
    record->channels = 4;
    record->byteSize = static_cast<int32_t>(record->data.size());
    return record;
}

std::vector<std::string> PngFileMgr::readFileByDirPath(const std::string& dir) {
    std::vector<std::string> files;
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        engine::log("PngFileMgr::readFileByDirPath cannot open %s", dir.c_str());
        return files;
    }
    while (dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        // The length test comes first so that the subtraction cannot wrap around, and it also
        // leaves out a file named just ".png". The comparison is exact, so "x.PNG" is skipped.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) files.push_back(name);
    }
    ::closedir(d);
    // readdir promises no order, and the order here fixes where each picture lies in the packed
    // one. It compares characters, so "10.png" comes before "2.png".
    std::sort(files.begin(), files.end());
    for (std::string& name : files)
        name = withSlash(dir) + name;
    return files;
}

// Ten pixels give a root of 3; 3 x 3 is too small, so the width becomes 4 and the height (10 + 3)
// / 4 = 3, which leaves two spare pixels. Zero or fewer pixels give 0 x 0.
void PngFileMgr::calcBetterWidth_Height(int64_t pixels, int& width, int& height) {
    width = height = 0;
    if (pixels <= 0) return;
    auto side = static_cast<int64_t>(std::sqrt(static_cast<double>(pixels)));
    // The two loops correct a root that was cut down to a whole number or rounded as a double, so
    // the final side is exact in integers. Stopping at 1 keeps the division below valid.
    while (side * side < pixels)
        ++side;
    while (side > 1 && (side - 1) * (side - 1) >= pixels)
        --side;
    width = static_cast<int>(side);
    height = static_cast<int>((pixels + side - 1) / side);
}

bool PngFileMgr::getPngStreamByPixelData(const unsigned char* pixels, int width, int height,
                                         std::vector<unsigned char>& png) {
    png.clear();
    // Only the pointer and the dimensions can be checked; the caller has to supply width x height
    // x 4 bytes.
    if (!pixels || !ImageCodec::sizeAccepted(width, height)) return false;
    return ImageCodec::encodePng(pixels, width, height, 4, png);
}

bool PngFileMgr::writeToBigImgHeader(const std::string& configPath, const ImgDataInfoList& records) {
    std::string bytes;
    bytes.reserve(records.size() * kPackedRecordSize);
    // The order of the fields is the file format and has to match the offsets in
    // readBigImgHeaderFormConfig. Each record takes 300 + 300 + 8 + 28 = 636 bytes. An empty list
    // produces an empty file, which the reader refuses.
    for (const auto& r : records) {
        putText(bytes, r->path);
        putText(bytes, r->name);
        bytes.append(8, '\0');
        for (int32_t v :
             {r->width, r->height, r->startOffset, r->endOffset, r->kind, r->channels, r->byteSize})
            putInt(bytes, v);
    }
    if (!writeBytes(configPath, bytes)) {
        engine::log("PngFileMgr::writeToBigImgHeader cannot write %s", configPath.c_str());
        return false;
    }
    return true;
}

bool PngFileMgr::readBigImgHeaderFormConfig(const std::string& configPath, ImgDataInfoList& records) {
    records.clear();
    std::vector<unsigned char> bytes;
    if (!read_file(configPath, bytes)) return false;
    // With a whole number of records, no read in the loop can pass the end: 1272 bytes are two
    // records, 1300 are refused.
    if (bytes.empty() || bytes.size() % kPackedRecordSize != 0) {
        engine::log("PngFileMgr::readBigImgHeaderFormConfig %s is no record table", configPath.c_str());
        return false;
    }
    for (std::size_t at = 0; at < bytes.size(); at += kPackedRecordSize) {
        const unsigned char* in = bytes.data() + at;
        auto r = std::make_unique<tSMALL_IMG_HEADER>();
        if (!getText(in, r->path) || !getText(in + kTextField, r->name) || !plainFileName(r->name)) {
            engine::log("PngFileMgr::readBigImgHeaderFormConfig record %zu has no plain name",
                        at / kPackedRecordSize);
            // Drops the records read so far, so a caller never sees part of a table.
            records.clear();
            return false;
        }
        // The numbers start at byte 608, after both text fields and the 8 zero bytes. They are
        // taken over unchecked here; initImgDataInfoList compares them with the picture before
        // using them.
        const unsigned char* n = in + 2 * kTextField + 8;
        r->width = getInt(n);
        r->height = getInt(n + 4);
        r->startOffset = getInt(n + 8);
        r->endOffset = getInt(n + 12);
        r->kind = getInt(n + 16);
        r->channels = getInt(n + 20);
        r->byteSize = getInt(n + 24);
        records.push_back(std::move(r));
    }
    return true;
}

// Lays the pictures end to end as runs of bytes, not as rectangles, so the rows of a small picture
// wrap at the large one's width and can be recovered only through the table. One file that does
// not decode stops the run before anything is written.
bool PngFileMgr::createBigImgBySmallPngDirPath(const std::string& dir, const std::string& outDir) {
    ImgDataInfoList records;
    std::vector<unsigned char> packed;
    for (const std::string& path : readFileByDirPath(dir)) {
        auto record = getImgInfoFromPngByPath(path);
        if (!record) return false;
        const auto start = static_cast<int64_t>(packed.size());
        // Tested before the bytes are appended and in 64 bits, so the sum itself cannot overflow.
        if (start + static_cast<int64_t>(record->data.size()) >
            static_cast<int64_t>(ImageCodec::kMaxPixels) * 4) {
            engine::log("PngFileMgr::createBigImgBySmallPngDirPath %s: the pictures do not fit one picture",
                        dir.c_str());
            return false;
        }
        packed.insert(packed.end(), record->data.begin(), record->data.end());
        // Offsets count bytes, and the end is exclusive: a 2x2 picture followed by a 3x1 one gives
        // 0 to 16 and 16 to 28.
        record->startOffset = static_cast<int32_t>(start);
        record->endOffset = static_cast<int32_t>(packed.size());
        record->data.clear();
        records.push_back(std::move(record));
    }
    if (records.empty()) {
        engine::log("PngFileMgr::createBigImgBySmallPngDirPath %s holds no picture", dir.c_str());
        return false;
    }
    int width = 0, height = 0;
    calcBetterWidth_Height(static_cast<int64_t>(packed.size() / 4), width, height);
    // Fills the rest of the last row with zeros. In the example of 28 bytes, 7 pixels become 3 x
    // 3, so 36 bytes with 8 of filler that no record covers.
    packed.resize(static_cast<std::size_t>(width) * height * 4, 0);
    tSMALL_IMG_HEADER big(withSlash(outDir) + kBigImgName, kBigImgName);
    big.data = std::move(packed);
    big.width = width;
    big.height = height;
    big.kind = tSMALL_IMG_HEADER::kKindRGBA;
    // The picture goes first, so a failure here leaves no new table describing a picture that was
    // not written.
    if (generatePngByImgDataInfo(big.path, &big) != 1) return false;
    return writeToBigImgHeader(withSlash(outDir) + kConfigName, records);
}

bool PngFileMgr::initImgDataInfoList(const std::string& bigImgPath, const std::string& configPath,
                                     const std::string& outDir) {
    ImgDataInfoList records;
    if (!readBigImgHeaderFormConfig(configPath, records)) return false;
    std::vector<unsigned char> big;
    int width = 0, height = 0;
    if (!decodePng(bigImgPath, big, width, height)) return false;
    const std::string dir = withSlash(outDir);
    std::error_code error;
    // The error is not examined: this form does not throw, and if the folder is unusable the first
    // write below fails and ends the run.
    if (!dir.empty()) std::filesystem::create_directories(dir, error);
    for (auto& r : records) {
        const int64_t size = static_cast<int64_t>(r->width) * r->height * 4;
        // Every condition protects the copy below: the range has to start at or after 0, end
        // within the decoded picture and be exactly as long as the dimensions require. Subtracting
        // in 64 bits avoids overflow for extreme offsets.
        if (r->kind != tSMALL_IMG_HEADER::kKindRGBA || !ImageCodec::sizeAccepted(r->width, r->height) ||
            r->startOffset < 0 || static_cast<int64_t>(r->endOffset) - r->startOffset != size ||
            r->endOffset > static_cast<int64_t>(big.size())) {
            engine::log("PngFileMgr::initImgDataInfoList %s does not lie inside %s", r->name.c_str(),
                        bigImgPath.c_str());
            return false;
        }
        r->data.assign(big.begin() + r->startOffset, big.begin() + r->endOffset);
        // The path stored in the table is replaced, so the output depends on outDir and the
        // checked name alone. Files written before a refused record stay on disk.
        r->path = dir + r->name;
        if (generatePngByImgDataInfo(r->path, r.get()) != 1) return false;
        r->data.clear();
    }
    return true;
}

bool PngFileMgr::write_JPEG_file(const std::string& path, const unsigned char* pixels, int width, int height,
                                 int channels, int quality) {
    if (!pixels || !ImageCodec::sizeAccepted(width, height)) return false;
    std::vector<unsigned char> jpeg;
    if (!ImageCodec::encodeJpeg(pixels, width, height, channels, quality, jpeg)) {
        engine::log("PngFileMgr::write_JPEG_file cannot encode %s", path.c_str());
        return false;
    }
    // Built from a range and not from a C string, so zero bytes inside the JPEG data are kept.
    if (!writeBytes(path, std::string(jpeg.begin(), jpeg.end()))) {
        engine::log("can't open %s", path.c_str());
        return false;
    }
    return true;
}

bool PngFileMgr::separatePngIntoJpeg(const std::string& path) {
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    if (!decodePng(path, rgba, width, height)) return false;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    std::vector<unsigned char> rgb(count * 3);
    std::vector<unsigned char> alpha(count);
    // For i = 1, bytes 4 to 6 go to the colour buffer at 3 to 5 and byte 7 becomes alpha sample 1.
    // Colours under transparent pixels are copied unchanged.
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
        alpha[i] = rgba[i * 4 + 3];
    }
    const std::string stem = getFileDirPath(path) + getFileNameWithoutSuffix(path);
    // The alpha file is attempted only after the colour file was written; if it then fails, the
    // colour file remains although the result is false.
    return write_JPEG_file(stem + "_RGB.jpg", rgb.data(), width, height, 3, 90) &&
           write_JPEG_file(stem + "_Alpha.jpg", alpha.data(), width, height, 1, 80);
}

bool PngFileMgr::png24ConvertToPng32(const std::string& path) {
    auto record = getImgInfoFromPngByPath(path);
    if (!record) return false;
    // Decoding has already turned any colour type into RGBA, so writing the record again is the
    // whole conversion. The new name leaves the source file in place.
    return generatePngByImgDataInfo(getFileDirPath(path) + getFileNameWithoutSuffix(path) + "_32.png",
                                    record.get()) == 1;
}

bool PngFileMgr::read_RGB_file(const std::string& path, std::vector<unsigned char>& pixels, int& width,
                               int& height) {
    pixels.clear();
    std::vector<unsigned char> bytes;
    ImageCodec::Decoded decoded;
    if (!read_file(path, bytes) || !ImageCodec::decodeJpeg(bytes.data(), bytes.size(), decoded) ||
        decoded.channels != 4)
        return false;
    // The colour JPEG arrives with four bytes per pixel; the fourth is dropped to give the
    // three-byte layout that mixTagImgDataInfos reads.
    const std::size_t count = static_cast<std::size_t>(decoded.width) * decoded.height;
    pixels.resize(count * 3);
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(&pixels[i * 3], &decoded.pixels[i * 4], 3);
    width = decoded.width;
    height = decoded.height;
    return true;
}

bool PngFileMgr::read_Alpha_file(const std::string& path, std::vector<unsigned char>& pixels, int& width,
                                 int& height) {
    return read_JPEG_file(path, pixels, width, height);
}

std::unique_ptr<tSMALL_IMG_HEADER>
PngFileMgr::getPngImgDataInfoByMixJpgsIntoPng(const std::string& path, const std::string& colourName,
                                              const std::string& alphaName) {
    // Follows the naming rule of getPngImgDataInfoByMixWebPsIntoPng with ".jpg" tails, so for
    // "d/x.png" and empty names it reads back the two files separatePngIntoJpeg wrote.
    const bool png = IsTheSuffix(path, "png");
    const std::string base = getFileNameWithoutSuffix(path);
    const std::string dir = getFileDirPath(path);
    const std::string colourPath = dir + colourName + (png ? base + "_RGB.jpg" : "");
    const std::string alphaPath = dir + alphaName + (png ? base + "_Alpha.jpg" : "");
    tSMALL_IMG_HEADER colour(colourPath, getFileNameByPath(colourPath));
    tSMALL_IMG_HEADER alpha(alphaPath, getFileNameByPath(alphaPath));
    if (!read_RGB_file(colourPath, colour.data, colour.width, colour.height) ||
        !read_Alpha_file(alphaPath, alpha.data, alpha.width, alpha.height))
        return nullptr;
    // Neither reader knows the other's dimensions, so this call is where parts of different sizes
    // are refused.
    auto mixed = mixTagImgDataInfos(&colour, &alpha);
    if (!mixed) return nullptr;
    // The mixed record arrives without a name and is labelled with the requested picture, not with
    // either part.
    mixed->path = path;
    mixed->name = getFileNameByPath(path);
    return mixed;
}

bool PngFileMgr::imgBlend_By_frontImgWithBgImg(const tSMALL_IMG_HEADER& front,
                                               tSMALL_IMG_HEADER& background) {
    const int64_t size = static_cast<int64_t>(front.width) * front.height * 4;
    // Both buffers are indexed with the same i, hence the equal dimensions and the length test on
    // each. The background is unchanged when this returns false.
    if (front.width != background.width || front.height != background.height ||
        static_cast<int64_t>(front.data.size()) < size || static_cast<int64_t>(background.data.size()) < size)
        return false;
    for (int64_t i = 0; i < size; i += 4) {
        const unsigned fa = front.data[i + 3];
        const unsigned ba = background.data[i + 3];
        // Straight alpha "over": out_a = fa + ba (1 - fa), out_c = (fc fa + bc ba (1 - fa)) / out_a.
        const unsigned outA255 = fa * 255 + ba * (255 - fa); // out_a x 255 x 255
        for (int c = 0; c < 3; ++c) {
            const unsigned fc = front.data[i + c];
            const unsigned bc = background.data[i + c];
            // With fa = 128, ba = 255, fc = 200 and bc = 100, outA255 is 65025 and num is 9766500,
            // which gives 150. num is at most 255 x 65025, so 32 bits are enough.
            const unsigned num = fc * fa * 255 + bc * ba * (255 - fa);
            // Adding half the divisor rounds to nearest. When both alphas are 0 there is no colour
            // to recover and the divisor would be 0, so the channel becomes 0.
            background.data[i + c] = static_cast<unsigned char>(outA255 ? (num + outA255 / 2) / outA255 : 0);
        }
        // Brings the alpha back to 0 to 255, rounded: 65025 gives 255.
        background.data[i + 3] = static_cast<unsigned char>((outA255 + 127) / 255);
    }
    return true;
}
