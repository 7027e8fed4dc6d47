/*
 * Every lookup passes through the same steps: memberOf finds the value, numberOf turns it into an
 * optional 64-bit number, clampTo applies the range, and the int versions narrow last. The empty
 * optional keeps "no number" apart from a real 0 until the fallback is chosen. The arithmetic
 * helpers share saturated, so they stop at the same int ends.
 */
#include "net/base/ReplyNumber.h"

#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <typeinfo>

namespace {

long long clampTo(long long value, ReplyNumber::Range range) {
    if (value < range.min) return range.min;
    if (value > range.max) return range.max;
    return value;
}

// A finite or infinite decimal toward zero, saturated at the ends of long long (2^63 itself does not fit).
long long truncated(double value) {
    // The bounds are tested before the cast because converting an out-of-range double to an
    // integer is undefined. NaN would pass both tests, so callers rule it out first.
    if (value >= 9223372036854775808.0) return LLONG_MAX;
    if (value <= -9223372036854775808.0) return LLONG_MIN;
    return static_cast<long long>(value);
}

// The leading number of a text, or nothing when the text has no leading digit.
std::optional<long long> numberOfText(const std::string& text) {
    // The scan finds where the number ends and whether it has a real exponent, and that decides
    // which parser runs. "12.5" goes to strtoll as "12", while "1.5e3" goes to strtod and gives
    // 1500.
    const char* begin = text.c_str();
    const char* p = begin;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const char* number = p;
    if (*p == '+' || *p == '-') ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return std::nullopt;
    while (std::isdigit(static_cast<unsigned char>(*p)))
        ++p;
    const char* afterInteger = p;
    if (*p == '.')
        for (++p; std::isdigit(static_cast<unsigned char>(*p));)
            ++p;
    if (*p == 'e' || *p == 'E') {
        const char* e = p + 1;
        if (*e == '+' || *e == '-') ++e;
        // A digit must follow the e, so "5e" or "5ex" falls through and reads as 5. An overflowing
        // exponent comes back from strtod as infinity, which truncated turns into an end of the
        // range.
        if (std::isdigit(static_cast<unsigned char>(*e))) return truncated(std::strtod(number, nullptr));
    }
    // No exponent: the integer part alone, so a long id written "%lf" keeps every digit.
    const std::string integer(number, afterInteger);
    const long long value = std::strtoll(integer.c_str(), nullptr, 10);
    return value; // strtoll saturates at the ends on overflow
}

std::optional<long long> numberOf(const engine::Object* value) {
    if (!value) return std::nullopt;
    // The reader's two boxes by their exact kind first: a failed cast walks the whole class tree, and
    // every member of a reply is one of these two.
    const std::type_info& kind = typeid(*value);
    if (kind == typeid(engine::Integer)) return static_cast<const engine::Integer*>(value)->getValue();
    if (kind == typeid(engine::String))
        return numberOfText(static_cast<const engine::String*>(value)->getString());
    // Subclasses of the boxes fail the exact comparison above and are caught by these casts.
    if (const auto* text = dynamic_cast<const engine::String*>(value)) return numberOfText(text->getString());
    if (const auto* integer = dynamic_cast<const engine::Integer*>(value)) return integer->getValue();
    if (const auto* real = dynamic_cast<const engine::Double*>(value)) {
        if (std::isnan(real->getValue())) return std::nullopt;
        return truncated(real->getValue());
    }
    if (const auto* real = dynamic_cast<const engine::Float*>(value)) {
        if (std::isnan(real->getValue())) return std::nullopt;
        return truncated(real->getValue());
    }
    if (const auto* flag = dynamic_cast<const engine::Bool*>(value)) return flag->getValue() ? 1 : 0;
    // JSON null and containers end here, so they take the fallback and not 0.
    return std::nullopt;
}

const engine::Object* memberOf(const engine::Dictionary* d, const std::string& key) {
    // A null dictionary gives the same null as a missing key, so both end in the fallback.
    return d ? d->objectForKey(key) : nullptr;
}

} // namespace

long long ReplyNumber::int64Of(const engine::Object* value, Range range, long long fallback) {
    const std::optional<long long> number = numberOf(value);
    return number ? clampTo(*number, range) : fallback;
}

int ReplyNumber::intOf(const engine::Object* value, Range range, int fallback) {
    const std::optional<long long> number = numberOf(value);
    // Clamping comes first, in 64 bits: with kPort, 70000 becomes 65535. A range wider than int
    // still needs the second step, so 5000000000 under kCount becomes INT_MAX.
    return number ? saturated(clampTo(*number, range)) : fallback;
}

int ReplyNumber::intOf(const engine::Dictionary* d, const char* key, Range range, int fallback) {
    return intOf(memberOf(d, key), range, fallback);
}

int ReplyNumber::intOf(const engine::Dictionary* d, const std::string& key, Range range, int fallback) {
    return intOf(memberOf(d, key), range, fallback);
}

long long ReplyNumber::int64Of(const engine::Dictionary* d, const char* key, Range range,
                               long long fallback) {
    return int64Of(memberOf(d, key), range, fallback);
}

long long ReplyNumber::int64Of(const engine::Dictionary* d, const std::string& key, Range range,
                               long long fallback) {
    return int64Of(memberOf(d, key), range, fallback);
}

int ReplyNumber::saturated(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int ReplyNumber::add(int a, int b) {
    // Widening one operand makes the whole sum 64-bit; adding as int first would overflow before
    // saturated could see it.
    return saturated(static_cast<long long>(a) + b);
}

int ReplyNumber::subtract(int a, int b) {
    return saturated(static_cast<long long>(a) - b);
}

int ReplyNumber::multiply(int a, int b) {
    // The largest product, INT_MIN times INT_MIN, is 2^62 and still fits in long long.
    return saturated(static_cast<long long>(a) * b);
}

int ReplyNumber::magnitude(int value) {
    // INT_MIN has no positive counterpart in int, and std::abs on it is undefined.
    return value == INT_MIN ? INT_MAX : std::abs(value);
}

int ReplyNumber::toInt(double value, int fallback) {
    if (std::isnan(value)) return fallback;
    // Both int limits are exact as doubles, so these comparisons lose nothing and the final cast
    // sees only values strictly between them; -7.9 gives -7.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}
