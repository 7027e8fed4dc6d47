#include "engine/SpriteFrameCache.h"

#include "engine/Array.h"
#include "engine/AssetMisses.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

SpriteFrameCache* s_shared = nullptr;

std::string text(Dictionary* d, const char* key) {
    const String* s = d->valueForKey(key);
    return s ? s->getString() : std::string();
}

float number(Dictionary* d, const char* key) {
    const String* s = d->valueForKey(key);
    return s ? s->floatValue() : 0.0f;
}

bool flag(Dictionary* d, const char* key) {
    const String* s = d->valueForKey(key);
    return s && s->boolValue();
}

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

struct FrameFields {
    Rect rect;
    bool rotated = false;
    Point offset;
    Size originalSize;
};

// One frame entry of a sheet of the given format.
bool readFrame(int format, Dictionary* entry, FrameFields& f) {
    switch (format) {
    case 0:
        f.rect =
            Rect(number(entry, "x"), number(entry, "y"), number(entry, "width"), number(entry, "height"));
        f.offset = Point(number(entry, "offsetX"), number(entry, "offsetY"));
        f.originalSize =
            Size(std::fabs(number(entry, "originalWidth")), std::fabs(number(entry, "originalHeight")));
        return true;
    case 1:
    case 2:
        f.rect = rectFromString(text(entry, "frame"));
        f.rotated = format == 2 && flag(entry, "rotated");
        f.offset = pointFromString(text(entry, "offset"));
        f.originalSize = sizeFromString(text(entry, "sourceSize"));
        return true;
    case 3: {
        const Size spriteSize = sizeFromString(text(entry, "spriteSize"));
        const Rect textureRect = rectFromString(text(entry, "textureRect"));
        f.rect = Rect(textureRect.origin, spriteSize);
        f.rotated = flag(entry, "textureRotated");
        f.offset = pointFromString(text(entry, "spriteOffset"));
        f.originalSize = sizeFromString(text(entry, "spriteSourceSize"));
        return true;
    }
    default:
        return false;
    }
}

} // namespace

SpriteFrameCache* SpriteFrameCache::sharedSpriteFrameCache() {
    if (!s_shared) s_shared = new SpriteFrameCache();
    return s_shared;
}

void SpriteFrameCache::purgeSharedSpriteFrameCache() {
    SpriteFrameCache* cache = s_shared;
    s_shared = nullptr;
    if (cache) cache->release();
}

// What a read of the list found: the bytes it was read from (after the content filter), the format, the
// texture the metadata names and every entry in file order.
struct SpriteFrameCache::ParsedSheet {
    struct Entry {
        std::string name;
        std::size_t hash = 0; // of name, as the frame map hashes it
        bool isDictionary = false;
        FrameFields fields;
        std::vector<std::string> aliases;
    };
    std::string fullPath;
    // Tells records apart (from 1 up, never used again).
    uint64_t serial = 0;
    std::vector<unsigned char> bytes;
    // The stamp of the file the bytes were read from, when they are a plain disk file's as the content
    // filter of the given count left them, and the stamp clock's moment just before that read.
    std::optional<FileUtils::FileStamp> stamp;
    int64_t readAtNs = 0;
    uint64_t filterGeneration = 0;
    // Whether a file whose stamp is now `stamp` holds the bytes: its times lay settled before the read
    // (see FileUtils::FileStamp::settledBefore) and the same filter applies.
    bool stampVouches(uint64_t filterNow) const {
        return stamp && filterGeneration == filterNow && stamp->settledBefore(readAtNs);
    }
    int format = 0;
    std::string textureFileName;
    std::vector<Entry> entries;
};

namespace {
// Enough for the sheets that every panel opens, and for those of a battle (its generals, soldiers,
// effects and interface, about twenty), which it drops at its end and the next one loads again.
constexpr std::size_t kRecentSheets = 32;
// Enough for the frames of the sheets that every panel opens.
constexpr std::size_t kMaxEmptied = 1024;
} // namespace

