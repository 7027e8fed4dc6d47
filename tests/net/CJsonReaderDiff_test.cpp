// The direct reader against the cJSON-tree reader it replaced, on inputs where the two could part.
#include "net/CJsonOracle.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <string>
#include <vector>

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Object;

// Repeats whole units on both sides of inner: open {"a": and close } with depth 2 and inner {}
// give {"a":{"a":{}}}, which is three levels, since inner adds its own.
std::string nested(const std::string& open, const std::string& close, int depth, const std::string& inner) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += open;
    s += inner;
    for (int i = 0; i < depth; ++i)
        s += close;
    return s;
}

// Holds only texts and no expected results: those come from the oracle at run time, so a row can
// be added without working out what it should read as.
std::vector<std::string> trickyInputs() {
    using namespace std::string_literals;
    // Raw literals pass their backslashes on to the JSON parser, while in the ordinary ones \x01
    // is already a single byte. Rows with a NUL byte need the s suffix, because a string built
    // from a plain literal ends at the first NUL: "[1,\0 2]" would shrink to "[1,".
    std::vector<std::string> t = {
        // Escapes and \u.
        R"(["\b\f\n\r\t\"\\\/"])",
        R"({"a\nb":"\"q\"","t\\":1})",
        R"(["\x"])",
        R"(["\'"])",
        R"(["\u00e9\u00C9"])",
        R"(["\u20AC\u0800\u07FF\u0080\u007F"])",
        R"(["\uD83D\uDE00"])",
        R"(["\uDBFF\uDFFF\uD800\uDC00"])",
        R"(["\uD83D"])",
        R"(["\uDE00"])",
        R"(["\uD83Dx1234"])",
        R"(["\uD83D\u0041"])",
        R"(["\uD83D\uZZZZ"])",
        R"(["\uD83D\uDBFF"])",
        R"(["\uZZZZ"])",
        R"(["a\uZZZZb"])",
        R"(["a\u0000b"])",
        R"(["\u00"])",
        R"(["\u12"])",
        R"(["\u1234)",
        R"(["\uabc\\"])",
        R"(["\u\"abcd"])",
        R"(["\u\"ab\q"])",
        R"(["\uab\\"x])",
        R"(["\u12\"\uD800"])",
        R"({"k\u0000x":1,"k":2})",
        R"({"\u0041":1,"A":2})",
        R"(["\)",
        R"(["\\)",
        R"(["\\"])",
        R"(["\u004"])",
        R"(["\u004g"])",
        R"(["\uFFFF\uFFFE"])",
        // Raw bytes inside strings: control bytes, NUL, invalid UTF-8.
        "[\"a\tb\x01\x1f\"]",
        "[\"a\0b\",\"c\"]"s,
        "{\"k\0ey\":\"v\"}"s,
        "[\"\xff\xfe\"]",
        "{\"\xc3\":\"\xc3\x28\"}",
        "[\"\xed\xa0\x80\"]",
        "[\"\xf4\x90\x80\x80\"]",
        "[\"\xc0\xaf\"]",
        // Numbers.
        "[0,-0,-0.0,0.0]",
        "{\"a\":-0,\"b\":-0.0,\"c\":-0.5}",
        "[1e400,-1e400,1e-400]",
        "{\"a\":1e400,\"b\":-1e400,\"c\":1e-400,\"d\":-1e-400}",
        "[2147483647,2147483648,-2147483648,-2147483649]",
        "{\"a\":2147483647,\"b\":2147483648,\"c\":-2147483648,\"d\":-2147483649,\"e\":2147483647.5}",
        "{\"a\":-2147483648.5,\"b\":-2147483647.5,\"c\":4294967296}",
        "[1.5e3,1E3,1e+3,1e-3,1E-0]",
        "{\"a\":1.5e3,\"b\":1e-3,\"c\":12.5E1}",
        "[007,00,-007,0009.5]",
        "{\"a\":007,\"b\":-00.50}",
        "[.5]",
        "[-.5]",
        "{\"a\":-.5}",
        "[1.]",
        "[1e]",
        "[1e+]",
        "{\"a\":1e}",
        "[-]",
        "[--1]",
        "[+1]",
        "[1.5.5]",
        "[12-3]",
        "[1e5e5]",
        "[1+2]",
        "[0x10]",
        "[1,-]",
        "{\"a\":-}",
        "[123456789012345,-123456789012345,1234567890123456,9007199254740993]",
        "{\"a\":123456789012345,\"b\":999999999999999,\"c\":1000000000000000,\"d\":9007199254740993}",
        "[" + std::string(62, '1') + "]",
        "[" + std::string(63, '1') + "]",
        "[" + std::string(64, '1') + "]",
        "[" + std::string(100, '9') + "]",
        "{\"a\":" + std::string(63, '7') + "}",
        "{\"a\":0." + std::string(61, '5') + "}",
        "{\"a\":0." + std::string(70, '5') + "}",
        "[1.7976931348623157e308,4.9e-324,2.2250738585072014e-308]",
        "{\"a\":1.7976931348623157e308,\"b\":4.9e-324,\"c\":123456789.123456789,\"d\":0.0000005}",
        "{\"a\":1.0000005,\"b\":2.0000015,\"c\":-4e-7,\"d\":1e300}",
        // Literals.
        "[true,false,null]",
        "{\"t\":true,\"f\":false,\"n\":null}",
        "[tru]",
        "[nul]",
        "[fals]",
        "[nullx]",
        "[truex]",
        "[TRUE]",
        "[ null , true ]",
        "[n]",
        "{\"a\":nul}",
        // What follows the first value.
        "{\"a\":1} xyz",
        "[1]]",
        "[1]garbage",
        "{\"a\":1}}",
        "[1] [2]",
        "{\"a\":1},{\"b\":2}",
        "[1]\0[2]"s,
        // White space: every byte up to 32, NUL included; a BOM only at the very start.
        "\x01[\x02 1 \x1f]",
        "[ 1 ,\n 2 \r\t]",
        "[1,\0 2]"s,
        "{\0\"a\"\0:\0 1\0}"s,
        "\xEF\xBB\xBF[1]",
        "\xEF\xBB\xBF[]",
        "\xEF\xBB\xBF{}",
        " \xEF\xBB\xBF[1]",
        "[\xA0 1]",
        "[1\x7f]",
        "\xEF\xBB[1]",
        // Empty and broken containers.
        "[]",
        "{}",
        "[[]]",
        "{\"a\":{}}",
        "[ ]",
        "{ }",
        "[,]",
        "[1,]",
        "{\"a\":1,}",
        "{,}",
        "{\"a\"}",
        "{\"a\":}",
        "{1:2}",
        "{'a':1}",
        "{\"a\" 1}",
        "{\"a\":1 \"b\":2}",
        "[1 2]",
        "[",
        "{",
        "[ ",
        "{ ",
        "{\"a\":[1,{\"b\":[]},[]],\"c\":{\"d\":{}}}",
        // Duplicates keep the later value, stored last.
        "{\"a\":1,\"b\":2,\"a\":3}",
        "{\"a\":{\"x\":1},\"a\":[2],\"a\":\"s\"}",
        "[{\"a\":1,\"a\":1.5}]",
        // Cut short.
        "[\"abc",
        "{\"a\":1",
        "[1,2",
        "{\"a\"",
        "{\"a\":",
        "{\"a\":\"b",
        "{\"a\":[",
        "[{",
        "{\"",
        // Scalars read as null whether or not they parse.
        "5",
        "\"text\"",
        "true",
        "null",
        "-",
        "\"\\x\"",
        "",
        " ",
        "\0"s,
    };
    // Nesting around the limit, with arrays, objects and both, closed or not.
    for (int depth : {999, 1000, 1001}) {
        // The limit is 1000 levels, so the three depths fall just below, on and just above it.
        t.push_back(nested("[", "]", depth, ""));
        t.push_back(nested("[", "]", depth, "1"));
        // One wrapper fewer, because the innermost {} is a level too: 999 wrappers and {} make
        // 1000.
        t.push_back(nested("{\"a\":", "}", depth - 1, "{}"));
        // Each unit opens two levels and the inner [] adds one. With the halving rounded down, 999
        // gives 2 * 499 + 1 = 999 levels, while 1000 and 1001 both give 1001.
        t.push_back(nested("[{\"k\":", "}]", depth / 2, "[]"));
        // Drops the last closing bracket of 2 * depth characters, so the outermost array stays
        // open whatever its depth.
        t.push_back(nested("[", "]", depth, "").substr(0, static_cast<std::size_t>(2 * depth - 1)));
    }
    return t;
}

