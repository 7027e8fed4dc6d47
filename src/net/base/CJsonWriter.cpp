#include "net/base/CJsonWriter.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/JsonNull.h"

#include <array>
#include <cstddef>
#include <typeinfo>

namespace {

// Per byte of a string: 0 copied, 1 the terminating NUL, 'u' written as \u00xx, else the letter after '\'.
constexpr std::array<unsigned char, 256> kEscapes = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 1; c < 0x20; ++c)
        t[c] = 'u';
    t[0] = 1;
    t['"'] = '"';
    t['\\'] = '\\';
    t['\b'] = 'b';
    t['\f'] = 'f';
    t['\n'] = 'n';
    t['\r'] = 'r';
    t['\t'] = 't';
    return t;
}();

constexpr char kHex[] = "0123456789abcdef";

// The longest text one string byte can become (\u00xx).
constexpr std::size_t kWorstPerByte = 6;

} // namespace

// The output string used as a buffer: written through a cursor, grown by doubling, cut to the written
// length at the end. Each write first makes room for its worst case, so the writes themselves never check.
class CJsonWriter::Text {
public:
    explicit Text(std::string& out) : m_out(out) {
        m_out.clear();
        m_out.resize(m_out.capacity() < kFirstSize ? kFirstSize : m_out.capacity());
        m_p = m_out.data();
        m_end = m_p + m_out.size();
    }
    void finish() { m_out.resize(static_cast<std::size_t>(m_p - m_out.data())); }

    void room(std::size_t n) {
        if (static_cast<std::size_t>(m_end - m_p) < n) grow(n);
    }
    // The callers below have made room.
    void put(char c) { *m_p++ = c; }
    void put(const char* s, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            m_p[i] = s[i];
        m_p += n;
    }
    // s quoted and escaped, up to its NUL; room for its worst case has been made.
    void putString(const char* s) {
        char* p = m_p;
        *p++ = '"';
        for (;;) {
            const unsigned char c = static_cast<unsigned char>(*s++);
            const unsigned char e = kEscapes[c];
            if (e == 0) {
                *p++ = static_cast<char>(c);
                continue;
            }
            if (e == 1) break;
            *p++ = '\\';
            if (e == 'u') {
                p[0] = 'u';
                p[1] = '0';
                p[2] = '0';
                p[3] = kHex[c >> 4];
                p[4] = kHex[c & 0xF];
                p += 5;
            } else {
                *p++ = static_cast<char>(e);
            }
        }
        *p++ = '"';
        m_p = p;
    }
    // depth tabs; room has been made.
    void putTabs(std::size_t depth) {
        for (std::size_t i = 0; i < depth; ++i)
            m_p[i] = '\t';
        m_p += depth;
    }
    void putInt(int value) {
        char digits[12];
        char* d = digits + sizeof digits;
        // Through unsigned so that INT_MIN negates.
        unsigned int u = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
        do {
            *--d = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u);
        if (value < 0) *--d = '-';
        put(d, static_cast<std::size_t>(digits + sizeof digits - d));
    }

    // Nesting of the container being written, as cJSON counts it for its indentation: every object and
    // array adds one; an object's members are indented by its depth, its closing brace by one less.
    std::size_t depth = 0;

private:
    static constexpr std::size_t kFirstSize = 1024;

    void grow(std::size_t n) {
        const std::size_t used = static_cast<std::size_t>(m_p - m_out.data());
        std::size_t size = m_out.size() * 2;
        if (size < used + n) size = used + n;
        m_out.resize(size);
        m_p = m_out.data() + used;
        m_end = m_out.data() + m_out.size();
    }

    std::string& m_out;
    char* m_p = nullptr;
    char* m_end = nullptr;
};

void CJsonWriter::ObjectToJson(engine::Object* object, std::string& out) {
    if (!object) {
        engine::log("object cant't be NULL!");
        return;
    }
    Text text(out);
    const std::type_info& type = typeid(*object);
    if (type == typeid(engine::Dictionary)) {
        CdictionryToJson(object, text);
    } else if (type == typeid(engine::Array)) {
        CArrayToJson(object, text);
    } else {
        putEmptyObject(text);
    }
    text.finish();
}

void CJsonWriter::CObjectToJson(engine::Object* object, Text& text) {
    ENGINE_ASSERT(object != nullptr, "CJsonWriter::CObjectToJson error!");
    if (!object) {
        putEmptyObject(text);
        return;
    }
    // Exact classes first (the common case, and cheaper than a cast); then the value classes' subclasses,
    // which count as their class; containers count only as exactly their class.
    const std::type_info& type = typeid(*object);
    engine::String* string = nullptr;
    engine::Integer* integer = nullptr;
    if (type == typeid(engine::String)) {
        string = static_cast<engine::String*>(object);
    } else if (type == typeid(engine::Integer)) {
        integer = static_cast<engine::Integer*>(object);
    } else if (type == typeid(JsonNull)) {
        text.room(4);
        text.put("null", 4);
        return;
    } else if (type == typeid(engine::Dictionary)) {
        CdictionryToJson(object, text);
        return;
    } else if (type == typeid(engine::Array)) {
        CArrayToJson(object, text);
        return;
    } else if (!(string = dynamic_cast<engine::String*>(object)) &&
               !(integer = dynamic_cast<engine::Integer*>(object))) {
        if (dynamic_cast<JsonNull*>(object)) {
            text.room(4);
            text.put("null", 4);
        } else {
            putEmptyObject(text);
        }
        return;
    }
    if (string) {
        text.room(string->getString().size() * kWorstPerByte + 2);
        text.putString(string->getCString());
    } else {
        text.room(11);
        text.putInt(integer->getValue());
    }
}

void CJsonWriter::putEmptyObject(Text& text) {
    // As an object node with no members prints: "{", a line break, the closing indentation, "}".
    const std::size_t depth = text.depth;
    text.room(depth + 3);
    text.put("{\n", 2);
    text.putTabs(depth);
    text.put('}');
}

void CJsonWriter::CdictionryToJson(engine::Object* dictionary, Text& text) {
    const std::size_t depth = ++text.depth;
    text.room(2);
    text.put("{\n", 2);
    bool first = true;
    for (engine::DictElement* e : *static_cast<engine::Dictionary*>(dictionary)) {
        const std::string& key = e->getStrKey();
        // ",\n" after the previous member, the indentation, quote key quote, ':' '\t'
        text.room(2 + depth + key.size() * kWorstPerByte + 4);
        if (!first) text.put(",\n", 2);
        first = false;
        text.putTabs(depth);
        text.putString(key.c_str());
        text.put(":\t", 2);
        CObjectToJson(e->getObject(), text);
    }
    text.room(depth + 1);
    if (!first) text.put('\n');
    text.putTabs(depth - 1);
    text.put('}');
    --text.depth;
}

void CJsonWriter::CArrayToJson(engine::Object* array, Text& text) {
    ++text.depth;
    text.room(1);
    text.put('[');
    bool first = true;
    for (engine::Object* o : *static_cast<engine::Array*>(array)) {
        if (!first) {
            text.room(2);
            text.put(", ", 2);
        }
        first = false;
        CObjectToJson(o, text);
    }
    text.room(1);
    text.put(']');
    --text.depth;
}
