/*
 * Creates autoreleased strings from text, raw bytes or a printf format, and reads the text back as
 * numbers with the C parsers. Both formatting entry points share one helper that measures the
 * result before writing it.
 */
#include "engine/String.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// Runs vsnprintf twice: with no buffer to learn the length, then into a string of that size. The
// first run uses up its argument list, hence the copy. A null format, a format error or an empty
// result gives an empty string.
std::string vformat(const char* format, va_list args) {
    if (!format) return std::string();
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::string out(static_cast<std::size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}
} // namespace

String* String::create(const std::string& s) {
    auto* p = new String(s);
    p->autorelease();
    return p;
}

String* String::create(const char* s, std::size_t length) {
    auto* p = new String(s, length);
    p->autorelease();
    return p;
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    auto* p = new String(vformat(format, args));
    va_end(args);
    p->autorelease();
    return p;
}

String* String::createWithData(const unsigned char* data, std::size_t length) {
    auto* p = new String(reinterpret_cast<const char*>(data), length);
    p->autorelease();
    return p;
}

bool String::initWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The result is complete before it is assigned, so an argument may point into this string's
    // current text.
    m_sString = vformat(format, args);
    va_end(args);
    return true;
}

// The C integer parse, but saturating: atoi is undefined on overflow and server text can be any length.
int String::intValue() const {
    // strtoll itself stops at the long long limits, so longer numbers still reach the clamps:
    // "3000000000" gives 2147483647.
    long long v = std::strtoll(m_sString.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// As (unsigned) of the integer parse, so "-1" reads 4294967295 and values up to 2^32-1 read as written.
unsigned int String::uintValue() const {
    return static_cast<unsigned int>(std::strtoll(m_sString.c_str(), nullptr, 10));
}

long long String::int64Value() const {
    return std::strtoll(m_sString.c_str(), nullptr, 10);
}
float String::floatValue() const {
    return static_cast<float>(std::atof(m_sString.c_str()));
}
double String::doubleValue() const {
    return std::atof(m_sString.c_str());
}

bool String::boolValue() const {
    return !(m_sString.empty() || m_sString == "0" || m_sString == "false");
}

bool String::isEqual(const Object* other) const {
    auto* s = dynamic_cast<const String*>(other);
    return s && s->m_sString == m_sString;
}

} // namespace engine
