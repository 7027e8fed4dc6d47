// What every writer of a whole file holds through FileUtils::writeFileAtomically, checked the same way
// for each kind of file the game writes: its first write into a folder sweeps what writes cut short by a
// crash left there, and a write that fails (here past a file-size limit) leaves the old file as it was
// and no temporary file behind.
#pragma once

#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace testsupport {

struct AtomicWriter {
    // The file written, in a folder that no atomic write of this process has touched yet.
    std::string path;
    // A write that succeeds, and one of more than kLimit bytes (none: the writer's files are small).
    std::function<bool()> write;
    std::function<bool()> writeLarge;
    static constexpr rlim_t kLimit = 16 * 1024;
};

inline std::set<std::string> namesBeside(const std::string& path) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        names.insert(e.path().filename().string());
    return names;
}

inline void expectAtomicWrites(const AtomicWriter& w) {
    namespace fs = std::filesystem;
    const fs::path file(w.path);
    const std::string dir = file.parent_path().string() + "/";
    const std::string name = file.filename().string();
    fs::create_directories(dir);
    // Two crashed writes (this file's and a neighbour's) and three names that are no such thing.
    for (const std::string& stale : {name + ".tmp-a1B2c3", std::string("neighbour.xml.tmp-Zz9999")})
        std::ofstream(dir + stale) << "cut short";
    for (const std::string& kept : {name + ".tmp-short", name + ".tmp-a1B2c!"})
        std::ofstream(dir + kept) << "not a temporary";
    fs::create_directories(dir + name + ".tmp-folder");
    std::set<std::string> before = namesBeside(w.path);
    before.erase(name + ".tmp-a1B2c3");
    before.erase("neighbour.xml.tmp-Zz9999");
    before.insert(name);

    ASSERT_TRUE(w.write());
    EXPECT_EQ(namesBeside(w.path), before) << "the crashed writes go, nothing else does";
    ASSERT_TRUE(fs::is_regular_file(w.path));
    if (!w.writeLarge) return;
    const std::string old = readAll(w.path);

    const ChildRun run = runUnderFileSizeLimit(
        AtomicWriter::kLimit, [&w] { return std::string(w.writeLarge() ? "written" : "failed"); });
    ASSERT_TRUE(run.exited) << "signal " << run.signal;
    EXPECT_EQ(run.report, "failed");
    EXPECT_EQ(readAll(w.path), old) << "a failed write leaves the old file";
    EXPECT_EQ(namesBeside(w.path), before) << "and no temporary file";
}

} // namespace testsupport
