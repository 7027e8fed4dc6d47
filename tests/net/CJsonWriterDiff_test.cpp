// The direct JSON writer against cJSON's formatted print (cJSON_Print) of the tree it replaced: the same
// text, byte for byte.
#include "net/base/CJsonWriter.h"

#include "CJsonWriterOracle.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "net/base/JsonNull.h"
#include "support/CoreTest.h"

#include <cjson/cJSON.h>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Integer;
using engine::Object;
using engine::String;

// The oracle's valueNode finds texts, integers and nulls by dynamic_cast, so a NamedString, a
// Counter and a Nothing must be written exactly like their base classes.
class NamedString : public String {
public:
    using String::String;
};
class Counter : public Integer {
public:
    using Integer::Integer;
};
class Nothing : public JsonNull {};
// The oracle's fill compares typeid, so a Record or a List is never walked and comes out as an
// empty object. That holds even for List, because only an exact Array turns its node into an
// array.
class Record : public Dictionary {};
class List : public Array {};

// Hands the reference from new to the autorelease pool, so callers must not release the result.
// The cases can then nest these calls freely, and the pointer must not be used after a drain
// unless something else holds a reference.
template <typename T, typename... A> T* make(A&&... args) {
    T* o = new T(std::forward<A>(args)...);
    o->autorelease();
    return o;
}

String* str(const std::string& s) {
    return make<String>(s);
}

// Inserts in the order written, and the text follows the dictionary's iteration order. setObject
// takes the value before the key, the reverse of the pairs here.
Dictionary* dict(std::initializer_list<std::pair<std::string, Object*>> members) {
    Dictionary* d = Dictionary::create();
    for (const auto& [k, v] : members)
        d->setObject(v, k);
    return d;
}

Array* list(std::initializer_list<Object*> elements) {
    Array* a = Array::create();
    for (Object* o : elements)
        a->addObject(o);
    return a;
}

// The text is taken by value, so a caller can start the writer from a filled string and see
// whether anything of it survives.
std::string written(Object* o, std::string out = std::string()) {
    CJsonWriter::ObjectToJson(o, out);
    return out;
}

// The root of the oracle's tree starts as an object node. A top-level value that is neither an
// exact Dictionary nor an exact Array therefore prints as an empty object, whatever it holds.
std::string oracle(Object* o, std::string out = std::string()) {
    cjson_writer_oracle::write(o, out);
    return out;
}

class CJsonWriterDiffTest : public CoreTest {};

