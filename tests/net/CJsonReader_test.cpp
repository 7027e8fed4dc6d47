/*
 * Checks CJsonReader against fixed expectations: which engine object a JSON value becomes, how
 * containers nest, which texts read as null, and who owns the result. A value's outcome depends on
 * the reader called, plain or HaveInt, and on whether the value is a dictionary member or an array
 * element, so the table of value rules gives all four combinations and expectValue checks class
 * and content together. Results are autoreleased, so the tests release nothing themselves, and the
 * ownership test drains the pool to see them go.
 */
#include "net/base/CJsonReader.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/JsonNull.h"
#include "support/CoreTest.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Object;

// The class expected of a result: String, Integer or JsonNull.
enum class Kind { Text, Int, Null };

struct ValueCase {
    // A bare value, which the test wraps as a member and as an element: 2.5 becomes {"a":2.5} and
    // [2.5].
    const char* json;
    // Expected in the four places: plain member, plain element, integer-reader member and element.
    Kind plainMemberKind;
    const char* plainMember;
    Kind plainElementKind;
    const char* plainElement;
    Kind intMemberKind;
    const char* intMember;
    Kind intElementKind;
    const char* intElement;
};

// A number equal to its int value is written without decimals, and becomes an Integer in the
// integer reader. Any other keeps six decimals as a member but is cut towards zero as an element:
// 2.5 gives "2.500000" and 2, -2.75 gives "-2.750000" and -2. Booleans are text in both readers.
const ValueCase kValueRules[] = {
    {"\"abc\"", Kind::Text, "abc", Kind::Text, "abc", Kind::Text, "abc", Kind::Text, "abc"},
    {"0", Kind::Text, "0", Kind::Text, "0", Kind::Int, "0", Kind::Int, "0"},
    {"-17", Kind::Text, "-17", Kind::Text, "-17", Kind::Int, "-17", Kind::Int, "-17"},
    {"1e2", Kind::Text, "100", Kind::Text, "100", Kind::Int, "100", Kind::Int, "100"},
    {"0.5", Kind::Text, "0.500000", Kind::Text, "0", Kind::Text, "0.500000", Kind::Int, "0"},
    {"2.5", Kind::Text, "2.500000", Kind::Text, "2", Kind::Text, "2.500000", Kind::Int, "2"},
    {"-2.75", Kind::Text, "-2.750000", Kind::Text, "-2", Kind::Text, "-2.750000", Kind::Int, "-2"},
    // Beyond 32 bits the conversion saturates, so the number is not integral.
    {"3000000000", Kind::Text, "3000000000.000000", Kind::Text, "2147483647", Kind::Text, "3000000000.000000",
     Kind::Int, "2147483647"},
    {"2147483647", Kind::Text, "2147483647", Kind::Text, "2147483647", Kind::Int, "2147483647", Kind::Int,
     "2147483647"},
    {"true", Kind::Text, "1", Kind::Text, "1", Kind::Text, "1", Kind::Text, "1"},
    {"false", Kind::Text, "0", Kind::Text, "0", Kind::Text, "0", Kind::Text, "0"},
    {"null", Kind::Null, "", Kind::Null, "", Kind::Null, "", Kind::Null, ""},
};

// Returns void because the ASSERT macros leave the function with a plain return. Such a failure
// ends only this check, and the caller goes on with its next one.
void expectValue(Object* o, Kind kind, const char* text, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_NE(o, nullptr);
    switch (kind) {
    case Kind::Text: {
        auto* s = dynamic_cast<engine::String*>(o);
        ASSERT_NE(s, nullptr) << "not a String";
        EXPECT_EQ(s->getString(), text);
        break;
    }
    case Kind::Int: {
        auto* i = dynamic_cast<engine::Integer*>(o);
        ASSERT_NE(i, nullptr) << "not an Integer";
        // Compared as decimal text, so that the table can hold strings and integers in the same
        // columns.
        EXPECT_EQ(std::to_string(i->getValue()), text);
        break;
    }
    // A null has no content to compare, so text is ignored here.
    case Kind::Null:
        EXPECT_NE(dynamic_cast<JsonNull*>(o), nullptr) << "not a JsonNull";
        break;
    }
}

