/*
 * Fixes how numbers in server replies are read when the member may be a number, a text, a boolean,
 * null or a container. A reply goes through one of two JSON readers into a Dictionary, from which
 * int64Of and intOf take a value, clamp it to a range and, for intOf, to int. Whatever holds no
 * number gives the caller's fallback instead. Tables of input and expected result drive the cases,
 * and the later ones cover the saturating arithmetic and narrowing helpers used on such values.
 */
#include "net/base/ReplyNumber.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "net/base/JsonNull.h"
#include "support/CoreTest.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using engine::Dictionary;

constexpr int kFallback = -7;
constexpr long long kMissing = LLONG_MIN + 12345; // a marker no case reads as a value

// The two results follow from one reading: wide is the value clamped to 64 bits, narrow the same
// value clamped to int. So 2147483648 keeps its value in wide and becomes INT_MAX in narrow. Where
// there is no number, both hold their fallback, and the fallback is not derived from the other
// column.
struct TextCase {
    const char* json; // the member "v" of a reply, as the server writes it
    long long wide;   // int64Of(..., kAny, kMissing)
    int narrow;       // intOf(..., kAny, kFallback)
};

// What the server can put where a number belongs, read through both JSON readers.
const TextCase kExtremes[] = {
    {"0", 0, 0},
    {"42", 42, 42},
    {"-42", -42, -42},
    {"2147483647", 2147483647LL, INT_MAX},
    {"2147483648", 2147483648LL, INT_MAX},
    {"-2147483648", -2147483648LL, INT_MIN},
    {"-2147483649", -2147483649LL, INT_MIN},
    {"4294967296", 4294967296LL, INT_MAX},
    {"9223372036854775807", LLONG_MAX, INT_MAX},
    {"9223372036854775808", LLONG_MAX, INT_MAX},
    {"-9223372036854775808", LLONG_MIN, INT_MIN},
    {"-9223372036854775809", LLONG_MIN, INT_MIN},
    {"1e300", LLONG_MAX, INT_MAX},
    {"-1e300", LLONG_MIN, INT_MIN},
    {"1e-300", 0, 0},
    {"7.9", 7, 7},
    {"-7.9", -7, -7},
    {"1.5e3", 1500, 1500},
    {"true", 1, 1},
    {"false", 0, 0},
    {"null", kMissing, kFallback},
    {"[]", kMissing, kFallback},
    {"{}", kMissing, kFallback},
    {"[1]", kMissing, kFallback},
    // Texts.
    {"\"17\"", 17, 17},
    {"\" -17\"", -17, -17},
    {"\"+17\"", 17, 17},
    {"\"12abc\"", 12, 12},
    {"\"7.9\"", 7, 7},
    {"\"-0.5\"", 0, 0},
    {"\"1e3\"", 1000, 1000},
    {"\"1E+3\"", 1000, 1000},
    {"\"1e\"", 1, 1},
    {"\"1e300\"", LLONG_MAX, INT_MAX},
    {"\"-1e300\"", LLONG_MIN, INT_MIN},
    {"\"1e400\"", LLONG_MAX, INT_MAX},
    {"\"9223372036854775807\"", LLONG_MAX, INT_MAX},
    {"\"9223372036854775808\"", LLONG_MAX, INT_MAX},
    {"\"-9223372036854775809\"", LLONG_MIN, INT_MIN},
    {"\"123456789012345678901234567890123456789012345678901234567890\"", LLONG_MAX, INT_MAX},
    {"\"-123456789012345678901234567890123456789012345678901234567890\"", LLONG_MIN, INT_MIN},
    {"\"-0000000000000000000000000000000000000042\"", -42, -42},
    {"\"9007199254740993.000000\"", 9007199254740993LL, INT_MAX},
    {"\"\"", kMissing, kFallback},
    {"\" \"", kMissing, kFallback},
    {"\"nan\"", kMissing, kFallback},
    {"\"NaN\"", kMissing, kFallback},
    {"\"-nan\"", kMissing, kFallback},
    {"\"inf\"", kMissing, kFallback},
    {"\"-Infinity\"", kMissing, kFallback},
    {"\"true\"", kMissing, kFallback},
    {"\"x1\"", kMissing, kFallback},
    {"\"-\"", kMissing, kFallback},
    {"\".5\"", kMissing, kFallback},
    {"\"0x10\"", 0, 0},
};