std::shared_ptr<const SpriteFrameCache::ParsedSheet>
SpriteFrameCache::readSheet(const std::string& plist, const std::string& fullPath) {
    FileUtils* files = FileUtils::sharedFileUtils();
    const uint64_t filterGeneration = files->contentFilterGeneration();
    auto keep = [this](std::vector<std::shared_ptr<ParsedSheet>>::iterator it) {
        std::shared_ptr<ParsedSheet> found = std::move(*it);
        m_recentSheets.erase(it);
        m_recentSheets.insert(m_recentSheets.begin(), found);
        return found;
    };
    // The kept read of this file, taken as it stands while the file's stamp says it holds those bytes:
    // one status query instead of opening, reading and comparing the file.
    auto kept = std::find_if(m_recentSheets.begin(), m_recentSheets.end(),
                             [&fullPath](const auto& sheet) { return sheet->fullPath == fullPath; });
    if (kept != m_recentSheets.end() && (*kept)->stampVouches(filterGeneration)) {
        const std::optional<FileUtils::FileStamp> now = files->fileStamp(fullPath);
        if (now && *now == *(*kept)->stamp) return keep(kept);
    }
    // The property-list file read: the bytes, then the content filter. Whether the file is there is asked
    // only when the read fails: one look-up less for every sheet that reads. The moment is taken before
    // the read, so that it lies before whatever the read saw.
    const int64_t readAt = files->stampClockNow();
    std::optional<FileUtils::FileStamp> stamp;
    std::vector<unsigned char>& bytes = m_readBuffer;
    if (!files->getFileData(fullPath, bytes, stamp)) {
        if (!files->isFileExist(fullPath)) {
            logOnce(LogLevel::Debug, "SpriteFrameCache: sheet %s not found",
                    plist.c_str()); // the file's miss warns
            recordAssetMiss(AssetKind::Sheet, plist);
            return nullptr;
        }
        log("PropertyList: cannot read %s", fullPath.c_str());
        log("SpriteFrameCache: sheet %s has no frames", plist.c_str());
        return nullptr;
    }
    // Only a filter that leaves the bytes as they were leaves them the file's, and the stamp theirs.
    const bool filtered = filterGeneration != 0 && stamp;
    if (filtered) m_unfiltered.assign(bytes.begin(), bytes.end());
    bytes = files->applyContentFilter(fullPath, std::move(bytes));
    if (filtered && bytes != m_unfiltered) stamp.reset();
    for (auto it = m_recentSheets.begin(); it != m_recentSheets.end(); ++it) {
        if ((*it)->fullPath != fullPath || (*it)->bytes != bytes) continue;
        // The same bytes, read now: the record takes the stamp of this read.
        ParsedSheet& same = **it;
        same.stamp = stamp;
        same.readAtNs = readAt;
        same.filterGeneration = filterGeneration;
        return keep(it);
    }
    // Parsed from copies: the read buffer keeps its memory for the next read, which then neither
    // allocates nor clears it.
    std::shared_ptr<ParsedSheet> parsed = parseSheet(plist, fullPath, bytes);
    if (!parsed) return nullptr;
    parsed->stamp = stamp;
    parsed->readAtNs = readAt;
    parsed->filterGeneration = filterGeneration;
    for (auto it = m_recentSheets.begin(); it != m_recentSheets.end(); ++it) {
        if ((*it)->fullPath == fullPath) {
            m_recentSheets.erase(it);
            break;
        }
    }
    m_recentSheets.insert(m_recentSheets.begin(), parsed);
    if (m_recentSheets.size() > kRecentSheets) m_recentSheets.pop_back();
    return parsed;
}

