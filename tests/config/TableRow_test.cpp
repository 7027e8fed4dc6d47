/*
 * Pins down how the texts of a table row become values. The static parsers turn one text into a
 * number, and the row accessors find a field by name and apply the same kind of conversion. A
 * field that is absent or cannot be read gives zero, false, an empty text or an empty list, never
 * an error. Rows are built by hand from engine dictionaries, so no table file is involved.
 */
#include "config/base/TableRow.h"
#include "engine/String.h"
#include "engine/Value.h"

#include "config/ConfigTest.h"
#include "support/SharedHashKeys.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

class TableRowTest : public ConfigTest {};

namespace {
struct IntCase {
    const char* text;
    int value;
};
// The truncated member is what truncate gives for the parsed float: the fraction is cut toward
// zero, so 2.9 gives 2 and -1.5 gives -1.
struct FloatCase {
    const char* text;
    float value;
    int truncated;
};
} // namespace

// Leading whitespace is skipped, one sign is taken, and digits are read up to the first other
// character. "2.5" therefore stops at the point and gives 2, while "+-3" and "- 3" have no digit
// right after the sign and give 0.
TEST_F(TableRowTest, IntegersAreTheLeadingSignAndDigits) {
    // The longest texts exceed even 64 bits, so the clamp has to hold while digits are still being
    // added up. Leading zeros do not count toward the range, as the last case shows.
    const IntCase cases[] = {{"", 0},
                             {"12abc", 12},
                             {"2.5", 2},
                             {"-3", -3},
                             {"  7", 7},
                             {"abc", 0},
                             {"+4", 4},
                             {"07", 7},
                             {"-0", 0},
                             // Past the 32-bit range a value reads as the nearer end, never as its
                             // low 32 bits (4294967297 would wrap to 1, 2^31 to INT_MIN).
                             {"4294967297", INT_MAX},
                             {"2147483646", 2147483646},
                             {"2147483647", INT_MAX},
                             {"-2147483647", -2147483647},
                             {"2147483648", INT_MAX},
                             {"-2147483648", INT_MIN},
                             {"-2147483649", INT_MIN},
                             {"\t\n\v\f\r 12", 12},
                             {"+-3", 0},
                             {"-", 0},
                             {"- 3", 0},
                             {"9223372036854775807", INT_MAX},
                             {"9223372036854775808", INT_MAX},
                             {"99999999999999999999", INT_MAX},
                             {"-9223372036854775807", INT_MIN},
                             {"-9223372036854775808", INT_MIN},
                             {"-99999999999999999999", INT_MIN},
                             {"4294967295x", INT_MAX},
                             {"00000000000000000000042", 42}};
    for (const IntCase& c : cases)
        EXPECT_EQ(TableRow::toInt(c.text), c.value) << c.text;
}

TEST_F(TableRowTest, FloatsAreSinglePrecisionAndTruncationSaturates) {
    // 3e9 fits a float but not a 32-bit int, so the float comes back whole and only its truncation
    // is clamped to INT_MAX.
    const FloatCase cases[] = {{"", 0.0f, 0},          {"0.15", 0.15f, 0},      {"2.9", 2.9f, 2},
                               {"-1.5", -1.5f, -1},    {"12.5x", 12.5f, 12},    {"1e3", 1000.0f, 1000},
                               {"3e9", 3e9f, INT_MAX}, {"-3e9", -3e9f, INT_MIN}};
    for (const FloatCase& c : cases) {
        EXPECT_FLOAT_EQ(TableRow::toFloat(c.text), c.value) << c.text;
        EXPECT_EQ(TableRow::truncate(TableRow::toFloat(c.text)), c.truncated) << c.text;
    }
    // 1e300 is beyond single precision and becomes infinity. Casting infinity or NaN straight to
    // int is undefined in C++, so truncate has to handle both: the nearer end for infinity, 0 for
    // NaN.
    EXPECT_TRUE(std::isinf(TableRow::toFloat("1e300")));
    EXPECT_EQ(TableRow::truncate(TableRow::toFloat("1e300")), INT_MAX);
    EXPECT_EQ(TableRow::truncate(NAN), 0);
}

