#include "engine/PropertyList.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"

#include <rapidxml/rapidxml.hpp>

#include <charconv>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {

namespace {
using Node = rapidxml::xml_node<char>;
// Values are read with their sizes, so the parser need not terminate strings; entities are decoded.
constexpr int kParseFlags = rapidxml::parse_no_string_terminators;

bool isWhitespace(char c) {
    return rapidxml::internal::lookup_tables<0>::lookup_whitespace[static_cast<unsigned char>(c)];
}
bool isNameChar(char c) {
    return rapidxml::internal::lookup_tables<0>::lookup_node_name[static_cast<unsigned char>(c)];
}
bool isAttributeNameChar(char c) {
    return rapidxml::internal::lookup_tables<0>::lookup_attribute_name[static_cast<unsigned char>(c)];
}

bool nameIs(const Node* n, const char* name, std::size_t len) {
    return n->name_size() == len && std::memcmp(n->name(), name, len) == 0;
}
template <std::size_t N> bool nameIs(const Node* n, const char (&name)[N]) {
    return nameIs(n, name, N - 1);
}

const Node* firstElement(const Node* n) {
    for (const Node* c = n->first_node(); c; c = c->next_sibling())
        if (c->type() == rapidxml::node_element) return c;
    return nullptr;
}

bool isText(const Node* c) {
    return c->type() == rapidxml::node_data || c->type() == rapidxml::node_cdata;
}

// The text of a leaf without child nodes into out. RapidXML makes no data node of text that is only
// whitespace, but it parses in place and leaves those bytes where they were, after the start tag: the
// text is the whitespace there up to the closing tag (comments and processing instructions, which the
// parser skipped too, are left out). "<string> </string>" must read " ", not "".
void blankTextInto(const Node* n, std::string& out) {
    out.clear();
    const char* p = n->name() + n->name_size();
    if (const rapidxml::xml_attribute<char>* a = n->last_attribute()) {
        // name, '=', the opening quote; the value is decoded in place from its start, so its closing
        // quote is still where it was, past the decoded length.
        p = a->name() + a->name_size();
        while (*p && *p != '"' && *p != '\'')
            ++p;
        const char quote = *p;
        if (!quote) return;
        p += 1 + a->value_size();
        while (*p && *p != quote)
            ++p;
        if (*p) ++p;
    }
    while (isWhitespace(*p))
        ++p;
    if (*p != '>') return; // "<string/>"
    ++p;
    while (true) {
        if (isWhitespace(*p)) {
            const char* start = p;
            while (isWhitespace(*p))
                ++p;
            out.append(start, static_cast<std::size_t>(p - start));
        } else if (std::strncmp(p, "<!--", 4) == 0) {
            p = std::strstr(p + 4, "-->");
            if (!p) return;
            p += 3;
        } else if (std::strncmp(p, "<?", 2) == 0) {
            p = std::strstr(p + 2, "?>");
            if (!p) return;
            p += 2;
        } else {
            return; // the closing tag
        }
    }
}

// The text of a leaf into out: its data and CDATA pieces joined.
void textInto(const Node* n, std::string& out) {
    if (!n->first_node()) {
        blankTextInto(n, out);
        return;
    }
    out.clear();
    for (const Node* c = n->first_node(); c; c = c->next_sibling())
        if (isText(c)) out.append(c->value(), c->value_size());
}

// A leaf as a new String, made straight from the parsed text when it is one piece (the common case).
String* leaf(const Node* n) {
    const Node* c = n->first_node();
    if (!c) {
        std::string text;
        blankTextInto(n, text);
        return new String(std::move(text));
    }
    if (!c->next_sibling() && isText(c)) return new String(c->value(), c->value_size());
    std::string text;
    textInto(n, text);
    return new String(std::move(text));
}

std::size_t elementCount(const Node* n) {
    std::size_t count = 0;
    for (const Node* c = n->first_node(); c; c = c->next_sibling())
        if (c->type() == rapidxml::node_element) ++count;
    return count;
}

// Builds containers from the parsed tree; counts what it had to skip.
struct Builder {
    int skipped = 0;

