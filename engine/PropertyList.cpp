#include "engine/PropertyList.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/KeptReadBuffer.h"
#include "engine/Log.h"
#include "engine/ShortBytes.h"
#include "engine/String.h"
#include "engine/Value.h"

#include <rapidxml/rapidxml.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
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

// Text that needs none of the tree road's work: anything but '<', '&' and the zero byte.
struct PlainBytes {
    bool plain[256];
    constexpr PlainBytes() : plain() {
        for (int c = 0; c < 256; ++c)
            plain[c] = c != '<' && c != '&' && c != '\0';
    }
};
constexpr PlainBytes kPlainBytes{};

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

// Reads the plain form that writers and table tools produce in one pass and without a parsed tree, into
// what its sink makes of each value (containers, or slots over the text): a byte-order mark, the declaration,
// processing instructions, comments and a doctype without an internal subset before the root; <plist> with
// its attributes; values without attributes whose texts hold no references, markup or zero bytes; comments
// and processing instructions between elements. It gives up (null) on anything else, and wherever its reading
// could differ from the tree's: a stray element, a closing tag of another name, nesting past the limit, more
// after the root. The caller then reads the text over the tree, which also logs what is wrong; what it does
// read is exactly what the tree road makes of the same text, with nothing skipped. Values as new containers
// and Strings (count 1 each).
struct ObjectSink {
    using Value = Object*;
    using Pending = Dictionary::KeyedValue;
    static Pending pending(const char* key, std::size_t length, Value v) { return {key, length, v}; }
    static Value text(const char* text, std::size_t size) { return new String(text, size); }
    static Value dictionary(const Pending* members, std::size_t count) {
        auto* dict = new Dictionary();
        if (count) dict->adoptInOrder(members, count);
        return dict;
    }
    static Value array(const Pending* members, std::size_t count) {
        auto* arr = new Array();
        arr->reserve(static_cast<unsigned int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            arr->addObject(members[i].value);
            members[i].value->release();
        }
        return arr;
    }
    static void drop(const Pending& p) { p.value->release(); }
};

// Values as slots over the text; a container's members moved into the list once it closes.
struct SlotSink {
    using Value = PlistSlot;
    using Pending = PlistSlot;
    std::vector<PlistSlot>* slots;
    static Pending pending(const char* key, std::size_t length, Value v) {
        v.key = key;
        v.keyLength = static_cast<uint32_t>(length);
        return v;
    }
    static Value text(const char* text, std::size_t size) {
        PlistSlot s;
        s.text = text;
        s.size = static_cast<uint32_t>(size);
        return s;
    }
    Value members(PlistSlot::Kind kind, const Pending* members, std::size_t count) const {
        PlistSlot s;
        s.kind = kind;
        s.first = static_cast<uint32_t>(slots->size());
        s.size = static_cast<uint32_t>(count);
        slots->insert(slots->end(), members, members + count);
        return s;
    }
    Value dictionary(const Pending* m, std::size_t count) const {
        return members(PlistSlot::Dictionary, m, count);
    }
    Value array(const Pending* m, std::size_t count) const { return members(PlistSlot::Array, m, count); }
    static void drop(const Pending&) {}
};

