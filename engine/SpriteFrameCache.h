// The sprite-frame cache: frames by name, loaded from sheet property lists ("frames" + "metadata", formats
// 0 to 3 of the common sheet tools).
//
// Rules game code relies on:
// - addSpriteFramesWithFile tells whether the sheet is in the cache afterwards: true when it was already
//   loaded or loads now; false (logged, nothing added) when the list is missing or broken (no "frames",
//   an unknown format) or its texture cannot be loaded. Panels stop building on false.
// - The texture is the metadata's "textureFileName" beside the list, else the list's name with ".png".
// - A frame name already in the cache keeps its frame; entries that cannot be read are skipped (logged).
// - frame by name: null when unknown. Removing frames of a sheet (or unused frames) makes the sheet count
//   as not loaded, so the next add reads it again. A sheet's frames are those it put in the cache (and
//   what addSpriteFrame put under their names since): a name another sheet had first stays that sheet's.
// - A sheet read again whose bytes are those of one of the last sheets read reuses that read's entries
//   instead of parsing the list again (closing a panel with cache clearing drops the frames of the sheets
//   that every panel opens). Such a sheet is not even read when its file's stamp (FileUtils::FileStamp:
//   device, inode, size, both times) is still the one the kept bytes were read with and those times lay
//   at least two seconds before that read: a write in the same tick of the file system's clock as the
//   read, or just after, can leave the times and the size as they were, so a file changed so close to
//   its read is read and compared again. A package entry read from an archive, and a file the content
//   filter changed (or one read under another filter than now), is always read and compared.
// Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/SpriteFrame.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Dictionary;

class SpriteFrameCache : public Object {
public:
    static SpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();

    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    SpriteFrame* spriteFrameByName(const std::string& name) const;
    bool isSheetLoaded(const std::string& plist) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    // Frames nobody else holds (count 1).
    void removeUnusedSpriteFrames();
    // Every frame and sheet.
    void removeSpriteFrames();

    std::size_t frameCount() const { return m_frames.size() - m_emptied; }
    // Moves on whenever a frame is added to or removed from any cache, or a cache goes: while it stays,
    // every frame looked up before (and every miss) is still what a look-up gives.
    static uint64_t generation() { return s_generation; }
    // Moves on whenever a frame found before may no longer be what a look-up of its name gives, or a
    // sheet loaded before may no longer be loaded: a frame dropped or put under a name that had one, an
    // alias pointed elsewhere, a sheet forgotten, a cache gone. Frames added under new names leave it
    // (a look-up that missed may find one then).
    static uint64_t changeGeneration() { return s_changeGeneration; }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache() override {
        ++s_generation;
        ++s_changeGeneration;
    }
    inline static uint64_t s_generation = 0;
    inline static uint64_t s_changeGeneration = 0;

    struct ParsedSheet;
    // The entries of the sheet at its full path (null when unreadable).
    std::shared_ptr<const ParsedSheet> readSheet(const std::string& plist, const std::string& fullPath);
    std::shared_ptr<ParsedSheet> parseSheet(const std::string& plist, const std::string& fullPath,
                                            const std::vector<unsigned char>& bytes) const;
    std::string defaultTexturePath(const std::string& fullPath, const ParsedSheet& sheet) const;
    bool addFrames(const std::string& fullPath, const ParsedSheet& sheet, Texture2D* texture);
    bool isLoaded(const std::string& fullPath) const;

    struct Sheet;
    struct Cached {
        RefPtr<SpriteFrame> frame;
        // The sheet whose frame had this name first (null for addSpriteFrame's own): its removal forgets
        // that sheet. One pointer, not a name set per sheet searched at every removal: a close with
        // cache clearing removes a whole sheet's frames one by one.
        Sheet* sheet = nullptr;
    };
    void forgetSheetOf(const Cached& cached);

    // A name with the hash it was read with: a sheet added again looks its names up without hashing them.
    struct HashedName {
        std::string_view name;
        std::size_t hash;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
        std::size_t operator()(const HashedName& name) const { return name.hash; }
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
        bool operator()(const HashedName& a, std::string_view b) const { return a.name == b; }
        bool operator()(std::string_view a, const HashedName& b) const { return a == b.name; }
    };
    // Looked up by name for every frame of every animation: hashed. A frame removed as unused leaves its
    // entry behind, emptied (no frame, no sheet), for the frame added next under that name: a close with
    // cache clearing drops the frames that the next open adds again, which then need no node, name copy or
    // hashing. An emptied entry counts as no entry everywhere.
    using FrameMap = std::unordered_map<std::string, Cached, NameHash, NameEqual>;
    FrameMap m_frames;
    // Emptied entries in m_frames.
    std::size_t m_emptied = 0;
    // Entries that left m_frames so far (erased, or cleared with it).
    uint64_t m_erased = 0;
    struct Sheet {
        bool loaded = false;
        // The entry in m_frames under each name of the record added last (by its serial; null where the
        // record's entry is no frame), valid while no entry has left m_frames since (m_erased then): the
        // sheet added again from that record goes to its entries without looking its names up.
        std::vector<FrameMap::value_type*> entries;
        uint64_t entriesRecord = 0;
        uint64_t entriesErased = 0;
    };
    template <class Map> static auto findFrameIn(Map& frames, const std::string& name) {
        auto it = frames.find(name);
        return it != frames.end() && it->second.frame ? it : frames.end();
    }
    // The entry holding a frame under name, or end.
    FrameMap::iterator findFrame(const std::string& name) { return findFrameIn(m_frames, name); }
    FrameMap::const_iterator findFrame(const std::string& name) const { return findFrameIn(m_frames, name); }
    std::unordered_map<std::string, std::string> m_aliases; // alias -> frame name
    // Sheets by full path, kept while a frame may point at them (an unordered map's elements stay put).
    std::unordered_map<std::string, Sheet> m_sheets;
    // The last sheets read, most recent first; at most one for each full path.
    std::vector<std::shared_ptr<ParsedSheet>> m_recentSheets;
    // Every sheet is read into this memory: a sheet read again is compared with its record and the bytes
    // stay here for the next read.
    std::vector<unsigned char> m_readBuffer;
    // The bytes as read, while a content filter works on them: a filter that changed them leaves the
    // sheet no stamp.
    std::vector<unsigned char> m_unfiltered;
};

} // namespace engine
