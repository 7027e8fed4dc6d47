/*
 * Unpacks a zip archive below a destination directory in two passes over its entries. The first
 * pass only checks names, sizes and ratios, so an archive refused there leaves nothing on disk;
 * the second makes directories and writes files. Both passes use relativeName with the same
 * options, so they agree on which entries are unpacked. Each file is written under a temporary
 * name and renamed when complete. Failures end through fail(), and files finished before a failure
 * stay where they are.
 */
#include "engine/ZipExtractor.h"

#include "engine/Log.h"
#include "engine/ZipFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Entries up to this size skip the ratio check: a small run of equal bytes can compress extremely
// well and still do no harm.
constexpr uint64_t kRatioFloor = 64 * 1024;
constexpr unsigned int kChunk = 64 * 1024;

// Takes the result by value and hands it back filled in, so the counts gathered before the failure
// still reach the caller. A systemError of 0 means that no system call was to blame, and the log
// line then leaves out the system's reason.
ExtractResult fail(ExtractResult r, ExtractError e, ExtractStep step, const std::string& detail,
                   int systemError = 0, int code = 0) {
    r.ok = false;
    r.error = e;
    r.step = step;
    r.detail = detail;
    r.systemError = systemError;
    r.code = code;
    log("ZipExtractor: %s (%s)%s%s",
        e == ExtractError::Refused        ? "archive refused"
        : e == ExtractError::CannotOpen   ? "cannot open archive"
        : e == ExtractError::CannotCreate ? "cannot create"
        : e == ExtractError::CannotWrite  ? "cannot write"
        : e == ExtractError::Cancelled    ? "cancelled"
                                          : "bad entry data",
        detail.c_str(), systemError ? ": " : "", systemError ? std::strerror(systemError) : "");
    return r;
}

