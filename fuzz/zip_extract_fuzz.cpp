// Arbitrary bytes as a zip archive (read from memory) into the one extractor, under tight caps. Whatever the
// archive, everything written must lie inside the destination as plain files and directories within the caps,
// and nothing may appear beside it.
#include "engine/ZipExtractor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

// The archive is read from memory, and the files go to a memory file system where the machine has one:
// what is checked is where the extractor puts files, not how a disk takes them. Removed at exit.
char s_workDir[64];

void removeWorkDir() {
    std::error_code ec;
    fs::remove_all(s_workDir, ec);
}

const std::string& workDir() {
    static const std::string dir = [] {
        struct stat st;
        const char* base =
            ::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && ::access("/dev/shm", W_OK) == 0
                ? "/dev/shm"
                : "/tmp";
        std::string t = std::string(base) + "/velmo-zipfuzz-XXXXXX";
        check(::mkdtemp(t.data()) != nullptr && t.size() < sizeof s_workDir);
        std::memcpy(s_workDir, t.c_str(), t.size() + 1);
        std::atexit(removeWorkDir);
        return t;
    }();
    return dir;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string root = workDir();
    const std::string dest = root + "/out/";
    std::error_code ec;
    fs::remove_all(dest, ec);

    engine::ExtractOptions o;
    o.limits.maxEntries = 64;
    o.limits.maxEntryBytes = 1 << 20;
    o.limits.maxTotalBytes = 2 << 20;
    o.dropLeading = "Resources/";
    engine::ExtractResult r =
        engine::ZipExtractor::extractBytes(std::vector<unsigned char>(data, data + size), "in.zip", dest, o);

    uint64_t total = 0;
    uint64_t files = 0;
    if (fs::exists(dest)) {
        for (auto it = fs::recursive_directory_iterator(dest, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            struct stat st;
            check(::lstat(it->path().c_str(), &st) == 0);
            check(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
            if (S_ISREG(st.st_mode)) {
                total += static_cast<uint64_t>(st.st_size);
                ++files;
                const std::string name = it->path().string();
                check(name.size() < 11 || name.compare(name.size() - 11, 11, ".velmo-part") != 0);
            }
        }
    }
    check(total <= o.limits.maxTotalBytes);
    if (r.ok) check(files <= r.filesWritten);
    // Only the destination exists in the work folder.
    int entries = 0;
    for (auto& e : fs::directory_iterator(root, ec)) {
        (void)e;
        ++entries;
    }
    check(entries <= 1);
    return 0;
}