class ReplyNumberTest : public CoreTest {
protected:
    // Wraps the fragment as the only member, so "42" becomes {"v":42}; a text case must bring its
    // own quotes. The cast gives null when the reader returns nothing or something other than a
    // dictionary, so callers assert the result before using it.
    static Dictionary* replyOf(const std::string& json, bool haveInt) {
        const std::string text = "{\"v\":" + json + "}";
        return dynamic_cast<Dictionary*>(haveInt ? CJsonReader::CJsonToObjectHaveInt(text.c_str())
                                                 : CJsonReader::CJsonToObject(text.c_str()));
    }
};

// Texts are read from the front as far as they form a number: "12abc" gives 12, "1e" gives 1 and
// "0x10" gives 0, since reading stops at the x. A start that is no digit after the sign, as in
// ".5" or "x1", counts as no number. "9007199254740993.000000" is 2^53 + 1, which a double cannot
// hold, so its whole part must not pass through one.
TEST_F(ReplyNumberTest, ExtremesReadTheSameThroughBothReaders) {
    for (bool haveInt : {false, true})
        for (const TextCase& c : kExtremes) {
            // Names the reader along with the input, as each case runs twice and a failure would
            // otherwise not tell which pass it came from.
            SCOPED_TRACE(std::string(c.json) + (haveInt ? " (integer reader)" : " (text reader)"));
            Dictionary* reply = replyOf(c.json, haveInt);
            ASSERT_NE(reply, nullptr);
            EXPECT_EQ(ReplyNumber::int64Of(reply, "v", ReplyNumber::kAny, kMissing), c.wide);
            EXPECT_EQ(ReplyNumber::intOf(reply, "v", ReplyNumber::kAny, kFallback), c.narrow);
            // The key may be a C string or a std::string, or the caller may fetch the object
            // first; the three routes must agree.
            EXPECT_EQ(ReplyNumber::intOf(reply, std::string("v"), ReplyNumber::kAny, kFallback), c.narrow);
            EXPECT_EQ(ReplyNumber::intOf(reply->objectForKey("v"), ReplyNumber::kAny, kFallback), c.narrow);
        }
}

TEST_F(ReplyNumberTest, AMissingKeyOrNoReplyGivesTheFallbackUnclamped) {
    Dictionary* reply = replyOf("1", false);
    // kCount starts at 0, yet -1 comes back unchanged. Callers can therefore use a fallback
    // outside the range to recognise a missing member.
    EXPECT_EQ(ReplyNumber::intOf(reply, "other", ReplyNumber::kCount, -1), -1);
    EXPECT_EQ(ReplyNumber::intOf(nullptr, "v", ReplyNumber::kCount, 9), 9);
    EXPECT_EQ(ReplyNumber::int64Of(nullptr, "v", ReplyNumber::kTime, -3), -3);
    // The cast selects the overload for a boxed object. With no range or fallback given, a null
    // object reads as 0.
    EXPECT_EQ(ReplyNumber::intOf(static_cast<const engine::Object*>(nullptr)), 0);
    // A member that is present but null is treated like one that is absent.
    reply->setObject(JsonNull::Null(), "n");
    EXPECT_EQ(ReplyNumber::intOf(reply, "n", ReplyNumber::kAny, 5), 5);
}

// The range is applied to the 64-bit value first and the int limits after it. In the last row, -1
// is above the range's upper end of -4000000000 and becomes that end, which int cannot hold, so
// narrow is INT_MIN.
struct RangeCase {
    const char* json;
    ReplyNumber::Range range;
    long long wide;
    int narrow;
};

