/*
 * Puts a picture stored as a WebP colour part and a JPEG alpha part back together as RGBA, for
 * direct use or to be saved as a PNG. The name rules derive both part paths from the picture's
 * path, read_file or the engine's file utilities fetch the bytes, and recombine decodes both into
 * one buffer. These steps keep no state apart from the author text, which has its own mutex. The
 * manager adds a queue and one worker: mixPngInOtherThread queues a path, and the worker rebuilds,
 * deletes the parts and ends once the queue is empty.
 */
#include "resources/PngFileMgr.h"

#include "engine/FileUtils.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <png.h>
#include <system_error>
#include <unistd.h>
#include <zlib.h>

using engine::ImageCodec;

// Null until the first shareMyself call has finished init.
PngFileMgr* PngFileMgr::m_pMyself = nullptr;

namespace {

// Both tails follow the picture's base name, so d/x.png has its parts at d/x_RGB.kpg and
// d/x_Alpha.kpg.
const char* const kRgbTail = "_RGB.kpg";
const char* const kAlphaTail = "_Alpha.kpg";
constexpr int32_t kTallestPng = 0x3FFFFFFF;
// The ".qng" is a cache of the parts, written once in the background: zlib's fastest level over the
// "up" row filter is about ten times quicker than libpng's defaults (level 6, all five filters tried
// per row) and, on grainy art, no larger; flat art comes out about 1.7 times larger
// (bench/picture_bench.cpp, BM_QngEncode). At level 1 the strategy makes no difference.
const engine::ImageCodec::PngCompression kQngCompression = {1, Z_DEFAULT_STRATEGY, PNG_FILTER_UP};

// Separate from the manager's mutex because generatePngByImgDataInfo is static and can read the
// text on the rebuild worker while another thread sets it.
std::mutex s_authorMutex;
std::string s_authorText = "dornavi.com";

// The colour part's pixels (RGBA, A to be replaced) and the alpha part's samples scattered into A.
// Both headers are read first, so parts of different sizes are refused before any pixel is decoded.
bool recombine(const std::vector<unsigned char>& colour, const std::vector<unsigned char>& alpha,
               const std::string& what, std::vector<unsigned char>& rgba, int& width, int& height) {
    int cw = 0, ch = 0, aw = 0, ah = 0;
    if (!ImageCodec::readWebpSize(colour.data(), colour.size(), cw, ch)) {
        engine::log("PngFileMgr::read_ImgPixel_webp failed: %s colour part does not decode", what.c_str());
        return false;
    }
    if (!ImageCodec::readJpegSize(alpha.data(), alpha.size(), aw, ah)) {
        engine::log("PngFileMgr: %s alpha part does not decode", what.c_str());
        return false;
    }
    if (cw != aw || ch != ah) {
        engine::log("PngFileMgr: %s refused: colour part %dx%d, alpha part %dx%d", what.c_str(), cw, ch, aw,
                    ah);
        return false;
    }
    // Room for four bytes per pixel from the start: a 2x1 picture gets 8 bytes, and its two alpha
    // samples later land at offsets 3 and 7.
    std::vector<unsigned char> out(static_cast<std::size_t>(cw) * ch * 4);
    if (!ImageCodec::decodeWebpInto(colour.data(), colour.size(), cw, ch, 4, out.data(), out.size())) {
        engine::log("PngFileMgr::read_ImgPixel_webp failed: %s", what.c_str());
        return false;
    }
    // Has to follow the colour decode, which fills all four bytes of a pixel and would overwrite
    // samples placed earlier. The 4 is the distance between pixels, the 3 the offset of A within
    // one.
    if (!ImageCodec::decodeJpegGreyInto(alpha.data(), alpha.size(), cw, ch, out.data(), out.size(), 4, 3)) {
        engine::log("PngFileMgr: %s alpha part does not decode", what.c_str());
        return false;
    }
    // The caller's outputs change only here, after both decodes, so a refused picture leaves rgba,
    // width and height as they were.
    rgba = std::move(out);
    width = cw;
    height = ch;
    return true;
}

} // namespace

