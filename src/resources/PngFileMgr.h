// Split pictures: a picture shipped as a colour part (WebP, "_RGB.kpg") and an alpha part (greyscale JPEG,
// "_Alpha.kpg") beside the name the game asks for ("x.png"), recombined into straight RGBA and, for
// pictures in writable storage, rebuilt once in the background as "x.qng" (a plain PNG) after which the
// parts are deleted.
//
// Rules:
// - Name rules, existence tests, decoders, recombination and writing keep no state and run on any thread
//   (main thread, texture loader thread, rebuild worker) at once.
// - Parts whose sizes differ, or that do not decode, are refused with a logged reason; nothing is read
//   past either part's pixels.
// - The rebuild queue and the worker state are the only shared state, guarded by the manager's one mutex,
//   which is never held during a rebuild or a deletion. One worker at a time, in queue order; the parts
//   are deleted only after the ".qng" is written and closed, and only when the write succeeded.
#pragma once

#include "resources/tSMALL_IMG_HEADER.h"

#include "engine/Object.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PngFileMgr : public engine::Object {
public:
    // Any thread; the first call creates the manager (once, even when two threads race).
    static PngFileMgr* shareMyself();
    virtual bool init();

    // ---- Name rules (pure text). dir ends in "/" or is ""; base is the file name up to its last ".".
    static std::string getFileNameByPath(const std::string& path);
    static std::string getFileDirPath(const std::string& path);
    static std::string getFileNameWithoutSuffix(const std::string& path);
    // ".png" (the "." included), "" when the file name has no ".".
    static std::string getFileSuffix(const std::string& path);
    // The text after the path's last "." equals type exactly (case counts), that "." not being first.
    static bool isCurrentPicType(const std::string& path, const std::string& type);
    static bool IsTheSuffix(const std::string& path, const std::string& suffix);
    static std::string getDiff_JpgPath(const std::string& path, const std::string& tail);
    static std::string getRGB_JpgPath(const std::string& path);
    static std::string getAlpha_JpgPath(const std::string& path);
    // x.png -> x.qng, x.jpg -> x.dpg, anything else unchanged.
    static std::string convertPictureSuffixName(const std::string& path);
    // For a base containing "_Alpha": 1 for ".kpg", 2 for ".jpg", -1 otherwise; -1 without "_Alpha".
    static int isHasAimPngMode(const std::string& path);
    // d/x_Alpha.kpg -> d/x.qng (mode 1) or d/x.png (mode 2); "" for a path that is no alpha part.
    static std::string getFileNameByAlphaPicPath(const std::string& path, int mode);

    // ---- Existence. inPackage: the path is an entry of the application package ("assets/..."), looked
    // up through the engine's file utilities; otherwise a file on disk holding at least one byte.
    static bool isExistFile(const std::string& path, bool inPackage = false);
    // A ".png" path whose two parts both exist.
    static bool isHasJPEG_Mode(const std::string& path, bool inPackage = false);

    // ---- Decoders (true on success; outputs are left empty on failure).
    static bool read_file(const std::string& path, std::vector<unsigned char>& bytes);
    // Colour part -> width x height x 3 bytes (R, G, B).
    static bool read_ImgPixel_webp(const std::string& path, std::vector<unsigned char>& pixels, int& width,
                                   int& height);
    // The input bytes are consumed whatever the outcome.
    static bool read_WebpFrom_Memory(std::vector<unsigned char>&& bytes, int& width, int& height,
                                     std::vector<unsigned char>& pixels);
    // Alpha part -> width x height bytes, one sample per pixel (a colour JPEG gives its luminance).
    static bool read_JPEG_file(const std::string& path, std::vector<unsigned char>& pixels, int& width,
                               int& height);
    static bool read_JpgFrom_Memory(const unsigned char* bytes, std::size_t size, int& width, int& height,
                                    std::vector<unsigned char>& pixels);

    // ---- Recombination and writing.
    // A record named base + tag at dir + base + tag holding data (taken over).
    static std::unique_ptr<tSMALL_IMG_HEADER> createImgDataInfoByInfo(std::vector<unsigned char>&& data,
                                                                      const std::string& path,
                                                                      const std::string& tag, int width,
                                                                      int height);
    // A kind-2 record from a colour record (3 bytes per pixel) and an alpha record (1 byte per pixel, or
    // none: opaque); null when the sizes differ or a buffer is short.
    static std::unique_ptr<tSMALL_IMG_HEADER> mixTagImgDataInfos(const tSMALL_IMG_HEADER* colour,
                                                                 const tSMALL_IMG_HEADER* alpha);
    // The picture at path recombined from its part files (empty names: the usual part names).
    static std::unique_ptr<tSMALL_IMG_HEADER>
    getPngImgDataInfoByMixWebPsIntoPng(const std::string& path, const std::string& colourName,
                                       const std::string& alphaName);
    // Straight RGBA of the picture at path (files); false with pixels empty when it cannot be made.
    static bool getPngPixelDataByMixJpegs(const std::string& path, std::vector<unsigned char>& pixels,
                                          int& width, int& height);
    // The same for a picture inside the application package.
    static bool getPngPixelsBufferFormZipData(const std::string& path, std::vector<unsigned char>& pixels,
                                              int& width, int& height);
    // Writes a kind-2 record as an RGBA PNG with the "Author" and "Description" text chunks; 1 written,
    // -1 not.
    static int generatePngByImgDataInfo(const std::string& path, tSMALL_IMG_HEADER* record);
    // Recombines the picture at path and writes dir + base + ".qng"; true when written.
    static bool mixJpgsIntoPng(const std::string& path, const std::string& colourName,
                               const std::string& alphaName);

    // ---- Developer tools (the velmo-pack command; the game calls none of them).
    using ImgDataInfoList = std::vector<std::unique_ptr<tSMALL_IMG_HEADER>>;
    // The bytes of one packed record in the table file: path and name (300 bytes each, zero-terminated),
    // the data pointer's 8 bytes (written as zeros), then width, height, start offset, end offset, kind,
    // channels and byte size as little-endian int32.
    static constexpr std::size_t kPackedRecordSize = 300 + 300 + 8 + 7 * 4;
    // Packs the decoded ".png" files of dir (by name) byte after byte into one RGBA picture of a
    // square-ish size, outDir + "bigImg.png", with its record table outDir + "config.txt"; false when
    // the folder holds no picture or a file does not decode or write.
    static bool createBigImgBySmallPngDirPath(const std::string& dir, const std::string& outDir = "./");
    // Cuts a packed picture back into its small PNG files, outDir + each record's name; false when the
    // picture or the table does not read, or a record does not lie inside the picture.
    static bool initImgDataInfoList(const std::string& bigImgPath = "./bigImg.png",
                                    const std::string& configPath = "./config.txt",
                                    const std::string& outDir = "./generate_dir_2/");
    static bool writeToBigImgHeader(const std::string& configPath, const ImgDataInfoList& records);
    // The records of a table file; false (records empty) when the file is no whole table or a name is
    // no plain file name.
    static bool readBigImgHeaderFormConfig(const std::string& configPath, ImgDataInfoList& records);
    // Splits a PNG into base + "_RGB.jpg" (RGB, quality 90) and base + "_Alpha.jpg" (grey, quality 80).
    static bool separatePngIntoJpeg(const std::string& path);
    // Writes pixels (RGBA 4, RGB 3 or grey 1 bytes per pixel) as a baseline JPEG.
    static bool write_JPEG_file(const std::string& path, const unsigned char* pixels, int width, int height,
                                int channels, int quality);
    // Writes the PNG at path (any colour type) again as 8-bit RGBA, base + "_32.png".
    static bool png24ConvertToPng32(const std::string& path);
    // The picture at path recombined from its JPEG parts base + "_RGB.jpg" and base + "_Alpha.jpg"
    // (empty names: those part names).
    static std::unique_ptr<tSMALL_IMG_HEADER> getPngImgDataInfoByMixJpgsIntoPng(const std::string& path,
                                                                                const std::string& colourName,
                                                                                const std::string& alphaName);
    // A JPEG file as RGB (3 bytes per pixel) or as one grey sample per pixel.
    static bool read_RGB_file(const std::string& path, std::vector<unsigned char>& pixels, int& width,
                              int& height);
    static bool read_Alpha_file(const std::string& path, std::vector<unsigned char>& pixels, int& width,
                                int& height);
    // A PNG file as straight RGBA.
    static bool decodePng(const std::string& path, std::vector<unsigned char>& pixels, int& width,
                          int& height);
    // A kind-2 record of the PNG at path, named by its file name; null when it does not decode.
    static std::unique_ptr<tSMALL_IMG_HEADER> getImgInfoFromPngByPath(const std::string& path);
    // The ".png" files of dir (dir + name), by name.
    static std::vector<std::string> readFileByDirPath(const std::string& dir);
    // The smallest width at least the square root of pixels, and the height that then holds them.
    static void calcBetterWidth_Height(int64_t pixels, int& width, int& height);
    static bool readDataByPath(const std::string& path, std::vector<unsigned char>& bytes) {
        return read_file(path, bytes);
    }
    static void clearImgDataInfoVector(ImgDataInfoList& records) { records.clear(); }
    // A PNG file's bytes of RGBA pixels.
    static bool getPngStreamByPixelData(const unsigned char* pixels, int width, int height,
                                        std::vector<unsigned char>& png);
    // Lays front over background (both straight RGBA of the same size), the result in background.
    static bool imgBlend_By_frontImgWithBgImg(const tSMALL_IMG_HEADER& front, tSMALL_IMG_HEADER& background);

    // The "Author" chunk text of written pictures (a web host name).
    static void setAuthorText(const std::string& text);
    static std::string getAuthorText();

    // ---- Background rebuild. Any thread.
    // Queues path and starts the worker when none runs; true.
    bool mixPngInOtherThread(const std::string& path);
    void addPngPathIntoQueue(const std::string& path);
    // A snapshot of the queue, oldest first.
    std::deque<std::string> getOtherTreadQueue() const;
    // Worker only, with the mutex held: drops the worker handle.
    bool killThread();
    // The worker's entry: rebuilds queued paths until the queue is empty; 0.
    static int mixJpegsIntoPng_Delegate(PngFileMgr* manager);

    bool isWorkerRunning() const;
    // Blocks until no worker runs (tests, shutdown).
    void waitUntilIdle();

private:
    PngFileMgr() = default;
    ~PngFileMgr() override;

    static PngFileMgr* m_pMyself;

    bool m_bWorkerRunning = false; // the worker handle: present while a worker runs
    std::thread m_worker;
    std::deque<std::string> m_queue;
    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
};
