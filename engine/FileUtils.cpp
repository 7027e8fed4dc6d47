#include "engine/FileUtils.h"

#include "engine/AssetMisses.h"
#include "engine/Log.h"
#include "engine/ZipExtractor.h"
#include "engine/ZipFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace engine {

struct FileUtils::Hooks {
    DirectoryResolver resolver;
    ExtendedReader reader;
    ContentFilter filter;
    StampClock clock;
};

namespace {
std::mutex s_sharedMutex;
std::unique_ptr<FileUtils> s_shared;

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir.push_back('/');
    return dir;
}

std::string absoluteDir(const std::string& dir) {
    if (FileUtils::isAbsolutePath(dir)) return withSlash(dir);
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (ec) return withSlash(dir);
    return withSlash((cwd / dir).lexically_normal().string());
}

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

int64_t nanoseconds(const struct timespec& t) {
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileUtils::FileStamp stampOf(const struct stat& st) {
    FileUtils::FileStamp stamp;
    stamp.device = static_cast<uint64_t>(st.st_dev);
    stamp.inode = static_cast<uint64_t>(st.st_ino);
    stamp.size = static_cast<int64_t>(st.st_size);
    stamp.modifiedNs = nanoseconds(st.st_mtim);
    stamp.changedNs = nanoseconds(st.st_ctim);
    return stamp;
}

// Into out's own memory, so that a caller reading a file again and again into one vector neither
// allocates nor clears the bytes each time (only what out did not hold yet is zeroed by the resize).
// stamp (when given) gets the open file's status, the one the size is taken from (see the end).
bool readDiskFile(const std::string& path, std::vector<unsigned char>& out,
                  std::optional<FileUtils::FileStamp>* stamp) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        out.clear();
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.clear();
        return false;
    }
    if (stamp) *stamp = stampOf(st);
    // One byte of room past the size: a read that fills it tells that the file has grown, and a caller
    // that parses in place can add its terminator without moving the bytes.
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    out.resize(size + 1);
    std::size_t done = 0;
    bool ok = true;
    while (true) {
        if (done == out.size()) out.resize(out.size() + 64 * 1024); // the file has grown
        ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        // Every byte the size promised, and the one past it was not there: a regular file's end, known
        // without a read that returns nothing. (A read short of the size, or past it, reads on.)
        if (done == size) break;
    }
    ::close(fd);
    if (!ok) {
        out.clear();
        return false;
    }
    out.resize(done);
    // A file whose bytes are not what its size says is no plain disk file (a kernel file reads what it
    // makes as it is read), or changed while it was read: its status tells nothing of its bytes. An
    // empty one may be such a file too.
    if (stamp && (done != size || size == 0)) stamp->reset();
    return true;
}

std::optional<FileUtils::FileStamp> diskStamp(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return stampOf(st);
}

bool isDiskFile(const std::string& path) {
    return diskStamp(path).has_value();
}

// Whether a cached entry lies under dir (see purgeCacheDir).
bool underDirectory(const std::string& path, const std::string& dir) {
    if (startsWith(path, dir)) return true;
    return !FileUtils::isAbsolutePath(dir) && path.find("/" + dir) != std::string::npos;
}
} // namespace

FileUtils* FileUtils::sharedFileUtils() {
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    if (!s_shared) s_shared = std::make_unique<FileUtils>();
    return s_shared.get();
}

void FileUtils::resetShared() {
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    s_shared.reset();
}

FileUtils::FileUtils()
    : m_searchPaths{kPackagePrefix}, m_writablePath(absoluteDir(".")),
      m_packageRoot(absoluteDir(kPackagePrefix)), m_pHooks(std::make_shared<Hooks>()) {}

FileUtils::~FileUtils() = default;

bool FileUtils::isPackagePath(const std::string& path) {
    return startsWith(path, kPackagePrefix);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.clear();
    for (const auto& p : paths)
        m_searchPaths.push_back(withSlash(p));
    purgeLocked();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string dir = withSlash(path);
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), dir);
    else
        m_searchPaths.push_back(dir);
    purgeLocked();
}

void FileUtils::purgeLocked() {
    m_fullPathCache.clear();
    ++m_cacheGeneration;
}

