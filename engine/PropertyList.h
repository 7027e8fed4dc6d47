// XML property lists to and from engine containers.
//
// Reading: <dict> -> Dictionary, <array> -> Array, every leaf -> String holding the text as written
// (<integer>, <real>, <string>, <date>, <data>; a text of only whitespace, in a key too, is kept as it
// is), <true/> -> "1", <false/> -> "0". File order is kept; a key
// given twice keeps its last value, stored last. The root is the first element, or the first element
// inside <plist>. A missing, unreadable or malformed document reads as an empty container and is logged
// with its name; stray elements inside a good document are skipped and logged once per document.
// Nesting deeper than kMaxDepth is refused before parsing, so no file can exhaust the stack.
//
// Results are auto-released and never null. Files are read through FileUtils (relative names are
// resolved) and passed through its content filter before parsing; the ...FromData forms parse the bytes
// as given. Parsing happens in place on one buffer, so a file's bytes are not copied: the plain form is
// read directly into containers, anything else over a RapidXML tree (the same containers either way).
// Any thread may read (each call parses on its own), as long as that thread drains its own pool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Array;
class Dictionary;
class Object;

// A value of a document read as slots (PropertyList::readSlots): texts and keys are views of the text
// read, which must outlive them; a container's members are the document's slots[first, first + size),
// a dictionary's with their keys in file order (a key given twice is there twice: the last one counts).
struct PlistSlot {
    enum Kind : uint8_t { Text, Dictionary, Array };
    const char* key = nullptr; // a dictionary's member: its key
    const char* text = nullptr;
    uint32_t keyLength = 0;
    uint32_t size = 0; // a text's bytes, a container's members
    uint32_t first = 0;
    Kind kind = Text;
};
struct PlistSlots {
    std::vector<PlistSlot> slots;
    PlistSlot root; // a dictionary once read
    const PlistSlot* members(const PlistSlot& container) const { return slots.data() + container.first; }
};

class PropertyList {
public:
    static constexpr int kMaxDepth = 256;

    static Dictionary* dictionaryFromFile(const std::string& path);
    static Array* arrayFromFile(const std::string& path);
    static Dictionary* dictionaryFromData(const unsigned char* data, std::size_t size,
                                          const std::string& nameForLog);
    static Array* arrayFromData(const unsigned char* data, std::size_t size, const std::string& nameForLog);
    // As dictionaryFromData, but null (logged the same way) when the bytes are not a property list with a
    // dictionary at its root, so that a caller can tell a broken file from an empty one.
    static Dictionary* dictionaryFromDataOrNull(const unsigned char* data, std::size_t size,
                                                const std::string& nameForLog);
    // The bytes as given, parsed in place in their own buffer (no copy when it has a spare byte).
    static Dictionary* dictionaryFromBytes(std::vector<unsigned char> bytes, const std::string& nameForLog);
    // The same; clean tells whether the bytes held a dictionary at the root and nothing was skipped, so
    // that a caller may keep the result for the same bytes read again.
    static Dictionary* dictionaryFromBytes(std::vector<unsigned char> bytes, const std::string& nameForLog,
                                           bool& clean);
    // As the form above, but the bytes stay the caller's, unchanged: the plain form is read from them as
    // they stand (no copy), anything else from a copy of them.
    static Dictionary* dictionaryFromKeptBytes(std::vector<unsigned char>& bytes,
                                               const std::string& nameForLog, bool& clean);
    // What a file read does once it has the bytes: the content filter for fullPath, then the parse.
    static Dictionary* dictionaryFromFileBytes(const std::string& fullPath, std::vector<unsigned char> bytes);

    // Writes <plist><dict>... through a temporary file in the same folder and a rename, so a reader sees
    // the old file or the new one. Strings, boxes (integer, real, true/false), nested dictionaries and
    // arrays are written; other objects are skipped and logged. False when the file cannot be written.
    static bool writeToFile(Dictionary* dict, const std::string& fullPath);
    // The XML that writeToFile writes.
    static std::string toXml(const Dictionary* dict);

    // Whether RapidXML's parse of the zero-terminated text stays within maxDepth nested elements; false
    // too when the text is not well-formed enough to follow.
    static bool nestingWithin(const char* text, int maxDepth);

    // The two roads of a parse, for the tests that hold them to each other. A parse reads the plain form
    // (what writers and table tools produce) directly, in one pass, and everything else over RapidXML's
    // tree. Both read text[0, size) with text[size] == 0 (a zero byte before that ends the text).
    // readDirect gives a new container (count 1) of the kind wanted, or null when the text is not in the
    // plain form (it logs nothing; what it reads, the tree road reads the same, with nothing skipped).
    // readTree is the tree road alone: null (logged) when the text does not parse as the kind wanted,
    // with clean as parseInPlace gives it; it may change the text.
    static Object* readDirect(const char* text, std::size_t size, bool wantDictionary);
    // readDirect of a dictionary over bytes that stay the caller's (their zero end added and taken off
    // again): a new dictionary (count 1), or null where the plain form does not take them.
    static Dictionary* readDirectDictionary(std::vector<unsigned char>& bytes);
    static Object* readTree(char* text, const std::string& nameForLog, bool wantDictionary, bool* clean);
    // The plain form with a dictionary at its root read as slots over the text, without containers, for
    // a reader that walks a document once: what readDirect reads, readSlots reads too, and false (out
    // emptied, nothing logged) where readDirect gives null.
    static bool readSlots(const char* text, std::size_t size, PlistSlots& out);
    // A new object (count 1) of a slot of slots, as readDirect makes the same value.
    static Object* objectFromSlot(const PlistSlots& slots, const PlistSlot& slot);

private:
    enum class Root { Dictionary, Array };
    // Parses text[0, size) in place; text[size] must be 0. Returns a new (count 1) container of the kind,
    // or null (logged) when the text does not parse as one.
    // clean, when given, tells whether a container came back and nothing was skipped.
    static Object* parseInPlace(char* text, std::size_t size, const std::string& nameForLog, Root kind,
                                bool* clean = nullptr);
    static Object* parseFile(const std::string& path, Root kind);
    static Object* parseBytes(std::vector<unsigned char>& bytes, const std::string& nameForLog, Root kind,
                              bool* clean = nullptr);
    // o, or a new empty container of the kind when o is null.
    static Object* orEmpty(Object* o, Root kind);
};

} // namespace engine
