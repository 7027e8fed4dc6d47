#include "engine/ZipFile.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace engine {

namespace {
unzFile handleOf(void* h) {
    return static_cast<unzFile>(h);
}

// The current entry's directory record and its full name. Most names fit the first buffer, so the record
// is read once; a longer one is read again into a buffer of its size.
bool currentInfo(unzFile h, unz_file_info64& info, std::string& name) {
    char first[256];
    if (unzGetCurrentFileInfo64(h, &info, first, sizeof first, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    if (info.size_filename < sizeof first) {
        name.assign(first, info.size_filename);
    } else {
        std::vector<char> buf(info.size_filename + 1, '\0');
        if (unzGetCurrentFileInfo64(h, &info, buf.data(), static_cast<uLong>(buf.size()), nullptr, 0, nullptr,
                                    0) != UNZ_OK)
            return false;
        name.assign(buf.data(), info.size_filename);
    }
    // A name with a zero byte in it is cut there, as C code would see it.
    name.resize(std::char_traits<char>::length(name.c_str()));
    return true;
}

// Both archive kinds are read only, and know their position and size.
uLong ZCALLBACK refuseWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
}

template <class Archive> ZPOS64_T ZCALLBACK tellOf(voidpf, voidpf stream) {
    return static_cast<Archive*>(stream)->position;
}

// Where a seek from origin by offset lands, into to; false for an unknown origin or a sum past 64 bits.
bool seekTarget(uint64_t position, uint64_t size, ZPOS64_T offset, int origin, uint64_t& to) {
    uint64_t base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
        break;
    case ZLIB_FILEFUNC_SEEK_CUR:
        base = position;
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        base = size;
        break;
    default:
        return false;
    }
    if (offset > UINT64_MAX - base) return false;
    to = base + offset;
    return true;
}

// An archive file behind minizip's file functions, read through a block of its own: minizip reads the
// directory a few bytes at a time with a seek before each record, which through stdio cost a system call
// per seek (tens of thousands for a package's directory). Reads are positioned (pread), so a seek only
// moves the position; a read that the block does not hold refills it from there.
struct FileArchive {
    static constexpr std::size_t kBlock = 64 * 1024;
    int fd = -1;
    uint64_t size = 0;
    uint64_t position = 0;
    uint64_t blockStart = 0;
    std::size_t blockLength = 0;
    bool failed = false;
    std::vector<unsigned char> block;
};

voidpf ZCALLBACK fileOpen(voidpf opaque, const void* path, int mode) {
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ || !path) return nullptr;
    auto* f = static_cast<FileArchive*>(opaque);
    const int fd = ::open(static_cast<const char*>(path), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    f->fd = fd;
    f->size = static_cast<uint64_t>(st.st_size);
    f->position = 0;
    f->blockLength = 0;
    f->failed = false;
    return f;
}

uLong ZCALLBACK fileRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* f = static_cast<FileArchive*>(stream);
    auto* out = static_cast<unsigned char*>(buf);
    // Most reads are a directory field inside the block.
    if (f->position >= f->blockStart && f->position - f->blockStart < f->blockLength &&
        size <= f->blockLength - (f->position - f->blockStart)) {
        std::memcpy(out, f->block.data() + (f->position - f->blockStart), size);
        f->position += size;
        return size;
    }
    uLong done = 0;
    while (done < size && f->position < f->size) {
        const uint64_t at = f->position;
        if (at >= f->blockStart && at < f->blockStart + f->blockLength) {
            const std::size_t offset = static_cast<std::size_t>(at - f->blockStart);
            const uLong n = static_cast<uLong>(std::min<uint64_t>(size - done, f->blockLength - offset));
            std::memcpy(out + done, f->block.data() + offset, n);
            done += n;
            f->position += n;
            continue;
        }
        // A large read goes straight into the caller's buffer; a small one refills the block.
        if (size - done >= FileArchive::kBlock) {
            const ssize_t n = ::pread(f->fd, out + done, size - done, static_cast<off_t>(at));
            if (n <= 0) {
                f->failed = n < 0;
                break;
            }
            done += static_cast<uLong>(n);
            f->position += static_cast<uint64_t>(n);
            continue;
        }
        if (f->block.empty()) f->block.resize(FileArchive::kBlock);
        const ssize_t n = ::pread(f->fd, f->block.data(), FileArchive::kBlock, static_cast<off_t>(at));
        if (n <= 0) {
            f->blockLength = 0;
            f->failed = n < 0;
            break;
        }
        f->blockStart = at;
        f->blockLength = static_cast<std::size_t>(n);
    }
    return done;
}