std::string FileUtils::mapPackagePath(const std::string& path) const {
    if (!isPackagePath(path) || m_bZipMode) return path;
    return m_packageRoot + path.substr(std::char_traits<char>::length(kPackagePrefix));
}

std::string FileUtils::searchDirectory(const std::string& entry) const {
    if (isAbsolutePath(entry)) return entry;
    return mapPackagePath(isPackagePath(entry) ? entry : kPackagePrefix + entry);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) {
    if (filename.empty()) return filename;
    if (isAbsolutePath(filename)) return filename;
    uint64_t generation;
    bool cacheable;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (isPackagePath(filename)) return mapPackagePath(filename);
        cacheable = m_noCacheNames.count(filename) == 0;
        if (cacheable) {
            auto it = m_fullPathCache.find(filename);
            if (it != m_fullPathCache.end()) return it->second;
        }
        generation = m_cacheGeneration;
    }
    std::string found = resolveUncached(filename);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (found.empty()) {
        // Once per name: a missing file is often looked up every frame.
        if (m_bPopupNotify) {
            logOnce(LogLevel::Warn, "FileUtils: no file found for %s", filename.c_str());
            recordAssetMiss(AssetKind::File, filename);
        }
        return filename;
    }
    // An answer found across a purge may be stale: hand it out but do not keep it.
    if (cacheable && generation == m_cacheGeneration) m_fullPathCache[filename] = found;
    return found;
}

std::string FileUtils::resolveUncached(const std::string& filename) {
    std::vector<std::string> dirs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dirs.reserve(m_searchPaths.size());
        for (const auto& entry : m_searchPaths)
            dirs.push_back(searchDirectory(entry));
    }
    auto h = hooks();
    for (const auto& dir : dirs) {
        std::string path = h->resolver ? h->resolver(dir, filename) : defaultDirectoryResolve(dir, filename);
        if (!path.empty()) return path;
    }
    return std::string();
}

std::string FileUtils::defaultDirectoryResolve(const std::string& dir, const std::string& name) {
    std::string path = dir + name;
    return existsResolved(path) ? path : std::string();
}

bool FileUtils::packageFolderPath(const std::string& path, std::string& diskPath) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bZipMode) return false;
    diskPath = mapPackagePath(path);
    return true;
}

bool FileUtils::existsResolved(const std::string& fullPath) {
    if (isPackagePath(fullPath)) {
        std::string disk;
        if (packageFolderPath(fullPath, disk)) return isDiskFile(disk);
        std::lock_guard<std::mutex> lock(m_zipMutex);
        return m_pPackageZip && m_pPackageZip->hasEntry(fullPath) && fullPath.back() != '/';
    }
    if (!isAbsolutePath(fullPath)) return false;
    return isDiskFile(fullPath);
}

namespace {
thread_local FileUtils::DiskRead t_lastDiskRead;

bool readNotedDiskFile(const std::string& path, std::vector<unsigned char>& out,
                       std::optional<FileUtils::FileStamp>* stamp) {
    FileUtils::DiskRead& noted = t_lastDiskRead;
    noted.path = path;
    ++noted.count;
    const bool ok = readDiskFile(path, out, &noted.stamp);
    if (!ok) noted.stamp.reset();
    if (stamp) *stamp = noted.stamp;
    return ok;
}
} // namespace

const FileUtils::DiskRead& FileUtils::lastDiskReadOnThisThread() {
    return t_lastDiskRead;
}

// out is cleared on every failure; a disk read reuses its memory (see readDiskFile) and, when stamp is
// given, sets it (left alone otherwise: an archive's entry has none).
bool FileUtils::readResolved(const std::string& fullPath, std::vector<unsigned char>& out,
                             std::optional<FileStamp>* stamp) {
    if (isPackagePath(fullPath)) {
        std::string disk;
        if (packageFolderPath(fullPath, disk)) {
            m_diskReads.fetch_add(1, std::memory_order_relaxed);
            return readNotedDiskFile(disk, out, stamp);
        }
        std::lock_guard<std::mutex> lock(m_zipMutex);
        if (!m_pPackageZip) {
            out.clear();
            return false;
        }
        return m_pPackageZip->readEntry(fullPath, out);
    }
    // A relative name no search directory answered for is not a file of ours.
    if (!isAbsolutePath(fullPath)) {
        out.clear();
        return false;
    }
    m_diskReads.fetch_add(1, std::memory_order_relaxed);
    return readNotedDiskFile(fullPath, out, stamp);
}