// Makes one directory level; an existing directory is fine, anything else there (a file, a symbolic
// link) is not.
bool makeLevel(const std::string& path, bool& made) {
    // Trying mkdir first and looking only on EEXIST leaves no gap between a test and the making.
    // made is true only for a directory created here, which keeps existing ones out of the
    // caller's count.
    made = false;
    if (::mkdir(path.c_str(), 0777) == 0) {
        made = true;
        return true;
    }
    if (errno != EEXIST) return false;
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes every level of rel's directories below root (root itself must exist), shortest first; a
// directory entry's own level last. Each level is announced before it is made; a failure names the
// level and whether it was the entry's own.
bool makeParents(const std::string& root, const std::string& rel, bool isDirectory, uint64_t& count,
                 const ExtractOptions& options, std::string& failed, bool& failedOwn) {
    // For the file "a/b/c.txt" this makes "a", then "a/b", and stops when no slash is left. For
    // the directory "a/b/" it makes the same two levels, and the second is the entry's own.
    std::size_t pos = 0;
    for (;;) {
        std::size_t slash = rel.find('/', pos);
        if (slash == std::string::npos) {
            // What follows the last slash of a file is its own name and is not made here. A
            // directory entry without a closing slash still needs its last level, so the end of
            // the name serves as the slash.
            if (!isDirectory || pos >= rel.size()) return true;
            slash = rel.size();
        }
        const bool own = isDirectory && slash + 1 >= rel.size();
        // The level is passed without a trailing slash, because lstat follows a symbolic link
        // whose path ends in one and makeLevel would then take the link for a directory.
        std::string level = root + rel.substr(0, slash);
        if (options.onStep) options.onStep(own ? ExtractStep::MakeDirectory : ExtractStep::MakeParent, level);
        bool made;
        if (!makeLevel(level, made)) {
            failed = level;
            failedOwn = own;
            return false;
        }
        count += made ? 1 : 0;
        pos = slash + 1;
        if (pos >= rel.size()) return true;
    }
}

bool makeRoot(const std::string& root) {
    // root ends in "/": make each level from the top.
    for (std::size_t slash = root.find('/', 1); slash != std::string::npos;
         slash = root.find('/', slash + 1)) {
        std::string level = root.substr(0, slash);
        // An existing level is accepted whatever it is, so the destination's own path may run
        // through symbolic links, unlike the levels that come from the archive. The stat at the
        // end follows links and settles whether the whole path is a directory.
        if (::mkdir(level.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    struct stat st;
    return ::stat(root.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

constexpr const char* kPartSuffix = ZipExtractor::kPartSuffix;

bool safeRelative(const std::string& rel) {
    if (!ZipFile::isSafeEntryName(rel)) return false;
    // The suffix of the temporary names is reserved, so an entry never lands on one.
    const std::size_t n = std::strlen(kPartSuffix);
    // rel.back() needs a name that is not empty, which relativeName ensures by returning false for
    // an empty one. Dropping the closing slash applies the suffix rule to directory entries too.
    std::string name = rel.back() == '/' ? rel.substr(0, rel.size() - 1) : rel;
    if (name.size() >= n && name.compare(name.size() - n, n, kPartSuffix) == 0) return false;
    // "." steps and empty steps ("a//b") have no business in an archive either.
    std::size_t start = 0;
    while (start < rel.size()) {
        std::size_t end = rel.find('/', start);
        if (end == std::string::npos) end = rel.size();
        std::string step = rel.substr(start, end - start);
        // In "a//b" the second step is empty and ends at index 2, before the end of the name, so
        // the name is refused. The closing slash of "a/b/" passes, because the loop ends before an
        // empty last step is formed.
        if (step == "." || (step.empty() && end != rel.size())) return false;
        start = end + 1;
    }
    return true;
}

} // namespace

// False means the entry is not unpacked. onlyUnder is a condition, while dropLeading is merely
// removed when present: with "assets/" and "img/", "assets/img/a.png" becomes "a.png",
// "assets/b.txt" becomes "b.txt", and "readme.txt" is left out.
bool ZipExtractor::relativeName(const std::string& name, const ExtractOptions& options, std::string& out) {
    out = name;
    if (!options.onlyUnder.empty()) {
        if (name.compare(0, options.onlyUnder.size(), options.onlyUnder) != 0) return false;
        out = name.substr(options.onlyUnder.size());
    }
    if (!options.dropLeading.empty() && out.compare(0, options.dropLeading.size(), options.dropLeading) == 0)
        out = out.substr(options.dropLeading.size());
    // The prefix's own directory entry ("assets/") names the destination itself.
    return !out.empty();
}

ExtractResult ZipExtractor::extract(const std::string& zipPath, const std::string& destination,
                                    const ExtractOptions& options) {
    ZipFile zip;
    if (!zip.open(zipPath)) {
        ExtractResult r;
        return fail(r, ExtractError::CannotOpen, ExtractStep::OpenArchive, zipPath);
    }
    return extractOpened(zip, destination, options);
}

ExtractResult ZipExtractor::extractBytes(std::vector<unsigned char> archive, const std::string& name,
                                         const std::string& destination, const ExtractOptions& options) {
    ZipFile zip;
    // The name only stands for the archive in errors and the log; the bytes are moved in, not
    // copied.
    if (!zip.openBytes(std::move(archive), name)) {
        ExtractResult r;
        return fail(r, ExtractError::CannotOpen, ExtractStep::OpenArchive, name);
    }
    return extractOpened(zip, destination, options);
}

ExtractResult ZipExtractor::extractOpened(ZipFile& zip, const std::string& destination,
                                          const ExtractOptions& options) {
    ExtractResult r;
    const ExtractLimits& lim = options.limits;
    const std::string& zipPath = zip.path();
    r.entryCount = zip.getEntryCount();
    if (r.entryCount > lim.maxEntries)
        return fail(r, ExtractError::Refused, ExtractStep::CheckEntry, "too many entries");
    zip.setMaxEntrySize(lim.maxEntryBytes);
    // The directory names how many entries there are: a move that fails before the last is an error,
    // not the end.
    const auto moveOn = [&](uint64_t index, bool passedOver, bool& more) {
        // With 3 entries, indexes 0 and 1 move on, while index 2 sets more to false without
        // touching the archive. On failure, passedOver tells whether the entry being left was one
        // that is not unpacked.
        more = index + 1 < r.entryCount;
        if (more && !zip.goToNextEntry()) {
            r.passedOver = passedOver;
            return false;
        }
        return true;
    };

    // Pass 1: every entry is checked before anything is written.
    uint64_t total = 0;
    // An archive with no entries skips both loops and still succeeds, with the destination
    // directory made.
    bool more = r.entryCount > 0 && zip.goToFirstEntry();
    if (r.entryCount > 0 && !more)
        return fail(r, ExtractError::CannotOpen, ExtractStep::ReadGlobalInfo, zipPath);
    for (uint64_t index = 0; more; ++index) {
        ZipFile::EntryInfo info;
        if (!zip.getCurrentEntryInfo(info))
            return fail(r, ExtractError::BadData, ExtractStep::ReadEntryInfo, "entry info");
        // This applies to entries outside onlyUnder as well, since it comes before the name is
        // matched against the options.
        if (info.rawNameLength > lim.maxNameBytes || info.rawNameLength != info.name.size())
            return fail(r, ExtractError::Refused, ExtractStep::CheckEntry,
                        "entry name too long or holding a zero byte");
        std::string rel;
        const bool unpacked = relativeName(info.name, options, rel);
        if (unpacked) {
            if (!safeRelative(rel) || info.isSymlink)
                return fail(r, ExtractError::Refused, ExtractStep::CheckEntry, info.name);
            // Testing the single size first means that no addition to total exceeds maxEntryBytes.
            if (info.uncompressedSize > lim.maxEntryBytes)
                return fail(r, ExtractError::Refused, ExtractStep::CheckEntry, info.name);
            total += info.uncompressedSize;
            if (total > lim.maxTotalBytes)
                return fail(r, ExtractError::Refused, ExtractStep::CheckEntry, "total size");
            // The zero test comes first because it guards the division. The division rounds down:
            // 1,048,576 bytes from 1,000 count as a ratio of 1048, which is refused only if
            // maxRatio is lower.
            if (info.uncompressedSize > kRatioFloor &&
                (info.compressedSize == 0 || info.uncompressedSize / info.compressedSize > lim.maxRatio))
                return fail(r, ExtractError::Refused, ExtractStep::CheckEntry, info.name);
        }
        if (!moveOn(index, !unpacked, more))
            return fail(r, ExtractError::BadData, ExtractStep::MoveToNext, info.name);
    }

    std::string root = destination;
    // makeRoot relies on the leading slash, and the joins with rel rely on the closing one added
    // below.
    if (root.empty() || root[0] != '/')
        return fail(r, ExtractError::CannotCreate, ExtractStep::MakeRoot, "destination not absolute");
    if (root.back() != '/') root += '/';
    if (!makeRoot(root)) return fail(r, ExtractError::CannotCreate, ExtractStep::MakeRoot, root, errno);

    // Pass 2: write.
    std::vector<char> buffer(kChunk);
    // The first pass left the archive at its last entry, so the walk has to start again.
    more = r.entryCount > 0 && zip.goToFirstEntry();
    if (r.entryCount > 0 && !more)
        return fail(r, ExtractError::CannotOpen, ExtractStep::ReadGlobalInfo, zipPath);
    for (uint64_t index = 0; more; ++index) {
        // Looked at between entries only, so a cancel never leaves a half-written file, but a
        // large entry is finished first.
        if (options.cancel && options.cancel->load())
            return fail(r, ExtractError::Cancelled, ExtractStep::Cancelled, zipPath);
        if (options.onEntry) options.onEntry(index, r.entryCount);
        ZipFile::EntryInfo info;
        if (!zip.getCurrentEntryInfo(info))
            return fail(r, ExtractError::BadData, ExtractStep::ReadEntryInfo, "entry info");
        std::string rel;
        const bool unpacked = relativeName(info.name, options, rel);
        if (unpacked) {
            const std::string target = root + rel;
            if (options.onStep) options.onStep(ExtractStep::ReadEntryInfo, target);
            std::string failed;
            bool failedOwn = false;
            // Run for files as well, because an archive may list a file without listing its
            // directories, or before them.
            if (!makeParents(root, rel, info.isDirectory, r.directoriesMade, options, failed, failedOwn))
                return fail(r, ExtractError::CannotCreate,
                            failedOwn ? ExtractStep::MakeDirectory : ExtractStep::MakeParent, failed, errno);
            if (!info.isDirectory) {
                struct stat st;
                // lstat looks at the name itself, so a symbolic link at the target is refused
                // rather than followed. A missing target or a regular file is fine.
                if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
                    return fail(r, ExtractError::CannotCreate, ExtractStep::OpenTarget, target);
                // Being in the same directory as the target keeps the final rename within one file
                // system.
                const std::string part = target + kPartSuffix;
                // Opened before the temporary file is made, so an entry that cannot be opened
                // leaves no empty file behind.
                if (!zip.openCurrentEntry())
                    return fail(r, ExtractError::BadData, ExtractStep::OpenEntry, target);
                if (options.onStep) options.onStep(ExtractStep::OpenTarget, target);
                FILE* out = std::fopen(part.c_str(), "wb");
                if (!out) {
                    // Saved first, since closing the entry may change errno.
                    const int error = errno;
                    zip.closeCurrentEntry();
                    return fail(r, ExtractError::CannotWrite, ExtractStep::OpenTarget, target, error);
                }
                int writeError = 0;
                int n;
                // A positive count is data, 0 is the end of the entry and a negative value is a
                // read error that is reported as the result's code.
                while ((n = zip.readCurrentEntry(buffer.data(), kChunk)) > 0) {
                    if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) !=
                        static_cast<size_t>(n)) {
                        // writeError must not be 0 after a short write, as it is also the mark of
                        // failure; EIO fills in when the system gave no reason.
                        writeError = errno ? errno : EIO;
                        break;
                    }
                }
                // After a full read the close has to succeed too before the data counts as good.
                // When the loop stopped early n is not 0, so the next line closes the entry
                // instead, and it is closed exactly once either way.
                bool dataOk = n == 0 && zip.closeCurrentEntry();
                if (n != 0) zip.closeCurrentEntry();
                // A buffered write fails only here when the last block does not fit.
                if (std::fclose(out) != 0 && !writeError) writeError = errno ? errno : EIO;
                // Either kind of failure removes the temporary file and leaves an older target
                // untouched. If the read ended normally but the close failed, n is 0 and the code
                // reported is -1.
                if (!dataOk || writeError) {
                    std::remove(part.c_str());
                    // A write that failed stopped the read short: that, not the data, is the fault.
                    return writeError ? fail(r, ExtractError::CannotWrite, ExtractStep::WriteTarget, target,
                                             writeError)
                                      : fail(r, ExtractError::BadData, ExtractStep::ReadEntry, target, 0,
                                             n < 0 ? n : -1);
                }
                // The old file goes first: a rename over an existing file makes ext4 flush the new
                // one at once (its replace-by-rename safeguard), which costs more than the unpack.
                ::unlink(target.c_str());
                if (std::rename(part.c_str(), target.c_str()) != 0) {
                    const int error = errno;
                    std::remove(part.c_str());
                    return fail(r, ExtractError::CannotWrite, ExtractStep::WriteTarget, target, error);
                }
                // Counted and announced only after the rename, so onFileWritten can rely on the
                // file being complete under its final name.
                ++r.filesWritten;
                if (options.onFileWritten) options.onFileWritten(target);
            }
        }
        if (!moveOn(index, !unpacked, more))
            return fail(r, ExtractError::BadData, ExtractStep::MoveToNext, info.name);
    }
    // Reached only when every entry has been handled; each earlier return goes through fail(),
    // which sets ok to false.
    r.ok = true;
    return r;
}

} // namespace engine