// call_once makes racing callers wait until the winner has finished, so none of them sees a
// manager whose init has not run.
PngFileMgr* PngFileMgr::shareMyself() {
    static std::once_flag once;
    std::call_once(once, [] {
        auto* manager = new PngFileMgr();
        manager->init();
        m_pMyself = manager;
    });
    return m_pMyself;
}

// Expects that no worker runs: it clears the flag but does not touch m_worker, and
// mixPngInOtherThread relies on the flag to decide whether joining is possible.
bool PngFileMgr::init() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.clear();
    m_bWorkerRunning = false;
    return true;
}

// The worker uses this object through a plain pointer, and destroying a joinable std::thread ends
// the program, so the worker has to be finished and joined first. This waits for the whole queue,
// as a worker stops only when the queue is empty.
PngFileMgr::~PngFileMgr() {
    waitUntilIdle();
}

// ---- Name rules

std::string PngFileMgr::getFileNameByPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps the trailing "/" so that callers can append a file name directly; without a "/" the result
// is empty and the joined path stays relative.
std::string PngFileMgr::getFileDirPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The "." is looked for in the file name alone, so a "." in a folder name does not count: "v1.2/x"
// gives "x", and "a.b.png" gives "a.b".
std::string PngFileMgr::getFileNameWithoutSuffix(const std::string& path) {
    const std::string name = getFileNameByPath(path);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string PngFileMgr::getFileSuffix(const std::string& path) {
    const std::string name = getFileNameByPath(path);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// Takes type without the ".", and searches the whole path, unlike getFileSuffix. "v1.2/x" yields
// "2/x" here, which matches no plain type, so the result is still false.
bool PngFileMgr::isCurrentPicType(const std::string& path, const std::string& type) {
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return false;
    return path.compare(dot + 1, std::string::npos, type) == 0;
}

bool PngFileMgr::IsTheSuffix(const std::string& path, const std::string& suffix) {
    return getFileSuffix(path) == "." + suffix;
}

// Replaces the suffix with tail, whatever the suffix was: "d/x.png" with "_RGB.kpg" gives
// "d/x_RGB.kpg", and with ".qng" gives "d/x.qng".
std::string PngFileMgr::getDiff_JpgPath(const std::string& path, const std::string& tail) {
    return getFileDirPath(path) + getFileNameWithoutSuffix(path) + tail;
}

std::string PngFileMgr::getRGB_JpgPath(const std::string& path) {
    return getDiff_JpgPath(path, kRgbTail);
}

std::string PngFileMgr::getAlpha_JpgPath(const std::string& path) {
    return getDiff_JpgPath(path, kAlphaTail);
}

std::string PngFileMgr::convertPictureSuffixName(const std::string& path) {
    if (isCurrentPicType(path, "png")) return getDiff_JpgPath(path, ".qng");
    if (isCurrentPicType(path, "jpg")) return getDiff_JpgPath(path, ".dpg");
    return path;
}

int PngFileMgr::isHasAimPngMode(const std::string& path) {
    if (getFileNameWithoutSuffix(path).find("_Alpha") == std::string::npos) return -1;
    const std::string suffix = getFileSuffix(path);
    if (suffix == ".kpg") return 1;
    if (suffix == ".jpg") return 2;
    return -1;
}

std::string PngFileMgr::getFileNameByAlphaPicPath(const std::string& path, int mode) {
    const int kind = isHasAimPngMode(path);
    if (kind != 1 && kind != 2) return std::string();
    const std::string base = getFileNameWithoutSuffix(path);
    const std::string suffix = mode == 1 ? "qng" : (mode == 2 ? "png" : "");
    // "_Alpha" is six characters and isHasAimPngMode has found it in the base, so the subtraction
    // cannot go below zero: "x_Alpha" has 7 characters and keeps 1.
    return getFileDirPath(path) + base.substr(0, base.size() - 6) + "." + suffix;
}

// ---- Existence

bool PngFileMgr::isExistFile(const std::string& path, bool inPackage) {
    if (path.empty()) return false;
    if (inPackage) return engine::FileUtils::sharedFileUtils()->isFileExist(path);
    // One byte read straight from the descriptor: every picture load probes several names, and a stream
    // would add a status query, a buffer and a 4 KB read to each.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    unsigned char byte = 0;
    ssize_t got;
    do {
        got = ::read(fd, &byte, 1);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    // An empty file gives 0. A folder can be opened read-only, but reading it fails with -1, so
    // neither counts as an existing picture.
    return got == 1;
}

bool PngFileMgr::isHasJPEG_Mode(const std::string& path, bool inPackage) {
    if (!isCurrentPicType(path, "png")) {
        engine::log("error PngFileMgr::isHasJPEG_Mode %s is no a png", path.c_str());
        return false;
    }
    // Tests presence only; whether the parts decode and agree in size shows first in recombine.
    // The alpha part is not probed when the colour part is absent.
    return isExistFile(getRGB_JpgPath(path), inPackage) && isExistFile(getAlpha_JpgPath(path), inPackage);
}

// ---- Decoders

bool PngFileMgr::read_file(const std::string& path, std::vector<unsigned char>& bytes) {
    bytes.clear();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        engine::log("PngFileMgr::read_file cannot open input file '%s'", path.c_str());
        return false;
    }
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    // Stays -1 when seeking to the end fails, which the next line turns into a failure before the
    // value can reach resize.
    const long size = ok ? std::ftell(file) : -1;
    ok = ok && size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size));
        // An empty file is a success with no bytes, so callers that need content have to test for
        // it. A short read is a failure, and the partly filled buffer is cleared below.
        ok = size == 0 || std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    if (!ok) {
        engine::log("PngFileMgr::read_file Could not read %ld bytes of data from file %s", size,
                    path.c_str());
        bytes.clear();
    }
    return ok;
}

