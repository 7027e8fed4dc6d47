#include "engine/ZipFile.h"

#include "engine/Log.h"

#include <algorithm>
#include <minizip/unzip.h>
#include <zlib.h>

namespace engine {

namespace {
unzFile handleOf(void* h) {
    return static_cast<unzFile>(h);
}

// The current entry's directory record and its full name.
bool currentInfo(unzFile h, unz_file_info64& info, std::string& name) {
    if (unzGetCurrentFileInfo64(h, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    std::vector<char> buf(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(h, &info, buf.data(), static_cast<uLong>(buf.size()), nullptr, 0, nullptr,
                                0) != UNZ_OK)
        return false;
    name.assign(buf.data(), info.size_filename);
    // A name with a zero byte in it is cut there, as C code would see it.
    name.resize(std::char_traits<char>::length(name.c_str()));
    return true;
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

uLong ZCALLBACK memoryWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
}

ZPOS64_T ZCALLBACK memoryTell(voidpf, voidpf stream) {
    return static_cast<MemoryArchive*>(stream)->position;
}

long ZCALLBACK memorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* m = static_cast<MemoryArchive*>(stream);
    const uint64_t size = m->bytes.size();
    uint64_t base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
        break;
    case ZLIB_FILEFUNC_SEEK_CUR:
        base = m->position;
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        base = size;
        break;
    default:
        return -1;
    }
    // Past the end is refused: nothing is there to read.
    if (offset > size || base > size - offset) return -1;
    m->position = base + offset;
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
    return openHandle(unzOpen64(path.c_str()), path);
}

bool ZipFile::openBytes(std::vector<unsigned char> bytes, const std::string& name) {
    close();
    auto memory = std::make_shared<MemoryArchive>();
    memory->bytes = std::move(bytes);
    zlib_filefunc64_def functions{};
    functions.zopen64_file = memoryOpen;
    functions.zread_file = memoryRead;
    functions.zwrite_file = memoryWrite;
    functions.ztell64_file = memoryTell;
    functions.zseek64_file = memorySeek;
    functions.zclose_file = memoryClose;
    functions.zerror_file = memoryError;
    functions.opaque = memory.get();
    m_pMemory = memory;
    return openHandle(unzOpen2_64(name.c_str(), &functions), name);
}

bool ZipFile::openHandle(void* handle, const std::string& path) {
    unzFile h = handleOf(handle);
    if (!h) {
        log("ZipFile: cannot open %s", path.c_str());
        m_pMemory.reset();
        return false;
    }
    m_handle = h;
    m_path = path;
    unz_global_info64 global;
    if (unzGetGlobalInfo64(h, &global) != UNZ_OK || !buildIndex()) {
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

bool ZipFile::buildIndex() {
    m_index.clear();
    unzFile h = handleOf(m_handle);
    int rc = unzGoToFirstFile(h);
    if (rc == UNZ_END_OF_LIST_OF_FILE) return true;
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

void ZipFile::close() {
    if (!m_handle) return;
    if (m_entryOpen) unzCloseCurrentFile(handleOf(m_handle));
    unzClose(handleOf(m_handle));
    m_handle = nullptr;
    m_pMemory.reset();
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