    // A new object (count 1), or null for an element that is not a property-list value.
    Object* value(const Node* n) {
        switch (n->name_size() ? n->name()[0] : 0) {
        case 'd':
            if (nameIs(n, "dict")) return dictionary(n);
            if (nameIs(n, "date") || nameIs(n, "data")) return leaf(n);
            break;
        case 'a':
            if (nameIs(n, "array")) return array(n);
            break;
        case 's':
            if (nameIs(n, "string")) return leaf(n);
            break;
        case 'i':
            if (nameIs(n, "integer")) return leaf(n);
            break;
        case 'r':
            if (nameIs(n, "real")) return leaf(n);
            break;
        case 't':
            if (nameIs(n, "true")) return new String("1", 1);
            break;
        case 'f':
            if (nameIs(n, "false")) return new String("0", 1);
            break;
        default:
            break;
        }
        ++skipped;
        return nullptr;
    }

    Dictionary* dictionary(const Node* n) {
        auto* dict = new Dictionary();
        // Keys and values alternate: room for every pair at once.
        dict->reserve(static_cast<unsigned int>(elementCount(n) / 2));
        std::string key;
        bool haveKey = false;
        for (const Node* c = n->first_node(); c; c = c->next_sibling()) {
            if (c->type() != rapidxml::node_element) continue;
            if (nameIs(c, "key")) {
                if (haveKey) ++skipped; // a key without a value
                textInto(c, key);
                haveKey = true;
                continue;
            }
            if (!haveKey) {
                ++skipped; // a value without a key
                continue;
            }
            haveKey = false;
            if (Object* v = value(c)) {
                dict->setObject(v, key);
                v->release();
            }
        }
        if (haveKey) ++skipped;
        return dict;
    }

    Array* array(const Node* n) {
        auto* arr = new Array();
        arr->reserve(static_cast<unsigned int>(elementCount(n)));
        for (const Node* c = n->first_node(); c; c = c->next_sibling()) {
            if (c->type() != rapidxml::node_element) continue;
            if (Object* v = value(c)) {
                arr->addObject(v);
                v->release();
            }
        }
        return arr;
    }
};

// The pool blocks a large document needs beyond its first 64 KiB, kept per thread between parses: handed
// back to malloc after every file, they made it trim and grow the heap again (page faults) on the next.
// At most kKeptBlocks are kept; blocks of another size (a very long text) go back at once.
class BlockCache {
public:
    static constexpr std::size_t kKeptBlocks = 64;

    static void* allocate(std::size_t size) {
        std::vector<Block>& kept = blocks();
        for (std::size_t i = kept.size(); i-- > 0;) {
            if (kept[i].size != size) continue;
            void* p = kept[i].memory;
            kept[i] = kept.back();
            kept.pop_back();
            return p;
        }
        auto* header = static_cast<std::size_t*>(::operator new(size + kHeader));
        *header = size;
        return reinterpret_cast<char*>(header) + kHeader;
    }

