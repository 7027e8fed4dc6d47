#include "engine/LayoutProperties.h"

#include "engine/Dictionary.h"
#include "engine/ExactCast.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/ShortBytes.h"
#include "engine/String.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <strings.h>
#include <vector>

namespace engine {

namespace {

std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

inline std::string_view trim(std::string_view s) {
    // Most texts have nothing to trim: that is looked at where trim is called.
    if (!s.empty() && static_cast<unsigned char>(s.front()) > ' ' &&
        static_cast<unsigned char>(s.back()) > ' ')
        return s;
    return trimSpaces(s);
}

// Layout numbers are mostly short decimals ("18", "0.5", "-3.25"): of at most 24 bits of digits and ten
// decimals, both the digits and the power of ten are exact floats, so their one division is the correctly
// rounded value, which from_chars gives too. Anything else (longer, exponents, names) is left to it.
// This reads one at the start of [p, end) and leaves p past it, at the first byte that is not of it.
// Stopped: *end is readable and neither a digit nor '.' (a closing brace), so the scan needs no look at
// the bounds.
template <bool Stopped = false> inline bool scanShortDecimal(const char*& p, const char* end, float& out) {
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    auto isDigit = [](char c) { return static_cast<unsigned char>(c - '0') <= 9; };
    auto more = [end](const char* q) { return Stopped || q != end; };
    const bool negative = more(p) && *p == '-';
    const char* q = negative ? p + 1 : p;
    // More than nine digits are refused below; digits, unsigned, just wraps for them meanwhile.
    uint32_t digits = 0;
    const char* start = q;
    for (; more(q) && isDigit(*q); ++q)
        digits = digits * 10 + static_cast<uint32_t>(*q - '0');
    std::size_t count = static_cast<std::size_t>(q - start);
    std::size_t decimals = 0;
    if (more(q) && *q == '.') {
        const char* fraction = ++q;
        for (; more(q) && isDigit(*q); ++q)
            digits = digits * 10 + static_cast<uint32_t>(*q - '0');
        decimals = static_cast<std::size_t>(q - fraction);
        count += decimals;
    }
    if (count == 0 || count > 9 || digits > (1u << 24) || decimals >= std::size(kPowers)) return false;
    const float value = static_cast<float>(digits) / kPowers[decimals];
    out = negative ? -value : value;
    p = q;
    return true;
}

// The whole of s a short decimal.
bool parseShortDecimal(std::string_view s, float& out) {
    const char* p = s.data();
    const char* end = p + s.size();
    float value = 0;
    if (!scanShortDecimal(p, end, value) || p != end) return false;
    out = value;
    return true;
}

bool parseNumber(std::string_view s, float& out) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (parseShortDecimal(s, out)) return true;
    float value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool parseInt(std::string_view s, int& out) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return false;
    out = value;
    return true;
}

// The parts of "{a,b,...}" split at top-level commas: at most kMaxParts are kept, all are counted (a
// value of too many parts is refused by its count). No allocation: values are read on every build.
struct Parts {
    static constexpr std::size_t kMaxParts = 4;
    std::string_view part[kMaxParts];
    std::size_t count = 0;
    void add(std::string_view p) {
        if (count < kMaxParts) part[count] = p;
        ++count;
    }
};

// false when the braces do not close the text.
bool splitBraces(std::string_view s, Parts& parts) {
    s = trim(s);
    if (s.size() < 2 || s.front() != '{' || s.back() != '}') return false;
    s = s.substr(1, s.size() - 2);
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '{') ++depth;
        if (s[i] == '}' && --depth < 0) return false;
        if (s[i] == ',' && depth == 0) {
            parts.add(s.substr(start, i - start));
            start = i + 1;
        }
    }
    if (depth != 0) return false;
    parts.add(s.substr(start));
    return true;
}

// A number, or with relative "N%" of whole.
bool parsePart(std::string_view s, bool relative, float whole, float& out) {
    s = trim(s);
    if (relative && !s.empty() && s.back() == '%') {
        float share = 0;
        if (!parseNumber(s.substr(0, s.size() - 1), share)) return false;
        out = whole * share / 100.0f;
        return true;
    }
    return parseNumber(s, out);
}