// The first four rows show that the named ranges start at 0. The fifth shows that kCount reaches
// beyond int, as 5000000000 survives in wide and only intOf cuts it.
const RangeCase kRanges[] = {
    {"-5", ReplyNumber::kCount, 0, 0},
    {"-9223372036854775808", ReplyNumber::kPrice, 0, 0},
    {"\"-1e300\"", ReplyNumber::kTime, 0, 0},
    {"-1", ReplyNumber::kId, 0, 0},
    {"5000000000", ReplyNumber::kCount, 5000000000LL, INT_MAX},
    {"50", {1, 10}, 10, 10},
    {"-50", {1, 10}, 1, 1},
    {"5", {1, 10}, 5, 5},
    {"\"1e300\"", {-3, 3}, 3, 3},
    {"-5000000000", {LLONG_MIN, -4000000000LL}, -5000000000LL, INT_MIN},
    {"-1", {LLONG_MIN, -4000000000LL}, -4000000000LL, INT_MIN},
};

TEST_F(ReplyNumberTest, AValueOutsideTheNamedRangeReadsAsItsNearerEnd) {
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(c.json);
        Dictionary* reply = replyOf(c.json, true);
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(ReplyNumber::int64Of(reply, "v", c.range, kMissing), c.wide);
        EXPECT_EQ(ReplyNumber::intOf(reply, "v", c.range, kFallback), c.narrow);
    }
}

// Decimals are cut toward zero, so -2.75 gives -2. The double 9223372036854775808.0 is 2^63, one
// above LLONG_MAX, and converting it directly would be undefined; it has to be caught by a
// comparison before the cast. Infinity has a nearer end and takes it, while NaN has none and gives
// the fallback, as containers do.
TEST_F(ReplyNumberTest, BoxesReadWithoutATripThroughText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct BoxCase {
        engine::Object* box;
        long long wide;
    } cases[] = {
        {engine::Integer::create(INT_MIN), INT_MIN},
        {engine::Integer::create(INT_MAX), INT_MAX},
        {engine::Double::create(1e300), LLONG_MAX},
        {engine::Double::create(-1e300), LLONG_MIN},
        {engine::Double::create(9223372036854775808.0), LLONG_MAX},
        {engine::Double::create(-9223372036854775808.0), LLONG_MIN},
        {engine::Double::create(-2.75), -2},
        {engine::Double::create(nan), kMissing},
        {engine::Double::create(inf), LLONG_MAX},
        {engine::Float::create(static_cast<float>(-inf)), LLONG_MIN},
        {engine::Float::create(std::numeric_limits<float>::quiet_NaN()), kMissing},
        {engine::Float::create(3.5F), 3},
        {engine::Bool::create(true), 1},
        {engine::Bool::create(false), 0},
        {engine::Array::create(), kMissing},
        {Dictionary::create(), kMissing},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.wide);
        EXPECT_EQ(ReplyNumber::int64Of(c.box, ReplyNumber::kAny, kMissing), c.wide);
        // The marker has to be tested first. It is a very small number itself and would otherwise
        // be clamped to INT_MIN instead of standing for the fallback.
        const int narrow = c.wide == kMissing ? kFallback
                           : c.wide > INT_MAX ? INT_MAX
                           : c.wide < INT_MIN ? INT_MIN
                                              : static_cast<int>(c.wide);
        EXPECT_EQ(ReplyNumber::intOf(c.box, ReplyNumber::kAny, kFallback), narrow);
    }
}