TEST_F(CJsonWriterDiffTest, TrickyContainersGiveTheOldText) {
    std::string controls;
    // Starts at 1 because the oracle reads texts as C strings and a zero byte would cut this one
    // off at its start; the NUL case below covers that. With 0x7f added, the string has 31 + 1 =
    // 32 bytes.
    for (int c = 1; c < 0x20; ++c)
        controls += static_cast<char>(c);
    controls += "\x7f";

    struct Case {
        const char* what;
        std::function<Object*()> make;
    };
    const Case cases[] = {
        {"control characters",
         [&] {
             return dict({{"c", str(controls)}});
         }},
        {"control characters in a key",
         [&] {
             return dict({{controls, str("v")}});
         }},
        {"quotes, backslashes, slash",
         [] {
             // cJSON escapes the quote and the backslash but prints the slash as it is.
             return dict({{"q\"k\\", str("\"a\\b/c\\\"")}});
         }},
        {"utf-8 and stray high bytes",
         [] {
             // The last string is no valid UTF-8. cJSON does not check the encoding when it
             // prints, so bytes from 0x80 up must pass through unchanged.
             return list({str("héllo"), str("三国"), str("\xF0\x9F\x90\x89"), str("\x80\xff\xc3")});
         }},
        {"a NUL ends a string and a key",
         [] {
             // The explicit lengths carry the zero byte into the std::string; a plain literal
             // would already stop there. The expected member is "ke" with the text "ab".
             return dict({{std::string("ke\0y", 4), str(std::string("ab\0cd", 5))}});
         }},
        {"empty string and key",
         [] {
             return dict({{"", str("")}});
         }},
        {"empty containers",
         [] {
             return dict({{"d", Dictionary::create()}, {"a", Array::create()}});
         }},
        {"nested empties",
         [] {
             return list({list({list({})}), dict({{"a", dict({{"b", dict({})}})}})});
         }},
        {"integer limits",
         [] {
             // The oracle passes integers through cJSON_CreateNumber as a double, which holds
             // every 32-bit value exactly, so both limits must appear digit for digit.
             return list({make<Integer>(INT_MIN), make<Integer>(INT_MAX), make<Integer>(0), make<Integer>(-1),
                          make<Integer>(1000000000)});
         }},
        {"float, double and bool members",
         [] {
             // None of these three classes is a String, an Integer or a JsonNull, so valueNode
             // falls through to an empty object and their values never reach the text.
             return dict({{"f", make<engine::Float>(1.0f)},
                          {"d", make<engine::Double>(-2.5)},
                          {"b", make<engine::Bool>(true)},
                          {"in", list({make<engine::Bool>(false), make<engine::Double>(3.0)})}});
         }},
        {"value subclasses",
         [] {
             return dict(
                 {{"s", make<NamedString>("named\n")}, {"i", make<Counter>(-7)}, {"n", make<Nothing>()}});
         }},
        {"container subclasses",
         [] {
             return list({make<Record>(), make<List>(), dict({{"r", make<Record>()}})});
         }},
        {"top-level dictionary subclass", [] { return make<Record>(); }},
        {"top-level array subclass", [] { return make<List>(); }},
        {"top-level string", [] { return str("alone"); }},
        {"top-level integer", [] { return make<Integer>(5); }},
        {"top-level null", [] { return JsonNull::Null(); }},
        {"top-level float", [] { return make<engine::Float>(1.5f); }},
        {"integer keys",
         [] {
             // Integer keys are written as their decimal text, here "-3" and "2147483647".
             Dictionary* d = Dictionary::create();
             d->setObject(str("a"), static_cast<intptr_t>(-3));
             d->setObject(str("b"), static_cast<intptr_t>(INT_MAX));
             return d;
         }},
        {"removed and replaced entries",
         [] {
             // Both writers walk the same dictionary, so the expectation follows wherever the
             // replaced "a" stands. What is checked is that "b" leaves no stray separator and that
             // "a" appears once, with its new value.
             Dictionary* d = dict({{"a", str("1")}, {"b", str("2")}, {"c", str("3")}});
             d->removeObjectForKey("b");
             d->setObject(str("4"), "a");
             return d;
         }},
        {"deep nesting",
         [] {
             // Wraps the string 300 times: i = 0 gives a dictionary, i = 1 an array, and so on up
             // to an array outermost. The cast gives both arms of the conditional a common type.
             Object* o = str("core");
             for (int i = 0; i < 300; ++i)
                 o = (i % 2) ? static_cast<Object*>(list({o})) : dict({{"k", o}});
             return o;
         }},
        {"long escaped text past the first buffer",
         [&] {
             // Every seventh step adds one control character, the others the three bytes of é and
             // a quote: 2858 + 17142 * 3 = 54284 bytes before escaping. As 7 and 31 share no
             // factor, i % 31 reaches all 31 control characters, while 0x7f at index 31 is left
             // out.
             std::string s;
             for (int i = 0; i < 20000; ++i)
                 s += (i % 7 == 0) ? controls.substr(i % 31, 1) : "é\"";
             return list({str(s), str(s)});
         }},
        {"many members",
         [] {
             Dictionary* d = Dictionary::create();
             // The largest value is 2999 * 7919 = 23749081, well inside an int.
             for (int i = 0; i < 3000; ++i)
                 d->setObject(make<Integer>(i * 7919), "k" + std::to_string(i));
             return d;
         }},
    };
    for (const Case& c : cases) {
        Object* o = c.make();
        // Computed before the writer runs, because its length also sizes the filler text of the
        // second comparison.
        const std::string expected = oracle(o);
        EXPECT_EQ(written(o), expected) << c.what;
        // A longer earlier text, or a big buffer, is replaced completely.
        EXPECT_EQ(written(o, std::string(expected.size() + 5000, 'x')), expected) << c.what;
    }
}

