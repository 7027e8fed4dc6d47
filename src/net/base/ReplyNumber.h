// ReplyNumber: the one reading of a number in a game or battle reply, and the arithmetic kept in `int`
// on such numbers. A server can send any text where a number belongs (2^63, "1e300", "nan", a run of
// four hundred digits, true, nothing), so a value is read wide, clamped into a range the caller names,
// and only then narrowed; sums and products of read values saturate instead of wrapping.
//
// What a value reads as (the JSON reader gives a member as a String or an Integer, true/false as "1"/"0"):
// - Integer: its value.  Double/Float: the integer part; NaN gives the fallback.  Bool: 1 or 0.
// - String: the C integer parse of its leading number ("12abc" -> 12, "7.9" -> 7, " -3" -> -3), and a
//   number with an exponent is read as a decimal ("1e3" -> 1000, "1e300" -> the range's top); a run of
//   digits too long for 64 bits reads as the nearer end.
// - A missing key, a null dictionary, JSON null, a container, or text with no leading digit ("", "nan",
//   "inf", "true", "x1") gives the caller's fallback, unclamped (the fallback is the caller's own rule).
// - Every other value is clamped into the range, then into the type asked for.
// intOf(d, key) with the defaults reads what `d ? d->valueForKey(key)->intValue() : 0` reads, except
// that an exponent is honoured and a non-string box is read without a round trip through text.
// Any thread; reads only.
#pragma once

#include <climits>
#include <limits>
#include <string>
#include <type_traits>

namespace engine {
class Dictionary;
class Object;
} // namespace engine

class ReplyNumber {
public:
    // A closed range a value is kept in; a value outside it reads as the nearer end.
    struct Range {
        long long min;
        long long max;
    };
    // Any value the type holds.
    static constexpr Range kAny{LLONG_MIN, LLONG_MAX};
    // A count, a level, an amount owned: never below zero.
    static constexpr Range kCount{0, LLONG_MAX};
    // A price or cost in any currency: never below zero.
    static constexpr Range kPrice{0, LLONG_MAX};
    // A time, a duration or a countdown (seconds or milliseconds): never below zero.
    static constexpr Range kTime{0, LLONG_MAX};
    // The id of a record or a player; 0 is none.
    static constexpr Range kId{0, LLONG_MAX};
    // A TCP port: a value outside 0 to 65535 reads as the nearer end, never as its low 16 bits.
    static constexpr Range kPort{0, 65535};
    // A field kept in 16 unsigned bits: a larger value reads as the top, not as its low bits.
    static constexpr Range kUnsigned16{0, USHRT_MAX};

    static int intOf(const engine::Dictionary* d, const char* key, Range range = kAny, int fallback = 0);
    static int intOf(const engine::Dictionary* d, const std::string& key, Range range = kAny,
                     int fallback = 0);
    static long long int64Of(const engine::Dictionary* d, const char* key, Range range = kAny,
                             long long fallback = 0);
    static long long int64Of(const engine::Dictionary* d, const std::string& key, Range range = kAny,
                             long long fallback = 0);
    // A value already looked up (an array's element, a member found by a walk).
    static int intOf(const engine::Object* value, Range range = kAny, int fallback = 0);
    static long long int64Of(const engine::Object* value, Range range = kAny, long long fallback = 0);

    // Arithmetic whose result is kept in `int`: done wide, the result clamped to int.
    static int saturated(long long value);
    static int add(int a, int b);
    static int subtract(int a, int b);
    static int multiply(int a, int b);
    // |value| without the one case that does not fit (INT_MIN reads as INT_MAX).
    static int magnitude(int value);

    // A decimal computed from read values, as an int: toward zero, NaN as the fallback, a value past
    // either end (infinities too) as that end. Never a plain cast, which is undefined out of range.
    static int toInt(double value, int fallback = 0);
    // A value kept in a narrower integer type (a 16-bit level, a short general type): clamped into
    // the type's range, never cut to its low bits.
    template <class T> static constexpr T narrow(long long value) {
        static_assert(std::is_integral_v<T> && sizeof(T) < sizeof(long long));
        if (value < static_cast<long long>(std::numeric_limits<T>::min()))
            return std::numeric_limits<T>::min();
        if (value > static_cast<long long>(std::numeric_limits<T>::max()))
            return std::numeric_limits<T>::max();
        return static_cast<T>(value);
    }
};
