// The check and unpack of a 32 MiB resource package: the updater's road (CMD5Checksum::GetMD5, then
// CommonUserMgr's extractor with its checks, temporary names and renames) against bare libcrypto MD5
// over the file and a bare minizip loop writing every entry the same way (a temporary name, the old file
// deleted, a rename). Goal: at most 1.2 times the bare road.
#include "bridge/CMD5Checksum.h"
#include "engine/ZipExtractor.h"

#include <benchmark/benchmark.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kEntries = 64;
constexpr std::size_t kEntryBytes = 512 * 1024; // 64 x 512 KiB = 32 MiB

struct Package {
    std::string dir;
    std::string zip;
    Package() {
        std::string t = "/tmp/velmo-bench-XXXXXX";
        if (!::mkdtemp(t.data())) std::abort();
        dir = t;
        zip = dir + "/pkg.zip";
        zipFile z = zipOpen64(zip.c_str(), APPEND_STATUS_CREATE);
        std::vector<unsigned char> data(kEntryBytes);
        uint32_t x = 7;
        for (int e = 0; e < kEntries; ++e) {
            // Half noise, half text-like runs: compresses about as resource pictures and tables do.
            for (std::size_t i = 0; i < data.size(); ++i) {
                x = x * 1103515245u + 12345u;
                data[i] = (i / 4096) % 2 ? static_cast<unsigned char>(x >> 24)
                                         : static_cast<unsigned char>('a' + i % 7);
            }
            zip_fileinfo info{};
            std::string name =
                "Resources/ui/part" + std::to_string(e / 8) + "/f" + std::to_string(e) + ".bin";
            zipOpenNewFileInZip64(z, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0);
            zipWriteInFileInZip(z, data.data(), static_cast<unsigned>(data.size()));
            zipCloseFileInZip(z);
        }
        zipClose(z, nullptr);
    }
    ~Package() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Package& package() {
    static Package p;
    return p;
}

std::string bareMd5(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
    std::vector<unsigned char> buf(256 * 1024);
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0)
        EVP_DigestUpdate(ctx, buf.data(), n);
    unsigned char d[16];
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx, d, &len);
    EVP_MD_CTX_free(ctx);
    std::fclose(f);
    return std::string(reinterpret_cast<char*>(d), len);
}

// Each entry into a temporary name beside its file, the old file deleted and the new one renamed over
// it, as the updater writes (an open with truncation of a file that holds data would cost the file
// system other work than the updater's).
void bareUnzip(const std::string& zip, const std::string& dest) {
    unzFile u = unzOpen64(zip.c_str());
    std::vector<char> buf(64 * 1024);
    for (int rc = unzGoToFirstFile(u); rc == UNZ_OK; rc = unzGoToNextFile(u)) {
        char name[512];
        unz_file_info64 info;
        unzGetCurrentFileInfo64(u, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        std::string full = dest + name;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        const std::string part = full + ".part";
        unzOpenCurrentFile(u);
        FILE* out = std::fopen(part.c_str(), "wb");
        int n;
        while ((n = unzReadCurrentFile(u, buf.data(), static_cast<unsigned>(buf.size()))) > 0)
            std::fwrite(buf.data(), 1, static_cast<size_t>(n), out);
        std::fclose(out);
        unzCloseCurrentFile(u);
        ::unlink(full.c_str());
        std::rename(part.c_str(), full.c_str());
    }
    unzClose(u);
}

void BM_Md5AndUnpack_Updater(benchmark::State& state) {
    Package& p = package();
    const std::string dest = p.dir + "/updater/";
    for (auto _ : state) {
        std::string md5 = CMD5Checksum::GetMD5(p.zip);
        engine::ExtractOptions o;
        o.dropLeading = "Resources/";
        auto r = engine::ZipExtractor::extract(p.zip, dest, o);
        if (!r.ok || md5.size() != 32) state.SkipWithError("unpack failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEntries *
                            static_cast<int64_t>(kEntryBytes));
}

void BM_Md5AndUnpack_Bare(benchmark::State& state) {
    Package& p = package();
    const std::string dest = p.dir + "/bare/";
    for (auto _ : state) {
        std::string md5 = bareMd5(p.zip);
        bareUnzip(p.zip, dest);
        benchmark::DoNotOptimize(md5);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEntries *
                            static_cast<int64_t>(kEntryBytes));
}

} // namespace

BENCHMARK(BM_Md5AndUnpack_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Md5AndUnpack_Updater)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