long ZCALLBACK fileSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* f = static_cast<FileArchive*>(stream);
    // As a file allows: past the end is a position whose reads give nothing.
    return seekTarget(f->position, f->size, offset, origin, f->position) ? 0 : -1;
}

int ZCALLBACK fileClose(voidpf, voidpf stream) {
    auto* f = static_cast<FileArchive*>(stream);
    const int rc = f->fd >= 0 ? ::close(f->fd) : 0;
    f->fd = -1;
    f->block = std::vector<unsigned char>();
    return rc;
}

int ZCALLBACK fileError(voidpf, voidpf stream) {
    return static_cast<FileArchive*>(stream)->failed ? 1 : 0;
}
// An archive in memory behind minizip's file functions: reads copy, seeks move a position.
struct MemoryArchive {
    std::vector<unsigned char> bytes;
    uint64_t position = 0;
};

voidpf ZCALLBACK memoryOpen(voidpf opaque, const void*, int mode) {
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
    static_cast<MemoryArchive*>(opaque)->position = 0;
    return opaque;
}

uLong ZCALLBACK memoryRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* m = static_cast<MemoryArchive*>(stream);
    if (m->position >= m->bytes.size()) return 0;
    const uLong n = static_cast<uLong>(std::min<uint64_t>(size, m->bytes.size() - m->position));
    std::copy_n(m->bytes.data() + m->position, n, static_cast<unsigned char*>(buf));
    m->position += n;
    return n;
}

long ZCALLBACK memorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* m = static_cast<MemoryArchive*>(stream);
    uint64_t to = 0;
    // Past the end is refused: nothing is there to read.
    if (!seekTarget(m->position, m->bytes.size(), offset, origin, to) || to > m->bytes.size()) return -1;
    m->position = to;
    return 0;
}

int ZCALLBACK memoryClose(voidpf, voidpf) {
    return 0;
}

int ZCALLBACK memoryError(voidpf, voidpf) {
    return 0;
}
} // namespace

ZipFile::~ZipFile() {
    close();
}

bool ZipFile::open(const std::string& path) {
    close();
    auto file = std::make_shared<FileArchive>();
    zlib_filefunc64_def functions{};
    functions.zopen64_file = fileOpen;
    functions.zread_file = fileRead;
    functions.zwrite_file = refuseWrite;
    functions.ztell64_file = tellOf<FileArchive>;
    functions.zseek64_file = fileSeek;
    functions.zclose_file = fileClose;
    functions.zerror_file = fileError;
    functions.opaque = file.get();
    m_pSource = file;
    m_bFileSource = true;
    return openHandle(unzOpen2_64(path.c_str(), &functions), path);
}

bool ZipFile::openBytes(std::vector<unsigned char> bytes, const std::string& name) {
    close();
    auto memory = std::make_shared<MemoryArchive>();
    memory->bytes = std::move(bytes);
    zlib_filefunc64_def functions{};
    functions.zopen64_file = memoryOpen;
    functions.zread_file = memoryRead;
    functions.zwrite_file = refuseWrite;
    functions.ztell64_file = tellOf<MemoryArchive>;
    functions.zseek64_file = memorySeek;
    functions.zclose_file = memoryClose;
    functions.zerror_file = memoryError;
    functions.opaque = memory.get();
    m_pSource = memory;
    return openHandle(unzOpen2_64(name.c_str(), &functions), name);
}

bool ZipFile::openHandle(void* handle, const std::string& path) {
    unzFile h = handleOf(handle);
    if (!h) {
        log("ZipFile: cannot open %s", path.c_str());
        m_pSource.reset();
        m_bFileSource = false;
        return false;
    }
    m_handle = h;
    m_path = path;
    unz_global_info64 global;
    if (unzGetGlobalInfo64(h, &global) != UNZ_OK || !buildIndex(global.number_entry)) {
        log("ZipFile: broken archive %s", path.c_str());
        close();
        return false;
    }
    m_entryCount = global.number_entry;
    if (m_entryCount != m_index.size()) {
        // Duplicate names keep their first entry in the index; the walk still shows all of them.
        log("ZipFile: %s has %llu entries under %zu names", path.c_str(),
            static_cast<unsigned long long>(m_entryCount), m_index.size());
    }
    goToFirstEntry();
    return true;
}

