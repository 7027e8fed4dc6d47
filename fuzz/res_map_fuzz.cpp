// Arbitrary bytes as the resource map "ResPath.map" into its reader. A file that reads must give
// records that the writer prints and the reader reads back unchanged; nothing may crash.
#include "bridge/ResMgr.h"

#include <cstdint>
#include <vector>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int count = 0;
    std::vector<std::string> paths;
    if (!ResMgr::readRecords(std::vector<unsigned char>(data, data + size), count, paths)) {
        check(paths.empty() && count == 0);
        return 0;
    }
    const std::string text = ResMgr::printRecords(paths, count);
    int count2 = 0;
    std::vector<std::string> paths2;
    check(ResMgr::readRecords(std::vector<unsigned char>(text.begin(), text.end()), count2, paths2));
    check(count2 == count && paths2 == paths);
    for (const auto& p : paths)
        (void)ResMgr::isInside(p, "/s/p/Resources/");
    return 0;
}