// The local readers the panels still hold read a text member as valueForKey's intValue does; the shared
// reader, with its defaults, reads the same wherever the text has no exponent.
TEST_F(ReplyNumberTest, WithItsDefaultsItReadsWhatTheLocalReadersRead) {
    const char* texts[] = {"0",          "-1",          "17",  " 8",          "12abc",        "7.9", "-0.5",
                           "",           "abc",         "nan", "99999999999", "-99999999999", "+3",  "0x1F",
                           "2147483647", "-2147483648", "--1", "1.",          "\t5",          "1 2"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Dictionary* reply = Dictionary::create();
        reply->setObject(engine::String::create(text), "v");
        // The expected value is taken from intValue itself, not from a table, so the two readers
        // are held to each other even for odd texts such as "--1" or "1 2".
        EXPECT_EQ(ReplyNumber::intOf(reply, "v"), reply->valueForKey("v")->intValue());
    }
    // The agreement also covers a boxed integer and a key that is not there, not just texts.
    Dictionary* reply = Dictionary::create();
    reply->setObject(engine::Integer::create(-12), "v");
    EXPECT_EQ(ReplyNumber::intOf(reply, "v"), reply->valueForKey("v")->intValue());
    EXPECT_EQ(ReplyNumber::intOf(reply, "missing"), reply->valueForKey("missing")->intValue());
}

// Each result is the exact one, clamped to int. 46340 squared is 2147395600 and fits; 46341
// squared would be 2147488281, above INT_MAX, and stops there.
struct ArithmeticCase {
    int a;
    int b;
    int sum;
    int difference;
    int product;
};

// The rows with INT_MIN cover its missing positive counterpart: INT_MIN times -1 would be
// 2147483648 and 0 minus INT_MIN likewise, so both give INT_MAX. By contrast, -1 minus INT_MIN is
// exactly INT_MAX and needs no clamping.
const ArithmeticCase kArithmetic[] = {
    {2, 3, 5, -1, 6},
    {-4, 6, 2, -10, -24},
    {INT_MAX, 1, INT_MAX, INT_MAX - 1, INT_MAX},
    {INT_MAX, INT_MAX, INT_MAX, 0, INT_MAX},
    {INT_MIN, -1, INT_MIN, INT_MIN + 1, INT_MAX},
    {INT_MIN, 1, INT_MIN + 1, INT_MIN, INT_MIN},
    {0, INT_MIN, INT_MIN, INT_MAX, 0},
    {-1, INT_MIN, INT_MIN, INT_MAX, INT_MAX},
    {INT_MIN, INT_MIN, INT_MIN, 0, INT_MAX},
    {65536, 65536, 131072, 0, INT_MAX},
    {-65536, 65536, 0, -131072, INT_MIN},
    {46341, 46341, 92682, 0, INT_MAX},
    {46340, 46340, 92680, 0, 2147395600},
};

TEST_F(ReplyNumberTest, ArithmeticKeptInIntSaturates) {
    for (const ArithmeticCase& c : kArithmetic) {
        SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
        EXPECT_EQ(ReplyNumber::add(c.a, c.b), c.sum);
        EXPECT_EQ(ReplyNumber::subtract(c.a, c.b), c.difference);
        EXPECT_EQ(ReplyNumber::multiply(c.a, c.b), c.product);
    }
    // The magnitude would be 2147483648, one more than int can hold, so it saturates; plain
    // negation would overflow.
    EXPECT_EQ(ReplyNumber::magnitude(INT_MIN), INT_MAX);
    EXPECT_EQ(ReplyNumber::magnitude(-5), 5);
    EXPECT_EQ(ReplyNumber::magnitude(INT_MAX), INT_MAX);
    EXPECT_EQ(ReplyNumber::saturated(LLONG_MAX), INT_MAX);
    EXPECT_EQ(ReplyNumber::saturated(LLONG_MIN), INT_MIN);
    EXPECT_EQ(ReplyNumber::saturated(-2147483649LL), INT_MIN);
    EXPECT_EQ(ReplyNumber::saturated(2147483647LL), INT_MAX);
    EXPECT_EQ(ReplyNumber::saturated(-12), -12);
}

