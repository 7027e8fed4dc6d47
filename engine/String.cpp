#include "engine/String.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
std::string vformat(const char* format, va_list args) {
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

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    auto* p = new String(vformat(format, args));
    va_end(args);
    p->autorelease();
    return p;
}

String* String::createWithData(const unsigned char* data, std::size_t length) {
    auto* p = new String(data ? std::string(reinterpret_cast<const char*>(data), length) : std::string());
    p->autorelease();
    return p;
}

bool String::initWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    m_sString = vformat(format, args);
    va_end(args);
    return true;
}

int String::intValue() const { return std::atoi(m_sString.c_str()); }
unsigned int String::uintValue() const { return static_cast<unsigned int>(std::atoi(m_sString.c_str())); }
long long String::int64Value() const { return std::atoll(m_sString.c_str()); }
float String::floatValue() const { return static_cast<float>(std::atof(m_sString.c_str())); }
double String::doubleValue() const { return std::atof(m_sString.c_str()); }

bool String::boolValue() const {
    return !(m_sString.empty() || m_sString == "0" || m_sString == "false");
}

bool String::isEqual(const Object* other) const {
    auto* s = dynamic_cast<const String*>(other);
    return s && s->m_sString == m_sString;
}

} // namespace engine