std::shared_ptr<SpriteFrameCache::ParsedSheet>
SpriteFrameCache::parseSheet(const std::string& plist, const std::string& fullPath,
                             const std::vector<unsigned char>& bytes) const {
    static uint64_t s_serial = 0;
    auto parsed = std::make_shared<ParsedSheet>();
    parsed->fullPath = fullPath;
    parsed->serial = ++s_serial;
    parsed->bytes = bytes; // kept apart from the parse, which works in place
    Dictionary* sheet = PropertyList::dictionaryFromBytes(std::vector<unsigned char>(bytes), fullPath);
    auto* frames = dynamic_cast<Dictionary*>(sheet->objectForKey("frames"));
    if (!frames) {
        log("SpriteFrameCache: sheet %s has no frames", plist.c_str());
        return nullptr;
    }
    if (auto* metadata = dynamic_cast<Dictionary*>(sheet->objectForKey("metadata"))) {
        parsed->textureFileName = text(metadata, "textureFileName");
        parsed->format = static_cast<int>(number(metadata, "format"));
    }
    if (parsed->format < 0 || parsed->format > 3) return parsed;
    parsed->entries.reserve(frames->count());
    for (DictElement* element : *frames) {
        ParsedSheet::Entry& e = parsed->entries.emplace_back();
        e.name = element->getStrKey();
        e.hash = NameHash{}(e.name);
        auto* entry = dynamic_cast<Dictionary*>(element->getObject());
        if (!entry) continue;
        e.isDictionary = true;
        readFrame(parsed->format, entry, e.fields);
        if (parsed->format != 3) continue;
        if (auto* aliases = dynamic_cast<Array*>(entry->objectForKey("aliases"))) {
            for (Object* alias : *aliases)
                if (auto* aliasName = dynamic_cast<String*>(alias))
                    e.aliases.push_back(aliasName->getString());
        }
    }
    return parsed;
}

std::string SpriteFrameCache::defaultTexturePath(const std::string& fullPath,
                                                 const ParsedSheet& sheet) const {
    if (!sheet.textureFileName.empty()) return directoryOf(fullPath) + sheet.textureFileName;
    std::string path = fullPath;
    const std::size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && dot > path.find_last_of('/') + 1) path.erase(dot);
    return path + ".png";
}

bool SpriteFrameCache::isLoaded(const std::string& fullPath) const {
    auto it = m_sheets.find(fullPath);
    return it != m_sheets.end() && it->second.loaded;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::string fullPath = FileUtils::sharedFileUtils()->fullPathForFilename(plist);
    if (isLoaded(fullPath)) return true;
    std::shared_ptr<const ParsedSheet> sheet = readSheet(plist, fullPath);
    if (!sheet) return false;
    const std::string texturePath = defaultTexturePath(fullPath, *sheet);
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(texturePath);
    if (!texture) {
        log("SpriteFrameCache: texture %s of sheet %s cannot be loaded", texturePath.c_str(), plist.c_str());
        return false;
    }
    return addFrames(fullPath, *sheet, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
    const std::string key = FileUtils::sharedFileUtils()->fullPathForFilename(plist);
    if (isLoaded(key)) return true;
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(textureFileName);
    if (!texture) {
        log("SpriteFrameCache: texture %s of sheet %s cannot be loaded", textureFileName.c_str(),
            plist.c_str());
        return false;
    }
    return addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    const std::string fullPath = FileUtils::sharedFileUtils()->fullPathForFilename(plist);
    if (isLoaded(fullPath)) return true;
    if (!texture) return false;
    std::shared_ptr<const ParsedSheet> sheet = readSheet(plist, fullPath);
    if (!sheet) return false;
    return addFrames(fullPath, *sheet, texture);
}

bool SpriteFrameCache::addFrames(const std::string& fullPath, const ParsedSheet& sheet, Texture2D* texture) {
    const int format = sheet.format;
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: sheet %s has unknown format %d", fullPath.c_str(), format);
        return false;
    }
    Sheet& owner = m_sheets[fullPath];
    const bool known = owner.entriesRecord == sheet.serial && owner.entriesErased == m_erased;
    if (!known) owner.entries.assign(sheet.entries.size(), nullptr);
    for (std::size_t i = 0; i < sheet.entries.size(); ++i) {
        const ParsedSheet::Entry& e = sheet.entries[i];
        const std::string& name = e.name;
        if (!e.isDictionary) {
            log("SpriteFrameCache: frame %s of %s is no dictionary", name.c_str(), fullPath.c_str());
            continue;
        }
        FrameMap::value_type* slot = owner.entries[i];
        if (!slot) {
            auto it = m_frames.find(HashedName{name, e.hash});
            if (it != m_frames.end()) slot = &*it;
        }
        owner.entries[i] = slot;
        if (slot && slot->second.frame) continue;
        for (const std::string& alias : e.aliases) {
            if (m_aliases.count(alias)) {
                log("SpriteFrameCache: alias %s already names a frame", alias.c_str());
                ++s_changeGeneration;
            }
            m_aliases[alias] = name;
        }
        const FrameFields& f = e.fields;
        auto frame = RefPtr<SpriteFrame>::adopt(new SpriteFrame());
        frame->initWithTexture(texture, f.rect, f.rotated, f.offset, f.originalSize);
        if (slot) {
            slot->second = Cached{std::move(frame), &owner};
            --m_emptied;
        } else {
            owner.entries[i] = &*m_frames.emplace(name, Cached{std::move(frame), &owner}).first;
        }
        ++s_generation;
    }
    owner.entriesRecord = sheet.serial;
    owner.entriesErased = m_erased;
    owner.loaded = true;
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    // A sheet's name keeps its sheet: removing the frame put there forgets the sheet.
    auto [it, added] = m_frames.try_emplace(name);
    Cached& slot = it->second;
    if (slot.frame)
        ++s_changeGeneration;
    else if (!added)
        --m_emptied;
    slot.frame = frame;
    ++s_generation;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = findFrame(name);
    if (it == m_frames.end()) {
        auto alias = m_aliases.find(name);
        if (alias != m_aliases.end()) it = findFrame(alias->second);
    }
    if (it == m_frames.end()) {
        logOnce(LogLevel::Warn, "SpriteFrameCache: frame '%s' not found", name.c_str());
        recordAssetMiss(AssetKind::Frame, name);
        return nullptr;
    }
    return it->second.frame.get();
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plist) const {
    return isLoaded(FileUtils::sharedFileUtils()->fullPathForFilename(plist));
}

