// The engine's file utilities: search paths, full-path resolution with a cache, whole-file reads, the
// writable and storage paths, and the hooks game code installs for pictures and encrypted tables.
//
// Paths come in three forms:
// - absolute ("/..."): read from disk as they stand;
// - package paths ("assets/..."): entries of the application package. The package is a folder (the
//   package root, "assets/" under the working directory unless the host sets one) or a zip archive whose
//   entries carry the "assets/" prefix, as an application package does;
// - other relative names: resolved against the search paths first. Relative search directories lie in the
//   package ("phone/" means "assets/phone/"), absolute ones on disk.
//
// Resolution: absolute -> itself; package path -> its place in the package; else the cached answer; else
// the first search directory whose resolver answers (the answer is cached, misses are not); none -> the
// name unchanged, logged while popup notify is on. Names given to addNotoCachePath skip the cache.
// Changing the search paths, the resolver or the package drops the cache.
//
// Threads: any thread may resolve and read; the cache, the settings and the hooks are locked, hooks are
// called outside the lock (so they may call back in). Setting paths and hooks is for the main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class ZipFile;

class FileUtils {
public:
    static constexpr const char* kPackagePrefix = "assets/";

    // What a disk file's status says of the content it holds: where it lies (device, inode), its size, and
    // when its content (modification) and its status (change) last changed, in nanoseconds since 1970 on
    // the file system's clock. A file written again, or replaced by another (renamed over it: a new
    // inode), gets another stamp, except when the write falls within the same tick of the file system's
    // clock as the times it had (file times are coarse): a stamp taken when its times were not yet
    // settled (see settledBefore) says nothing of what the file holds later.
    struct FileStamp {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t modifiedNs = 0;
        int64_t changedNs = 0;
        bool operator==(const FileStamp&) const = default;
        // Whether both times lie at least kSettleNs before momentNs: a read made at that moment (or
        // later) of a file with this stamp saw content that a write at the same times and size cannot
        // have replaced since, for such a write falls in a later tick and gets other times.
        bool settledBefore(int64_t momentNs) const {
            return modifiedNs <= momentNs - kSettleNs && changedNs <= momentNs - kSettleNs;
        }
        static constexpr int64_t kSettleNs = 2'000'000'000;
    };

    static FileUtils* sharedFileUtils();
    // Destroys the shared instance (tests); the next sharedFileUtils() makes a fresh one.
    static void resetShared();