    static void release(void* p) {
        if (!p) return;
        const std::size_t size = *reinterpret_cast<std::size_t*>(static_cast<char*>(p) - kHeader);
        if (s_gone) {
            free(p);
            return;
        }
        std::vector<Block>& kept = blocks();
        if (kept.size() < kKeptBlocks) {
            kept.push_back({p, size});
            return;
        }
        free(p);
    }

private:
    // Keeps the block's memory aligned as operator new gives it.
    static constexpr std::size_t kHeader = alignof(std::max_align_t);
    struct Block {
        void* memory;
        std::size_t size;
    };
    struct Kept {
        std::vector<Block> list;
        ~Kept() {
            for (const Block& b : list)
                free(b.memory);
            s_gone = true;
        }
    };
    static void free(void* p) { ::operator delete(static_cast<char*>(p) - kHeader); }
    // Set once the thread's cache is destroyed: later blocks go straight back.
    static thread_local bool s_gone;
    static std::vector<Block>& blocks() {
        static thread_local Kept kept;
        return kept.list;
    }
};

thread_local bool BlockCache::s_gone = false;

// A document for one parse. Each thread keeps one (its 64 KiB first pool stays mapped and warm, where a
// fresh one per file costs an allocation that also makes malloc sort its free lists), with its further
// blocks from the thread's block cache; a nested parse on the same thread gets its own. The document is
// cleared when the parse is done.
class Parser {
public:
    Parser() {
        if (s_busy) {
            m_pOwn = std::make_unique<rapidxml::xml_document<char>>();
            doc = m_pOwn.get();
            return;
        }
        if (!s_pKept) {
            s_pKept = std::make_unique<rapidxml::xml_document<char>>();
            s_pKept->set_allocator(&BlockCache::allocate, &BlockCache::release);
        }
        s_busy = true;
        doc = s_pKept.get();
    }
    ~Parser() {
        doc->clear();
        if (!m_pOwn) s_busy = false;
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    rapidxml::xml_document<char>* doc;

private:
    static thread_local std::unique_ptr<rapidxml::xml_document<char>> s_pKept;
    static thread_local bool s_busy;
    std::unique_ptr<rapidxml::xml_document<char>> m_pOwn;
};
thread_local std::unique_ptr<rapidxml::xml_document<char>> Parser::s_pKept;
thread_local bool Parser::s_busy = false;

Object* emptyOf(bool wantDictionary) {
    if (wantDictionary) return new Dictionary();
    return new Array();
}

void appendEscaped(std::string& out, const std::string& text) {
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            // Control characters as references, so a zero byte cannot cut the document short.
            if (c < 0x20 && ch != '\t' && ch != '\n') {
                out += "&#";
                out += std::to_string(c);
                out += ';';
            } else {
                out += ch;
            }
        }
    }
}

void indent(std::string& out, int depth) {
    out.append(static_cast<std::size_t>(depth), '\t');
}

void writeValue(std::string& out, const Object* v, int depth, int& skipped);

bool isWritable(const Object* v) {
    return dynamic_cast<const String*>(v) || dynamic_cast<const Dictionary*>(v) ||
           dynamic_cast<const Array*>(v) || dynamic_cast<const Bool*>(v) || dynamic_cast<const Integer*>(v) ||
           dynamic_cast<const Float*>(v) || dynamic_cast<const Double*>(v);
}

// Whether a value goes into the file: a supported kind, not deeper than a reader accepts (which also
// stops a container that holds itself). depth 0 is the root dictionary, nested in <plist>.
bool accept(const Object* v, int depth, int& skipped) {
    if (isWritable(v) && depth + 2 <= PropertyList::kMaxDepth) return true;
    ++skipped;
    return false;
}

void writeDictionary(std::string& out, const Dictionary* d, int depth, int& skipped) {
    indent(out, depth);
    out += "<dict>\n";
    for (DictElement* e : *d) {
        if (!accept(e->getObject(), depth + 1, skipped)) continue;
        indent(out, depth + 1);
        out += "<key>";
        appendEscaped(out, e->getStrKey());
        out += "</key>\n";
        writeValue(out, e->getObject(), depth + 1, skipped);
    }
    indent(out, depth);
    out += "</dict>\n";
}

void writeLeaf(std::string& out, const char* tag, const std::string& text, int depth) {
    indent(out, depth);
    out += '<';
    out += tag;
    out += '>';
    appendEscaped(out, text);
    out += "</";
    out += tag;
    out += ">\n";
}

void writeValue(std::string& out, const Object* v, int depth, int& skipped) {
    if (auto* s = dynamic_cast<const String*>(v)) {
        writeLeaf(out, "string", s->getString(), depth);
    } else if (auto* d = dynamic_cast<const Dictionary*>(v)) {
        writeDictionary(out, d, depth, skipped);
    } else if (auto* a = dynamic_cast<const Array*>(v)) {
        indent(out, depth);
        out += "<array>\n";
        for (Object* o : *a)
            if (accept(o, depth + 1, skipped)) writeValue(out, o, depth + 1, skipped);
        indent(out, depth);
        out += "</array>\n";
    } else if (auto* b = dynamic_cast<const Bool*>(v)) {
        indent(out, depth);
        out += b->getValue() ? "<true/>\n" : "<false/>\n";
    } else if (dynamic_cast<const Integer*>(v)) {
        writeLeaf(out, "integer", boxedValueText(v), depth);
    } else {
        writeLeaf(out, "real", boxedValueText(v), depth);
    }
}
} // namespace