std::string FileUtils::resolveForRead(const std::string& path) {
    return isAbsolutePath(path) ? path : fullPathForFilename(path);
}

bool FileUtils::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    return existsResolved(resolveForRead(path));
}

bool FileUtils::getFileData(const std::string& path, std::vector<unsigned char>& out) {
    if (path.empty()) {
        out.clear();
        return false;
    }
    return readResolved(resolveForRead(path), out);
}

bool FileUtils::getFileData(const std::string& path, std::vector<unsigned char>& out,
                            std::optional<FileStamp>& stamp) {
    stamp.reset();
    if (path.empty()) {
        out.clear();
        return false;
    }
    if (readResolved(resolveForRead(path), out, &stamp)) return true;
    stamp.reset();
    return false;
}

std::optional<FileUtils::FileStamp> FileUtils::fileStamp(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const std::string full = resolveForRead(path);
    if (isPackagePath(full)) {
        std::string disk;
        if (!packageFolderPath(full, disk)) return std::nullopt; // an archive's entry
        return diskStamp(disk);
    }
    if (!isAbsolutePath(full)) return std::nullopt;
    return diskStamp(full);
}

int64_t FileUtils::stampClockNow() const {
    auto h = hooks();
    if (h->clock) return h->clock();
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

void FileUtils::setStampClock(StampClock c) {
    updateHooks([&](Hooks& h) { h.clock = std::move(c); });
}

std::string FileUtils::getStringFromFile(const std::string& path) {
    std::vector<unsigned char> data;
    if (!getFileData(path, data)) return std::string();
    return std::string(data.begin(), data.end());
}

bool FileUtils::getFileDataEx(const std::string& path, std::vector<unsigned char>& out, int& width,
                              int& height, bool& raw) {
    out.clear();
    if (path.empty()) return false;
    std::string full = resolveForRead(path);
    auto h = hooks();
    if (h->reader) return h->reader(full, out, width, height, raw);
    return readResolved(full, out);
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writablePath = absoluteDir(dir);
}

std::string FileUtils::getStorePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_storePath.empty() ? m_writablePath : m_storePath;
}

void FileUtils::setStorePath(const std::string& dir) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_storePath = withSlash(dir);
}

std::string FileUtils::getResPkgName() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resPkgName;
}

void FileUtils::setResPkgName(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resPkgName = name;
}

std::string FileUtils::getSDcardPkgNameDir() const {
    return getStorePath() + getResPkgName() + "/";
}

void FileUtils::addNotoCachePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_noCacheNames.insert(path);
    m_fullPathCache.erase(path);
    ++m_cacheGeneration;
}

uint64_t FileUtils::cacheGeneration() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cacheGeneration;
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(m_mutex);
    purgeLocked();
}

void FileUtils::purgeCacheDir(const std::string& dir) {
    if (dir.empty()) return;
    std::string d = withSlash(dir);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_fullPathCache.begin(); it != m_fullPathCache.end();) {
        if (underDirectory(it->first, d) || underDirectory(it->second, d))
            it = m_fullPathCache.erase(it);
        else
            ++it;
    }
    ++m_cacheGeneration;
}

void FileUtils::setPopupNotify(bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bPopupNotify = on;
}

bool FileUtils::isPopupNotify() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bPopupNotify;
}

std::shared_ptr<const FileUtils::Hooks> FileUtils::hooks() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pHooks;
}

void FileUtils::updateHooks(const std::function<void(Hooks&)>& change) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto next = std::make_shared<Hooks>(*m_pHooks);
    change(*next);
    m_pHooks = std::move(next);
}

void FileUtils::setDirectoryResolver(DirectoryResolver r) {
    updateHooks([&](Hooks& h) { h.resolver = std::move(r); });
    purgeCachedEntries();
}

void FileUtils::setExtendedReader(ExtendedReader r) {
    updateHooks([&](Hooks& h) { h.reader = std::move(r); });
}

void FileUtils::setContentFilter(ContentFilter f) {
    updateHooks([&](Hooks& h) { h.filter = std::move(f); });
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_filterGeneration;
}

