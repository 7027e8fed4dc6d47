// The direct JSON writer against the cJSON tree it replaced: the same text, byte for byte.
#include "net/base/CJsonWriter.h"

#include "CJsonWriterOracle.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/JsonNull.h"
#include "support/CoreTest.h"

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

class NamedString : public String {
public:
    using String::String;
};
class Counter : public Integer {
public:
    using Integer::Integer;
};
class Nothing : public JsonNull {};
class Record : public Dictionary {};
class List : public Array {};

template <typename T, typename... A> T* make(A&&... args) {
    T* o = new T(std::forward<A>(args)...);
    o->autorelease();
    return o;
}

String* str(const std::string& s) {
    return make<String>(s);
}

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

std::string written(Object* o, std::string out = std::string()) {
    CJsonWriter::ObjectToJson(o, out);
    return out;
}

std::string oracle(Object* o, std::string out = std::string()) {
    cjson_writer_oracle::write(o, out);
    return out;
}

class CJsonWriterDiffTest : public CoreTest {};

TEST_F(CJsonWriterDiffTest, TrickyContainersGiveTheOldText) {
    std::string controls;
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
             return dict({{"q\"k\\", str("\"a\\b/c\\\"")}});
         }},
        {"utf-8 and stray high bytes",
         [] {
             return list({str("héllo"), str("三国"), str("\xF0\x9F\x90\x89"), str("\x80\xff\xc3")});
         }},
        {"a NUL ends a string and a key",
         [] {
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
             return list({make<Integer>(INT_MIN), make<Integer>(INT_MAX), make<Integer>(0), make<Integer>(-1),
                          make<Integer>(1000000000)});
         }},
        {"float, double and bool members",
         [] {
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
             Dictionary* d = Dictionary::create();
             d->setObject(str("a"), static_cast<intptr_t>(-3));
             d->setObject(str("b"), static_cast<intptr_t>(INT_MAX));
             return d;
         }},
        {"removed and replaced entries",
         [] {
             Dictionary* d = dict({{"a", str("1")}, {"b", str("2")}, {"c", str("3")}});
             d->removeObjectForKey("b");
             d->setObject(str("4"), "a");
             return d;
         }},
        {"deep nesting",
         [] {
             Object* o = str("core");
             for (int i = 0; i < 300; ++i)
                 o = (i % 2) ? static_cast<Object*>(list({o})) : dict({{"k", o}});
             return o;
         }},
        {"long escaped text past the first buffer",
         [&] {
             std::string s;
             for (int i = 0; i < 20000; ++i)
                 s += (i % 7 == 0) ? controls.substr(i % 31, 1) : "é\"";
             return list({str(s), str(s)});
         }},
        {"many members",
         [] {
             Dictionary* d = Dictionary::create();
             for (int i = 0; i < 3000; ++i)
                 d->setObject(make<Integer>(i * 7919), "k" + std::to_string(i));
             return d;
         }},
    };
    for (const Case& c : cases) {
        Object* o = c.make();
        const std::string expected = oracle(o);
        EXPECT_EQ(written(o), expected) << c.what;
        // A longer earlier text, or a big buffer, is replaced completely.
        EXPECT_EQ(written(o, std::string(expected.size() + 5000, 'x')), expected) << c.what;
    }
}

// Random containers of every class, with strings of arbitrary bytes.
Object* randomObject(std::mt19937& rng, int depth) {
    std::uniform_int_distribution<int> kind(0, depth > 4 ? 6 : 9);
    auto randomText = [&] {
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
    default: {
        Dictionary* d = Dictionary::create();
        for (int n = std::uniform_int_distribution<int>(0, 5)(rng); n > 0; --n)
            d->setObject(randomObject(rng, depth + 1), randomText());
        return d;
    }
    }
}

TEST_F(CJsonWriterDiffTest, RandomContainersGiveTheOldText) {
    std::mt19937 rng(20260101);
    for (int i = 0; i < 2000; ++i) {
        Object* o = randomObject(rng, 0);
        ASSERT_EQ(written(o), oracle(o)) << "case " << i;
        if (i % 100 == 0) engine::AutoreleasePool::current().drain();
    }
}

} // namespace