// Makes an input fit for a failure message: at most its first 80 bytes, with bytes outside
// printable ASCII written as \x and two hex digits.
std::string printable(const std::string& s) {
    std::string out;
    // The unsigned type matters: as a signed char, the byte 0xEF would be negative and be
    // formatted as ffffffef instead of ef.
    for (unsigned char c : s.substr(0, 80)) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            // Four characters and the terminator are needed, as an unsigned char never takes more
            // than two hex digits.
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02x", c);
            out += b;
        }
    }
    // The full size tells apart inputs that share their first 80 bytes: arrays nested 999 and 1000
    // deep show 1998 and 2000 bytes.
    return s.size() > 80 ? out + "... (" + std::to_string(s.size()) + " bytes)" : out;
}

class CJsonReaderDiffTest : public CoreTest {
protected:
    // Compares both readers on text; returns whether the text reads as a container.
    bool expectSameAsOracle(const std::string& text) {
        // Pointer and size are passed together so that NUL bytes inside the text reach the readers
        // instead of ending it.
        Object* plain = CJsonReader::CJsonToObject(text.data(), text.size());
        Object* withInt = CJsonReader::CJsonToObjectHaveInt(text.data(), text.size());
        // An empty string means no difference, so a failure prints the path of the first mismatch.
        // The last argument of the oracle's read selects the reader it imitates: false for the
        // plain one, true for the one that makes Integers.
        EXPECT_EQ(cjson_oracle::difference(plain, cjson_oracle::read(text.data(), text.size(), false)), "")
            << "plain reader on " << printable(text);
        EXPECT_EQ(cjson_oracle::difference(withInt, cjson_oracle::read(text.data(), text.size(), true)), "")
            << "integer reader on " << printable(text);
        // The results are autoreleased, and draining after each input keeps hundreds of trees from
        // piling up during a test. Nothing in them may be used from here on, so plain only serves
        // to tell whether there was a result.
        engine::AutoreleasePool::current().drain();
        return plain != nullptr;
    }
};

