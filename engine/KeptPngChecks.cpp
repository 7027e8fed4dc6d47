#include "engine/KeptPngChecks.h"

#include "engine/ImageCodec.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kHeading = "velmo png checks 1";

uint32_t sumOf(std::string_view text) {
    return static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

// One whole number and the space after it, from the front of line.
template <class T> bool takeNumber(std::string_view& line, T& value) {
    const char* end = line.data() + line.size();
    auto [next, error] = std::from_chars(line.data(), end, value);
    if (error != std::errc() || next == line.data() || next == end || *next != ' ') return false;
    line.remove_prefix(static_cast<std::size_t>(next - line.data()) + 1);
    return true;
}

// Whether the bytes' header still names this size and colour type in the form the check passes, its
// check sum right: a kept verdict never stands for a picture of another shape, whatever the stamp says.
bool headerMatches(const std::vector<unsigned char>& bytes, int width, int height, bool hasAlpha) {
    int w = 0, h = 0;
    bool alpha = false;
    return ImageCodec::readPlainPngHeader(bytes.data(), bytes.size(), w, h, alpha) && w == width &&
           h == height && alpha == hasAlpha;
}

} // namespace

KeptPngChecks& KeptPngChecks::shared() {
    // Never destroyed: a thread that took it before a close meets an empty store, never freed memory.
    static KeptPngChecks* const s = new KeptPngChecks();
    return *s;
}

void KeptPngChecks::closeShared() {
    KeptPngChecks& kept = shared();
    std::lock_guard<std::mutex> lock(kept.m_mutex);
    kept.flushLocked();
    kept.m_folder.clear();
    kept.m_verdicts.clear();
    kept.m_read = false;
    kept.m_dirty = false;
    kept.m_vouched = 0;
}

uint64_t KeptPngChecks::vouchedCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vouched;
}

void KeptPngChecks::useFolder(const std::string& folder) {
    std::string dir = folder;
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    std::lock_guard<std::mutex> lock(m_mutex);
    if (dir == m_folder) return;
    m_verdicts.clear();
    m_dirty = false;
    m_read = false;
    m_folder = std::move(dir);
}

bool KeptPngChecks::bindLocked() {
    if (m_folder.empty()) return false;
    if (!m_read) {
        m_read = true;
        readFileLocked();
    }
    return true;
}

void KeptPngChecks::readFileLocked() {
    FileUtils* files = FileUtils::sharedFileUtils();
    const std::string path = m_folder + kFileName;
    const std::optional<FileUtils::FileStamp> status = files->fileStamp(path);
    if (!status) return;
    // Read whole or not at all: a file cut short or written over in part vouches for nothing.
    m_dirty = true;
    // A file larger than any flush() writes is not even read.
    if (status->size < 0 || static_cast<uint64_t>(status->size) > kMaxFileBytes) return;
    std::vector<unsigned char> bytes;
    if (!files->getFileData(path, bytes) || bytes.size() > kMaxFileBytes) return;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t headingEnd = text.find('\n');
    if (headingEnd == std::string_view::npos) return;
    std::string_view heading = text.substr(0, headingEnd);
    const std::string_view body = text.substr(headingEnd + 1);
    if (heading.substr(0, kHeading.size()) != kHeading || heading.size() <= kHeading.size() ||
        heading[kHeading.size()] != ' ') {
        return;
    }
    heading.remove_prefix(kHeading.size() + 1);
    std::size_t count = 0;
    uint32_t sum = 0;
    if (!takeNumber(heading, count)) return;
    auto [end, error] = std::from_chars(heading.data(), heading.data() + heading.size(), sum, 16);
    if (error != std::errc() || end != heading.data() + heading.size() || heading.empty()) return;
    if (sum != sumOf(body) || count > kMaxKept) return;
    std::unordered_map<std::string, Verdict> read;
    std::string_view rest = body;
    while (!rest.empty()) {
        const std::size_t lineEnd = rest.find('\n');
        if (lineEnd == std::string_view::npos) return;
        std::string_view line = rest.substr(0, lineEnd);
        rest.remove_prefix(lineEnd + 1);
        Verdict v;
        int alpha = 0;
        if (!takeNumber(line, v.stamp.device) || !takeNumber(line, v.stamp.inode) ||
            !takeNumber(line, v.stamp.size) || !takeNumber(line, v.stamp.modifiedNs) ||
            !takeNumber(line, v.stamp.changedNs) || !takeNumber(line, v.width) ||
            !takeNumber(line, v.height) || !takeNumber(line, alpha) || (alpha != 0 && alpha != 1) ||
            !ImageCodec::sizeAccepted(v.width, v.height) || line.empty() || line.front() != '/' ||
            line.size() > kMaxPathBytes) {
            return;
        }
        v.hasAlpha = alpha == 1;
        if (!read.emplace(std::string(line), v).second) return;
    }
    if (read.size() != count) return;
    m_verdicts = std::move(read);
    m_dirty = false;
}