    FileUtils();
    ~FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Search directories in order, each ending in "/". The default list is the package itself ("assets/").
    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);

    std::string fullPathForFilename(const std::string& filename);
    // Relative names are resolved first; true for a regular file (or a package entry).
    bool isFileExist(const std::string& path);
    // The whole file; false (out empty) when missing or unreadable. Relative names are resolved first.
    bool getFileData(const std::string& path, std::vector<unsigned char>& out);
    // The same read, and the stamp of the file the bytes came from, taken by the read's own status query
    // (before the bytes are read): set when the path is a plain disk file whose bytes were as many as its
    // size said, empty for a package entry read from the archive, a kernel file, an empty file and on
    // failure.
    bool getFileData(const std::string& path, std::vector<unsigned char>& out,
                     std::optional<FileStamp>& stamp);
    // The file's stamp as it is now (one status query; relative names are resolved first): empty when the
    // path is no regular disk file (missing, a folder, a package entry read from the archive). A stamp
    // from here is compared with one from a read; only a read tells a kernel file apart.
    std::optional<FileStamp> fileStamp(const std::string& path);
    // The moment a stamped read is made, on the clock file times come from (the system's wall clock, not
    // the game's clock: see engine/Clock.h), in nanoseconds since 1970. Take it before the read.
    int64_t stampClockNow() const;
    // Tests put their own stamp clock in (null restores the system's).
    using StampClock = std::function<int64_t()>;
    void setStampClock(StampClock c);
    // The last disk file read on the calling thread (every road of getFileData and its kin): its full
    // path, the stamp its read took (empty where getFileData's stamp would be), and how many disk reads
    // the thread made so far, which tells a caller whether a call it made read exactly one file.
    struct DiskRead {
        std::string path;
        std::optional<FileStamp> stamp;
        uint64_t count = 0;
    };
    static const DiskRead& lastDiskReadOnThisThread();
    // Disk files this instance opened to read their bytes so far (every road of getFileData and its kin).
    uint64_t diskReadCount() const { return m_diskReads.load(std::memory_order_relaxed); }
    std::string getStringFromFile(const std::string& path);

    // Ends with "/". Defaults to the working directory.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);
    // The host's storage directory ("/" appended); defaults to the writable path.
    std::string getStorePath() const;
    void setStorePath(const std::string& dir);
    // The resource package name and the package directory under storage: store path + name + "/".
    std::string getResPkgName() const;
    void setResPkgName(const std::string& name);
    std::string getSDcardPkgNameDir() const;

    // Names whose full path is resolved afresh on every call.
    void addNotoCachePath(const std::string& path);
    // Moves on whenever a full path found before may no longer be what a look-up gives: the search
    // paths, the package root or the no-cache names changed, or the kept paths were purged.
    uint64_t cacheGeneration() const;
    void purgeCachedEntries();
    // Drops cached entries whose name or full path lies under the directory: "Resources" matches
    // ".../Resources/..." and "Resources/...", an absolute directory matches paths that begin with it.
    void purgeCacheDir(const std::string& dir);
    void setPopupNotify(bool on);
    bool isPopupNotify() const;

    // Per-directory resolution: (directory, name) -> full path, or "" when the directory has nothing.
    // Relative search directories arrive as they are read: a package folder's path on disk or an
    // "assets/..." prefix in zip mode. A null hook restores the default.
    using DirectoryResolver = std::function<std::string(const std::string& dir, const std::string& name)>;
    void setDirectoryResolver(DirectoryResolver r);
    // The default resolver: dir + name when that file exists.
    std::string defaultDirectoryResolve(const std::string& dir, const std::string& name);

    // Picture reads: (full path, out, width, height, raw) -> found. A reader that returns w x h x 4 bytes of
    // straight RGBA sets raw, width and height; for file contents it leaves them as the caller set them.
    using ExtendedReader = std::function<bool(const std::string& path, std::vector<unsigned char>& out,
                                              int& width, int& height, bool& raw)>;
    void setExtendedReader(ExtendedReader r);
    // Relative names are resolved first; without a reader this is getFileData.
    bool getFileDataEx(const std::string& path, std::vector<unsigned char>& out, int& width, int& height,
                       bool& raw);

    // Applied by the property-list reader to a file's bytes before parsing (full path, bytes).
    using ContentFilter =
        std::function<std::vector<unsigned char>(const std::string& path, std::vector<unsigned char> bytes)>;
    void setContentFilter(ContentFilter f);
    // The filter's answer, or the bytes unchanged without one.
    std::vector<unsigned char> applyContentFilter(const std::string& path, std::vector<unsigned char> bytes);
    // Moves on whenever the content filter is set; 0 while none was ever set. Bytes a filter passed
    // through unchanged are taken to pass again while the count stays (a filter answers by the path and
    // the bytes alone).
    uint64_t contentFilterGeneration() const;

    // The package as a folder (made absolute here; "/" appended). Leaves zip mode.
    void setPackageRoot(const std::string& dir);
    std::string getPackageRoot() const;
    // The package as a zip archive whose entries begin with "assets/"; false (folder mode kept) when it
    // cannot be opened.
    bool setPackageZip(const std::string& zipPath);
    bool isPackageZip() const;

    // Atomic writes: every file the game writes whole goes through one of these two (settings, property
    // lists, the resource map, rebuilt pictures, downloads, the host's own files). The content goes to a
    // temporary file beside the target (its name + ".tmp-" and six letters or digits), flushed to disk,
    // then renamed over the target, and the folder is flushed, so a reader, or the next start after a
    // crash or a power cut, sees the old content or the new, never a part. A write that fails (no
    // space, a file-size limit, a folder that cannot be written, a filler that gives up) returns false,
    // logs the system's reason, removes its temporary file and leaves the old file as it was. The first
    // atomic write into a folder in this process first removes what writes cut short by a crash left
    // there (the temporary files of any file in it, regular files only). mode: the new file's
    // permissions (mkstemp's private 0600 until then). Any thread; writes of one file from two threads
    // at once are not ordered. Not through here: the entries an archive unpacks (ZipExtractor renames
    // each into place unflushed: an install writes thousands, and the archive stays their source), the
    // host's run log, which grows as the run goes, and the host's zip of an asset folder, which minizip
    // writes by name (each beside its target, renamed when complete).
    static bool writeFileAtomically(const std::string& fullPath, const std::string& data, int mode = 0644);
    // The same with the content streamed into the temporary file by fill (a picture's encoder, a
    // download); fill returns false to give the write up.
    using FileFiller = std::function<bool(std::FILE* out)>;
    static bool writeFileAtomically(const std::string& fullPath, const FileFiller& fill, int mode = 0644);
    // Removes what writes of fullPath cut short by a crash left beside it (its name + ".tmp-" and six
    // letters or digits, regular files only); returns how many. For a file that is read at start before
    // anything is written beside it (the settings files).
    static int removeStaleTemporaries(const std::string& fullPath);
    // At start, once: removes what writes cut short by a crash or a kill left in folder and every folder
    // below it (links not followed): atomic writes' temporary files and the part files of unpacked
    // entries (ZipExtractor::kPartSuffix), regular files only; returns how many. Each folder once per
    // process; one this process has already written into atomically is left alone (a write of its own
    // may be under way). For the folders the system writes into (the data folder, the host's own
    // folder, the storage with the unpacked resources), before anything writes there.
    static int sweepUnfinishedWrites(const std::string& folder);

    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }
    static bool isPackagePath(const std::string& path);