TEST_F(TableRowTest, DoublesReadAsTheCDecimalParseReadsThem) {
    struct DoubleCase {
        const char* text;
        double value;
    };
    // An exponent without digits is left unread, so "1e" is 1 and "2e+" is 2. Hexadecimal is
    // accepted too: "-0x1p-1" is -1 times 2 to the power -1, which is -0.5.
    const DoubleCase cases[] = {{" +2.5", 2.5},    {"+-1", 0.0},   {".5", 0.5},       {"-.25e1", -2.5},
                                {"5.", 5.0},       {"0x10", 16.0}, {"-0x1p-1", -0.5}, {"1e", 1.0},
                                {"2e+", 2.0},      {".", 0.0},     {"-", 0.0},        {"1e-400", 0.0},
                                {"\t7e2z", 700.0}, {"0.1", 0.1},   {"-0.0", 0.0}};
    for (const DoubleCase& c : cases)
        EXPECT_EQ(TableRow::toDouble(c.text), c.value) << c.text;
    // The sign needs its own check because -0.0 compares equal to 0.0, so the table above cannot
    // tell them apart.
    EXPECT_TRUE(std::signbit(TableRow::toDouble("-0")));
    EXPECT_TRUE(std::isinf(TableRow::toDouble("1e400")));
    EXPECT_TRUE(std::isinf(TableRow::toDouble("-inf")));
    EXPECT_TRUE(std::isnan(TableRow::toDouble("nan")));
    // Every digit counts in the rounding, as in the C parse.
    const char* hard[] = {"2.2250738585072011e-308",
                          "1.7976931348623157e308",
                          "4.9e-324",
                          "123456789012345678901234567890",
                          "0.30000000000000004",
                          "1e23",
                          "9007199254740993",
                          "2.47032822920623272e-324",
                          "0.1000000000000000055511151231257827"};
    // strtod supplies the expected value and the comparison is exact, so an error in the last bit
    // fails. For example, 9007199254740993 is 2^53 + 1, halfway between two doubles, and rounds to
    // the even one, 9007199254740992.
    for (const char* text : hard)
        EXPECT_EQ(TableRow::toDouble(text), std::strtod(text, nullptr)) << text;
}

TEST_F(TableRowTest, MissingFieldsAndContainersReadEmpty) {
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("5"), "A");
    row->setObject(engine::Dictionary::create(), "Inner");
    // A boxed number is a value like a text and reads as 9 below, whereas the nested dictionary is
    // a container and reads as empty or 0.
    row->setObject(engine::Integer::create(9), "Boxed");
    TableRow r(row);
    ASSERT_TRUE(r.exists());
    EXPECT_EQ(r.integer("A"), 5);
    EXPECT_EQ(r.text("Inner"), "");
    EXPECT_EQ(r.integer("Inner"), 0);
    EXPECT_EQ(r.integer("Boxed"), 9);
    EXPECT_EQ(r.text("Missing"), "");
    EXPECT_FLOAT_EQ(r.real("Missing"), 0.0f);
    EXPECT_FALSE(r.flag("Missing"));
}

TEST_F(TableRowTest, ARowThatIsNotADictionaryIsMissing) {
    // A null row is a valid argument, so the result of TableRow::child can be wrapped without
    // checking it first.
    TableRow none(nullptr);
    EXPECT_FALSE(none.exists());
    TableRow text(engine::String::create("1"));
    EXPECT_FALSE(text.exists());
    EXPECT_EQ(text.integer("A"), 0);
    engine::Dictionary* parent = engine::Dictionary::create();
    parent->setObject(engine::String::create("x"), "3");
    // The key "3" is present but holds a text, and child hands out dictionaries only.
    EXPECT_EQ(TableRow::child(parent, 3), nullptr);
    EXPECT_EQ(TableRow::child(nullptr, 3), nullptr);
}

// These texts are what a row number is looked up by, so they carry no padding and no plus sign; a
// different form would miss the keys in the files.
TEST_F(TableRowTest, KeysAreDecimalTexts) {
    EXPECT_EQ(TableRow::key(0), "0");
    EXPECT_EQ(TableRow::key(-3), "-3");
    EXPECT_EQ(TableRow::key(105), "105");
}