bool PngFileMgr::read_ImgPixel_webp(const std::string& path, std::vector<unsigned char>& pixels, int& width,
                                    int& height) {
    pixels.clear();
    std::vector<unsigned char> bytes;
    // The extra empty() test is needed because read_file accepts a file of zero bytes.
    if (!read_file(path, bytes) || bytes.empty()) {
        engine::log(" PngFileMgr::read_ImgPixel_webp pIntputBuffer=NULL ");
        return false;
    }
    return read_WebpFrom_Memory(std::move(bytes), width, height, pixels);
}

bool PngFileMgr::read_WebpFrom_Memory(std::vector<unsigned char>&& bytes, int& width, int& height,
                                      std::vector<unsigned char>& pixels) {
    pixels.clear();
    // Taking the bytes into a local frees the compressed data on return, on success and failure
    // alike, and leaves the caller's vector empty in both cases.
    std::vector<unsigned char> input = std::move(bytes);
    bytes.clear();
    ImageCodec::Decoded decoded;
    // The 3 asks for R, G, B without a fourth byte, the layout mixTagImgDataInfos expects of a
    // colour record. recombine asks for 4 instead, to have room for alpha.
    if (!ImageCodec::decodeWebp(input.data(), input.size(), decoded, 3)) {
        engine::log("PngFileMgr::read_ImgPixel_webp failed");
        return false;
    }
    pixels = std::move(decoded.pixels);
    width = decoded.width;
    height = decoded.height;
    return true;
}

bool PngFileMgr::read_JPEG_file(const std::string& path, std::vector<unsigned char>& pixels, int& width,
                                int& height) {
    pixels.clear();
    std::vector<unsigned char> bytes;
    if (!read_file(path, bytes)) {
        engine::log("can't open %s", path.c_str());
        return false;
    }
    if (!read_JpgFrom_Memory(bytes.data(), bytes.size(), width, height, pixels)) return false;
    engine::log("read_form_jpg success ");
    return true;
}

bool PngFileMgr::read_JpgFrom_Memory(const unsigned char* bytes, std::size_t size, int& width, int& height,
                                     std::vector<unsigned char>& pixels) {
    pixels.clear();
    ImageCodec::Decoded decoded;
    // The true selects one grey sample per pixel. read_RGB_file leaves it out and receives four
    // channels.
    if (!ImageCodec::decodeJpeg(bytes, size, decoded, true)) return false;
    pixels = std::move(decoded.pixels);
    width = decoded.width;
    height = decoded.height;
    return true;
}

