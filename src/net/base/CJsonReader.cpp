#include "net/base/CJsonReader.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/JsonNull.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>
#include <charconv>
#include <cjson/cJSON.h> // CJSON_NESTING_LIMIT: the depth cJSON itself accepts
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

engine::String* intText(int v) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return new engine::String(buf, static_cast<std::size_t>(r.ptr - buf));
}

// The text "%lf" gives (six decimals, correctly rounded), without going through printf.
engine::String* fractionText(double v) {
    char buf[400]; // the largest double has 309 integer digits
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    if (r.ec != std::errc()) {
        int n = std::snprintf(buf, sizeof buf, "%lf", v);
        return new engine::String(buf, static_cast<std::size_t>(std::clamp(n, 0, int(sizeof buf) - 1)));
    }
    return new engine::String(buf, static_cast<std::size_t>(r.ptr - buf));
}

bool isNumberByte(unsigned char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == '.';
}

// Four hex digits; anything else reads as 0 (what cJSON does, so "\uZZZZ" is U+0000).
unsigned hex4(const unsigned char* s) {
    unsigned h = 0;
    for (int i = 0; i < 4; ++i) {
        unsigned char c = s[i];
        unsigned d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = 10u + c - 'A';
        else if (c >= 'a' && c <= 'f')
            d = 10u + c - 'a';
        else
            return 0;
        h = (h << 4) | d;
    }
    return h;
}

// A member name: a span of the input when it has no escape, else a span of the scratch arena.
struct Key {
    const char* text; // null: at offset in the arena (which may move while values are read)
    std::size_t offset;
    std::size_t length;
};

// Reused across calls on one thread, so a message costs no allocation beyond its own values.
struct Scratch {
    std::vector<engine::Object*> values; // one reference each, until their container takes them
    std::vector<Key> keys;
    std::string arena; // decoded names with escapes
    std::string text;  // a decoded string value
    std::string key;   // the name handed to Dictionary::setObject

    void reset() {
        for (engine::Object* v : values)
            v->release();
        values.clear();
        keys.clear();
        arena.clear();
        // A huge message does not pin its scratch memory for the rest of the thread.
        constexpr std::size_t kKeep = 1 << 20;
        if (values.capacity() > kKeep / sizeof(void*)) std::vector<engine::Object*>().swap(values);
        if (keys.capacity() > kKeep / sizeof(Key)) std::vector<Key>().swap(keys);
        if (arena.capacity() > kKeep) std::string().swap(arena);
        if (text.capacity() > kKeep) std::string().swap(text);
    }
};

