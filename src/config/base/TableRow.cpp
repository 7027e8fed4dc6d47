#include "config/base/TableRow.h"

#include "engine/ExactCast.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <system_error>

TableRow::TableRow(const engine::Object* row) : m_pRow(asDictionary(row)) {}

engine::Object* TableRow::object(std::string_view key) const {
    return m_pRow ? m_pRow->objectForKey(key) : nullptr;
}

namespace {
// Cells are Strings nearly always: the exact type is compared before the general cast.
const engine::String* asString(const engine::Object* value) {
    return engine::exactOrDynamicCast<const engine::String>(value);
}

// What the C parses pass over before a number, in the C locale.
bool isCSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
} // namespace

std::string TableRow::text(std::string_view key) const {
    engine::Object* value = object(key);
    if (!value) return std::string();
    if (const engine::String* s = asString(value)) return s->getString();
    return engine::boxedValueText(value);
}

// The numbers read a String's text where it stands; other values through their text.
int TableRow::integer(std::string_view key) const {
    engine::Object* value = object(key);
    if (const engine::String* s = asString(value)) return toInt(s->getString());
    return value ? toInt(engine::boxedValueText(value)) : 0;
}

double TableRow::real64(std::string_view key) const {
    engine::Object* value = object(key);
    if (const engine::String* s = asString(value)) return toDouble(s->getString());
    return value ? toDouble(engine::boxedValueText(value)) : 0.0;
}

engine::Array* TableRow::list(std::string_view key) const {
    engine::Array* out = engine::Array::create();
    engine::Object* value = object(key);
    if (auto* array = dynamic_cast<engine::Array*>(value)) {
        for (engine::Object* item : *array) {
            if (auto* s = dynamic_cast<engine::String*>(item))
                out->addObject(engine::String::create(s->getString()));
            else
                out->addObject(engine::String::create(engine::boxedValueText(item)));
        }
        return out;
    }
    const std::string all = text(key);
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t comma = all.find(',', start);
        if (comma == std::string::npos) comma = all.size();
        if (comma > start) out->addObject(engine::String::create(all.substr(start, comma - start)));
        start = comma + 1;
    }
    return out;
}

// strtoll's reading in base 10 (blanks, a sign, digits), clamped to the 32-bit range, without its
// locale look-ups: a table load reads tens of thousands of cells.
int TableRow::toInt(const std::string& text) {
    const char* p = text.c_str();
    while (isCSpace(*p))
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    // A value past the 32-bit range reads as the nearer end, never as its low bits: a row or a key of
    // 4294967297 is not row 1. The magnitude stops growing once it is past the range.
    constexpr unsigned long long kPast = 2147483648ull;
    unsigned long long magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (magnitude <= kPast) magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
    if (negative) return magnitude >= kPast ? INT_MIN : -static_cast<int>(magnitude);
    return magnitude >= kPast ? INT_MAX : static_cast<int>(magnitude);
}

// strtod's reading. Plain decimals (digits, a point, an exponent) go through from_chars, which rounds
// the same way and reads no locale; anything else (hexadecimal, infinity and NaN spelled out, values
// outside the range) through strtod itself.
double TableRow::toDouble(const std::string& text) {
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (isCSpace(*p))
        ++p;
    const bool negative = *p == '-';
    const char* digits = (*p == '-' || *p == '+') ? p + 1 : p;
    const bool decimal =
        (*digits >= '0' && *digits <= '9') || (*digits == '.' && digits[1] >= '0' && digits[1] <= '9');
    const bool hexadecimal = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    if (decimal && !hexadecimal) {
        double value = 0.0;
        const std::from_chars_result r = std::from_chars(digits, end, value, std::chars_format::general);
        if (r.ec == std::errc()) return negative ? -value : value;
    }
    return std::strtod(text.c_str(), nullptr);
}

float TableRow::narrow(double value) {
    if (std::isnan(value)) return 0.0f;
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

float TableRow::toFloat(const std::string& text) {
    return narrow(toDouble(text));
}

int TableRow::truncate(double value) {
    return ReplyNumber::toInt(value);
}

std::string TableRow::key(long long id) {
    return std::to_string(id);
}

// Rows are plain Dictionaries nearly always: the exact type is compared before the general cast.
engine::Dictionary* TableRow::asDictionary(const engine::Object* object) {
    return const_cast<engine::Dictionary*>(engine::exactOrDynamicCast<const engine::Dictionary>(object));
}

engine::Dictionary* TableRow::child(const engine::Object* parent, std::string_view key) {
    const engine::Dictionary* d = asDictionary(parent);
    return d ? asDictionary(d->objectForKey(key)) : nullptr;
}