template <class Sink> class DirectReader {
public:
    using Value = typename Sink::Value;
    using Pending = typename Sink::Pending;
    // text[0, size) with text[size] == 0; a zero byte before that ends the text, as for the tree road.
    DirectReader(const char* text, std::size_t size, Sink sink = Sink())
        : m_sink(sink), m_p(text), m_end(text + size) {
        m_pending.swap(keptPending());
    }
    ~DirectReader() {
        for (const Pending& e : m_pending)
            Sink::drop(e);
        m_pending.clear();
        m_pending.swap(keptPending());
    }
    DirectReader(const DirectReader&) = delete;
    DirectReader& operator=(const DirectReader&) = delete;

    // root gets the root's value.
    bool read(bool wantDictionary, Value& root) {
        take("\xEF\xBB\xBF");
        if (!skipProlog()) return false;
        const char* rootName = m_p;
        const bool inPlist = nameLength() == 5 && std::memcmp(rootName, "plist", 5) == 0;
        if (!inPlist) m_p = rootName;
        if (inPlist) {
            bool empty = false;
            if (!skipAttributes() || !openEnd(empty) || empty) return false;
            if (!skipMisc() || !take("<")) return false;
        }
        const Tag& want = wantDictionary ? kDict : kArray;
        const char* name = m_p;
        if (nameLength() != want.length || std::memcmp(name, want.name, want.length) != 0) return false;
        m_p = name;
        if (!element(root)) return false;
        m_pending.push_back(
            Sink::pending(nullptr, 0, root)); // released with the rest if what follows is not plain
        if (inPlist && (!skipMisc() || !close(kPlist))) return false;
        if (!skipMisc() || *m_p != '\0') return false;
        m_pending.clear();
        return true;
    }

private:
    struct Tag {
        const char* name;
        std::size_t length;
        const char* closing; // "</name>"
    };
    static constexpr Tag kDict{"dict", 4, "</dict>"};
    static constexpr Tag kArray{"array", 5, "</array>"};
    static constexpr Tag kKey{"key", 3, "</key>"};
    static constexpr Tag kString{"string", 6, "</string>"};
    static constexpr Tag kInteger{"integer", 7, "</integer>"};
    static constexpr Tag kReal{"real", 4, "</real>"};
    static constexpr Tag kDate{"date", 4, "</date>"};
    static constexpr Tag kData{"data", 4, "</data>"};
    static constexpr Tag kPlist{"plist", 5, "</plist>"};
    static constexpr Tag kTrue{"true", 4, "</true>"};
    static constexpr Tag kFalse{"false", 5, "</false>"};

    // One list per thread, lent to each read (a read during a read gets an empty one of its own).
    static std::vector<Pending>& keptPending() {
        static thread_local std::vector<Pending> kept;
        return kept;
    }

    static bool plainText(char c) { return kPlainBytes.plain[static_cast<unsigned char>(c)]; }

    // Steps over the literal when the text goes on with it.
    template <std::size_t N> bool take(const char (&literal)[N]) {
        constexpr std::size_t n = N - 1;
        if (static_cast<std::size_t>(m_end - m_p) < n || !sameShortBytes(m_p, literal, n)) return false;
        m_p += n;
        return true;
    }
    bool take(const char* literal, std::size_t n) {
        if (static_cast<std::size_t>(m_end - m_p) < n || !sameShortBytes(m_p, literal, n)) return false;
        m_p += n;
        return true;
    }
    // The blanks between elements (a line break and the next line's indentation, mostly) sixteen bytes a
    // step where the processor compares that many at once, runs of spaces eight at a time otherwise.
    void skipWhitespace() {
#if defined(__SSE2__)
        const __m128i space = _mm_set1_epi8(' '), lineFeed = _mm_set1_epi8('\n'), ret = _mm_set1_epi8('\r'),
                      tab = _mm_set1_epi8('\t');
        while (m_end - m_p >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_p));
            const __m128i blank =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, space), _mm_cmpeq_epi8(bytes, lineFeed)),
                             _mm_or_si128(_mm_cmpeq_epi8(bytes, ret), _mm_cmpeq_epi8(bytes, tab)));
            if (const unsigned int other = ~static_cast<unsigned int>(_mm_movemask_epi8(blank)) & 0xFFFFu) {
                m_p += std::countr_zero(other);
                return;
            }
            m_p += 16;
        }