class CJsonReaderTest : public CoreTest {};

TEST_F(CJsonReaderTest, ValueRulesOfBothReaders) {
    for (const ValueCase& c : kValueRules) {
        const std::string member = std::string("{\"a\":") + c.json + "}";
        const std::string element = std::string("[") + c.json + "]";
        auto* pm = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(member.c_str()));
        auto* pe = dynamic_cast<Array*>(CJsonReader::CJsonToObject(element.c_str()));
        auto* im = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObjectHaveInt(member.c_str()));
        auto* ie = dynamic_cast<Array*>(CJsonReader::CJsonToObjectHaveInt(element.c_str()));
        // A dynamic_cast of null is null, so this catches both a refused text and a result of the
        // wrong container type.
        ASSERT_TRUE(pm && pe && im && ie) << c.json;
        ASSERT_EQ(pe->count(), 1u);
        ASSERT_EQ(ie->count(), 1u);
        expectValue(pm->objectForKey("a"), c.plainMemberKind, c.plainMember,
                    std::string("plain member ") + c.json);
        expectValue(pe->objectAtIndex(0), c.plainElementKind, c.plainElement,
                    std::string("plain element ") + c.json);
        expectValue(im->objectForKey("a"), c.intMemberKind, c.intMember, std::string("int member ") + c.json);
        expectValue(ie->objectAtIndex(0), c.intElementKind, c.intElement,
                    std::string("int element ") + c.json);
    }
}

TEST_F(CJsonReaderTest, FractionTextIsExactlyWhatPercentLfGives) {
    // None of these equals an int value, so all take the path with decimals; 1e300 and -1.5e10 are
    // whole but out of range. 1.0000005 and 2.0000015 lie near the middle between two results,
    // where the rounding hangs on the exact binary value.
    const char* numbers[] = {"1.0000005", "1e-7",  "-4e-7",   "123456789.123456789", "0.1",
                             "2.0000015", "1e300", "-1.5e10", "4294967296.5"};
    for (const char* n : numbers) {
        const std::string json = std::string("{\"a\":") + n + "}";
        auto* d = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(json.c_str()));
        ASSERT_NE(d, nullptr) << n;
        // The longest text comes from 1e300: 301 digits, the point and six decimals, 308
        // characters in all.
        char expected[512];
        std::snprintf(expected, sizeof expected, "%lf", std::strtod(n, nullptr));
        EXPECT_EQ(d->valueForKey("a")->getString(), expected) << n;
    }
}

TEST_F(CJsonReaderTest, NestedContainersFollowTheSameReader) {
    // The nearest container decides how a number reads: 0.5 keeps its decimals as a member, though
    // its dictionary sits in an array, while 1.5 directly in an array becomes 1.
    const char* text = R"({"body":{"list":[{"id":5,"f":0.5},[1.5,"x",null]],"n":{}},"e":[]})";
    auto* d = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text));
    ASSERT_NE(d, nullptr);
    auto* body = dynamic_cast<Dictionary*>(d->objectForKey("body"));
    ASSERT_NE(body, nullptr);
    auto* list = dynamic_cast<Array*>(body->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2u);
    auto* rec = dynamic_cast<Dictionary*>(list->objectAtIndex(0));
    ASSERT_NE(rec, nullptr);
    expectValue(rec->objectForKey("id"), Kind::Int, "5", "id");
    expectValue(rec->objectForKey("f"), Kind::Text, "0.500000", "f");
    auto* inner = dynamic_cast<Array*>(list->objectAtIndex(1));
    ASSERT_NE(inner, nullptr);
    expectValue(inner->objectAtIndex(0), Kind::Int, "1", "1.5 in an array");
    expectValue(inner->objectAtIndex(1), Kind::Text, "x", "x");
    expectValue(inner->objectAtIndex(2), Kind::Null, "", "null");
    // Empty containers arrive as objects with no entries, not as null.
    EXPECT_EQ(dynamic_cast<Dictionary*>(body->objectForKey("n"))->count(), 0u);
    EXPECT_EQ(dynamic_cast<Array*>(d->objectForKey("e"))->count(), 0u);
}