// cJSON's own formatted print of a JSON text, or "<unparsed>".
std::string printedByCJson(const char* json) {
    cJSON* root = cJSON_Parse(json);
    // Neither marker is JSON the writer could produce, so a failed parse or print shows up as a
    // mismatch with its cause in the message.
    if (!root) return "<unparsed>";
    // cJSON_Print hands its buffer to the caller, so it is copied and freed apart from the tree.
    char* text = cJSON_Print(root);
    std::string out = text ? text : "<unprinted>";
    cJSON_free(text);
    cJSON_Delete(root);
    return out;
}

// Each document goes through both readers and is held to the oracle. For documents the integer
// reader keeps, the text must also equal cJSON's print of the document, a check that does not lean
// on the oracle. The plain reader is left out there because it turns integers into texts, which
// would be printed in quotes.
TEST_F(CJsonWriterDiffTest, DocumentsReadAndWrittenGiveCJsonsFormattedText) {
    struct Document {
        const char* what;
        const char* json;
        // Whether the integer reader keeps every value as cJSON parsed it (texts, 32-bit integers,
        // nulls), so that the written text is also cJSON's print of the document itself.
        bool keptByReader;
    };
    const Document documents[] = {
        {"flat object", R"({"a":"x","b":1,"c":null})", true},
        {"nesting", R"({"a":{"b":{"c":{"d":[1,[2,[3,{"e":{"f":"g"}}]]]}}},"h":2})", true},
        {"empty containers", R"({"o":{},"a":[],"ao":[{}, {}],"aa":[[]],"oa":{"x":[]},"oo":{"y":{}}})", true},
        {"top-level array of objects", R"([{"a":1},{},[{"b":[{}]}],"s",null,[]])", true},
        {"top-level empty object", "{}", true},
        {"top-level empty array", "[]", true},
        {"unicode", R"({"\u540d\u5b57":"\u5218\u5907","emoji":"\ud83d\udc09","mixed":"caf\u00e9 \u4e2d"})",
         true},
        {"control characters", R"({"c":"\u0001\u001f\b\f\n\r\t\"\\\/\u007f","k\u0002\n":"v"})", true},
        {"integers", R"([0,1,-1,42,-42,1000000000,2147483647,-2147483648])", true},
        {"large integers", R"([2147483648,-2147483649,9007199254740993,1e15,123456789012345678])", false},
        {"fractions", R"({"a":0.5,"b":-2.25,"c":[0.5,-1.75,2.5],"d":1e-7,"e":0.1})", false},
        {"1e300", R"({"big":1e300,"list":[1e300,-1e300],"small":1e-300})", false},
        {"negative zero", R"({"z":-0.0,"list":[-0.0,0,-0]})", false},
        {"booleans", R"({"t":true,"f":false,"l":[true,false]})", false},
        {"envelope",
         R"({"opt_key":"98001_2","stime":1400000000,"para":{"test":{"freeMemory":0,)"
         R"("usedMemory":0,"Jcoin":11}},"opt_id":98001})",
         true},
    };
    for (const Document& d : documents) {
        for (const bool haveInt : {false, true}) {
            Object* o =
                haveInt ? CJsonReader::CJsonToObjectHaveInt(d.json) : CJsonReader::CJsonToObject(d.json);
            // Needed before the comparison: for a null object the writer and the oracle both leave
            // the text empty, so a failed read would pass as equal.
            ASSERT_NE(o, nullptr) << d.what;
            const std::string text = written(o);
            EXPECT_EQ(text, oracle(o)) << d.what << (haveInt ? " (integer reader)" : "");
            if (haveInt && d.keptByReader) {
                EXPECT_EQ(text, printedByCJson(d.json)) << d.what;
            }
        }
    }
}