#endif
        while (true) {
            if (*m_p == ' ' && m_end - m_p >= 8) {
                if constexpr (std::endian::native == std::endian::little) {
                    const uint64_t notSpace = wordAt<uint64_t>(m_p) ^ 0x2020202020202020ULL;
                    m_p += notSpace ? std::countr_zero(notSpace) / 8 : 8;
                    continue;
                }
            }
            if (!isWhitespace(*m_p)) return;
            ++m_p;
        }
    }
    // Whitespace, comments and processing instructions: what the tree road passes over between
    // elements. False when one of them does not end.
    bool skipMisc() {
        while (true) {
            skipWhitespace();
            if (m_p[0] != '<') return true;
            if (m_p[1] == '?') {
                m_p = std::strstr(m_p + 2, "?>");
                if (!m_p) return false;
                m_p += 2;
            } else if (m_p[1] == '!' && m_p[2] == '-' && m_p[3] == '-') {
                m_p = std::strstr(m_p + 4, "-->");
                if (!m_p) return false;
                m_p += 3;
            } else {
                return true;
            }
        }
    }
    // Up to the root's name: m_p stands past its '<'.
    bool skipProlog() {
        while (true) {
            if (!skipMisc() || m_p[0] != '<') return false;
            if (std::strncmp(m_p + 1, "!DOCTYPE", 8) != 0) break;
            if (!isWhitespace(m_p[9])) return false;
            const char* end = m_p + 10;
            while (*end != '>') {
                if (*end == '\0' || *end == '[') return false;
                ++end;
            }
            m_p = end + 1;
        }
        if (m_p[1] == '/' || m_p[1] == '!') return false;
        ++m_p;
        return true;
    }
    std::size_t nameLength() {
        const char* start = m_p;
        while (isNameChar(*m_p))
            ++m_p;
        return static_cast<std::size_t>(m_p - start);
    }
    // Attributes as the tree road reads them, values without references.
    bool skipAttributes() {
        skipWhitespace();
        while (isAttributeNameChar(*m_p)) {
            while (isAttributeNameChar(*m_p))
                ++m_p;
            skipWhitespace();
            if (*m_p != '=') return false;
            ++m_p;
            skipWhitespace();
            const char quote = *m_p;
            if (quote != '"' && quote != '\'') return false;
            ++m_p;
            while (*m_p != quote) {
                if (*m_p == '\0' || *m_p == '&') return false;
                ++m_p;
            }
            ++m_p;
            skipWhitespace();
        }
        return true;
    }
    // The end of a start tag, after its name: ">" (one level deeper) or "/>" (empty).
    bool openEnd(bool& empty) {
        if (isWhitespace(*m_p)) skipWhitespace();
        empty = false;
        if (*m_p == '>') {
            ++m_p;
            return deeper();
        }
        if (m_p[0] == '/' && m_p[1] == '>') {
            m_p += 2;
            empty = true;
            return true;
        }
        return false;
    }
    // The closing tag of the element of that tag.
    // Mostly the tag's closing bytes right there: that, small enough to be inlined where the tag is known.
    bool close(const Tag& tag) {
        if (!take(tag.closing, tag.length + 3)) return closeSpaced(tag);
        --m_depth;
        return true;
    }
    // The tree road also takes whitespace before the '>'.
    bool closeSpaced(const Tag& tag) {
        if (!take("</") || !take(tag.name, tag.length) || isNameChar(*m_p)) return false;
        skipWhitespace();
        if (!take(">")) return false;
        --m_depth;
        return true;
    }
    // A leaf's text up to its closing tag, which is read too; false when the text is not plain.
    bool leafText(const Tag& tag, bool empty, const char*& text, std::size_t& size) {
        text = m_p;
        size = 0;
        if (empty) return true;
        skipPlainText();
        size = static_cast<std::size_t>(m_p - text);
        return close(tag);
    }
    // Up to the first '<', '&' or zero byte: sixteen bytes a step where the processor compares that many
    // at once (texts are mostly shorter: one step), byte by byte near the end of the text.
    void skipPlainText() {
#if defined(__SSE2__)
        const __m128i open = _mm_set1_epi8('<'), reference = _mm_set1_epi8('&'), zero = _mm_setzero_si128();
        while (m_end - m_p >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_p));
            const __m128i stop =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, open), _mm_cmpeq_epi8(bytes, reference)),
                             _mm_cmpeq_epi8(bytes, zero));
            if (const int mask = _mm_movemask_epi8(stop)) {
                m_p += std::countr_zero(static_cast<unsigned int>(mask));
                return;
            }
            m_p += 16;
        }