bool PropertyList::nestingWithin(const char* p, int maxDepth) {
    // Follows RapidXML's reading of markup (parse_node and the skips it makes) closely enough that its
    // recursion never goes deeper than the depth counted here.
    int depth = 0;
    while (true) {
        p = std::strchr(p, '<');
        if (!p) return true;
        ++p;
        if (*p == '/') {
            ++p;
            while (isNameChar(*p))
                ++p;
            while (isWhitespace(*p))
                ++p;
            if (*p != '>') return false;
            ++p;
            if (depth > 0) --depth;
            continue;
        }
        if (*p == '?') {
            p = std::strstr(p + 1, "?>");
            if (!p) return false;
            p += 2;
            continue;
        }
        if (*p == '!') {
            if (p[1] == '-' && p[2] == '-') {
                p = std::strstr(p + 3, "-->");
                if (!p) return false;
                p += 3;
            } else if (std::strncmp(p + 1, "[CDATA[", 7) == 0) {
                p = std::strstr(p + 8, "]]>");
                if (!p) return false;
                p += 3;
            } else if (std::strncmp(p + 1, "DOCTYPE", 7) == 0 && isWhitespace(p[8])) {
                p += 9;
                while (*p != '>') {
                    if (*p == '\0') return false;
                    if (*p == '[') {
                        ++p;
                        for (int d = 1; d > 0; ++p) {
                            if (*p == '\0') return false;
                            if (*p == '[') ++d;
                            if (*p == ']') --d;
                        }
                    } else {
                        ++p;
                    }
                }
                ++p;
            } else {
                p = std::strchr(p + 1, '>');
                if (!p) return false;
                ++p;
            }
            continue;
        }
        const char* name = p;
        while (isNameChar(*p))
            ++p;
        if (p == name) return false;
        while (isWhitespace(*p))
            ++p;
        while (isAttributeNameChar(*p)) {
            while (isAttributeNameChar(*p))
                ++p;
            while (isWhitespace(*p))
                ++p;
            if (*p != '=') return false;
            ++p;
            while (isWhitespace(*p))
                ++p;
            char quote = *p;
            if (quote != '"' && quote != '\'') return false;
            p = std::strchr(p + 1, quote);
            if (!p) return false;
            ++p;
            while (isWhitespace(*p))
                ++p;
        }
        if (*p == '>') {
            ++p;
            if (++depth > maxDepth) return false;
        } else if (p[0] == '/' && p[1] == '>') {
            p += 2;
        } else {
            return false;
        }
    }
}

Object* PropertyList::parseInPlace(char* text, std::size_t size, const std::string& nameForLog, Root kind,
                                   bool* clean) {
    if (clean) *clean = false;
    bool wantDictionary = kind == Root::Dictionary;
    if (size == 0) {
        log("PropertyList: %s is empty", nameForLog.c_str());
        return nullptr;
    }
    // A zero byte ends the text for the parser as for the depth check.
    if (!nestingWithin(text, kMaxDepth)) {
        log("PropertyList: %s is malformed or nested too deeply", nameForLog.c_str());
        return nullptr;
    }
    Parser parser;
    rapidxml::xml_document<char>* doc = parser.doc;
    try {
        doc->parse<kParseFlags>(text);
    } catch (const rapidxml::parse_error& e) {
        log("PropertyList: %s is malformed (%s at byte %ld)", nameForLog.c_str(), e.what(),
            static_cast<long>(e.where<char>() - text));
        return nullptr;
    }
    const Node* root = firstElement(doc);
    if (root && nameIs(root, "plist")) root = firstElement(root);
    const char* want = wantDictionary ? "dict" : "array";
    if (!root || !nameIs(root, want, std::strlen(want))) {
        log("PropertyList: %s has no %s at its root", nameForLog.c_str(), want);
        return nullptr;
    }
    Builder b;
    Object* result = wantDictionary ? static_cast<Object*>(b.dictionary(root)) : b.array(root);
    if (b.skipped) log("PropertyList: %s: skipped %d stray elements", nameForLog.c_str(), b.skipped);
    if (clean) *clean = b.skipped == 0;
    return result;
}