uint64_t FileUtils::contentFilterGeneration() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_filterGeneration;
}

std::vector<unsigned char> FileUtils::applyContentFilter(const std::string& path,
                                                         std::vector<unsigned char> bytes) {
    auto h = hooks();
    if (!h->filter) return bytes;
    return h->filter(path, std::move(bytes));
}

void FileUtils::setPackageRoot(const std::string& dir) {
    {
        std::lock_guard<std::mutex> zipLock(m_zipMutex);
        m_pPackageZip.reset();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packageRoot = absoluteDir(dir);
    m_bZipMode = false;
    purgeLocked();
}

std::string FileUtils::getPackageRoot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_packageRoot;
}

bool FileUtils::setPackageZip(const std::string& zipPath) {
    auto zip = std::make_unique<ZipFile>();
    if (!zip->open(zipPath)) return false;
    {
        std::lock_guard<std::mutex> zipLock(m_zipMutex);
        m_pPackageZip = std::move(zip);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bZipMode = true;
    purgeLocked();
    return true;
}

bool FileUtils::isPackageZip() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bZipMode;
}

namespace {
constexpr char kTemporaryMark[] = ".tmp-";
constexpr std::size_t kTemporaryTail = 6; // mkstemp's "XXXXXX"

// Makes a rename in dir last through a power cut.
bool syncFolder(const std::string& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

std::string folderOf(const std::string& fullPath) {
    const std::size_t slash = fullPath.rfind('/');
    return slash == std::string::npos ? std::string() : fullPath.substr(0, slash == 0 ? 1 : slash);
}

// Whether name is what an atomic write of some file leaves while it runs: that file's name (prefix, when
// given) + ".tmp-" + six of mkstemp's letters and digits.
bool isTemporaryName(const std::string& name, const std::string& prefix) {
    const std::size_t mark = sizeof kTemporaryMark - 1;
    if (name.size() < mark + kTemporaryTail + 1) return false;
    const std::size_t at = name.size() - kTemporaryTail - mark;
    if (name.compare(at, mark, kTemporaryMark) != 0) return false;
    if (!prefix.empty() && (at != prefix.size() || name.compare(0, prefix.size(), prefix) != 0)) return false;
    return std::all_of(name.end() - kTemporaryTail, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes the regular files of dir whose names pass; returns how many.
int sweep(const std::filesystem::path& dir, const std::function<bool(const std::string&)>& stale) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    // The error-code forms throughout: a folder that changes meanwhile ends the sweep, never throws.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& e = *it;
        if (!stale(e.path().filename().string())) continue;
        std::error_code kind;
        if (e.symlink_status(kind).type() != fs::file_type::regular) continue;
        if (fs::remove(e.path(), kind)) ++removed;
    }
    return removed;
}

// What an unfinished write leaves: an atomic write's temporary file, or an unpacked entry's part file.
bool isUnfinishedName(const std::string& name) {
    const std::size_t part = std::strlen(ZipExtractor::kPartSuffix);
    return isTemporaryName(name, "") ||
           (name.size() > part && name.compare(name.size() - part, part, ZipExtractor::kPartSuffix) == 0);
}

// The folders of this process already swept. Never destroyed: a write may run while the process exits.
std::mutex& sweptMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}
std::unordered_set<std::string>& sweptFolders() {
    static auto* swept = new std::unordered_set<std::string>();
    return *swept;
}
// The folders the start's sweep has been through.
std::unordered_set<std::string>& startSweptFolders() {
    static auto* swept = new std::unordered_set<std::string>();
    return *swept;
}
std::string folderKey(const std::string& folder) {
    std::string key = std::filesystem::path(folder.empty() ? "." : folder).lexically_normal().string();
    while (key.size() > 1 && key.back() == '/')
        key.pop_back();
    return key;
}

// The first atomic write into a folder in this process first clears what writes cut short there left
// (again after the start's sweep: it costs one listing and keeps the rule simple). The lock is held through
// the sweep, so no write of this process has a temporary file in the folder yet when it runs.
void sweepFolderOnce(const std::string& folder) {
    const std::string key = folderKey(folder);
    std::lock_guard<std::mutex> lock(sweptMutex());
    if (!sweptFolders().insert(key).second) return;
    // Temporaries only: an unpack may be writing its part files here meanwhile.
    const int removed = sweep(key, [](const std::string& name) { return isTemporaryName(name, ""); });
    if (removed > 0) log("FileUtils: removed %d unfinished writes in %s", removed, key.c_str());
}
} // namespace