TEST_F(CJsonWriterDiffTest, EveryBufferBoundaryGivesTheSameText) {
    // Runs of small writes (empty objects, a Float written as one, separators) at several depths, so
    // that some write ends exactly at the end of the first buffer, whatever its offset.
    for (int depth = 0; depth < 4; ++depth) {
        // At depth 0 an element adds 6 bytes, "{\n\t}" and the separator; each wrapper adds a tab,
        // which makes 7, 8 and 9 bytes at the next depths. The end of the text thus moves in
        // different strides.
        for (int count = 0; count < 400; ++count) {
            Array* run = Array::create();
            for (int i = 0; i < count; ++i)
                run->addObject(i % 3 == 2 ? static_cast<Object*>(make<engine::Float>(1.0f))
                                          : Dictionary::create());
            Object* o = run;
            for (int d = 0; d < depth; ++d)
                o = (d % 2) ? static_cast<Object*>(list({o})) : dict({{"k", o}});
            ASSERT_EQ(written(o), oracle(o)) << "depth " << depth << ", count " << count;
        }
        // One depth makes 79800 elements, so the pool is emptied between depths. No container from
        // the finished loop may be used after this.
        engine::AutoreleasePool::current().drain();
    }
}

// Random containers of every class, with strings of arbitrary bytes.
Object* randomObject(std::mt19937& rng, int depth) {
    // Kinds 0 to 6 are leaves, and 7 to 9 are containers. Past depth 4 only leaves are drawn,
    // which ends the recursion: a container at depth 4 has children at depth 5 and they have none.
    std::uniform_int_distribution<int> kind(0, depth > 4 ? 6 : 9);
    auto randomText = [&] {
        // Lengths run from 0 to 12 and bytes from 0 to 255, so empty texts and texts cut by a zero
        // byte both occur, as keys too.
        std::string s(std::uniform_int_distribution<int>(0, 12)(rng), '\0');
        for (char& c : s)
            c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
        return s;
    };
    switch (kind(rng)) {
    case 0:
    case 1:
        return str(randomText());
    case 2:
        // The generator yields 32 unsigned bits; the cast spreads them over the whole int range,
        // negatives included.
        return make<Integer>(static_cast<int>(rng()));
    case 3:
        return JsonNull::Null();
    case 4:
        return make<engine::Double>(0.5);
    case 5:
        return make<engine::Bool>(true);
    case 6:
        return make<NamedString>(randomText());
    case 7: {
        Array* a = Array::create();
        for (int n = std::uniform_int_distribution<int>(0, 5)(rng); n > 0; --n)
            a->addObject(randomObject(rng, depth + 1));
        return a;
    }
    // Kinds 8 and 9 both land here, so dictionaries are drawn twice as often as arrays. Two equal
    // random keys replace one another, so there may be fewer members than draws.
    default: {
        Dictionary* d = Dictionary::create();
        for (int n = std::uniform_int_distribution<int>(0, 5)(rng); n > 0; --n)
            d->setObject(randomObject(rng, depth + 1), randomText());
        return d;
    }
    }
}

TEST_F(CJsonWriterDiffTest, RandomContainersGiveTheOldText) {
    // The fixed seed lets a failing case number be repeated with the same build. The sequences of
    // the distributions are up to the standard library, so another platform may see other objects.
    std::mt19937 rng(20260101);
    for (int i = 0; i < 2000; ++i) {
        Object* o = randomObject(rng, 0);
        ASSERT_EQ(written(o), oracle(o)) << "case " << i;
        // Runs after the comparison, when o is no longer needed.
        if (i % 100 == 0) engine::AutoreleasePool::current().drain();
    }
}

} // namespace