private:
    struct Hooks;
    std::shared_ptr<const Hooks> hooks() const;
    void updateHooks(const std::function<void(Hooks&)>& change);
    // The directory a search entry is read from (see setDirectoryResolver). The caller holds m_mutex.
    std::string searchDirectory(const std::string& entry) const;
    // A package path's place on disk (folder mode) or itself (zip mode); other paths unchanged. The
    // caller holds m_mutex.
    std::string mapPackagePath(const std::string& path) const;
    // False in zip mode; else the package path's place on disk.
    bool packageFolderPath(const std::string& path, std::string& diskPath) const;
    std::string resolveUncached(const std::string& filename);
    // Reads a resolved path: disk or package entry.
    bool readResolved(const std::string& fullPath, std::vector<unsigned char>& out,
                      std::optional<FileStamp>* stamp = nullptr);
    bool existsResolved(const std::string& fullPath);
    std::string resolveForRead(const std::string& path);
    void purgeLocked();

    mutable std::mutex m_mutex;
    std::vector<std::string> m_searchPaths;
    std::unordered_map<std::string, std::string> m_fullPathCache;
    std::unordered_set<std::string> m_noCacheNames;
    uint64_t m_cacheGeneration = 0;
    uint64_t m_filterGeneration = 0;
    bool m_bPopupNotify = true;
    std::string m_writablePath;
    std::string m_storePath;
    std::string m_resPkgName;
    std::string m_packageRoot;
    std::shared_ptr<const Hooks> m_pHooks;
    std::atomic<uint64_t> m_diskReads{0};

    // The package archive; its handle reads one entry at a time.
    std::mutex m_zipMutex;
    std::unique_ptr<ZipFile> m_pPackageZip;
    bool m_bZipMode = false;
};

} // namespace engine