Object* PropertyList::parseBytes(std::vector<unsigned char>& bytes, const std::string& nameForLog, Root kind,
                                 bool* clean) {
    std::size_t size = bytes.size();
    bytes.push_back(0);
    return parseInPlace(reinterpret_cast<char*>(bytes.data()), size, nameForLog, kind, clean);
}

Object* PropertyList::orEmpty(Object* o, Root kind) {
    return o ? o : emptyOf(kind == Root::Dictionary);
}

Object* PropertyList::parseFile(const std::string& path, Root kind) {
    FileUtils* fu = FileUtils::sharedFileUtils();
    std::string full = fu->fullPathForFilename(path);
    std::vector<unsigned char> bytes;
    if (!fu->getFileData(full, bytes)) {
        log("PropertyList: cannot read %s", path.c_str());
        return emptyOf(kind == Root::Dictionary);
    }
    bytes = fu->applyContentFilter(full, std::move(bytes));
    return orEmpty(parseBytes(bytes, path, kind), kind);
}

Dictionary* PropertyList::dictionaryFromFile(const std::string& path) {
    auto* d = static_cast<Dictionary*>(parseFile(path, Root::Dictionary));
    d->autorelease();
    return d;
}

Array* PropertyList::arrayFromFile(const std::string& path) {
    auto* a = static_cast<Array*>(parseFile(path, Root::Array));
    a->autorelease();
    return a;
}

Dictionary* PropertyList::dictionaryFromBytes(std::vector<unsigned char> bytes,
                                              const std::string& nameForLog) {
    bool clean = false;
    return dictionaryFromBytes(std::move(bytes), nameForLog, clean);
}

Dictionary* PropertyList::dictionaryFromBytes(std::vector<unsigned char> bytes, const std::string& nameForLog,
                                              bool& clean) {
    auto* d = static_cast<Dictionary*>(
        orEmpty(parseBytes(bytes, nameForLog, Root::Dictionary, &clean), Root::Dictionary));
    d->autorelease();
    return d;
}

Dictionary* PropertyList::dictionaryFromFileBytes(const std::string& fullPath,
                                                  std::vector<unsigned char> bytes) {
    bytes = FileUtils::sharedFileUtils()->applyContentFilter(fullPath, std::move(bytes));
    auto* d =
        static_cast<Dictionary*>(orEmpty(parseBytes(bytes, fullPath, Root::Dictionary), Root::Dictionary));
    d->autorelease();
    return d;
}

Dictionary* PropertyList::dictionaryFromData(const unsigned char* data, std::size_t size,
                                             const std::string& nameForLog) {
    if (Dictionary* d = dictionaryFromDataOrNull(data, size, nameForLog)) return d;
    return Dictionary::create();
}

Dictionary* PropertyList::dictionaryFromDataOrNull(const unsigned char* data, std::size_t size,
                                                   const std::string& nameForLog) {
    std::vector<unsigned char> bytes;
    if (data) {
        bytes.reserve(size + 1); // the terminator too
        bytes.assign(data, data + size);
    }
    Object* d = parseBytes(bytes, nameForLog, Root::Dictionary);
    if (d) d->autorelease();
    return static_cast<Dictionary*>(d);
}

Array* PropertyList::arrayFromData(const unsigned char* data, std::size_t size,
                                   const std::string& nameForLog) {
    std::vector<unsigned char> bytes;
    if (data) {
        bytes.reserve(size + 1); // the terminator too
        bytes.assign(data, data + size);
    }
    auto* a = static_cast<Array*>(orEmpty(parseBytes(bytes, nameForLog, Root::Array), Root::Array));
    a->autorelease();
    return a;
}

std::string PropertyList::toXml(const Dictionary* dict) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    int skipped = 0;
    if (dict)
        writeDictionary(out, dict, 0, skipped);
    else
        out += "<dict>\n</dict>\n";
    out += "</plist>\n";
    if (skipped) log("PropertyList: left out %d values that a property list cannot hold", skipped);
    return out;
}

bool PropertyList::writeToFile(Dictionary* dict, const std::string& fullPath) {
    return FileUtils::writeFileAtomically(fullPath, toXml(dict));
}

} // namespace engine