// ---- Recombination and writing

std::unique_ptr<tSMALL_IMG_HEADER> PngFileMgr::createImgDataInfoByInfo(std::vector<unsigned char>&& data,
                                                                       const std::string& path,
                                                                       const std::string& tag, int width,
                                                                       int height) {
    // The original suffix is dropped and none is added: "d/x.png" with tag "_RGB" becomes path
    // "d/x_RGB" and name "x_RGB". Width and height are stored as given, without a check against
    // the size of data.
    const std::string name = getFileNameWithoutSuffix(path) + tag;
    auto record = std::make_unique<tSMALL_IMG_HEADER>(getFileDirPath(path) + name, name);
    record->data = std::move(data);
    record->width = width;
    record->height = height;
    return record;
}

std::unique_ptr<tSMALL_IMG_HEADER> PngFileMgr::mixTagImgDataInfos(const tSMALL_IMG_HEADER* colour,
                                                                  const tSMALL_IMG_HEADER* alpha) {
    // The size is tested before count is formed, so that the loop and the buffer lengths below
    // rest on accepted dimensions.
    if (!colour || !ImageCodec::sizeAccepted(colour->width, colour->height)) {
        engine::log("PngFileMgr::mixTagImgDataInfos refused: no colour pixels");
        return nullptr;
    }
    const std::size_t count = static_cast<std::size_t>(colour->width) * colour->height;
    if (colour->data.size() < count * 3) {
        engine::log("PngFileMgr::mixTagImgDataInfos refused: colour part %s is short", colour->name.c_str());
        return nullptr;
    }
    // Colour may hold more bytes than needed, and so may alpha, but the dimensions have to be
    // equal, because one index i walks both buffers.
    if (alpha &&
        (alpha->width != colour->width || alpha->height != colour->height || alpha->data.size() < count)) {
        engine::log("PngFileMgr::mixTagImgDataInfos refused: colour part %dx%d, alpha part %dx%d (%zu bytes)",
                    colour->width, colour->height, alpha->width, alpha->height, alpha->data.size());
        return nullptr;
    }
    auto mixed = std::make_unique<tSMALL_IMG_HEADER>();
    mixed->data.resize(count * 4);
    const unsigned char* rgb = colour->data.data();
    const unsigned char* a = alpha ? alpha->data.data() : nullptr;
    unsigned char* out = mixed->data.data();
    // For i = 1, bytes 3 to 5 of the colour part and sample 1 of the alpha part go to bytes 4 to 7
    // of the result.
    for (std::size_t i = 0; i < count; ++i) {
        out[i * 4 + 0] = rgb[i * 3 + 0];
        out[i * 4 + 1] = rgb[i * 3 + 1];
        out[i * 4 + 2] = rgb[i * 3 + 2];
        out[i * 4 + 3] = a ? a[i] : 255;
    }
    // Path and name are left for the caller to fill in, as getPngImgDataInfoByMixJpgsIntoPng does.
    mixed->width = colour->width;
    mixed->height = colour->height;
    mixed->kind = tSMALL_IMG_HEADER::kKindRGBA;
    return mixed;
}

std::unique_ptr<tSMALL_IMG_HEADER>
PngFileMgr::getPngImgDataInfoByMixWebPsIntoPng(const std::string& path, const std::string& colourName,
                                               const std::string& alphaName) {
    // For a ".png" path the two names are prefixes: "d/x.png" with empty names reads d/x_RGB.kpg
    // and d/x_Alpha.kpg. For another suffix they are the whole file names within the folder, so
    // they must not be empty.
    const bool png = IsTheSuffix(path, "png");
    const std::string base = getFileNameWithoutSuffix(path);
    const std::string colourPath = getFileDirPath(path) + colourName + (png ? base + kRgbTail : "");
    const std::string alphaPath = getFileDirPath(path) + alphaName + (png ? base + kAlphaTail : "");
    engine::log("PngFileMgr: recombining %s", path.c_str());
    std::vector<unsigned char> colourBytes;
    std::vector<unsigned char> alphaBytes;
    if (!read_file(colourPath, colourBytes) || !read_file(alphaPath, alphaBytes)) return nullptr;
    auto record = std::make_unique<tSMALL_IMG_HEADER>(path, getFileNameByPath(path));
    int width = 0, height = 0;
    if (!recombine(colourBytes, alphaBytes, path, record->data, width, height)) return nullptr;
    record->width = width;
    record->height = height;
    record->kind = tSMALL_IMG_HEADER::kKindRGBA;
    return record;
}