namespace {
// One listing of dir: its sub-folders (links not followed) and its regular files whose names are stale.
// The kind comes with the listing on the usual file systems; where it does not, an lstat tells it.
void listForSweep(const std::string& dir, std::vector<std::string>& folders,
                  std::vector<std::string>& stale) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    const std::string prefix = dir == "/" ? dir : dir + "/";
    while (const dirent* e = ::readdir(d)) {
        const char* name = e->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::lstat((prefix + name).c_str(), &st) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR)
            folders.push_back(prefix + name);
        else if (type == DT_REG && isUnfinishedName(name))
            stale.push_back(prefix + name);
    }
    ::closedir(d);
}
} // namespace

int FileUtils::sweepUnfinishedWrites(const std::string& folder) {
    std::lock_guard<std::mutex> lock(sweptMutex());
    int removed = 0;
    std::vector<std::string> pending{folderKey(folder)};
    std::vector<std::string> stale;
    while (!pending.empty()) {
        const std::string dir = pending.back();
        pending.pop_back();
        if (!startSweptFolders().insert(dir).second) continue;
        stale.clear();
        listForSweep(dir, pending, stale);
        // A folder this process has written into already: what is there now may be under way.
        if (sweptFolders().count(dir) != 0) continue;
        for (const std::string& path : stale)
            if (::unlink(path.c_str()) == 0) ++removed;
    }
    if (removed > 0) log("FileUtils: removed %d unfinished writes under %s", removed, folder.c_str());
    return removed;
}

bool FileUtils::writeFileAtomically(const std::string& fullPath, const std::string& data, int mode) {
    return writeFileAtomically(
        fullPath,
        [&data](std::FILE* out) { return std::fwrite(data.data(), 1, data.size(), out) == data.size(); },
        mode);
}

bool FileUtils::writeFileAtomically(const std::string& fullPath, const FileFiller& fill, int mode) {
    const std::string folder = folderOf(fullPath);
    sweepFolderOnce(folder);
    std::string tmpl = fullPath + kTemporaryMark + std::string(kTemporaryTail, 'X');
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        const int error = errno;
        log("FileUtils: cannot create a temporary file for %s (%s)", fullPath.c_str(), std::strerror(error));
        return false;
    }
    std::FILE* out = ::fdopen(fd, "wb");
    if (!out) {
        const int error = errno;
        ::close(fd);
        ::unlink(tmpl.c_str());
        log("FileUtils: cannot write %s (%s)", fullPath.c_str(), std::strerror(error));
        return false;
    }
    errno = 0;
    bool ok = fill(out);
    int error = ok ? 0 : (errno ? errno : ECANCELED);
    // A buffered write fails only at the flush when the last block does not fit.
    if (ok && (std::fflush(out) != 0 || std::ferror(out))) {
        error = errno ? errno : EIO;
        ok = false;
    }
    // mkstemp makes the file private; give it the mode asked for.
    if (ok && (::fchmod(fd, static_cast<mode_t>(mode)) != 0 || ::fsync(fd) != 0)) {
        error = errno;
        ok = false;
    }
    if (std::fclose(out) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (ok && ::rename(tmpl.c_str(), fullPath.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        log("FileUtils: cannot write %s (%s)", fullPath.c_str(), std::strerror(error));
        ::unlink(tmpl.c_str());
        return false;
    }
    // The new name is on disk only once its folder is.
    if (!syncFolder(folder)) log("FileUtils: cannot flush the folder of %s", fullPath.c_str());
    return true;
}

int FileUtils::removeStaleTemporaries(const std::string& fullPath) {
    namespace fs = std::filesystem;
    const fs::path file(fullPath);
    const std::string prefix = file.filename().string();
    const int removed = sweep(file.has_parent_path() ? file.parent_path() : fs::path("."),
                              [&prefix](const std::string& name) { return isTemporaryName(name, prefix); });
    if (removed > 0) log("FileUtils: removed %d unfinished writes of %s", removed, fullPath.c_str());
    return removed;
}

} // namespace engine
