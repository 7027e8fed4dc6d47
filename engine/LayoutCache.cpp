#include "engine/LayoutCache.h"

#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
LayoutCache* s_shared = nullptr;
} // namespace

std::size_t LayoutDocument::count() const {
    if (bySlots) return slots.root.size;
    return dictionary ? dictionary->count() : 0;
}

LayoutCache* LayoutCache::shared() {
    if (!s_shared) s_shared = new LayoutCache();
    return s_shared;
}

void LayoutCache::resetShared() {
    delete s_shared;
    s_shared = nullptr;
}

LayoutCache::LayoutCache() = default;
LayoutCache::~LayoutCache() = default;

void LayoutCache::purge() {
    m_kept.clear();
    std::vector<unsigned char>().swap(m_scratch);
    std::vector<unsigned char>().swap(m_unfiltered);
}

std::shared_ptr<const LayoutDocument> LayoutCache::documentFromFile(const std::string& fullPath,
                                                                    bool* missing) {
    if (missing) *missing = false;
    FileUtils* files = FileUtils::sharedFileUtils();
    const uint64_t filterGeneration = files->contentFilterGeneration();
    // The kept read of this file, taken as it stands while the file's stamp says it holds those bytes:
    // a battle builds each of its army views from the same layout, and panels open again and again.
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (it->fullPath != fullPath) continue;
        if (!it->stampVouches(filterGeneration)) break;
        const std::optional<FileUtils::FileStamp> now = files->fileStamp(fullPath);
        if (!now || *now != *it->stamp) break;
        std::rotate(m_kept.begin(), it, it + 1);
        return m_kept.front().document;
    }
    auto document = std::make_shared<LayoutDocument>();
    // Read into the same memory each time: a layout is large enough that a fresh buffer for every open
    // costs the allocator more than the read. The moment is taken before the read, so that it lies
    // before whatever the read saw.
    std::vector<unsigned char>& bytes = m_scratch;
    const int64_t readAt = files->stampClockNow();
    std::optional<FileUtils::FileStamp> stamp;
    if (!files->getFileData(fullPath, bytes, stamp)) {
        // Whether the file is there is asked only now: one look-up less for every layout that reads.
        if (missing && !files->isFileExist(fullPath))
            *missing = true;
        else
            log("PropertyList: cannot read %s", fullPath.c_str());
        document->dictionary = Dictionary::create();
        return document;
    }
    // Only a filter that leaves the bytes as they were leaves them the file's, and the stamp theirs.
    const bool filtered = filterGeneration != 0 && stamp;
    if (filtered) m_unfiltered.assign(bytes.begin(), bytes.end());
    bytes = files->applyContentFilter(fullPath, std::move(bytes));
    if (filtered && bytes != m_unfiltered) stamp.reset();
    bytes.push_back(0);
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (it->fullPath != fullPath || it->document->bytes != bytes) continue;
        // The same bytes, read now: the kept read takes the stamp of this read.
        it->stamp = stamp;
        it->readAtNs = readAt;
        it->filterGeneration = filterGeneration;
        std::rotate(m_kept.begin(), it, it + 1);
        return m_kept.front().document;
    }
    std::erase_if(m_kept, [&fullPath](const Kept& k) { return k.fullPath == fullPath; });
    // The bytes go with the document (the slots point into them).
    document->bytes = std::move(bytes);
    std::vector<unsigned char>& own = document->bytes;
    const std::size_t size = own.size() - 1;
    bool clean = false;
    if (PropertyList::readSlots(reinterpret_cast<const char*>(own.data()), size, document->slots)) {
        document->bySlots = true;
        clean = true;
    } else {
        own.pop_back();
        document->dictionary = PropertyList::dictionaryFromKeptBytes(own, fullPath, clean);
        own.push_back(0);
    }
    if (!clean || document->count() == 0) return document;
    m_kept.insert(m_kept.begin(), Kept{fullPath, document, stamp, readAt, filterGeneration});
    if (m_kept.size() > kKept) m_kept.pop_back();
    return document;
}

} // namespace engine
