// Rebuilding a 1024 x 1024 split picture beside the bare libwebp + libjpeg decode of the same parts.
// The goal: the in-memory recombination (files read, both parts decoded, RGBA assembled) costs at most
// 1.2 times the bare decoders; the ratios are printed at the end (medians with --benchmark_repetitions).
#include "resources/PictureLoadingHooks.h"
#include "resources/PngFileMgr.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on
#include <webp/decode.h>
#include <webp/encode.h>

#include <png.h>
#include <zlib.h>

namespace {

constexpr int kSide = 1024;
std::string s_dir;

using Bytes = std::vector<unsigned char>;

Bytes readFile(const std::string& path) {
    Bytes out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    std::fseek(f, 0, SEEK_END);
    out.resize(static_cast<std::size_t>(std::ftell(f)));
    std::fseek(f, 0, SEEK_SET);
    if (std::fread(out.data(), 1, out.size(), f) != out.size()) out.clear();
    std::fclose(f);
    return out;
}

void writeFile(const std::string& path, const Bytes& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A picture with smooth shapes and some grain, closer to game art than noise or flat colour.
void makeParts() {
    Bytes rgb(static_cast<std::size_t>(kSide) * kSide * 3);
    Bytes alpha(static_cast<std::size_t>(kSide) * kSide);
    unsigned seed = 12345;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int grain = static_cast<int>((seed >> 16) & 15) - 8;
            const std::size_t i = static_cast<std::size_t>(y) * kSide + x;
            const double r = std::hypot(x - 512.0, y - 512.0);
            rgb[i * 3 + 0] =
                static_cast<unsigned char>(std::clamp(128 + 100 * std::sin(x / 40.0) + grain, 0.0, 255.0));
            rgb[i * 3 + 1] =
                static_cast<unsigned char>(std::clamp(128 + 100 * std::cos(y / 55.0) + grain, 0.0, 255.0));
            rgb[i * 3 + 2] = static_cast<unsigned char>(std::clamp(255 - r / 3 + grain, 0.0, 255.0));
            alpha[i] = static_cast<unsigned char>(r < 400 ? 255 : (r < 480 ? 255 - (r - 400) * 3 : 0));
        }
    }
    uint8_t* webp = nullptr;
    const std::size_t webpSize = WebPEncodeRGB(rgb.data(), kSide, kSide, kSide * 3, 80, &webp);
    writeFile(s_dir + "big_RGB.kpg", Bytes(webp, webp + webpSize));
    WebPFree(webp);
    Bytes jpeg;
    engine::ImageCodec::encodeJpeg(alpha.data(), kSide, kSide, 1, 80, jpeg);
    writeFile(s_dir + "big_Alpha.kpg", jpeg);
}

// The bare libraries: read both files, WebP to RGB, greyscale JPEG to one byte per pixel.
void BM_BareDecoders(benchmark::State& state) {
    Bytes rgb(static_cast<std::size_t>(kSide) * kSide * 3);
    Bytes grey(static_cast<std::size_t>(kSide) * kSide);
    for (auto _ : state) {
        const Bytes colour = readFile(s_dir + "big_RGB.kpg");
        const Bytes alpha = readFile(s_dir + "big_Alpha.kpg");
        if (!WebPDecodeRGBInto(colour.data(), colour.size(), rgb.data(), rgb.size(), kSide * 3)) {
            state.SkipWithError("webp");
            break;
        }
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr jerr;
        cinfo.err = jpeg_std_error(&jerr);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, alpha.data(), static_cast<unsigned long>(alpha.size()));
        jpeg_read_header(&cinfo, TRUE);
        cinfo.out_color_space = JCS_GRAYSCALE;
        jpeg_start_decompress(&cinfo);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW rows[16];
            const JDIMENSION want = std::min<JDIMENSION>(16, cinfo.output_height - cinfo.output_scanline);
            for (JDIMENSION i = 0; i < want; ++i)
                rows[i] = grey.data() + (cinfo.output_scanline + i) * kSide;
            jpeg_read_scanlines(&cinfo, rows, want);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        benchmark::DoNotOptimize(rgb.data());
        benchmark::DoNotOptimize(grey.data());
    }
}

// The in-memory recombination of the loader hooks: straight RGBA from the part files.
void BM_Recombine(benchmark::State& state) {
    Bytes pixels;
    int w = 0, h = 0;
    for (auto _ : state) {
        if (!PngFileMgr::getPngPixelDataByMixJpegs(s_dir + "big.png", pixels, w, h)) {
            state.SkipWithError("recombine");
            break;
        }
        benchmark::DoNotOptimize(pixels.data());
    }
}

// A whole picture load through the file utilities and the hooks (package picture: nothing queued),
// premultiplied into the image.
void BM_LoadThroughHooks(benchmark::State& state) {
    for (auto _ : state) {
        auto image = engine::RefPtr<engine::Image>::adopt(new engine::Image());
        if (!image->initWithImageFile("big.png")) {
            state.SkipWithError("load");
            break;
        }
        benchmark::DoNotOptimize(image->getData().data());
    }
}

