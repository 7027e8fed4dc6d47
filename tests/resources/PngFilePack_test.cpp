// The packing tools through the velmo-pack command: a folder of pictures packed into one picture with its
// record table, cut again, and each small picture read back through PngFileMgr.
#include "resources/PngFileMgr.h"

#include "engine/ImageCodec.h"
#include "support/EngineTest.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/wait.h>

using namespace testsupport;

namespace {

// Runs the velmo-pack executable as a child process on pictures made in a temporary folder, then
// checks its exit status and the files it wrote. SetUp creates pictures() for input and work() for
// output, and pack() runs inside work(), so relative names such as bigImg.png and generate_dir_2
// land there. Results are read back through PngFileMgr, which tests the tool and the reader
// against each other. Unpacking relies on the bigImg.png and config.txt that an earlier pack left
// in the same work folder.
class PngFilePackTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(tmp.ok());
        std::filesystem::create_directories(pictures());
        std::filesystem::create_directories(work());
    }
    std::string pictures() const { return tmp.path() + "/pictures"; }
    std::string work() const { return tmp.path() + "/work"; }
    // velmo-pack run in the work folder; its exit status.
    int pack(const std::string& args) const {
        // args goes into the shell line as it is, so a caller quotes its own paths, as the pack
        // calls do.
        const std::string line = "cd '" + work() + "' && '" VELMO_PACK "' " + args + " 2>/dev/null";
        const int status = std::system(line.c_str());
        // std::system returns a wait status, not the exit code, so it has to be unpacked first.
        // The -1 for a shell that did not exit normally matches none of the codes 0, 1 and 2 that
        // the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    TempDir tmp;
};

struct Picture {
    const char* name;
    int width;
    int height;
    int seed;
};

} // namespace

TEST_F(PngFilePackTest, AFolderPackedAndCutReadsBackPixelForPixel) {
    const Picture folder[] = {
        {"a.png", 7, 5, 1}, {"b.png", 1, 1, 2}, {"c.png", 31, 17, 3}, {"d.png", 2, 40, 4}};
    long long pixels = 0;
    for (const Picture& p : folder) {
        ASSERT_TRUE(writeBytes(pictures() + "/" + p.name,
                               encodePng(patternRgba(p.width, p.height, p.seed), p.width, p.height)));
        pixels += static_cast<long long>(p.width) * p.height;
    }
    ASSERT_TRUE(writeBytes(pictures() + "/notes.txt", Bytes{'x'})); // not a picture: left out
    ASSERT_EQ(pack("pack '" + pictures() + "'"), 0);

    // One square-ish picture that holds every pixel, and one record a picture.
    auto big = PngFileMgr::getImgInfoFromPngByPath(work() + "/bigImg.png");
    ASSERT_NE(big, nullptr);
    // The sizes add up to 35 + 1 + 527 + 80 = 643 pixels. The three bounds together allow one
    // width only, 26: 25 x 25 = 625 is too small, and 27 would need 26 x 26 = 676 to be below 643.
    // The height can then be 25 or 26.
    EXPECT_GE(static_cast<long long>(big->width) * big->height, pixels);
    EXPECT_LE(big->height, big->width);
    EXPECT_LT(static_cast<long long>(big->width - 1) * (big->width - 1), pixels);
    // An exact size, four records here, also proves that notes.txt got no record.
    EXPECT_EQ(std::filesystem::file_size(work() + "/config.txt"),
              std::size(folder) * PngFileMgr::kPackedRecordSize);

    ASSERT_EQ(pack("unpack"), 0);
    for (const Picture& p : folder) {
        auto back = PngFileMgr::getImgInfoFromPngByPath(work() + "/generate_dir_2/" + p.name);
        ASSERT_NE(back, nullptr) << p.name;
        EXPECT_EQ(back->width, p.width) << p.name;
        EXPECT_EQ(back->height, p.height) << p.name;
        EXPECT_EQ(back->data, patternRgba(p.width, p.height, p.seed)) << p.name;
    }
    EXPECT_FALSE(std::filesystem::exists(work() + "/generate_dir_2/notes.txt"));
}