void SpriteFrameCache::forgetSheetOf(const Cached& cached) {
    if (cached.sheet) cached.sheet->loaded = false;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    if (name.empty()) return;
    auto alias = m_aliases.find(name);
    const std::string target = alias != m_aliases.end() ? alias->second : name;
    if (alias != m_aliases.end()) m_aliases.erase(alias);
    ++s_generation;
    ++s_changeGeneration;
    auto it = findFrame(target);
    if (it == m_frames.end()) return;
    forgetSheetOf(it->second);
    m_frames.erase(it);
    ++m_erased;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string key = FileUtils::sharedFileUtils()->fullPathForFilename(plist);
    auto sheet = m_sheets.find(key);
    if (sheet == m_sheets.end()) return;
    ++s_generation;
    ++s_changeGeneration;
    const Sheet* owner = &sheet->second;
    m_erased += std::erase_if(m_frames, [owner](const auto& entry) { return entry.second.sheet == owner; });
    for (auto a = m_aliases.begin(); a != m_aliases.end();) {
        if (findFrame(a->second) == m_frames.end()) {
            a = m_aliases.erase(a);
        } else {
            ++a;
        }
    }
    // No frame points at it any more.
    m_sheets.erase(sheet);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::size_t removed = 0;
    for (auto& entry : m_frames) {
        Cached& cached = entry.second;
        if (!cached.frame || cached.frame->retainCount() != 1) continue;
        forgetSheetOf(cached);
        cached = Cached(); // the frame goes now, as with an erase
        ++m_emptied;
        ++removed;
        ++s_generation;
        ++s_changeGeneration;
    }
    // Beyond what the sheets every panel opens need, emptied entries go.
    for (auto it = m_frames.begin(); m_emptied > kMaxEmptied && it != m_frames.end();) {
        if (it->second.frame) {
            ++it;
        } else {
            it = m_frames.erase(it);
            --m_emptied;
            ++m_erased;
        }
    }
    // One line, not one a frame: every close with cache clearing comes here.
    if (removed) logDebug("SpriteFrameCache: removed %zu unused frames", removed);
}

void SpriteFrameCache::removeSpriteFrames() {
    ++s_generation;
    ++s_changeGeneration;
    m_erased += m_frames.size();
    m_frames.clear();
    m_aliases.clear();
    m_sheets.clear();
    m_emptied = 0;
}

} // namespace engine