TEST_F(TableRowTest, ListsComeFromArraysOrCommaTexts) {
    engine::Dictionary* row = engine::Dictionary::create();
    // Splitting at the commas gives "1001", "", "1002" and "". The empty pieces are dropped, which
    // leaves two entries with "1002" at index 1.
    row->setObject(engine::String::create("1001,,1002,"), "Ids");
    engine::Array* nodes = engine::Array::create();
    nodes->addObject(engine::String::create("a"));
    // The number comes back from list() as the text "4", which is what makes the cast to
    // engine::String below valid.
    nodes->addObject(engine::Integer::create(4));
    row->setObject(nodes, "Nodes");
    TableRow r(row);
    engine::Array* ids = r.list("Ids");
    ASSERT_EQ(ids->count(), 2u);
    EXPECT_EQ(static_cast<engine::String*>(ids->objectAtIndex(1))->getString(), "1002");
    engine::Array* fromArray = r.list("Nodes");
    ASSERT_EQ(fromArray->count(), 2u);
    EXPECT_EQ(static_cast<engine::String*>(fromArray->objectAtIndex(1))->getString(), "4");
    // A missing field still gives an array, so callers can loop over the result without a null
    // check.
    EXPECT_EQ(r.list("Missing")->count(), 0u);
    engine::AutoreleasePool::current().drain();
}

// Field names read as views of their bytes: slices of a longer text, literals and std::strings name the
// same field; a name that differs in any way, or shares only the stored name's hash, reads as missing.
TEST_F(TableRowTest, FieldsAreReadByTheBytesOfTheirNames) {
    // Two different names with the same hash. Only the first is stored, so finding the second
    // would mean the lookup compared hashes and not bytes.
    const auto [shared, sharing] = keysSharingAHash("f");
    // Three names run together: bytes 0 to 8, 9 to 35 and 36 to 39. A slice of the first two has
    // no terminator after it, so a lookup that ignored the view's length would run on into the
    // next name.
    const std::string names = "LevelNeedTheLongestFieldNameOfTheRowCost";
    const std::string_view all(names);
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("12"), "LevelNeed");
    row->setObject(engine::String::create("2.5"), "TheLongestFieldNameOfTheRow");
    row->setObject(engine::String::create("-7"), "Cost");
    row->setObject(engine::String::create("3"), shared);
    // The empty name is a field like any other, so asking for it must find this text and not count
    // as missing.
    row->setObject(engine::String::create("1001,1002"), "");
    struct Case {
        const char* what;
        std::string_view name;
        // A null here separates a missing field from one with an empty text; text() gives "" for
        // both, and only object() tells them apart.
        const char* text; // null: missing
        int integer;
        unsigned listed; // pieces of the text as a list
    };
    const Case cases[] = {
        {"a slice at the start", all.substr(0, 9), "12", 12, 1},
        {"a slice past the inline room", all.substr(9, 27), "2.5", 2, 1},
        {"a slice at the end", all.substr(36), "-7", -7, 1},
        {"a literal", "Cost", "-7", -7, 1},
        {"the stored name of a shared hash", shared, "3", 3, 1},
        {"the other name of the hash", sharing, nullptr, 0, 0},
        {"the empty name as a null view", std::string_view(), "1001,1002", 1001, 2},
        {"the empty name as a literal", "", "1001,1002", 1001, 2},
        {"a prefix of a name", all.substr(0, 5), nullptr, 0, 0},
        {"a name and the next byte", all.substr(0, 10), nullptr, 0, 0},
        {"a long name but its last byte", all.substr(9, 26), nullptr, 0, 0},
        {"a name in another case", "cost", nullptr, 0, 0},
    };
    const TableRow r(row);
    for (const Case& c : cases) {
        // The same bytes at another address, now with a terminator. Both forms are asked for, so
        // the answer cannot depend on where the name is stored; for the null view the copy is a
        // real empty string.
        const std::string copy(c.name);
        for (const std::string_view name : {c.name, std::string_view(copy)}) {
            EXPECT_EQ(r.object(name) != nullptr, c.text != nullptr) << c.what;
            EXPECT_EQ(r.text(name), c.text ? c.text : "") << c.what;
            EXPECT_EQ(r.integer(name), c.integer) << c.what;
            EXPECT_EQ(r.list(name)->count(), c.listed) << c.what;
        }
        EXPECT_EQ(r.text(copy), r.text(c.name)) << c.what;
    }
    // A child by a slice of its key.
    engine::Dictionary* parent = engine::Dictionary::create();
    parent->setObject(row, "row_1");
    // The first five bytes of "row_12" are "row_1", the stored key. The whole text is a different
    // key and finds nothing.
    EXPECT_EQ(TableRow::child(parent, std::string_view("row_12").substr(0, 5)), row);
    EXPECT_EQ(TableRow::child(parent, std::string_view("row_12")), nullptr);
    // Drained last, because the rows and lists used above may live in the pool.
    engine::AutoreleasePool::current().drain();
}