TEST_F(CJsonReaderDiffTest, TrickyInputsReadAsTheCJsonTreeDid) {
    // Adding up the returned bools counts the inputs that read as a container.
    int accepted = 0;
    const std::vector<std::string> inputs = trickyInputs();
    for (const std::string& text : inputs)
        accepted += expectSameAsOracle(text);
    // The table exercises both outcomes in earnest.
    EXPECT_GT(accepted, 60);
    // More than 60 inputs must be refused as well. The cast keeps the comparison between signed
    // numbers.
    EXPECT_LT(accepted, static_cast<int>(inputs.size()) - 60);
}

TEST_F(CJsonReaderDiffTest, EveryPrefixOfAMessageReadsAsTheCJsonTreeDid) {
    // Mixes a byte order mark, escapes, a surrogate pair, each kind of value and nested empty
    // containers, so that the cuts fall inside all of these.
    const std::string message =
        "\xEF\xBB\xBF "
        "{\"opt_id\":\"18003\",\"flag\":1,\"rate\":-0.25e1,\"big\":3000000000,\"esc\":\"a\\u00e9\\n"
        "\\uD83D\\uDE00\\\"\",\"list\":[{\"id\":5,\"f\":0.5,\"ok\":true,\"no\":false,\"n\":null},[1.5,\"x\",["
        "]],{}],"
        "\"id\":7} tail";
    int accepted = 0;
    // The bound is inclusive: the first prefix is empty and the last is the whole message.
    for (std::size_t n = 0; n <= message.size(); ++n)
        accepted += expectSameAsOracle(message.substr(0, n));
    // The tail is a space and four letters, so the lengths from size - 5 to size hold the closing
    // brace. Any shorter cut leaves the object open and reads as null.
    EXPECT_EQ(accepted, 6); // the whole object and the five cuts inside the tail after it
}

// The cJSON rules the oracle and the reader share, stated where they surprise.
TEST_F(CJsonReaderDiffTest, CJsonQuirksHold) {
    // Digits that are not hexadecimal count as code 0 instead of failing the parse, so both
    // strings get a NUL, and what follows it is lost.
    auto* badHex = dynamic_cast<Array*>(CJsonReader::CJsonToObject(R"(["\uZZZZafter","a\u0000b"])"));
    ASSERT_NE(badHex, nullptr);
    EXPECT_EQ(static_cast<engine::String*>(badHex->objectAtIndex(0))->getString(), ""); // U+0000 cuts it
    EXPECT_EQ(static_cast<engine::String*>(badHex->objectAtIndex(1))->getString(), "a");
    // Exactly 1000 levels still read; one more makes the whole text null, not just its inner part.
    EXPECT_NE(CJsonReader::CJsonToObject(nested("[", "]", 1000, "").c_str()), nullptr);
    EXPECT_EQ(CJsonReader::CJsonToObject(nested("[", "]", 1001, "").c_str()), nullptr);
    // The length must be given, as the constructor would otherwise stop at the NUL after three
    // characters.
    const std::string withNul("[1,\0 2]", 7);
    auto* a = dynamic_cast<Array*>(CJsonReader::CJsonToObject(withNul.data(), withNul.size()));
    ASSERT_NE(a, nullptr);
    // The NUL counts as white space between the comma and the 2, so both elements are read.
    EXPECT_EQ(a->count(), 2u);
    EXPECT_EQ(CJsonReader::CJsonToObject(R"(["\uD83D"])"), nullptr); // a lone high surrogate
    // However long, the run of digits is one number (1e99, saturated in an array).
    auto* big = dynamic_cast<Array*>(CJsonReader::CJsonToObject(("[1" + std::string(99, '0') + "]").c_str()));
    ASSERT_NE(big, nullptr);
    // An array element is written from the number's int value, which stops at the largest int. The
    // plain reader gives numbers as text, so the element is a String.
    EXPECT_EQ(static_cast<engine::String*>(big->objectAtIndex(0))->getString(), "2147483647");
}

} // namespace