TEST_F(PngFilePackTest, ATableThatDoesNotFitItsPictureCutsNothing) {
    ASSERT_TRUE(writeBytes(pictures() + "/a.png", encodePng(patternRgba(4, 4, 1), 4, 4)));
    ASSERT_EQ(pack("pack '" + pictures() + "'"), 0);
    const Bytes table = readBytes(work() + "/config.txt");
    ASSERT_EQ(table.size(), PngFileMgr::kPackedRecordSize);
    struct Case {
        const char* what;
        std::size_t at; // byte to overwrite; past the end: the table cut short
        Bytes bytes;
    };
    // Where the four-byte numbers of the single record start. The cases below place the width at
    // +0, the start offset at +8 and the end offset at +12, low byte first: {9, 0, 0, 0} is 9 and
    // four 0xFF bytes are -1.
    const std::size_t numbers = 600 + 8;
    const Case cases[] = {
        {"end offset past the picture", numbers + 12, {0xFF, 0xFF, 0xFF, 0x7F}},
        {"negative start", numbers + 8, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"width that does not match the offsets", numbers, {9, 0, 0, 0}},
        {"name that leaves the folder", 300, {'.', '.', '/', 'x', 0}},
        {"name without its end", 300, Bytes(300, 'a')},
        {"table cut short", table.size() + 1, {}},
    };
    for (const Case& c : cases) {
        // Each case edits a fresh copy of the valid table, so one damage never hides behind
        // another.
        Bytes edited = table;
        // An offset past the end marks the truncation case: the table loses its last byte and the
        // empty bytes are never copied.
        if (c.at >= table.size())
            edited.resize(table.size() - 1);
        else
            std::memcpy(&edited[c.at], c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(writeBytes(work() + "/config.txt", edited));
        // Without this, a picture cut by one case would still be there and fail the cases after
        // it.
        std::filesystem::remove_all(work() + "/generate_dir_2");
        EXPECT_EQ(pack("unpack"), 1) << c.what;
        EXPECT_FALSE(std::filesystem::exists(work() + "/generate_dir_2/a.png")) << c.what;
    }
}

TEST_F(PngFilePackTest, APictureSplitIntoJpegPartsRecombinesWithinTheirLoss) {
    // A smooth picture, as the pictures split for shipping are.
    const int w = 24, h = 16;
    Bytes rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // The largest values are 23 * 10 = 230, 15 * 15 = 225 and (23 + 15) * 6 = 228. None
            // wraps past 255, which would put a sharp edge in the picture and raise the JPEG loss.
            p[0] = static_cast<unsigned char>(x * 10);
            p[1] = static_cast<unsigned char>(y * 15);
            p[2] = 128;
            p[3] = static_cast<unsigned char>((x + y) * 6);
        }
    ASSERT_TRUE(writeBytes(work() + "/x.png", encodePng(rgba, w, h)));
    ASSERT_EQ(pack("split x.png"), 0);
    int gw = 0, gh = 0;
    std::vector<unsigned char> grey;
    ASSERT_TRUE(PngFileMgr::read_Alpha_file(work() + "/x_Alpha.jpg", grey, gw, gh));
    EXPECT_EQ(gw * gh, w * h);
    auto mixed = PngFileMgr::getPngImgDataInfoByMixJpgsIntoPng(work() + "/x.png", "", "");
    ASSERT_NE(mixed, nullptr);
    ASSERT_EQ(mixed->data.size(), rgba.size());
    int worst = 0;
    // Takes the largest difference over all four channels, alpha included. Both bytes widen to int
    // before the subtraction, so it can go negative without wrapping.
    for (std::size_t i = 0; i < rgba.size(); ++i)
        worst = std::max(worst, std::abs(mixed->data[i] - rgba[i]));
    EXPECT_LT(worst, 24); // JPEG at quality 90 and 80

    // An RGB picture becomes an RGBA one of the same colours, fully opaque.
    Bytes rgb = patternRgb(5, 3, 6);
    std::vector<unsigned char> png;
    ASSERT_TRUE(engine::ImageCodec::encodePng(rgb.data(), 5, 3, 3, png));
    ASSERT_TRUE(writeBytes(work() + "/y.png", Bytes(png.begin(), png.end())));
    ASSERT_EQ(pack("png32 y.png"), 0);
    auto wide = PngFileMgr::getImgInfoFromPngByPath(work() + "/y_32.png");
    ASSERT_NE(wide, nullptr);
    // 5 x 3 gives 15 pixels, stepped by 3 bytes in the source and by 4 in the result.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(std::memcmp(&wide->data[i * 4], &rgb[i * 3], 3), 0);
        EXPECT_EQ(wide->data[i * 4 + 3], 255);
    }
    // The exit codes differ: 1 for a known command that fails on its input, 2 for a command the
    // tool does not know.
    EXPECT_EQ(pack("split missing.png"), 1);
    EXPECT_EQ(pack("frobnicate"), 2);
}