// Recursive descent over [m_p, m_end) with cJSON's grammar. Finished values wait on the scratch stack
// until their container closes, so each container is built at its final size. A failure leaves
// whatever was read on the stack for the caller to release.
template <bool HaveInt> class Parser {
public:
    Parser(const unsigned char* p, const unsigned char* end, Scratch& s) : m_p(p), m_end(end), m_s(s) {}

    // The top-level container with one reference, or null.
    engine::Object* top() {
        skipWhite();
        if (m_p >= m_end) return nullptr;
        bool ok;
        if (*m_p == '{')
            ok = dictionary();
        else if (*m_p == '[')
            ok = array();
        else
            return nullptr; // a scalar reads as null, parsed or not
        if (!ok) return nullptr;
        engine::Object* result = m_s.values.back();
        m_s.values.pop_back();
        return result;
    }

private:
    void skipWhite() {
        while (m_p < m_end && *m_p <= 32)
            ++m_p;
    }

    void push(engine::Object* v) { m_s.values.push_back(v); }

    template <bool InArray> bool value() {
        if (m_p >= m_end) return false;
        const std::size_t left = static_cast<std::size_t>(m_end - m_p);
        switch (*m_p) {
        case 'n':
            if (left < 4 || std::memcmp(m_p, "null", 4) != 0) return false;
            m_p += 4;
            push(new JsonNull());
            return true;
        case 'f':
            if (left < 5 || std::memcmp(m_p, "false", 5) != 0) return false;
            m_p += 5;
            push(new engine::String("0", 1));
            return true;
        case 't':
            if (left < 4 || std::memcmp(m_p, "true", 4) != 0) return false;
            m_p += 4;
            push(new engine::String("1", 1));
            return true;
        case '"': {
            m_s.text.clear();
            Key k;
            if (!string(m_s.text, k)) return false;
            push(new engine::String(k.text ? k.text : m_s.text.data() + k.offset, k.length));
            return true;
        }
        case '[':
            return array();
        case '{':
            return dictionary();
        default:
            if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9')) return number<InArray>();
            return false;
        }
    }

    // At the opening quote. Escapes decode by appending to out; the text is cut at its first NUL.
    bool string(std::string& out, Key& k) {
        const unsigned char* start = m_p + 1;
        const unsigned char* q = start;
        bool escaped = false;
        // The closing quote: cJSON skips the byte after every backslash.
        while (q < m_end && *q != '"') {
            if (*q == '\\') {
                if (q + 1 >= m_end) return false;
                escaped = true;
                ++q;
            }
            ++q;
        }
        if (q >= m_end) return false;
        m_p = q + 1;
        if (!escaped) {
            std::size_t n = static_cast<std::size_t>(q - start);
            if (const void* nul = std::memchr(start, 0, n))
                n = static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - start);
            k = Key{reinterpret_cast<const char*>(start), 0, n};
            return true;
        }
        const std::size_t offset = out.size();
        if (!decode(start, q, out)) return false;
        const char* d = out.data() + offset;
        const std::size_t n = out.size() - offset;
        const void* nul = std::memchr(d, 0, n);
        k = Key{nullptr, offset, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - d) : n};
        return true;
    }

    // cJSON's decoding loop, step for step: after a \u with bad hex it may read escapes off the pairs
    // the quote search saw, and those decide acceptance too.
    static bool decode(const unsigned char* p, const unsigned char* end, std::string& out) {
        while (p < end) {
            if (*p != '\\') {
                const unsigned char* run = p;
                while (run < end && *run != '\\')
                    ++run;
                out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(run - p));
                p = run;
                continue;
            }
            char c;
            switch (p[1]) { // p + 1 is at most end, the closing quote
            case 'b':
                c = '\b';
                break;
            case 'f':
                c = '\f';
                break;
            case 'n':
                c = '\n';
                break;
            case 'r':
                c = '\r';
                break;
            case 't':
                c = '\t';
                break;
            case '"':
            case '\\':
            case '/':
                c = static_cast<char>(p[1]);
                break;
            case 'u': {
                std::size_t used = utf16(p, end, out);
                if (!used) return false;
                p += used;
                continue;
            }
            default:
                return false;
            }
            out.push_back(c);
            p += 2;
        }
        return true;
    }

    // \uXXXX or a surrogate pair \uXXXX\uXXXX at p, as UTF-8; the bytes used, 0 when invalid.
    static std::size_t utf16(const unsigned char* p, const unsigned char* end, std::string& out) {
        if (end - p < 6) return 0;
        const unsigned first = hex4(p + 2);
        if (first >= 0xDC00 && first <= 0xDFFF) return 0;
        unsigned long cp = first;
        std::size_t used = 6;
        if (first >= 0xD800 && first <= 0xDBFF) {
            const unsigned char* second = p + 6;
            if (end - second < 6 || second[0] != '\\' || second[1] != 'u') return 0;
            const unsigned low = hex4(second + 2);
            if (low < 0xDC00 || low > 0xDFFF) return 0;
            cp = 0x10000 + (((first & 0x3FFul) << 10) | (low & 0x3FFul));
            used = 12;
        }
        char b[4];
        std::size_t n;
        if (cp < 0x80) {
            b[0] = static_cast<char>(cp);
            n = 1;
        } else if (cp < 0x800) {
            b[0] = static_cast<char>(0xC0 | (cp >> 6));
            b[1] = static_cast<char>(0x80 | (cp & 0x3F));
            n = 2;
        } else if (cp < 0x10000) {
            b[0] = static_cast<char>(0xE0 | (cp >> 12));
            b[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            b[2] = static_cast<char>(0x80 | (cp & 0x3F));
            n = 3;
        } else { // at most 0x10FFFF from a pair
            b[0] = static_cast<char>(0xF0 | (cp >> 18));
            b[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            b[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            b[3] = static_cast<char>(0x80 | (cp & 0x3F));
            n = 4;
        }
        out.append(b, n);
        return used;
    }

    template <bool InArray> bool number() {
        const unsigned char* q = m_p;
        const bool negative = *q == '-';
        if (negative) ++q;
        const unsigned char* digits = q;
        std::uint64_t m = 0;
        while (q < m_end && q - digits < 15 && static_cast<unsigned>(*q - '0') <= 9u) {
            m = m * 10 + static_cast<unsigned>(*q - '0');
            ++q;
        }
        double d;
        if (q > digits && (q >= m_end || !isNumberByte(*q))) {
            // Up to 15 digits and nothing strtod would read on: the value is exact as it stands.
            d = negative ? -static_cast<double>(m) : static_cast<double>(m);
            m_p = q;
        } else if (!strtodNumber(d)) {
            return false;
        }
        const int i = ReplyNumber::toInt(d);
        if (!InArray && d != static_cast<double>(i))
            push(fractionText(d));
        else if constexpr (HaveInt)
            push(new engine::Integer(i));
        else
            push(intText(i));
        return true;
    }

    // cJSON's way: the whole run of number bytes ('.' as the locale's decimal point) to strtod.
    bool strtodNumber(double& d) {
        const char point = *std::localeconv()->decimal_point;
        std::string& buf = m_s.text;
        buf.clear();
        for (const unsigned char* q = m_p; q < m_end && isNumberByte(*q); ++q)
            buf.push_back(*q == '.' ? point : static_cast<char>(*q));
        char* after = nullptr;
        d = std::strtod(buf.c_str(), &after);
        if (after == buf.c_str()) return false;
        m_p += after - buf.c_str();
        return true;
    }

    // The reading steps by the reader's kind: plain (numbers as text) or with integers. Both kinds
    // share one body for each container.
    bool array() {
        if constexpr (HaveInt)
            return CReaderArrayHaveInt();
        else
            return CReaderArray();
    }
    bool dictionary() {
        if constexpr (HaveInt)
            return CReaderDictionryHaveInt();
        else
            return CReaderDictionry();
    }
    bool CReaderArray() requires(!HaveInt) { return readArray(); }
    bool CReaderArrayHaveInt() requires HaveInt { return readArray(); }
    bool CReaderDictionry() requires(!HaveInt) { return readDictionary(); }
    bool CReaderDictionryHaveInt() requires HaveInt { return readDictionary(); }

    bool readArray() {
        if (m_depth >= CJSON_NESTING_LIMIT) return false;
        ++m_depth;
        ++m_p;
        skipWhite();
        const std::size_t base = m_s.values.size();
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
        } else {
            for (;;) {
                if (!value<true>()) return false;
                skipWhite();
                if (m_p >= m_end || *m_p != ',') break;
                ++m_p;
                skipWhite();
            }
            if (m_p >= m_end || *m_p != ']') return false;
            ++m_p;
        }
        --m_depth;
        auto* a = new engine::Array();
        a->reserve(static_cast<unsigned int>(m_s.values.size() - base));
        for (std::size_t i = base; i < m_s.values.size(); ++i) {
            a->addObject(m_s.values[i]);
            m_s.values[i]->release();
        }
        m_s.values.resize(base);
        push(a);
        return true;
    }

    bool readDictionary() {
        if (m_depth >= CJSON_NESTING_LIMIT) return false;
        ++m_depth;
        ++m_p;
        skipWhite();
        const std::size_t base = m_s.values.size();
        const std::size_t keyBase = m_s.keys.size();
        const std::size_t arenaBase = m_s.arena.size();
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
        } else {
            for (;;) {
                if (m_p >= m_end || *m_p != '"') return false;
                Key k;
                if (!string(m_s.arena, k)) return false;
                skipWhite();
                if (m_p >= m_end || *m_p != ':') return false;
                ++m_p;
                skipWhite();
                if (!value<false>()) return false;
                m_s.keys.push_back(k);
                skipWhite();
                if (m_p >= m_end || *m_p != ',') break;
                ++m_p;
                skipWhite();
            }
            if (m_p >= m_end || *m_p != '}') return false;
            ++m_p;
        }
        --m_depth;
        auto* d = new engine::Dictionary();
        const std::size_t n = m_s.values.size() - base;
        if (n) d->reserve(static_cast<unsigned int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            const Key& k = m_s.keys[keyBase + i];
            m_s.key.assign(k.text ? k.text : m_s.arena.data() + k.offset, k.length);
            engine::Object* v = m_s.values[base + i];
            d->setObject(v, m_s.key);
            v->release();
        }
        m_s.values.resize(base);
        m_s.keys.resize(keyBase);
        m_s.arena.resize(arenaBase);
        push(d);
        return true;
    }

    const unsigned char* m_p;
    const unsigned char* const m_end;
    Scratch& m_s;
    int m_depth = 0;
};

} // namespace

engine::Object* CJsonReader::CJsonToObject(const char* text) {
    return text ? read(text, std::strlen(text), false) : nullptr;
}

engine::Object* CJsonReader::CJsonToObject(const char* text, std::size_t length) {
    return read(text, length, false);
}

engine::Object* CJsonReader::CJsonToObjectHaveInt(const char* text) {
    return text ? read(text, std::strlen(text), true) : nullptr;
}

engine::Object* CJsonReader::CJsonToObjectHaveInt(const char* text, std::size_t length) {
    return read(text, length, true);
}

engine::Object* CJsonReader::read(const char* text, std::size_t length, bool haveInt) {
    if (!text || length == 0) return nullptr;
    thread_local Scratch scratch;
    auto* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = p + length;
    // cJSON skips a BOM only when at least two more bytes follow it.
    if (length >= 5 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3;
    engine::Object* result =
        haveInt ? Parser<true>(p, end, scratch).top() : Parser<false>(p, end, scratch).top();
    scratch.reset(); // releases what a failed read left
    return result ? result->autorelease() : nullptr;
}
