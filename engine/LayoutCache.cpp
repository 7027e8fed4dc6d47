#include "engine/LayoutCache.h"

#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
LayoutCache* s_shared = nullptr;
} // namespace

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
}

Dictionary* LayoutCache::documentFromFile(const std::string& fullPath) {
    FileUtils* files = FileUtils::sharedFileUtils();
    // Read into the same memory each time: a layout is large enough that a fresh buffer for every open
    // costs the allocator more than the read.
    std::vector<unsigned char>& bytes = m_scratch;
    if (!files->getFileData(fullPath, bytes)) {
        log("PropertyList: cannot read %s", fullPath.c_str());
        return Dictionary::create();
    }
    bytes = files->applyContentFilter(fullPath, std::move(bytes));
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (it->fullPath != fullPath || it->bytes != bytes) continue;
        std::rotate(m_kept.begin(), it, it + 1);
        return m_kept.front().document.get();
    }
    // The bytes stay as they were read, to be kept.
    bool clean = false;
    Dictionary* document = PropertyList::dictionaryFromKeptBytes(bytes, fullPath, clean);
    std::erase_if(m_kept, [&fullPath](const Kept& k) { return k.fullPath == fullPath; });
    if (!clean || document->count() == 0) return document;
    // They go with the document; the next read takes the memory of the entry that falls out, if any.
    m_kept.insert(m_kept.begin(), Kept{fullPath, std::move(bytes), RefPtr<Dictionary>(document)});
    if (m_kept.size() > kKept) {
        m_scratch = std::move(m_kept.back().bytes);
        m_kept.pop_back();
    }
    return document;
}

} // namespace engine
