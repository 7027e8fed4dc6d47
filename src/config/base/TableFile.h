// TableFile: how every configuration table finds, decodes and reads its property-list file.
//
// - Paths are resource paths ("1024_768/config/city/goods.plist"), resolved by the engine's file utilities.
// - The "ENC" rule: a file whose path contains "/config/" and whose first three bytes are "ENC" is the rest
//   of the file scrambled with the table key (ScrambleKeys::tableKey); it is unscrambled before parsing.
//   Every other file is parsed as read.
// - A file that is missing or unreadable reads as null; a malformed one as an empty dictionary. Both are
//   logged by name, never fatal: the table then finds no rows.
// - A TableFile object is one kept file: load() reads it on first use and holds it until reset(); while
//   the file cannot be read, every load() tries again.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"

#include <string>
#include <vector>

class TableFile {
public:
    TableFile() = default;
    explicit TableFile(std::string resourcePath) : m_path(std::move(resourcePath)) {}

    // The kept dictionary, read now when not held yet; null while the file cannot be read.
    engine::Dictionary* load();
    // The kept dictionary or null; never reads.
    engine::Dictionary* get() const { return m_pDictionary.get(); }
    bool isLoaded() const { return m_pDictionary != nullptr; }
    void reset() { m_pDictionary = nullptr; }
    const std::string& path() const { return m_path; }

    // A fresh read of a resource path: an auto-released dictionary, or null when missing or unreadable.
    static engine::Dictionary* read(const std::string& resourcePath);
    // read() of "1024_768/" + relativePath.
    static engine::Dictionary* readRelative(const std::string& relativePath);
    // The same reads held by the caller alone (not auto-released), for a table that builds its records
    // at once: the document goes as soon as the caller drops it, so the next file is read into the
    // memory it leaves instead of beside it. Nothing taken from it may outlive it unretained.
    static engine::RefPtr<engine::Dictionary> readHeld(const std::string& resourcePath);
    static engine::RefPtr<engine::Dictionary> readRelativeHeld(const std::string& relativePath);

    // The "ENC" rule over the bytes of a file: the bytes to parse. A marked file too short to hold a
    // scrambled body gives no bytes.
    static std::vector<unsigned char> decodeContent(const std::string& path,
                                                    std::vector<unsigned char> bytes);
    // The inverse, for tools and tests: "ENC" followed by the scrambled bytes (at least four).
    static std::vector<unsigned char> encodeContent(const std::vector<unsigned char>& plain);
    // Puts the rule into the engine's file utilities, so that every property-list read of a table file
    // (also by code outside the tables) decodes it. The host calls it at start-up; reads through this
    // class decode on their own.
    static void installContentFilter();

private:
    std::string m_path;
    engine::RefPtr<engine::Dictionary> m_pDictionary;
};
