/*
 * Checks the string object and the boxed numbers: parsing, formatting, raw bytes, comparison,
 * copying and conversion back to text. The fixture clears the assertion count before each test,
 * then drains the autorelease pool and expects the count to be still zero, so misuse that only
 * shows on release also fails the test. Number parsing runs from a table in which one row holds
 * the expected result of every kind of read. The ownership tests rely on create functions
 * returning pooled objects and duplicate() returning one the caller must adopt.
 */
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/String.h"
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

namespace {
class StringTest : public ::testing::Test {
protected:
    void SetUp() override { resetAssertionCount(); }
    // Draining comes first so that assertions raised while pooled objects are released are still
    // counted.
    void TearDown() override {
        AutoreleasePool::current().drain();
        EXPECT_EQ(assertionCount(), 0);
    }
};

struct NumericCase {
    const char* text;
    int intValue;
    double doubleValue;
    bool boolValue;
};

// Parsing skips leading blanks, takes a sign and stops at the first character that doesn't fit, so
// "1e3" is 1 as an integer but 1000 as a double. The boolean is false for just the exact texts "",
// "0" and "false"; "00", "FALSE" and a single blank are true.
const NumericCase kNumericCases[] = {
    {"7.9", 7, 7.9, true},  {"12abc", 12, 12, true}, {"abc", 0, 0, true},    {"", 0, 0, false},
    {"-5", -5, -5, true},   {"-0.5", 0, -0.5, true}, {"  42", 42, 42, true}, {"+3", 3, 3, true},
    {"0x10", 0, 16, true}, // strtod reads hexadecimal, the integer parse is decimal
    {"1e3", 1, 1000, true}, {"3.5kg", 3, 3.5, true}, {"0", 0, 0, false},     {"false", 0, 0, false},
    {"true", 0, 0, true},   {"2", 2, 2, true},       {"00", 0, 0, true},     {"FALSE", 0, 0, true},
    {" ", 0, 0, true},
};
} // namespace

TEST_F(StringTest, NumericAndBoolReadsFollowTheCParse) {
    for (const NumericCase& c : kNumericCases) {
        String s(c.text);
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(s.intValue(), c.intValue);
        EXPECT_EQ(s.int64Value(), static_cast<long long>(c.intValue));
        EXPECT_DOUBLE_EQ(s.doubleValue(), c.doubleValue);
        EXPECT_FLOAT_EQ(s.floatValue(), static_cast<float>(c.doubleValue));
        EXPECT_EQ(s.boolValue(), c.boolValue);
    }
}

TEST_F(StringTest, IntegerReadsOutOfRangeSaturateInsteadOfWrapping) {
    // Keeping only the low 32 bits would give 1215752191 here, a believable but wrong number.
    EXPECT_EQ(String("99999999999").intValue(), INT_MAX);
    EXPECT_EQ(String("-99999999999").intValue(), INT_MIN);
    EXPECT_EQ(String("2147483647").intValue(), INT_MAX);
    EXPECT_EQ(String("-2147483648").intValue(), INT_MIN);
    // This is 2 to the 53rd plus one, which a double can't hold, so a parse that went through
    // floating point would be off by one.
    EXPECT_EQ(String("9007199254740993").int64Value(), 9007199254740993LL);
    EXPECT_EQ(String("99999999999999999999").int64Value(), LLONG_MAX);
}

TEST_F(StringTest, UnsignedReadIsTheIntegerParseModulo2To32) {
    // Above INT_MAX but within 32 unsigned bits; going through intValue() would stop at
    // 2147483647.
    EXPECT_EQ(String("4000000000").uintValue(), 4000000000u);
    EXPECT_EQ(String("-1").uintValue(), 4294967295u);
    EXPECT_EQ(String("17").uintValue(), 17u);
    EXPECT_EQ(String("x").uintValue(), 0u);
}

TEST_F(StringTest, CreateWithFormatIsPooledAndFormatted) {
    std::size_t pooled = AutoreleasePool::current().size();
    String* s = String::createWithFormat("%d-%s-%.2f", 3, "x", 1.5);
    EXPECT_EQ(s->getString(), "3-x-1.50");
    EXPECT_EQ(s->length(), 8u);
    EXPECT_EQ(s->retainCount(), 1u);
    // Exactly one object joins the pool, and the single reference counted above is the pool's.
    EXPECT_EQ(AutoreleasePool::current().size(), pooled + 1);
    EXPECT_EQ(String::createWithFormat("%s", "")->getString(), "");
}

