/*
 * Loads property-list tables into dictionaries, first undoing the scramble where a file carries
 * the marker. The reads all end in readHeld, which fetches the bytes, passes them through
 * decodeContent, tries the direct parser and falls back on the tree reader. read only adds a
 * reference for the pool, and load keeps its result in the object. encodeContent writes the form
 * that decodeContent takes apart, so marker, key and minimum length must stay the same in both.
 */
#include "config/base/TableFile.h"

#include "core/base/ScrambleKeys.h"
#include "core/base/StringUtils.h"
#include "engine/FileUtils.h"
#include "engine/KeptReadBuffer.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SmallObjectArena.h"
#include "ui/base/ResourcePath.h"

#include <algorithm>

namespace {
constexpr const char kMarker[] = "ENC";
// Kept apart from the array's size, which is 4 with the terminating zero; files carry only the
// three letters.
constexpr std::size_t kMarkerLength = 3;
// The scramble always touches the first four bytes.
constexpr std::size_t kMinScrambled = 4;

// Needs a slash on both sides: "res/config/city/goods.plist" matches, "config/city/goods.plist"
// does not. Hence readHeld tests the full path and not the one it was given.
bool isTablePath(const std::string& path) {
    return path.find("/config/") != std::string::npos;
}

bool hasMarker(const std::vector<unsigned char>& bytes) {
    // The size test comes first, so that a file of one or two bytes is not read past its end.
    return bytes.size() >= kMarkerLength && std::equal(kMarker, kMarker + kMarkerLength, bytes.begin());
}
} // namespace

engine::Dictionary* TableFile::load() {
    // A missing file leaves the pointer null and the next call tries again; a damaged one gives an
    // empty dictionary, which is kept.
    if (!m_pDictionary) m_pDictionary = read(m_path);
    return m_pDictionary.get();
}

engine::Dictionary* TableFile::readRelative(const std::string& relativePath) {
    return read(ResourcePath::getResourcePath(relativePath.c_str()));
}

engine::RefPtr<engine::Dictionary> TableFile::readRelativeHeld(const std::string& relativePath) {
    return readHeld(ResourcePath::getResourcePath(relativePath.c_str()));
}

// The pointer lasts until the pool drains unless the caller retains it. Null when the file is
// missing.
engine::Dictionary* TableFile::read(const std::string& resourcePath) {
    engine::RefPtr<engine::Dictionary> held = readHeld(resourcePath);
    // For a fresh table the count goes from 1 to 2 here, back to 1 when held goes, and to 0 when
    // the pool drains.
    if (held) held->autorelease()->retain(); // the pool's reference, beside the one dropped here
    return held.get();
}

engine::RefPtr<engine::Dictionary> TableFile::readHeld(const std::string& resourcePath) {
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    const std::string full = files->fullPathForFilename(resourcePath);
    engine::KeptReadBuffer buffer;
    // A reference into buffer, which therefore has to live until parsing is done.
    std::vector<unsigned char>& bytes = buffer.bytes();
    if (!files->getFileData(full, bytes)) {
        engine::log("table file missing: %s", resourcePath.c_str());
        return nullptr;
    }
    // Noted before decoding, which strips the marker; afterwards a damaged file would look like
    // one that was empty from the start.
    const bool marked = isTablePath(full) && hasMarker(bytes);
    bytes = decodeContent(full, std::move(bytes));
    if (marked && bytes.empty()) {
        engine::log("table file damaged: %s", resourcePath.c_str());
        // Damaged content gives an empty table where a missing file gives null, so callers can
        // walk it and find no rows.
        return engine::RefPtr<engine::Dictionary>::adopt(new engine::Dictionary());
    }
    // A table's rows and cells laid out in the order the table is then walked and torn down.
    engine::SmallObjectArena::Scope inOrder;
    // The direct parser's result is owned here, so it is adopted without another retain.
    if (engine::Dictionary* direct = engine::PropertyList::readDirectDictionary(bytes))
        return engine::RefPtr<engine::Dictionary>::adopt(direct);
    // What the plain form does not take goes through the tree reader (which logs), auto-released.
    return engine::PropertyList::dictionaryFromBytes(bytes, resourcePath);
}

std::vector<unsigned char> TableFile::decodeContent(const std::string& path,
                                                    std::vector<unsigned char> bytes) {
    // Plain tables and files outside the config folder pass unchanged. Content already decoded
    // does too, unless it begins with the marker itself.
    if (!isTablePath(path) || !hasMarker(bytes)) return bytes;
    bytes.erase(bytes.begin(), bytes.begin() + kMarkerLength);
    // The shortest file that decodes has 7 bytes, 3 of marker and 4 of body; one of 6 gives an
    // empty result, which readHeld logs as damaged.
    if (bytes.size() < kMinScrambled) return {};
    const std::string key = ScrambleKeys::tableKey();
    unsigned char* out = nullptr;
    // The function returns bytes and not out, so it relies on the decoding being done in place.
    StringUtils::unsignedCharDecode(bytes.data(), bytes.size(), key.c_str(), &out);
    return bytes;
}

std::vector<unsigned char> TableFile::encodeContent(const std::vector<unsigned char>& plain) {
    std::vector<unsigned char> body = plain;
    // A plain text of 2 bytes gains two spaces and makes a file of 7 bytes. Decoding does not take
    // the spaces off again.
    if (body.size() < kMinScrambled) body.resize(kMinScrambled, ' ');
    const std::string key = ScrambleKeys::tableKey();
    unsigned char* out = nullptr;
    StringUtils::unsignedCharEncode(body.data(), body.size(), key.c_str(), &out);
    // Marker first, then the scrambled body: 10 plain bytes make a file of 13.
    std::vector<unsigned char> file(kMarkerLength + body.size());
    std::copy(kMarker, kMarker + kMarkerLength, file.begin());
    std::copy(body.begin(), body.end(), file.begin() + kMarkerLength);
    return file;
}

void TableFile::installContentFilter() {
    // The filter captures nothing, so no object has to outlive it. It needs no path test of its
    // own, as decodeContent makes one.
    engine::FileUtils::sharedFileUtils()->setContentFilter(
        [](const std::string& path, std::vector<unsigned char> bytes) {
            return decodeContent(path, std::move(bytes));
        });
}
