// The layout documents read last, each kept with the bytes it was read from, so that a panel opened
// again builds from the kept document instead of reading its file's text again (as the sprite-frame
// cache keeps its sheets).
//
// - documentFromFile(fullPath) reads the file as a property-list read does (the bytes, then the content
//   filter). A kept read of a plain disk file whose stamp settled before that read (and which the
//   content filter, if any, left as it was) stands while the file's stamp is the same: one status query
//   gives its document, with no read (as the sprite-frame cache keeps its sheets). Otherwise the file is
//   read: bytes equal to those of a kept read of the same path give that read's document; other bytes
//   are read anew: the plain form as slots over the bytes, which the document holds (no containers are
//   made), anything else parsed into a dictionary as a property-list read parses it. A document read
//   cleanly (a dictionary at the root, nothing skipped, not empty) is kept in place of the oldest of the
//   last kKept. A file that cannot be read, or does not parse, gives a document with an empty
//   dictionary and logs as the property-list read does, every time; but a caller that passes `missing`
//   is told instead, without that line, when the read failed because there is no such file.
// - Documents are shared between reads, and outlive a purge while a read holds them: nothing may
//   change them.
// - purge() drops every kept document (the director's purge of cached data does).
// Main thread only.
#pragma once

#include "engine/FileUtils.h"
#include "engine/Object.h"
#include "engine/PropertyList.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Dictionary;

// One read of a layout file: its values as slots over its bytes, or (a file outside the plain form, or
// unreadable) a dictionary.
struct LayoutDocument {
    std::vector<unsigned char> bytes; // as read and filtered, with a zero byte past them
    PlistSlots slots;                 // when bySlots
    bool bySlots = false;
    RefPtr<Dictionary> dictionary; // otherwise; never null then
    // The root entry's keys (0 for a document that is not a dictionary).
    std::size_t count() const;
};

class LayoutCache {
public:
    static constexpr std::size_t kKept = 8;

    static LayoutCache* shared();
    static void resetShared();

    // Never null.
    std::shared_ptr<const LayoutDocument> documentFromFile(const std::string& fullPath,
                                                           bool* missing = nullptr);
    void purge();
    std::size_t keptCount() const { return m_kept.size(); }

private:
    LayoutCache();
    ~LayoutCache();

    struct Kept {
        std::string fullPath;
        std::shared_ptr<const LayoutDocument> document;
        // The stamp of the read the document's bytes came from, when they are a plain disk file's as the
        // content filter of that count left them, and the stamp clock's moment just before the read.
        std::optional<FileUtils::FileStamp> stamp;
        int64_t readAtNs = 0;
        uint64_t filterGeneration = 0;
        bool stampVouches(uint64_t filterNow) const {
            return stamp && filterGeneration == filterNow && stamp->settledBefore(readAtNs);
        }
    };
    std::vector<Kept> m_kept; // the last used first
    std::vector<unsigned char> m_scratch;
    std::vector<unsigned char> m_unfiltered;
};

} // namespace engine