// A part of the quick form at the start of [p, end), p left past it: a short decimal, or with relative a
// share of whole ("50%").
// *end is the closing brace.
bool quickPart(const char*& p, const char* end, bool relative, float whole, float& out) {
    float value = 0;
    if (!scanShortDecimal<true>(p, end, value)) return false;
    if (relative && *p == '%') {
        ++p;
        out = whole * value / 100.0f;
    } else {
        out = value;
    }
    return true;
}

// "{a,b}" of two short decimals (or shares) without spaces, the form layouts are written in, read in one
// pass; false for anything else, which the general reading takes (and reads the same when it can).
bool quickPair(std::string_view s, bool relative, const Size& whole, float out[2]) {
    if (s.size() < 5 || s.front() != '{' || s.back() != '}') return false;
    const char* p = s.data() + 1;
    const char* end = s.data() + s.size() - 1; // the closing brace
    float a = 0, b = 0;
    if (!quickPart(p, end, relative, whole.width, a) || p == end || *p != ',') return false;
    ++p;
    if (!quickPart(p, end, relative, whole.height, b) || p != end) return false;
    out[0] = a;
    out[1] = b;
    return true;
}

// "{{x,y},{w,h}}" of four short decimals without spaces read in one pass, as quickPair reads a pair.
bool quickRect(std::string_view s, float out[4]) {
    if (s.size() < 13 || s.substr(0, 2) != "{{" || s.substr(s.size() - 2) != "}}") return false;
    const char* p = s.data() + 2;
    const char* end = s.data() + s.size() - 2; // the closing braces
    auto take = [&p, end](const char* bytes) {
        for (; *bytes; ++bytes, ++p)
            if (p == end || *p != *bytes) return false;
        return true;
    };
    float v[4];
    // A closing brace stands at end.
    if (!scanShortDecimal<true>(p, end, v[0]) || !take(",") || !scanShortDecimal<true>(p, end, v[1]) ||
        !take("},{") || !scanShortDecimal<true>(p, end, v[2]) || !take(",") ||
        !scanShortDecimal<true>(p, end, v[3]) || p != end)
        return false;
    std::copy(std::begin(v), std::end(v), out);
    return true;
}

std::string quoted(std::string_view s) {
    // Long values are cut: the warning is for a person reading the log.
    constexpr std::size_t kShown = 64;
    return "\"" + std::string(s.substr(0, kShown)) + (s.size() > kShown ? "..." : "") + "\"";
}

} // namespace

// In LayoutKey's order.
const char* const kLayoutKeyNames[] = {
    "class",
    "children",
    "member",
    "selector",
    "ccControl",
    "controlEvents",
    "target",
    "tag",
    "z",
    "position",
    "anchor",
    "size",
    "ignoreAnchor",
    "visible",
    "scale",
    "scaleX",
    "scaleY",
    "rotation",
    "opacity",
    "color",
    "frame",
    "file",
    "text",
    "font",
    "fontSize",
    "dimensions",
    "hAlign",
    "vAlign",
    "fntFile",
    "insets",
    "preferredSize",
    "priority",
    "enabled",
    "normalFrame",
    "normalFile",
    "selectedFrame",
    "selectedFile",
    "disabledFrame",
    "disabledFile",
    "title",
    "titleHighlighted",
    "titleDisabled",
    "titleSelected",
    "background",
    "backgroundHighlighted",
    "backgroundDisabled",
    "backgroundSelected",
    "zoomOnTouchDown",
    "viewSize",
    "direction",
    "bounce",
    "totalParticles",
    "duration",
    "life",
    "lifeVar",
    "emissionRate",
    "texture",
    "blendAdditive",
    "autoRemoveOnFinish",
};

namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(LayoutKey::Count);
static_assert(std::size(kLayoutKeyNames) == kKeyCount, "a name for every key");

// The known keys by a hash of their length and end bytes, so that finding one (or not) is mostly one
// comparison: an open-addressed table of key numbers, searched from the key's bucket to an empty place.
class KeyTable {
public:
    static constexpr std::size_t kNotKnown = kKeyCount;

    KeyTable() {
        m_places.fill(kEmpty);
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            m_lengths[i] = std::strlen(kLayoutKeyNames[i]);
            std::size_t at = bucket(kLayoutKeyNames[i], m_lengths[i]);
            while (m_places[at] != kEmpty)
                at = (at + 1) % kPlaces;
            m_places[at] = static_cast<uint8_t>(i);
        }
    }
    std::size_t find(const char* key, std::size_t length) const {
        if (length == 0) return kNotKnown;
        for (std::size_t at = bucket(key, length);; at = (at + 1) % kPlaces) {
            const uint8_t i = m_places[at];
            if (i == kEmpty) return kNotKnown;
            if (m_lengths[i] == length && sameShortBytes(kLayoutKeyNames[i], key, length)) return i;
        }
    }
    static const KeyTable& shared() {
        static const KeyTable table;
        return table;
    }