#endif
        while (plainText(*m_p))
            ++m_p;
    }
    // The tag of the element whose name m_p stands on, read up to its end; null when it is not a value.
    const Tag* openValue(bool& empty) {
        const char* name = m_p;
        const std::size_t length = nameLength();
        const Tag* tag = nullptr;
        switch (length) {
        case 4:
            if (std::memcmp(name, "dict", 4) == 0) tag = &kDict;
            if (std::memcmp(name, "real", 4) == 0) tag = &kReal;
            if (std::memcmp(name, "date", 4) == 0) tag = &kDate;
            if (std::memcmp(name, "data", 4) == 0) tag = &kData;
            break;
        case 5:
            if (std::memcmp(name, "array", 5) == 0) tag = &kArray;
            break;
        case 6:
            if (std::memcmp(name, "string", 6) == 0) tag = &kString;
            break;
        case 7:
            if (std::memcmp(name, "integer", 7) == 0) tag = &kInteger;
            break;
        default:
            break;
        }
        if (!tag) {
            // true and false stand only as empty elements here.
            if (length == 4 && std::memcmp(name, "true", 4) == 0) tag = &kTrue;
            if (length == 5 && std::memcmp(name, "false", 5) == 0) tag = &kFalse;
            if (!tag || !openEnd(empty) || !empty) return nullptr;
            return tag;
        }
        return openEnd(empty) ? tag : nullptr;
    }
    bool deeper() {
        return ++m_depth <= PropertyList::kMaxDepth;
    }

    // A container's member whose name m_p stands on, into out: most are strings, read here so that they
    // cost no call (element is recursive, so it stays one); false when it is not plain.
    bool member(Value& out) {
        if (m_p[0] == 's' && take("string>")) return deeper() && leaf(kString, out);
        return element(out);
    }
    // The text of a non-empty leaf whose start tag is read, with its closing tag, into out.
    bool leaf(const Tag& tag, Value& out) {
        const char* text;
        std::size_t size;
        if (!leafText(tag, false, text, size)) return false;
        out = Sink::text(text, size);
        return true;
    }
    // The element whose name m_p stands on, into out; false when it is not plain.
    bool element(Value& out) {
        bool empty = false;
        const Tag* tag;
        // The usual start tags at once, any other through the general reading.
        if (m_p[0] == 's' && take("string>"))
            tag = &kString;
        else if (m_p[0] == 'i' && take("integer>"))
            tag = &kInteger;
        else if (m_p[0] == 'd' && take("dict>"))
            tag = &kDict;
        else
            tag = nullptr;
        if (tag ? !deeper() : !(tag = openValue(empty))) return false;
        if (tag == &kDict) return empty ? (out = m_sink.dictionary(nullptr, 0), true) : dictionary(out);
        if (tag == &kArray) return empty ? (out = m_sink.array(nullptr, 0), true) : array(out);
        if (tag == &kTrue) {
            out = Sink::text("1", 1);
            return true;
        }
        if (tag == &kFalse) {
            out = Sink::text("0", 1);
            return true;
        }
        const char* text;
        std::size_t size;
        if (!leafText(*tag, empty, text, size)) return false;
        out = Sink::text(text, size);
        return true;
    }
    // The next child's start: true with m_p past its '<'; false at the container's closing tag (read)
    // and where what stands there is not plain (ok false).
    bool nextChild(const Tag& container, bool& ok) {
        // Mostly a start tag right there, in files written without indentation.
        if (m_p[0] == '<' && m_p[1] >= 'a' && m_p[1] <= 'z') {
            ok = true;
            ++m_p;
            return true;
        }
        ok = skipMisc() && *m_p == '<';
        if (!ok) return false;
        if (m_p[1] == '/') {
            ok = close(container);
            return false;
        }
        if (m_p[1] == '!') {
            ok = false;
            return false;
        }
        ++m_p;
        return true;
    }
    bool dictionary(Value& out) {
        const std::size_t first = m_pending.size();
        bool ok;
        while (nextChild(kDict, ok)) {
            bool empty = false;
            if (!take("key>")) {
                const char* name = m_p;
                if (nameLength() != 3 || std::memcmp(name, "key", 3) != 0 || !openEnd(empty)) return false;
            } else if (!deeper()) {
                return false;
            }
            const char* key;
            std::size_t keyLength;
            if (!leafText(kKey, empty, key, keyLength)) return false;
            bool valueOk;
            if (!nextChild(kDict, valueOk)) return false; // a key without a value
            Value value;
            if (!member(value)) return false;
            m_pending.push_back(Sink::pending(key, keyLength, value));
        }
        if (!ok) return false;
        out = m_sink.dictionary(m_pending.data() + first, m_pending.size() - first);
        m_pending.resize(first);
        return true;
    }
    bool array(Value& out) {
        const std::size_t first = m_pending.size();
        bool ok;
        while (nextChild(kArray, ok)) {
            Value value;
            if (!member(value)) return false;
            m_pending.push_back(Sink::pending(nullptr, 0, value));
        }
        if (!ok) return false;
        out = m_sink.array(m_pending.data() + first, m_pending.size() - first);
        m_pending.resize(first);
        return true;
    }

    Sink m_sink;
    const char* m_p;
    const char* m_end;
    int m_depth = 0;
    std::vector<Pending> m_pending; // values read and not yet in their container, with their keys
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
    if (size == 0) {
        log("PropertyList: %s is empty", nameForLog.c_str());
        return nullptr;
    }
    const bool wantDictionary = kind == Root::Dictionary;
    if (Object* direct = readDirect(text, size, wantDictionary)) {
        if (clean) *clean = true;
        return direct;
    }
    return readTree(text, nameForLog, wantDictionary, clean);
}