// Runs the same recombination as the rebuild but writes nothing. Width and height are set only on
// success.
bool PngFileMgr::getPngPixelDataByMixJpegs(const std::string& path, std::vector<unsigned char>& pixels,
                                           int& width, int& height) {
    pixels.clear();
    auto record = getPngImgDataInfoByMixWebPsIntoPng(path, "", "");
    if (!record) return false;
    pixels = std::move(record->data);
    width = record->width;
    height = record->height;
    return true;
}

bool PngFileMgr::getPngPixelsBufferFormZipData(const std::string& path, std::vector<unsigned char>& pixels,
                                               int& width, int& height) {
    pixels.clear();
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    std::vector<unsigned char> colourBytes;
    std::vector<unsigned char> alphaBytes;
    // Package entries cannot be opened with fopen, so the bytes come from the engine's file
    // utilities instead of read_file; from recombine on, both sources take the same path.
    if (!files->getFileData(getRGB_JpgPath(path), colourBytes) ||
        !files->getFileData(getAlpha_JpgPath(path), alphaBytes)) {
        engine::log("PngFileMgr: %s parts missing in the package", path.c_str());
        return false;
    }
    return recombine(colourBytes, alphaBytes, path, pixels, width, height);
}

int PngFileMgr::generatePngByImgDataInfo(const std::string& path, tSMALL_IMG_HEADER* record) {
    if (!record || record->width <= 0 || record->height <= 0) return -1;
    if (record->height > kTallestPng) {
        engine::log("Image is too tall to process in memory");
        return -1;
    }
    // The encoder gets a bare pointer, so a record whose kind is not RGBA or whose buffer is
    // shorter than its dimensions require is refused here. Extra bytes are tolerated.
    if (record->kind != tSMALL_IMG_HEADER::kKindRGBA ||
        static_cast<int64_t>(record->data.size()) < record->getBufferSize()) {
        engine::log("PngFileMgr::generatePngByImgDataInfo %s holds no complete RGBA picture", path.c_str());
        return -1;
    }
    std::string error;
    const ImageCodec::PngTexts texts = {{"Author", getAuthorText()}, {"Description", "png"}};
    // The lambda's result travels back through the file writer into ok, while error carries the
    // encoder's text out by reference.
    const bool ok = engine::FileUtils::writeFileAtomically(path, [&](std::FILE* file) {
        return ImageCodec::writePng(file, record->data.data(), record->width, record->height, 4, texts,
                                    kQngCompression, &error);
    });
    if (!ok) {
        // The encoder's own failure, then where and why; a file that could not be opened or put in
        // place has no encoder error.
        if (!error.empty()) engine::log("[write_png_file] Error during end of write");
        engine::log("PngFileMgr: %s not written%s%s", path.c_str(), error.empty() ? "" : ": ", error.c_str());
        return -1;
    }
    return 1;
}

bool PngFileMgr::mixJpgsIntoPng(const std::string& path, const std::string& colourName,
                                const std::string& alphaName) {
    auto record = getPngImgDataInfoByMixWebPsIntoPng(path, colourName, alphaName);
    if (!record) return false;
    // Only the saved path gets ".qng"; the record's name keeps the suffix that was asked for.
    const std::string savePath = getDiff_JpgPath(path, ".qng");
    record->name = getFileNameByPath(path);
    record->path = savePath;
    engine::log("PngFileMgr::mixJpgsIntoPng writing %s", savePath.c_str());
    return generatePngByImgDataInfo(savePath, record.get()) >= 1;
}

void PngFileMgr::setAuthorText(const std::string& text) {
    std::lock_guard<std::mutex> lock(s_authorMutex);
    s_authorText = text;
}