private:
    // Four times the keys, so that a search mostly ends at its first place.
    static constexpr std::size_t kPlaces = 256;
    static constexpr uint8_t kEmpty = 0xFF;
    static_assert(kKeyCount < kPlaces / 2 && kKeyCount < kEmpty, "room in the table");
    static std::size_t bucket(const char* key, std::size_t length) {
        const auto first = static_cast<unsigned char>(key[0]);
        const auto last = static_cast<unsigned char>(key[length - 1]);
        return (length * 37 + first * 5 + last * 11) % kPlaces;
    }
    std::size_t m_lengths[kKeyCount];
    std::array<uint8_t, kPlaces> m_places;
};

} // namespace

LayoutProperties::LayoutProperties(Dictionary* entry, std::string file, std::string className,
                                   const Size& parentSize)
    : m_pEntry(entry),
      m_pOwnNames(std::make_shared<const Names>(Names{std::move(file), std::move(className)})),
      m_pFile(&m_pOwnNames->file), m_pClassName(&m_pOwnNames->className), m_parentSize(parentSize) {
    gather();
}

LayoutProperties::LayoutProperties(Dictionary* entry, const std::string* file, const std::string* className,
                                   const Size& parentSize)
    : m_pEntry(entry), m_pFile(file), m_pClassName(className), m_parentSize(parentSize) {
    gather();
}

LayoutProperties::LayoutProperties(const PlistSlots& document, const PlistSlot& entry, std::string file,
                                   std::string className, const Size& parentSize)
    : m_pSlots(&document), m_pSlotEntry(&entry),
      m_pOwnNames(std::make_shared<const Names>(Names{std::move(file), std::move(className)})),
      m_pFile(&m_pOwnNames->file), m_pClassName(&m_pOwnNames->className), m_parentSize(parentSize) {
    gather();
}

LayoutProperties::LayoutProperties(const PlistSlots& document, const PlistSlot& entry,
                                   const std::string* file, const std::string* className,
                                   const Size& parentSize)
    : m_pSlots(&document), m_pSlotEntry(&entry), m_pFile(file), m_pClassName(className),
      m_parentSize(parentSize) {
    gather();
}

// The names are shared, so their pointers hold for the copy too.
LayoutProperties::LayoutProperties(const LayoutProperties& other)
    : m_pEntry(other.m_pEntry), m_pSlots(other.m_pSlots), m_pSlotEntry(other.m_pSlotEntry),
      m_pMadeEntry(other.m_pMadeEntry), m_pOwnNames(other.m_pOwnNames), m_pFile(other.m_pFile),
      m_pClassName(other.m_pClassName), m_parentSize(other.m_parentSize), m_present(other.m_present) {
    // As bytes: the places not in m_present were never written.
    std::memcpy(m_values, other.m_values, sizeof m_values);
}

LayoutProperties& LayoutProperties::operator=(const LayoutProperties& other) {
    if (this == &other) return *this;
    m_pEntry = other.m_pEntry;
    m_pSlots = other.m_pSlots;
    m_pSlotEntry = other.m_pSlotEntry;
    m_pMadeEntry = other.m_pMadeEntry;
    m_pOwnNames = other.m_pOwnNames;
    m_pFile = other.m_pFile;
    m_pClassName = other.m_pClassName;
    m_parentSize = other.m_parentSize;
    m_present = other.m_present;
    std::memcpy(m_values, other.m_values, sizeof m_values);
    return *this;
}

LayoutProperties::~LayoutProperties() = default;

void LayoutProperties::gather() {
    const KeyTable& table = KeyTable::shared();
    if (m_pSlots) {
        if (m_pSlotEntry->kind != PlistSlot::Dictionary) return;
        const PlistSlot* members = m_pSlots->members(*m_pSlotEntry);
        for (uint32_t k = 0; k < m_pSlotEntry->size; ++k) {
            const std::size_t i = table.find(members[k].key, members[k].keyLength);
            if (i != KeyTable::kNotKnown) set(i, &members[k]);
        }
        return;
    }
    // Only a dictionary of text keys answers a look-up by text.
    if (!m_pEntry || m_pEntry->keyKind() != Dictionary::KeyKind::String) return;
    for (DictElement* element : *m_pEntry) {
        const std::string& key = element->getStrKey();
        const std::size_t i = table.find(key.data(), key.size());
        if (i != KeyTable::kNotKnown) set(i, element->getObject());
    }
}