// The background rebuild's work: recombination and the PNG encoding of the ".qng".
void BM_RebuildQng(benchmark::State& state) {
    for (auto _ : state) {
        if (!PngFileMgr::mixJpgsIntoPng(s_dir + "big.png", "", "")) {
            state.SkipWithError("rebuild");
            break;
        }
    }
}

// Flat-shaded art: the same shapes without grain, in 16 steps a channel, with the transparent corners;
// long runs, the other end from the grainy picture for the match finder.
Bytes flatArt() {
    Bytes rgba(static_cast<std::size_t>(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
            const double r = std::hypot(x - 512.0, y - 512.0);
            p[0] = static_cast<unsigned char>(static_cast<int>(128 + 100 * std::sin(x / 40.0)) & 0xF0);
            p[1] = static_cast<unsigned char>(static_cast<int>(128 + 100 * std::cos(y / 55.0)) & 0xF0);
            p[2] = static_cast<unsigned char>(static_cast<int>(std::clamp(255 - r / 3, 0.0, 255.0)) & 0xF0);
            p[3] = static_cast<unsigned char>(r < 400 ? 255 : (r < 480 ? 255 - (r - 400) * 3 : 0));
        }
    }
    return rgba;
}

// The PNG encoding of a rebuilt picture alone, in memory, over zlib levels, strategies and libpng's
// row filters, for the choice the rebuild makes (PngFileMgr). Arguments: picture (0: the recombined
// grainy one, 1: flat art), level (-1: libpng's 6), strategy (-1: libpng's, Z_FILTERED for filtered
// rows), filters (-1: libpng's adaptive choice of all five). The counter "kb" is the written size.
void BM_QngEncode(benchmark::State& state) {
    static Bytes grainy;
    static const Bytes flat = flatArt();
    int w = kSide, h = kSide;
    if (grainy.empty() && !PngFileMgr::getPngPixelDataByMixJpegs(s_dir + "big.png", grainy, w, h)) {
        state.SkipWithError("recombine");
        return;
    }
    const Bytes& pixels = state.range(0) == 0 ? grainy : flat;
    engine::ImageCodec::PngCompression c;
    c.level = static_cast<int>(state.range(1));
    c.strategy = static_cast<int>(state.range(2));
    c.filters = static_cast<int>(state.range(3));
    Bytes out;
    for (auto _ : state) {
        if (!engine::ImageCodec::encodePng(pixels.data(), kSide, kSide, 4, c, out)) {
            state.SkipWithError("encode");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["kb"] = static_cast<double>(out.size()) / 1024.0;
}

void qngGrid(benchmark::internal::Benchmark* b) {
    for (int picture : {0, 1}) {
        b->Args({picture, -1, -1, -1}); // libpng's defaults, what the rebuild used before
        for (int level : {1, 2, 3, 6})
            for (int strategy : {Z_FILTERED, Z_RLE})
                for (int filters :
                     {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_PAETH, PNG_ALL_FILTERS})
                    b->Args({picture, level, strategy, filters});
        b->Args({picture, 1, Z_DEFAULT_STRATEGY, PNG_FILTER_UP});
        b->Args({picture, 1, Z_HUFFMAN_ONLY, PNG_FILTER_UP});
    }
}

BENCHMARK(BM_BareDecoders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recombine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadThroughHooks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildQng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QngEncode)->Apply(qngGrid)->Unit(benchmark::kMillisecond);

// Prints the runs as usual and keeps their processor times for the ratios (the work runs on the
// benchmark's thread), which the machine's load does not move.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median stands for the benchmark, else its single run.
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") {
                    m_times[name] = run.GetAdjustedCPUTime();
                    m_median.insert(name);
                }
            } else if (run.iterations > 0 && !m_median.count(name)) {
                m_times[name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const {
        auto bare = m_times.find("BM_BareDecoders");
        if (bare == m_times.end() || bare->second <= 0) return;
        for (const char* name : {"BM_Recombine", "BM_LoadThroughHooks", "BM_RebuildQng"}) {
            auto it = m_times.find(name);
            if (it != m_times.end())
                std::printf("%-22s %.3f x the bare decoders\n", name, it->second / bare->second);
        }
        auto recombine = m_times.find("BM_Recombine");
        auto rebuild = m_times.find("BM_RebuildQng");
        if (recombine != m_times.end() && rebuild != m_times.end() && recombine->second > 0)
            std::printf("%-22s %.2f x the recombine\n", "BM_RebuildQng", rebuild->second / recombine->second);
    }

private:
    std::map<std::string, double> m_times;
    std::set<std::string> m_median;
};

} // namespace

int main(int argc, char** argv) {
    engine::setLogSink([](const std::string&) {});
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmo-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    s_dir = tmpl + "/";
    makeParts();
    engine::FileUtils::sharedFileUtils()->setPackageRoot(s_dir);
    engine::FileUtils::sharedFileUtils()->setSearchPaths({"assets/"});
    PictureLoadingHooks::install();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    std::filesystem::remove_all(tmpl);
    return 0;
}