TEST_F(StringTest, InitWithFormatReformatsInPlace) {
    RefPtr<String> s = String::createWithFormat("%d", 1);
    String* before = s.get();
    EXPECT_TRUE(s->initWithFormat("%s=%d", "gold", 250));
    EXPECT_EQ(s.get(), before);
    EXPECT_EQ(s->getString(), "gold=250");
    EXPECT_EQ(s->intValue(), 0);
    // Longer than any fixed buffer a formatter might use.
    std::string big(5000, 'q');
    EXPECT_TRUE(s->initWithFormat("<%s>", big.c_str()));
    EXPECT_EQ(s->length(), 5002u);
    EXPECT_EQ(s->getString(), "<" + big + ">");
    // A short text after the 5002-character one shows that nothing of the longer content remains.
    EXPECT_TRUE(s->initWithFormat("%d", 42));
    EXPECT_EQ(s->getString(), "42");
}

TEST_F(StringTest, CreateWithDataKeepsEmbeddedBytes) {
    // The explicit length is what carries the bytes past the zero; reading this as a C string
    // would end after "a". A null pointer gives an empty string whatever length is passed.
    const unsigned char data[] = {'a', 0, 'b'};
    String* s = String::createWithData(data, sizeof data);
    EXPECT_EQ(s->length(), 3u);
    EXPECT_EQ(s->getString(), std::string("a\0b", 3));
    EXPECT_EQ(String::createWithData(nullptr, 5)->length(), 0u);
}

TEST_F(StringTest, CompareAndEquality) {
    String a("abc");
    EXPECT_EQ(a.compare("abc"), 0);
    EXPECT_LT(a.compare("abd"), 0);
    EXPECT_GT(a.compare(nullptr), 0);
    String b("abc");
    Integer i(3);
    EXPECT_TRUE(a.isEqual(&b));
    EXPECT_FALSE(a.isEqual(&i));
    EXPECT_FALSE(a.isEqual(nullptr));
}

TEST_F(StringTest, CopyHasItsOwnCountAndIdentity) {
    RefPtr<String> a = String::create("x");
    // Raises the source's count so that a copy which took over the count along with the text would
    // not show 1.
    a->retain();
    String b(*a);
    EXPECT_EQ(b.retainCount(), 1u);
    EXPECT_NE(b.getObjectId(), a->getObjectId());
    EXPECT_EQ(b.getString(), "x");
    a->release();
    RefPtr<String> dup = RefPtr<String>::adopt(static_cast<String*>(a->duplicate()));
    EXPECT_NE(dup.get(), a.get());
    EXPECT_EQ(dup->retainCount(), 1u);
    dup->setString("y");
    EXPECT_EQ(a->getString(), "x");
}

TEST_F(StringTest, BoxesHoldTheirValuesAndDuplicateIndependently) {
    Integer* i = Integer::create(-12);
    Float* f = Float::create(0.25f);
    Double* d = Double::create(2.5);
    Bool* b = Bool::create(true);
    EXPECT_EQ(i->getValue(), -12);
    EXPECT_EQ(f->getValue(), 0.25f);
    EXPECT_EQ(d->getValue(), 2.5);
    EXPECT_TRUE(b->getValue());
    RefPtr<Integer> copy = RefPtr<Integer>::adopt(static_cast<Integer*>(i->duplicate()));
    ASSERT_NE(dynamic_cast<Integer*>(copy.get()), nullptr);
    copy->setValue(7);
    EXPECT_EQ(i->getValue(), -12);
    EXPECT_EQ(copy->retainCount(), 1u);
}

TEST_F(StringTest, BoxedValueTextIsShortestDecimal) {
    struct Case {
        RefPtr<Object> box;
        const char* text;
    };
    // Shortest means the fewest digits that identify the value in its own type: 0.1f gives "0.1",
    // whereas widening it to double first would give 0.10000000149011612. Whole doubles have no
    // ".0", and both a null box and a plain Object give empty text.
    const Case cases[] = {
        {Integer::create(-12), "-12"}, {Integer::create(0), "0"},    {Float::create(0.5f), "0.5"},
        {Float::create(0.1f), "0.1"},  {Double::create(0.1), "0.1"}, {Double::create(1e20), "1e+20"},
        {Double::create(-3), "-3"},    {Bool::create(true), "1"},    {Bool::create(false), "0"},
        {String::create("t"), "t"},    {RefPtr<Object>(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxedValueText(c.box.get()), c.text);
    Object plain;
    EXPECT_EQ(boxedValueText(&plain), "");
}
