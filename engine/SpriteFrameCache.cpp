#include "engine/SpriteFrameCache.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "engine/TextureCache.h"

#include <cmath>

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

Dictionary* SpriteFrameCache::readSheet(const std::string& plist, std::string& fullPath) const {
    fullPath = FileUtils::sharedFileUtils()->fullPathForFilename(plist);
    if (!FileUtils::sharedFileUtils()->isFileExist(fullPath)) {
        log("SpriteFrameCache: sheet %s not found", plist.c_str());
        return nullptr;
    }
    Dictionary* sheet = PropertyList::dictionaryFromFile(fullPath);
    if (!dynamic_cast<Dictionary*>(sheet->objectForKey("frames"))) {
        log("SpriteFrameCache: sheet %s has no frames", plist.c_str());
        return nullptr;
    }
    return sheet;
}

std::string SpriteFrameCache::defaultTexturePath(const std::string& fullPath, Dictionary* sheet) const {
    if (auto* metadata = dynamic_cast<Dictionary*>(sheet->objectForKey("metadata"))) {
        const std::string name = text(metadata, "textureFileName");
        if (!name.empty()) return directoryOf(fullPath) + name;
    }
    std::string path = fullPath;
    const std::size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && dot > path.find_last_of('/') + 1) path.erase(dot);
    return path + ".png";
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::string key = FileUtils::sharedFileUtils()->fullPathForFilename(plist);
    if (m_loadedSheets.count(key)) return true;
    std::string fullPath;
    Dictionary* sheet = readSheet(plist, fullPath);
    if (!sheet) return false;
    const std::string texturePath = defaultTexturePath(fullPath, sheet);
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(texturePath);
    if (!texture) {
        log("SpriteFrameCache: texture %s of sheet %s cannot be loaded", texturePath.c_str(), plist.c_str());
        return false;
    }
    return addFrames(fullPath, sheet, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
    const std::string key = FileUtils::sharedFileUtils()->fullPathForFilename(plist);
    if (m_loadedSheets.count(key)) return true;
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(textureFileName);
    if (!texture) {
        log("SpriteFrameCache: texture %s of sheet %s cannot be loaded", textureFileName.c_str(),
            plist.c_str());
        return false;
    }
    return addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    const std::string key = FileUtils::sharedFileUtils()->fullPathForFilename(plist);
    if (m_loadedSheets.count(key)) return true;
    if (!texture) return false;
    std::string fullPath;
    Dictionary* sheet = readSheet(plist, fullPath);
    if (!sheet) return false;
    return addFrames(fullPath, sheet, texture);
}

bool SpriteFrameCache::addFrames(const std::string& fullPath, Dictionary* sheet, Texture2D* texture) {
    int format = 0;
    if (auto* metadata = dynamic_cast<Dictionary*>(sheet->objectForKey("metadata"))) {
        format = static_cast<int>(number(metadata, "format"));
    }
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: sheet %s has unknown format %d", fullPath.c_str(), format);
        return false;
    }
    auto* frames = static_cast<Dictionary*>(sheet->objectForKey("frames"));
    std::set<std::string>& names = m_sheetFrames[fullPath];
    for (DictElement* element : *frames) {
        const std::string& name = element->getStrKey();
        auto* entry = dynamic_cast<Dictionary*>(element->getObject());
        if (!entry) {
            log("SpriteFrameCache: frame %s of %s is no dictionary", name.c_str(), fullPath.c_str());
            continue;
        }
        if (m_frames.count(name)) continue;
        FrameFields f;
        readFrame(format, entry, f);
        if (format == 3) {
            if (auto* aliases = dynamic_cast<Array*>(entry->objectForKey("aliases"))) {
                for (Object* alias : *aliases) {
                    auto* aliasName = dynamic_cast<String*>(alias);
                    if (!aliasName) continue;
                    if (m_aliases.count(aliasName->getString())) {
                        log("SpriteFrameCache: alias %s already names a frame", aliasName->getCString());
                    }
                    m_aliases[aliasName->getString()] = name;
                }
            }
        }
        auto frame = RefPtr<SpriteFrame>::adopt(new SpriteFrame());
        frame->initWithTexture(texture, f.rect, f.rotated, f.offset, f.originalSize);
        m_frames.emplace(name, std::move(frame));
        names.insert(name);
    }
    m_loadedSheets.insert(fullPath);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) {
        auto alias = m_aliases.find(name);
        if (alias != m_aliases.end()) it = m_frames.find(alias->second);
    }
    if (it == m_frames.end()) {
        log("SpriteFrameCache: frame '%s' not found", name.c_str());
        return nullptr;
    }
    return it->second.get();
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plist) const {
    return m_loadedSheets.count(FileUtils::sharedFileUtils()->fullPathForFilename(plist)) > 0;
}

void SpriteFrameCache::forgetSheetsOf(const std::string& frameName) {
    for (const auto& [sheet, names] : m_sheetFrames) {
        if (names.count(frameName)) m_loadedSheets.erase(sheet);
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    if (name.empty()) return;
    auto alias = m_aliases.find(name);
    const std::string target = alias != m_aliases.end() ? alias->second : name;
    if (alias != m_aliases.end()) m_aliases.erase(alias);
    if (m_frames.erase(target)) forgetSheetsOf(target);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string key = FileUtils::sharedFileUtils()->fullPathForFilename(plist);
    auto it = m_sheetFrames.find(key);
    if (it == m_sheetFrames.end()) return;
    for (const std::string& name : it->second)
        m_frames.erase(name);
    for (auto a = m_aliases.begin(); a != m_aliases.end();) {
        if (!m_frames.count(a->second)) {
            a = m_aliases.erase(a);
        } else {
            ++a;
        }
    }
    m_sheetFrames.erase(it);
    m_loadedSheets.erase(key);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        if (it->second->retainCount() == 1) {
            log("SpriteFrameCache: removing unused frame %s", it->first.c_str());
            forgetSheetsOf(it->first);
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_aliases.clear();
    m_sheetFrames.clear();
    m_loadedSheets.clear();
}

} // namespace engine