TEST_F(ReplyNumberTest, ADecimalBecomesAnIntTowardZeroAndSaturates) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 2147483646.9 must lose only its fraction, whereas 2147483648.0 is already out of range.
    // INT_MAX turned into a float rounds up to 2147483648, so a bound compared in float would let
    // that value through to an undefined cast.
    const struct {
        double value;
        int expected;
    } cases[] = {
        {0.0, 0},
        {7.9, 7},
        {-7.9, -7},
        {-0.5, 0},
        {2147483646.9, 2147483646},
        {2147483647.0, INT_MAX},
        {2147483648.0, INT_MAX},
        {-2147483648.0, INT_MIN},
        {-2147483649.0, INT_MIN},
        {static_cast<double>(static_cast<float>(INT_MAX)), INT_MAX}, // 2^31 as a float
        {1e300, INT_MAX},
        {-1e300, INT_MIN},
        {inf, INT_MAX},
        {-inf, INT_MIN},
        {nan, kFallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ReplyNumber::toInt(c.value, kFallback), c.expected);
    }
    // Without a fallback argument, NaN becomes 0.
    EXPECT_EQ(ReplyNumber::toInt(nan), 0);
    EXPECT_EQ(ReplyNumber::toInt(std::numeric_limits<float>::infinity()), INT_MAX);
}

// A plain cast keeps the low bits: 65536 would become 0 and 65537 would become 1 in sixteen bits.
// Here both become 65535 for the unsigned types and 32767 for the signed ones. Negative values
// become 0 in an unsigned type instead of wrapping to a large number.
TEST_F(ReplyNumberTest, ANarrowedValueKeepsTheNearerEndNeverItsLowBits) {
    const struct {
        long long value;
        short asShort;
        unsigned short asUnsignedShort;
        int16_t asInt16;
        uint16_t asUint16;
        unsigned int asUnsigned;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {1234, 1234, 1234, 1234, 1234, 1234},
        {-1, -1, 0, -1, 0, 0},
        {32767, 32767, 32767, 32767, 32767, 32767},
        {32768, 32767, 32768, 32767, 32768, 32768},
        {65535, 32767, 65535, 32767, 65535, 65535},
        {65536, 32767, 65535, 32767, 65535, 65536},
        {65537, 32767, 65535, 32767, 65535, 65537},
        {-32769, -32768, 0, -32768, 0, 0},
        {INT_MAX, 32767, 65535, 32767, 65535, 2147483647U},
        {INT_MIN, -32768, 0, -32768, 0, 0},
        {4294967296LL, 32767, 65535, 32767, 65535, UINT_MAX},
        {LLONG_MIN, -32768, 0, -32768, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ReplyNumber::narrow<short>(c.value), c.asShort);
        EXPECT_EQ(ReplyNumber::narrow<unsigned short>(c.value), c.asUnsignedShort);
        EXPECT_EQ(ReplyNumber::narrow<int16_t>(c.value), c.asInt16);
        EXPECT_EQ(ReplyNumber::narrow<uint16_t>(c.value), c.asUint16);
        EXPECT_EQ(ReplyNumber::narrow<unsigned int>(c.value), c.asUnsigned);
    }
    // Evaluated while compiling, so narrow has to stay constexpr, and a wrong result here stops
    // the build.
    static_assert(ReplyNumber::narrow<short>(70000) == SHRT_MAX);
}

TEST_F(ReplyNumberTest, ASixteenBitFieldReadsInItsRange) {
    // Naming std::pair in the first element fixes the type for the braced ones after it. 40000 is
    // above the signed 16-bit maximum and must come through unchanged, while the others land on 0
    // or 65535.
    for (const auto& [json, expected] :
         {std::pair{"65536", 65535}, {"-1", 0}, {"40000", 40000}, {"\"1e300\"", 65535}}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(ReplyNumber::intOf(replyOf(json, true), "v", ReplyNumber::kUnsigned16), expected);
    }
}

} // namespace
