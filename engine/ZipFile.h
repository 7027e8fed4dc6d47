// Zip archive reading over minizip.
//
// - open() reads the central directory once and indexes entry names, so findEntry is a lookup. A file is
//   read through a block of its own with positioned reads (no system call per seek).
// - Entries are walked in archive order: goToFirstEntry / goToNextEntry, then the current entry's info.
// - An entry is read in chunks (openCurrentEntry / readCurrentEntry / closeCurrentEntry) or whole
//   (readEntry, readCurrentEntry). The CRC is checked when an entry has been read to its end; a whole
//   read also checks that the length matches the directory. A mismatch is an error, never data.
// - Sizes are checked against the entry cap before anything is allocated.
// - Entry names are reported as they stand; EntryInfo::unsafePath marks absolute names, ".." steps,
//   backslashes and drive letters, so a caller that unpacks can refuse them.
// - A broken or truncated archive fails to open or fails the read; nothing throws.
// Not thread-safe: one thread at a time per ZipFile.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ZipFile {
public:
    static constexpr uint64_t kDefaultMaxEntrySize = 64ull * 1024 * 1024;

    struct EntryInfo {
        std::string name;
        uint64_t compressedSize = 0;
        uint64_t uncompressedSize = 0;
        uint32_t crc = 0;
        bool isDirectory = false;   // the name ends in "/"
        bool unsafePath = false;    // see isSafeEntryName
        bool isSymlink = false;     // made on Unix with the symbolic-link file type
        uint64_t rawNameLength = 0; // the name's length in the directory (a zero byte cuts name)
    };

    ZipFile() = default;
    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    // False (and closed) when the file is missing or not a readable zip archive.
    bool open(const std::string& path);
    // The same over an archive held in memory (kept until close); name is for logs and path() only.
    bool openBytes(std::vector<unsigned char> bytes, const std::string& name);
    void close();
    bool isOpen() const { return m_handle != nullptr; }
    const std::string& path() const { return m_path; }

    // Entries larger than this are refused before reading (compressed or uncompressed size).
    void setMaxEntrySize(uint64_t bytes) { m_maxEntrySize = bytes; }
    uint64_t maxEntrySize() const { return m_maxEntrySize; }

    uint64_t getEntryCount() const { return m_entryCount; }
    // Archive order. False at the end or on error.
    bool goToFirstEntry();
    bool goToNextEntry();
    bool getCurrentEntryInfo(EntryInfo& info);
    std::string getCurrentEntryName();
    // Makes the named entry current (exact, case-sensitive).
    bool findEntry(const std::string& name);
    bool hasEntry(const std::string& name) const;

    // Chunked reading of the current entry. readCurrentEntry answers the bytes read, 0 at the end, or -1
    // on an error (corrupt data, or a CRC mismatch found at the end). closeCurrentEntry is false when the
    // entry was read to its end and its CRC does not match, or when no entry was open.
    bool openCurrentEntry();
    int readCurrentEntry(void* buffer, unsigned int size);
    bool closeCurrentEntry();

    // The current or the named entry, whole. False (out empty) on a missing entry, a directory, an entry
    // over the cap, corrupt data, a short read or a CRC mismatch; the reason is logged.
    bool readCurrentEntry(std::vector<unsigned char>& out);
    bool readEntry(const std::string& name, std::vector<unsigned char>& out);

    // False for names that would leave the folder they are unpacked into: empty, absolute ("/x", "\x"),
    // drive letters ("C:"), any ".." component, or a backslash.
    static bool isSafeEntryName(const std::string& name);

private:
    struct Position {
        uint64_t directoryOffset;
        uint64_t entryNumber;
    };
    // The name index of the count entries the directory claims.
    bool buildIndex(uint64_t count);
    // The index read from a file's directory records directly; false (index unusable) when in doubt.
    bool indexDirectory(uint64_t count);
    // Reads the directory of the archive minizip has just opened (or not) into h.
    bool openHandle(void* h, const std::string& name);

    void* m_handle = nullptr;        // unzFile
    std::shared_ptr<void> m_pSource; // what minizip reads through: the file and its block, or the bytes
    bool m_bFileSource = false;      // m_pSource is a file
    std::string m_path;
    uint64_t m_entryCount = 0;
    uint64_t m_maxEntrySize = kDefaultMaxEntrySize;
    bool m_entryOpen = false;
    bool m_entryFailed = false;
    // Running check of the entry being read.
    unsigned long m_readCrc = 0;
    uint64_t m_readBytes = 0;
    uint32_t m_expectedCrc = 0;
    uint64_t m_expectedSize = 0;
    std::unordered_map<std::string, Position> m_index;
};

} // namespace engine
