// The one zip extractor: every unpack of a downloaded or packaged archive goes through it.
//
// Before anything is written, every entry of the archive is checked; one bad entry refuses the whole
// archive. Refused: absolute names, ".." components, backslashes, drive letters, symbolic links, names
// over 511 bytes or with a zero byte, names ending in the reserved ".velmo-part" (the temporary names),
// and names that would land outside the destination. Capped: the
// number of entries, each entry's and the archive's total uncompressed size, and the ratio of an entry's
// uncompressed to compressed size (a zip bomb).
//
// Then each entry is written: parent directories are made, a file is written to a temporary name beside
// its target and renamed into place once its CRC has checked, so a broken entry never leaves a partial
// file at its name. An existing file is replaced; a directory or a symbolic link met on the way (one
// already on disk) is an error, never followed.
//
// Names are taken relative to the destination after an optional prefix: with `onlyUnder` ("assets/")
// entries outside it are skipped (still counted for progress) and the prefix is dropped; with
// `dropLeading` ("Resources/") a leading prefix is dropped when present.
//
// Any thread; one call per archive. Bad archives fail with a reason, never crash.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class ZipFile;

struct ExtractLimits {
    uint64_t maxEntries = 200000;
    uint64_t maxEntryBytes = 512ull * 1024 * 1024;
    uint64_t maxTotalBytes = 4ull * 1024 * 1024 * 1024;
    // Applies to entries over 64 KiB uncompressed.
    uint64_t maxRatio = 200;
    std::size_t maxNameBytes = 511;
};

// The step an unpack stopped at, so that a caller can say what failed in its own words.
enum class ExtractStep {
    None,
    OpenArchive,    // the archive could not be opened (detail: the archive)
    ReadGlobalInfo, // its list of entries could not be read (detail: the archive)
    ReadEntryInfo,  // an entry's information could not be read
    CheckEntry,     // a name or a limit refused the archive before anything was written
    MoveToNext,     // could not move past an entry (detail: its name; passedOver: it was outside onlyUnder)
    MakeRoot,       // the destination could not be made (detail: it)
    MakeParent,     // a directory on the way to an entry (detail: that directory)
    MakeDirectory,  // a directory entry's own directory (detail: it)
    OpenEntry,      // the entry could not be opened for reading (detail: its target)
    OpenTarget,     // the target could not be opened for writing (detail: the target)
    ReadEntry,      // the entry's data could not be read or did not check (detail: the target; code)
    WriteTarget,    // the target could not be written in full or put in place (detail: the target)
    Cancelled,
};

struct ExtractOptions {
    std::string onlyUnder;
    std::string dropLeading;
    ExtractLimits limits;
    // Before entry index (0-based) of count is handled, skipped ones included.
    std::function<void(uint64_t index, uint64_t count)> onEntry;
    // After a file has been written to its place (full path).
    std::function<void(const std::string& path)> onFileWritten;
    // As the writing pass comes to a step of an entry it unpacks, with the path the step concerns:
    // ReadEntryInfo once the entry's information is read (its target), MakeParent before each
    // directory level on the way, shortest first (existing ones too), MakeDirectory before a directory
    // entry's own directory, OpenTarget once the entry is open for reading, before its target opens.
    std::function<void(ExtractStep step, const std::string& path)> onStep;
    const std::atomic<bool>* cancel = nullptr;
};

enum class ExtractError {
    None,
    CannotOpen,   // not a readable archive
    Refused,      // a name or a limit refused the archive; nothing written
    CannotCreate, // a directory or a file could not be made
    CannotWrite,  // a file's data could not be written in full (a full disk, a file-size limit)
    BadData,      // corrupt entry or CRC mismatch
    Cancelled,
};

struct ExtractResult {
    bool ok = false;
    ExtractError error = ExtractError::None;
    ExtractStep step = ExtractStep::None;
    std::string detail;      // the entry or directory concerned; logs only
    int systemError = 0;     // errno of the failed system call (CannotCreate, CannotWrite), 0 when none
    int code = 0;            // the reader's error result (ReadEntry), 0 when none
    bool passedOver = false; // MoveToNext: the entry left was outside onlyUnder
    uint64_t entryCount = 0;
    uint64_t filesWritten = 0;
    uint64_t directoriesMade = 0;
};

class ZipExtractor {
public:
    // The suffix of an entry's temporary name while it is written (reserved: no entry may end in it).
    static constexpr const char* kPartSuffix = ".velmo-part";
    // Unpacks zipPath under destination (made with its parents; "/" appended when missing).
    static ExtractResult extract(const std::string& zipPath, const std::string& destination,
                                 const ExtractOptions& options = ExtractOptions());
    // The same for an archive held in memory; name stands for it in reasons and logs.
    static ExtractResult extractBytes(std::vector<unsigned char> archive, const std::string& name,
                                      const std::string& destination,
                                      const ExtractOptions& options = ExtractOptions());
    // The name below the destination after the prefix rules, or false when the entry is skipped.
    static bool relativeName(const std::string& name, const ExtractOptions& options, std::string& out);

private:
    static ExtractResult extractOpened(ZipFile& zip, const std::string& destination,
                                       const ExtractOptions& options);
};

} // namespace engine