Object* PropertyList::readDirect(const char* text, std::size_t size, bool wantDictionary) {
    Object* root = nullptr;
    return DirectReader<ObjectSink>(text, size).read(wantDictionary, root) ? root : nullptr;
}

bool PropertyList::readSlots(const char* text, std::size_t size, PlistSlots& out) {
    out.slots.clear();
    out.root = PlistSlot();
    // Sizes and places are kept in 32 bits.
    if (size >= UINT32_MAX) return false;
    // About one value in 24 bytes of a layout file: room for them at once (up to a bound: a large text
    // that is not one grows its list as it is read).
    out.slots.reserve(std::min<std::size_t>(size / 24, 1 << 16));
    PlistSlot root;
    if (!DirectReader<SlotSink>(text, size, SlotSink{&out.slots}).read(true, root)) {
        out.slots.clear();
        return false;
    }
    out.root = root;
    return true;
}

Object* PropertyList::objectFromSlot(const PlistSlots& slots, const PlistSlot& slot) {
    if (slot.kind == PlistSlot::Text) return new String(slot.text, slot.size);
    const PlistSlot* members = slots.slots.data() + slot.first;
    if (slot.kind == PlistSlot::Array) {
        auto* arr = new Array();
        arr->reserve(slot.size);
        for (uint32_t i = 0; i < slot.size; ++i) {
            Object* o = objectFromSlot(slots, members[i]);
            arr->addObject(o);
            o->release();
        }
        return arr;
    }
    std::vector<Dictionary::KeyedValue> values;
    values.reserve(slot.size);
    for (uint32_t i = 0; i < slot.size; ++i)
        values.push_back({members[i].key, members[i].keyLength, objectFromSlot(slots, members[i])});
    auto* dict = new Dictionary();
    dict->adoptInOrder(values.data(), values.size());
    return dict;
}

Object* PropertyList::readTree(char* text, const std::string& nameForLog, bool wantDictionary, bool* clean) {
    if (clean) *clean = false;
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
    KeptReadBuffer buffer;
    std::vector<unsigned char>& bytes = buffer.bytes();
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

Dictionary* PropertyList::readDirectDictionary(std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return nullptr;
    const std::size_t size = bytes.size();
    bytes.push_back(0);
    Object* direct = readDirect(reinterpret_cast<const char*>(bytes.data()), size, true);
    bytes.pop_back();
    return static_cast<Dictionary*>(direct);
}

Dictionary* PropertyList::dictionaryFromKeptBytes(std::vector<unsigned char>& bytes,
                                                  const std::string& nameForLog, bool& clean) {
    if (Dictionary* direct = readDirectDictionary(bytes)) {
        clean = true;
        direct->autorelease();
        return direct;
    }
    return dictionaryFromBytes(bytes, nameForLog, clean);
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