const PlistSlot* LayoutProperties::slot(LayoutKey key) const {
    return m_pSlots ? static_cast<const PlistSlot*>(value(key)) : nullptr;
}

LayoutProperties::Value LayoutProperties::find(const char* key) const {
    const std::size_t length = std::strlen(key);
    const std::size_t i = KeyTable::shared().find(key, length);
    if (i != KeyTable::kNotKnown) return value(static_cast<LayoutKey>(i));
    if (m_pSlots) {
        if (m_pSlotEntry->kind != PlistSlot::Dictionary) return nullptr;
        // The last of a key given twice, as a dictionary keeps it.
        const PlistSlot* members = m_pSlots->members(*m_pSlotEntry);
        for (uint32_t k = m_pSlotEntry->size; k-- > 0;)
            if (members[k].keyLength == length && std::memcmp(members[k].key, key, length) == 0)
                return &members[k];
        return nullptr;
    }
    return m_pEntry ? m_pEntry->objectForKey(key) : nullptr;
}

Object* LayoutProperties::objectOf(Value value) const {
    if (!value) return nullptr;
    if (!m_pSlots) return const_cast<Object*>(static_cast<const Object*>(value));
    Object* o = PropertyList::objectFromSlot(*m_pSlots, *static_cast<const PlistSlot*>(value));
    o->autorelease();
    return o;
}

Dictionary* LayoutProperties::getEntry() const {
    if (!m_pSlots) return m_pEntry;
    if (!m_pMadeEntry && m_pSlotEntry->kind == PlistSlot::Dictionary)
        m_pMadeEntry = RefPtr<Dictionary>::adopt(
            static_cast<Dictionary*>(PropertyList::objectFromSlot(*m_pSlots, *m_pSlotEntry)));
    return m_pMadeEntry.get();
}

Object* LayoutProperties::object(LayoutKey key) const {
    return objectOf(value(key));
}

bool LayoutProperties::has(const char* key) const {
    return find(key) != nullptr;
}

Object* LayoutProperties::object(const char* key) const {
    return objectOf(find(key));
}

void LayoutProperties::warn(const char* key, const std::string& problem) const {
    log("LayoutReader: %s: %s \"%s\" %s; default kept", m_pFile->c_str(), m_pClassName->c_str(), key,
        problem.c_str());
}

bool LayoutProperties::text(Value value, const char* key, std::string_view& out) const {
    if (!value) return false;
    // The slot road's texts at once; everything else below.
    if (m_pSlots) {
        const auto* s = static_cast<const PlistSlot*>(value);
        if (s->kind == PlistSlot::Text) {
            out = std::string_view(s->text, s->size);
            return true;
        }
    }
    return objectText(value, key, out);
}

bool LayoutProperties::objectText(Value value, const char* key, std::string_view& out) const {
    if (!m_pSlots) {
        if (auto* s = exactOrDynamicCast<const String>(static_cast<const Object*>(value))) {
            // Layout values are Strings; a zero byte comes only from a reference, never from the bytes.
            out = s->getString();
            if (out.find('\0') == std::string_view::npos) return true;
            warn(key, "holds a zero byte");
            return false;
        }
    }
    warn(key, "is not a text");
    return false;
}

// Reads by name and by key find the value, then read it the one way.
bool LayoutProperties::readString(const char* key, std::string& out) const {
    return readString(find(key), key, out);
}

bool LayoutProperties::readInt(const char* key, int& out) const {
    return readInt(find(key), key, out);
}

bool LayoutProperties::readFloat(const char* key, float& out) const {
    return readFloat(find(key), key, out);
}

bool LayoutProperties::readBool(const char* key, bool& out) const {
    return readBool(find(key), key, out);
}

bool LayoutProperties::readRect(const char* key, Rect& out) const {
    return readRect(find(key), key, out);
}

bool LayoutProperties::readColor(const char* key, Color3B& out) const {
    return readColor(find(key), key, out);
}