// Returns a copy made under the lock, so a later setAuthorText cannot change the text while a
// picture is being written.
std::string PngFileMgr::getAuthorText() {
    std::lock_guard<std::mutex> lock(s_authorMutex);
    return s_authorText;
}

// ---- Background rebuild

bool PngFileMgr::mixPngInOtherThread(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(path);
    // The flag decides, not joinable(): a finished worker stays joinable until it is joined, and
    // assigning over a joinable std::thread ends the program. Joining with the mutex held cannot
    // deadlock, since a worker clears the flag in its last locked section.
    if (!m_bWorkerRunning) {
        // A previous worker has dropped its handle and is only returning.
        if (m_worker.joinable()) m_worker.join();
        try {
            // The new thread first needs m_mutex, which is still held here, so it cannot find the
            // queue empty and clear the flag before the next line sets it.
            m_worker = std::thread(&PngFileMgr::mixJpegsIntoPng_Delegate, this);
            m_bWorkerRunning = true;
            engine::log("PngFileMgr::mixPngInOtherThread new thread");
        } catch (const std::system_error& e) {
            // The path waits in the queue; the next queueing tries again.
            engine::log("PngFileMgr::mixPngInOtherThread cannot start a worker: %s", e.what());
        }
    }
    // True means queued, not rebuilt; the outcome of a rebuild appears in the log and on disk.
    return true;
}

// Starts no worker. The path is taken by a worker that is already running, or else waits for the
// next mixPngInOtherThread call.
void PngFileMgr::addPngPathIntoQueue(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(path);
}

// The path being rebuilt is absent, because the worker removes it from the queue before it starts
// on it.
std::deque<std::string> PngFileMgr::getOtherTreadQueue() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queue;
}

// Stops nothing by itself: it marks the worker as gone and wakes waitUntilIdle. It takes no lock
// because its caller already holds m_mutex, and std::mutex cannot be locked twice by one thread.
bool PngFileMgr::killThread() {
    m_bWorkerRunning = false;
    m_idle.notify_all();
    return true;
}

// False can be seen shortly before the thread has really returned; waitUntilIdle also joins it.
bool PngFileMgr::isWorkerRunning() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bWorkerRunning;
}

void PngFileMgr::waitUntilIdle() {
    std::thread finished;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_bWorkerRunning; });
        // The handle is moved out under the lock and joined after it is released, so other threads
        // can go on queueing. With several waiters, one gets the handle and the others find
        // nothing to join.
        finished = std::move(m_worker);
    }
    if (finished.joinable()) finished.join();
}

// rebuild worker thread
int PngFileMgr::mixJpegsIntoPng_Delegate(PngFileMgr* manager) {
    for (;;) {
        std::string path;
        {
            std::lock_guard<std::mutex> lock(manager->m_mutex);
            // The empty test and the clearing of the flag share one locked section. A path pushed
            // by mixPngInOtherThread is therefore either seen here or arrives after the flag is
            // false and starts a new worker; with two sections it could be left behind.
            if (manager->m_queue.empty()) {
                manager->killThread();
                break;
            }
            path = std::move(manager->m_queue.front());
            manager->m_queue.pop_front();
            engine::log("PngFileMgr::mixJpegsIntoPng_Delegate %zu waiting, taking %s",
                        manager->m_queue.size(), path.c_str());
        }
        // A failed rebuild keeps the parts and is not queued again. If a path was queued twice,
        // the second round finds the parts already deleted, read_file fails, and the ".qng" from
        // the first round stays untouched.
        if (!mixJpgsIntoPng(path, "", "")) continue;
        // For a ".png" path these are the very files that mixJpgsIntoPng read with empty names. A
        // failed deletion is logged and the other part is still tried.
        for (const std::string& part : {getRGB_JpgPath(path), getAlpha_JpgPath(path)}) {
            if (std::remove(part.c_str()) != 0) {
                engine::log("PngFileMgr::mixJpegsIntoPng_Delegate delete strDelPath=%s failed!",
                            part.c_str());
            }
        }
    }
    engine::log("PngFileMgr::mixJpegsIntoPng_Delegate kill Success!");
    return 0;
}
