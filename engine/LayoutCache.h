// The layout documents read last, each kept with the bytes it was parsed from, so that a panel opened
// again builds from the parsed document instead of parsing its file again (as the sprite-frame cache
// keeps its sheets).
//
// - documentFromFile(fullPath) reads the file as a property-list read does (the bytes, then the content
//   filter). Bytes equal to those of a kept read of the same path give that read's document; other bytes
//   are parsed, and a document that parsed cleanly (a dictionary at the root, nothing skipped, not
//   empty) is kept in place of the oldest of the last kKept. A file that cannot be read, or does not
//   parse, gives an empty dictionary and logs as the property-list read does, every time.
// - Documents are shared between reads: nothing may change them.
// - purge() drops every kept document (the director's purge of cached data does).
// Main thread only.
#pragma once

#include "engine/Object.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Dictionary;

class LayoutCache {
public:
    static constexpr std::size_t kKept = 8;

    static LayoutCache* shared();
    static void resetShared();

    // Never null; auto-released or kept.
    Dictionary* documentFromFile(const std::string& fullPath);
    void purge();
    std::size_t keptCount() const { return m_kept.size(); }

private:
    LayoutCache();
    ~LayoutCache();

    struct Kept {
        std::string fullPath;
        std::vector<unsigned char> bytes;
        RefPtr<Dictionary> document;
    };
    std::vector<Kept> m_kept; // the last used first
    std::vector<unsigned char> m_scratch;
};

} // namespace engine