bool LayoutProperties::readPoint(const char* key, Point& out, bool relative) const {
    return readPoint(find(key), key, out, relative);
}

bool LayoutProperties::readSize(const char* key, Size& out, bool relative) const {
    return readSize(find(key), key, out, relative);
}

bool LayoutProperties::readString(Value value, const char* key, std::string& out) const {
    std::string_view s;
    if (!text(value, key, s)) return false;
    out = s;
    return true;
}

bool LayoutProperties::readInt(Value value, const char* key, int& out) const {
    std::string_view s;
    if (!text(value, key, s)) return false;
    if (parseInt(s, out)) return true;
    warn(key, "is not an integer (" + quoted(s) + ")");
    return false;
}

bool LayoutProperties::readFloat(Value value, const char* key, float& out) const {
    std::string_view s;
    if (!text(value, key, s)) return false;
    if (parseNumber(s, out)) return true;
    warn(key, "is not a number (" + quoted(s) + ")");
    return false;
}

bool LayoutProperties::readBool(Value value, const char* key, bool& out) const {
    std::string_view s;
    if (!text(value, key, s)) return false;
    const std::string_view v = trim(s);
    auto isOneOf = [&v](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&v](const char* w) {
            return std::strlen(w) == v.size() && strncasecmp(v.data(), w, v.size()) == 0;
        });
    };
    if (isOneOf({"1", "true", "yes"})) {
        out = true;
        return true;
    }
    if (isOneOf({"0", "false", "no"})) {
        out = false;
        return true;
    }
    warn(key, "is not true or false (" + quoted(s) + ")");
    return false;
}

bool LayoutProperties::readPair(Value value, const char* key, float out[2], bool relative,
                                const char* shape) const {
    std::string_view s;
    if (!text(value, key, s)) return false;
    if (quickPair(s, relative, m_parentSize, out)) return true;
    Parts parts;
    float a = 0, b = 0;
    if (splitBraces(s, parts) && parts.count == 2 &&
        parsePart(parts.part[0], relative, m_parentSize.width, a) &&
        parsePart(parts.part[1], relative, m_parentSize.height, b)) {
        out[0] = a;
        out[1] = b;
        return true;
    }
    warn(key, std::string("is not ") + shape + " (" + quoted(s) + ")");
    return false;
}

bool LayoutProperties::readPoint(Value value, const char* key, Point& out, bool relative) const {
    float v[2];
    if (!readPair(value, key, v, relative, relative ? "a point {x,y} of points or shares" : "a point {x,y}"))
        return false;
    out = Point(v[0], v[1]);
    return true;
}

bool LayoutProperties::readSize(Value value, const char* key, Size& out, bool relative) const {
    float v[2];
    if (!readPair(value, key, v, relative, relative ? "a size {w,h} of points or shares" : "a size {w,h}"))
        return false;
    out = Size(v[0], v[1]);
    return true;
}

bool LayoutProperties::readRect(Value value, const char* key, Rect& out) const {
    std::string_view s;
    if (!text(value, key, s)) return false;
    Parts halves, origin, size;
    float v[4];
    if (quickRect(s, v)) {
        out = Rect(v[0], v[1], v[2], v[3]);
        return true;
    }
    if (splitBraces(s, halves) && halves.count == 2 && splitBraces(halves.part[0], origin) &&
        origin.count == 2 && splitBraces(halves.part[1], size) && size.count == 2 &&
        parseNumber(origin.part[0], v[0]) && parseNumber(origin.part[1], v[1]) &&
        parseNumber(size.part[0], v[2]) && parseNumber(size.part[1], v[3])) {
        out = Rect(v[0], v[1], v[2], v[3]);
        return true;
    }
    warn(key, "is not a rectangle {{x,y},{w,h}} (" + quoted(s) + ")");
    return false;
}

bool LayoutProperties::readColor(Value value, const char* key, Color3B& out) const {
    std::string_view s;
    if (!text(value, key, s)) return false;
    Parts parts;
    int c[3];
    if (splitBraces(s, parts) && parts.count == 3 && parseInt(parts.part[0], c[0]) &&
        parseInt(parts.part[1], c[1]) && parseInt(parts.part[2], c[2])) {
        auto byte = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
        out = Color3B(byte(c[0]), byte(c[1]), byte(c[2]));
        return true;
    }
    warn(key, "is not a colour {r,g,b} (" + quoted(s) + ")");
    return false;
}

} // namespace engine