bool ZipFile::buildIndex(uint64_t count) {
    m_index.clear();
    unzFile h = handleOf(m_handle);
    int rc = unzGoToFirstFile(h);
    if (rc == UNZ_END_OF_LIST_OF_FILE) return true;
    if (rc == UNZ_OK && m_bFileSource && indexDirectory(count)) return true;
    // Anything the direct reading did not vouch for is walked as minizip walks it.
    m_index.clear();
    rc = unzGoToFirstFile(h);
    while (rc == UNZ_OK) {
        std::string name;
        unz_file_info64 info;
        if (!currentInfo(h, info, name)) return false;
        unz64_file_pos pos;
        if (unzGetFilePos64(h, &pos) != UNZ_OK) return false;
        m_index.emplace(name, Position{pos.pos_in_zip_directory, pos.num_of_file});
        rc = unzGoToNextFile(h);
    }
    return rc == UNZ_END_OF_LIST_OF_FILE;
}

namespace {
constexpr std::size_t kDirectoryRecord = 46; // a central directory record before its name
constexpr uint32_t kDirectorySignature = 0x02014b50;
// minizip walks a directory that claims this many entries until a record fails, whatever the count.
constexpr uint64_t kOverflowedCount = 0xffff;

uint32_t le16(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8;
}
uint32_t le32(const unsigned char* p) {
    return le16(p) | le16(p + 2) << 16;
}
// n bytes at pos through the archive's block; false when the file holds fewer.
bool readAt(FileArchive& f, uint64_t pos, unsigned char* out, uLong n) {
    f.position = pos;
    return fileRead(nullptr, &f, out, n) == n;
}
} // namespace

bool ZipFile::indexDirectory(uint64_t count) {
    // minizip walks the directory with a few reads per field of every record, each through the file
    // functions; the records are read here whole from the block instead, from where minizip found the
    // first one, to the same positions and names as its walk gives. An archive with bytes before it, an
    // overflowed count or a record that does not read as one goes back to minizip's walk.
    if (count == kOverflowedCount) return false;
    unzFile h = handleOf(m_handle);
    unz64_file_pos first;
    unz_file_info64 info;
    std::string firstName;
    if (unzGetFilePos64(h, &first) != UNZ_OK || !currentInfo(h, info, firstName)) return false;
    FileArchive& f = *static_cast<FileArchive*>(m_pSource.get());
    uint64_t pos = first.pos_in_zip_directory;
    unsigned char record[kDirectoryRecord];
    std::string name;
    for (uint64_t i = 0; i < count; ++i) {
        if (!readAt(f, pos, record, sizeof record) || le32(record) != kDirectorySignature) return false;
        const uint32_t nameLength = le16(record + 28);
        const uint64_t next = pos + kDirectoryRecord + nameLength + le16(record + 30) + le16(record + 32);
        if (next > f.size) return false;
        name.resize(nameLength);
        if (nameLength > 0 &&
            !readAt(f, pos + kDirectoryRecord, reinterpret_cast<unsigned char*>(name.data()), nameLength))
            return false;
        // A name with a zero byte in it is cut there, as currentInfo cuts it.
        name.resize(std::char_traits<char>::length(name.c_str()));
        if (i == 0 && name != firstName) return false;
        m_index.emplace(name, Position{pos, i});
        pos = next;
    }
    return true;
}

void ZipFile::close() {
    if (!m_handle) return;
    if (m_entryOpen) unzCloseCurrentFile(handleOf(m_handle));
    unzClose(handleOf(m_handle));
    m_handle = nullptr;
    m_pSource.reset();
    m_bFileSource = false;
    m_entryOpen = false;
    m_entryCount = 0;
    m_index.clear();
    m_path.clear();
}

bool ZipFile::goToFirstEntry() {
    if (!m_handle) return false;
    if (m_entryOpen) closeCurrentEntry();
    return unzGoToFirstFile(handleOf(m_handle)) == UNZ_OK;
}

bool ZipFile::goToNextEntry() {
    if (!m_handle) return false;
    if (m_entryOpen) closeCurrentEntry();
    return unzGoToNextFile(handleOf(m_handle)) == UNZ_OK;
}

bool ZipFile::getCurrentEntryInfo(EntryInfo& info) {
    if (!m_handle) return false;
    unz_file_info64 raw;
    if (!currentInfo(handleOf(m_handle), raw, info.name)) return false;
    info.compressedSize = raw.compressed_size;
    info.uncompressedSize = raw.uncompressed_size;
    info.crc = static_cast<uint32_t>(raw.crc);
    info.isDirectory = !info.name.empty() && info.name.back() == '/';
    info.unsafePath = !isSafeEntryName(info.name);
    // Unix "made by" (3) keeps the st_mode in the high half of the external attributes.
    const uint32_t mode = static_cast<uint32_t>(raw.external_fa >> 16);
    info.isSymlink = (raw.version >> 8) == 3 && (mode & 0170000) == 0120000;
    info.rawNameLength = raw.size_filename;
    return true;
}