bool KeptPngChecks::vouch(const std::string& fullPath, const FileUtils::FileStamp& stamp,
                          const std::vector<unsigned char>& bytes, int& width, int& height, bool& hasAlpha) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!bindLocked()) return false;
    auto it = m_verdicts.find(fullPath);
    if (it == m_verdicts.end()) return false;
    Verdict& v = it->second;
    if (v.stamp != stamp || !headerMatches(bytes, v.width, v.height, v.hasAlpha)) {
        // Another file under the name now: what was said of the old one says nothing of it.
        m_verdicts.erase(it);
        m_dirty = true;
        return false;
    }
    v.usedThisRun = true;
    width = v.width;
    height = v.height;
    hasAlpha = v.hasAlpha;
    ++m_vouched;
    return true;
}

void KeptPngChecks::keep(const std::string& fullPath, const FileUtils::FileStamp& stamp, int width,
                         int height, bool hasAlpha) {
    // A name that cannot stand on one line of the file, or would make it longer than a read takes, and
    // a size the file's reader refuses, are not kept.
    if (fullPath.find('\n') != std::string::npos || !FileUtils::isAbsolutePath(fullPath) ||
        fullPath.size() > kMaxPathBytes || !ImageCodec::sizeAccepted(width, height)) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!bindLocked()) return;
    auto it = m_verdicts.find(fullPath);
    if (it == m_verdicts.end() && m_verdicts.size() >= kMaxKept) {
        auto unused = std::find_if(m_verdicts.begin(), m_verdicts.end(),
                                   [](const auto& entry) { return !entry.second.usedThisRun; });
        if (unused == m_verdicts.end()) return; // every one serves this run: the new one waits
        m_verdicts.erase(unused);
    }
    m_verdicts[fullPath] = Verdict{stamp, width, height, hasAlpha, true};
    m_dirty = true;
}

std::string KeptPngChecks::serialisedLocked() const {
    // In name order, so that the same verdicts always make the same file.
    std::vector<const std::pair<const std::string, Verdict>*> order;
    order.reserve(m_verdicts.size());
    for (const auto& entry : m_verdicts)
        order.push_back(&entry);
    std::sort(order.begin(), order.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    std::string body;
    char numbers[160];
    for (const auto* entry : order) {
        const Verdict& v = entry->second;
        const int n = std::snprintf(
            numbers, sizeof numbers, "%llu %llu %lld %lld %lld %d %d %d ",
            static_cast<unsigned long long>(v.stamp.device), static_cast<unsigned long long>(v.stamp.inode),
            static_cast<long long>(v.stamp.size), static_cast<long long>(v.stamp.modifiedNs),
            static_cast<long long>(v.stamp.changedNs), v.width, v.height, v.hasAlpha ? 1 : 0);
        body.append(numbers, static_cast<std::size_t>(n));
        body += entry->first;
        body += '\n';
    }
    char heading[64];
    const int n = std::snprintf(heading, sizeof heading, " %zu %08x\n", order.size(), sumOf(body));
    return std::string(kHeading) + std::string(heading, static_cast<std::size_t>(n)) + body;
}

bool KeptPngChecks::flush() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return flushLocked();
}

bool KeptPngChecks::flushLocked() {
    if (!m_dirty || m_folder.empty()) return true;
    if (!FileUtils::writeFileAtomically(m_folder + kFileName, serialisedLocked())) return false;
    m_dirty = false;
    return true;
}

} // namespace engine
