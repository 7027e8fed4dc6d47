// An engine string: reformattable in place, with C-parse numeric reads.
// intValue is the C integer parse ("7.9" -> 7, "12abc" -> 12, garbage -> 0; out of range saturates);
// floatValue/doubleValue the C decimal parse (empty -> 0); boolValue is false for "", "0" and "false",
// true otherwise.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {

class String : public Object {
public:
    String() = default;
    explicit String(std::string s) : m_sString(std::move(s)) {}
    explicit String(const char* s) : m_sString(s ? s : "") {}
    // The first `length` bytes of `s` (zero bytes included), copied once.
    String(const char* s, std::size_t length) : m_sString(s ? std::string(s, length) : std::string()) {}

    static String* create(const std::string& s);
    static String* create(const char* s, std::size_t length);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static String* createWithData(const unsigned char* data, std::size_t length);

    // Replaces the text in place.
    bool initWithFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void setString(const std::string& s) { m_sString = s; }

    int intValue() const;
    unsigned int uintValue() const;
    long long int64Value() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;

    const char* getCString() const { return m_sString.c_str(); }
    const std::string& getString() const { return m_sString; }
    unsigned int length() const { return static_cast<unsigned int>(m_sString.size()); }
    int compare(const char* other) const { return m_sString.compare(other ? other : ""); }
    bool isEqual(const Object* other) const;

    Object* duplicate() const override { return new String(m_sString); }

    std::string m_sString;
};

} // namespace engine