std::string ZipFile::getCurrentEntryName() {
    EntryInfo info;
    return getCurrentEntryInfo(info) ? info.name : std::string();
}

bool ZipFile::hasEntry(const std::string& name) const {
    return m_index.count(name) != 0;
}

bool ZipFile::findEntry(const std::string& name) {
    if (!m_handle) return false;
    auto it = m_index.find(name);
    if (it == m_index.end()) return false;
    if (m_entryOpen) closeCurrentEntry();
    unz64_file_pos pos{it->second.directoryOffset, it->second.entryNumber};
    return unzGoToFilePos64(handleOf(m_handle), &pos) == UNZ_OK;
}

bool ZipFile::openCurrentEntry() {
    if (!m_handle) return false;
    if (m_entryOpen) closeCurrentEntry();
    EntryInfo info;
    if (!getCurrentEntryInfo(info)) return false;
    if (info.uncompressedSize > m_maxEntrySize || info.compressedSize > m_maxEntrySize) {
        log("ZipFile: entry %s of %s is over the size cap", info.name.c_str(), m_path.c_str());
        return false;
    }
    if (unzOpenCurrentFile(handleOf(m_handle)) != UNZ_OK) {
        log("ZipFile: cannot open entry %s of %s", info.name.c_str(), m_path.c_str());
        return false;
    }
    m_entryOpen = true;
    m_entryFailed = false;
    m_readCrc = crc32(0L, Z_NULL, 0);
    m_readBytes = 0;
    m_expectedCrc = info.crc;
    m_expectedSize = info.uncompressedSize;
    return true;
}

int ZipFile::readCurrentEntry(void* buffer, unsigned int size) {
    if (!m_entryOpen || m_entryFailed) return -1;
    if (size == 0) return 0;
    int n = unzReadCurrentFile(handleOf(m_handle), buffer, size);
    if (n < 0) {
        log("ZipFile: corrupt data in %s", m_path.c_str());
        m_entryFailed = true;
        return -1;
    }
    if (n > 0) {
        m_readCrc = crc32(m_readCrc, static_cast<const Bytef*>(buffer), static_cast<uInt>(n));
        m_readBytes += static_cast<uint64_t>(n);
        return n;
    }
    if (m_readBytes != m_expectedSize || static_cast<uint32_t>(m_readCrc) != m_expectedCrc) {
        log("ZipFile: CRC or length mismatch in %s", m_path.c_str());
        m_entryFailed = true;
        return -1;
    }
    return 0;
}

bool ZipFile::closeCurrentEntry() {
    if (!m_entryOpen) return false;
    m_entryOpen = false;
    int rc = unzCloseCurrentFile(handleOf(m_handle));
    if (rc == UNZ_CRCERROR) {
        log("ZipFile: CRC mismatch in %s", m_path.c_str());
        return false;
    }
    return rc == UNZ_OK && !m_entryFailed;
}

bool ZipFile::readCurrentEntry(std::vector<unsigned char>& out) {
    out.clear();
    EntryInfo info;
    if (!getCurrentEntryInfo(info)) return false;
    if (info.isDirectory) return false;
    if (!openCurrentEntry()) return false;
    // The size was checked against the cap when the entry opened.
    std::vector<unsigned char> data(static_cast<std::size_t>(info.uncompressedSize));
    std::size_t done = 0;
    bool ok = true;
    while (done < data.size()) {
        unsigned int chunk = static_cast<unsigned int>(std::min<std::size_t>(data.size() - done, 1u << 20));
        int n = readCurrentEntry(data.data() + done, chunk);
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (ok) {
        // Confirms the end: no bytes beyond the declared size and a matching CRC.
        unsigned char extra;
        ok = readCurrentEntry(&extra, 1) == 0;
    }
    if (!closeCurrentEntry()) ok = false;
    if (!ok) {
        log("ZipFile: cannot read entry %s of %s", info.name.c_str(), m_path.c_str());
        return false;
    }
    out = std::move(data);
    return true;
}

bool ZipFile::readEntry(const std::string& name, std::vector<unsigned char>& out) {
    out.clear();
    if (!findEntry(name)) return false;
    return readCurrentEntry(out);
}

bool ZipFile::isSafeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

} // namespace engine