// Lists the keys in the order the dictionary iterates, which is what the order test compares.
std::vector<std::string> keys(Dictionary* d) {
    std::vector<std::string> k;
    for (engine::DictElement* e : *d)
        k.push_back(e->getStrKey());
    return k;
}

TEST_F(CJsonReaderTest, MemberOrderIsDocumentOrderAndALaterDuplicateWins) {
    // The keys are not in alphabetical order, so a dictionary that sorted them would fail.
    auto* d = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(R"({"z":1,"a":2,"m":3,"b":4})"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(keys(d), (std::vector<std::string>{"z", "a", "m", "b"}));
    auto* dup = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(R"({"a":1,"b":2,"a":3})"));
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(dup->valueForKey("a")->getString(), "3");
    EXPECT_EQ(keys(dup), (std::vector<std::string>{"b", "a"})); // a replaced entry counts as stored last
}

TEST_F(CJsonReaderTest, AnythingButAnObjectOrArrayReadsAsNull) {
    // Covers complete scalars, blank text and containers that are cut short or malformed. A broken
    // container gives null, not the part read so far.
    const char* texts[] = {"5", "\"text\"", "", "   ", "true", "null", "{", "{\"a\":}", "[1,", "garbage"};
    for (const char* t : texts) {
        EXPECT_EQ(CJsonReader::CJsonToObject(t), nullptr) << t;
        EXPECT_EQ(CJsonReader::CJsonToObjectHaveInt(t), nullptr) << t;
    }
    EXPECT_EQ(CJsonReader::CJsonToObject(nullptr), nullptr);
    // A null pointer is refused even when the length claims that there is text.
    EXPECT_EQ(CJsonReader::CJsonToObjectHaveInt(nullptr, 4), nullptr);
}

TEST_F(CJsonReaderTest, FirstCompleteValueCountsAndLengthBoundsTheText) {
    auto* d = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(R"({"a":"1"} {"b":2} trailing)"));
    ASSERT_NE(d, nullptr);
    // The second object is neither merged into the first nor an error.
    EXPECT_EQ(d->count(), 1u);
    // A buffer without a NUL: only length bytes are read.
    const char buffer[] = {'[', '7', ']', 'x', 'y'};
    // Three bytes end just after the bracket, so the x and y are not seen.
    auto* a = dynamic_cast<Array*>(CJsonReader::CJsonToObjectHaveInt(buffer, 3));
    ASSERT_NE(a, nullptr);
    expectValue(a->objectAtIndex(0), Kind::Int, "7", "bounded");
    EXPECT_EQ(CJsonReader::CJsonToObject(buffer, 2), nullptr); // "[7" is cut short
}

TEST_F(CJsonReaderTest, ResultIsAutoReleasedAndOwnsItsValues) {
    // Weak pointers do not keep their objects alive, so they can show when each one is freed.
    engine::WeakPtr<Object> top, inner;
    {
        Object* o = CJsonReader::CJsonToObject(R"({"a":{"b":[1]}})");
        ASSERT_NE(o, nullptr);
        top = o;
        inner = static_cast<Dictionary*>(o)->objectForKey("a");
        // The single count is the one the pool gives back when it drains.
        EXPECT_EQ(o->retainCount(), 1u);
        EXPECT_EQ(inner.get()->retainCount(), 1u); // held by its container only
    }
    // Draining frees the outer dictionary, which in turn lets go of the inner one, so both weak
    // pointers become empty.
    engine::AutoreleasePool::current().drain();
    EXPECT_FALSE(top);
    EXPECT_FALSE(inner);
}

TEST_F(CJsonReaderTest, JsonNullIsANewObjectEachTime) {
    JsonNull* a = JsonNull::Null();
    JsonNull* b = JsonNull::Null();
    // There is no shared null object, so a null value has to be recognised by its type and not by
    // comparing pointers.
    EXPECT_NE(a, b);
}

} // namespace
