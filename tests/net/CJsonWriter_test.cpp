/*
 * Pins the exact text CJsonWriter::ObjectToJson produces, using literal expectations. The tests
 * build containers by hand and compare the result byte for byte, so tabs, line breaks and key
 * order all count. A null object is checked apart, since it must leave the caller's text
 * untouched. The final test sends the text through both CJsonReader functions and writes one
 * result again, which ties the writer to the readers.
 */
#include "net/base/CJsonWriter.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "net/base/JsonNull.h"
#include "support/CoreTest.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Integer;
using engine::String;

class CJsonWriterTest : public CoreTest {};

// Starts from an empty string, so an empty result would mean that nothing was written.
std::string write(engine::Object* o) {
    std::string out;
    CJsonWriter::ObjectToJson(o, out);
    return out;
}

// Each value is wrapped as the member "v", because a value at the top level is not written by its
// own class; TopLevelShapes shows that for a string.
TEST_F(CJsonWriterTest, ValuesByClass) {
    struct Case {
        const char* what;
        engine::Object* value;
        const char* json;
    };
    const Case cases[] = {
        {"string", String::create("x\"y"), "{\n\t\"v\":\t\"x\\\"y\"\n}"},
        {"integer", Integer::create(-12), "{\n\t\"v\":\t-12\n}"},
        {"null", JsonNull::Null(), "{\n\t\"v\":\tnull\n}"},
        {"float is an empty object", engine::Float::create(1.5f), "{\n\t\"v\":\t{\n\t}\n}"},
        {"double is an empty object", engine::Double::create(2.5), "{\n\t\"v\":\t{\n\t}\n}"},
        {"bool is an empty object", engine::Bool::create(true), "{\n\t\"v\":\t{\n\t}\n}"},
        {"empty dictionary", Dictionary::create(), "{\n\t\"v\":\t{\n\t}\n}"},
        {"empty array", Array::create(), "{\n\t\"v\":\t[]\n}"},
    };
    for (const Case& c : cases) {
        Dictionary* d = Dictionary::create();
        d->setObject(c.value, "v");
        EXPECT_EQ(write(d), c.json) << c.what;
    }
}

TEST_F(CJsonWriterTest, TopLevelShapes) {
    // An empty object keeps its line break, while an empty array is just "[]".
    EXPECT_EQ(write(Dictionary::create()), "{\n}");
    Array* a = Array::create();
    a->addObject(Integer::create(1));
    a->addObject(String::create("two"));
    a->addObject(JsonNull::Null());
    EXPECT_EQ(write(a), R"([1, "two", null])");
    // A lone string gives an empty object, the same text as an empty dictionary, and its content
    // is lost.
    EXPECT_EQ(write(String::create("alone")), "{\n}");
}

TEST_F(CJsonWriterTest, KeepsKeyOrderAndIntegerKeysAsText) {
    Dictionary* d = Dictionary::create();
    // The keys are in no alphabetical order, so a writer that sorted them would fail here.
    for (const char* k : {"opt_key", "para", "stime", "opt_id"})
        d->setObject(String::create(k), k);
    EXPECT_EQ(write(d), "{\n\t\"opt_key\":\t\"opt_key\",\n\t\"para\":\t\"para\",\n\t\"stime\":\t\"stime\",\n"
                        "\t\"opt_id\":\t\"opt_id\"\n}");
    Dictionary* byId = Dictionary::create();
    // 20 goes in before 3 and must come out before it: integer keys are not sorted either.
    byId->setObject(String::create("b"), 20);
    byId->setObject(String::create("a"), 3);
    EXPECT_EQ(write(byId), "{\n\t\"20\":\t\"b\",\n\t\"3\":\t\"a\"\n}");
}

TEST_F(CJsonWriterTest, NestingIndentsOneTabPerLevelAndArraysCountAsALevel) {
    // {"a":{"b":[1,{"c":{}}]}}
    Dictionary* inner = Dictionary::create();
    inner->setObject(Dictionary::create(), "c");
    Array* list = Array::create();
    list->addObject(Integer::create(1));
    list->addObject(inner);
    Dictionary* a = Dictionary::create();
    a->setObject(list, "b");
    Dictionary* root = Dictionary::create();
    root->setObject(a, "a");
    // The root is level 1, "a" level 2, the array level 3 and the object inside it level 4. So "c"
    // stands behind four tabs and that object closes behind three, although the array itself
    // breaks no line.
    EXPECT_EQ(write(root),
              "{\n\t\"a\":\t{\n\t\t\"b\":\t[1, {\n\t\t\t\t\"c\":\t{\n\t\t\t\t}\n\t\t\t}]\n\t}\n}");
}

TEST_F(CJsonWriterTest, NullIsRefusedAndLeavesTheTextAlone) {
    // Has to exist before the call, or the line would not be captured.
    engine::LogCapture capture;
    std::string out = "before";
    CJsonWriter::ObjectToJson(nullptr, out);
    EXPECT_EQ(out, "before");
    EXPECT_TRUE(capture.contains("object cant't be NULL!"));
}

TEST_F(CJsonWriterTest, ReadingBackGivesTheSameValuesAndNesting) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("héllo"), "s");
    d->setObject(Integer::create(42), "i");
    d->setObject(JsonNull::Null(), "n");
    Array* list = Array::create();
    Dictionary* rec = Dictionary::create();
    rec->setObject(Integer::create(-1), "id");
    list->addObject(rec);
    list->addObject(Array::create());
    d->setObject(list, "list");
    const std::string json = write(d);

    // The cast covers two failures at once: a null result and a top level of another class both
    // give null.
    auto* plain = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(json.c_str()));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->valueForKey("s")->getString(), "héllo");
    EXPECT_EQ(plain->valueForKey("i")->getString(), "42"); // integers come back as text
    EXPECT_NE(dynamic_cast<JsonNull*>(plain->objectForKey("n")), nullptr);
    auto* list2 = dynamic_cast<Array*>(plain->objectForKey("list"));
    ASSERT_NE(list2, nullptr);
    ASSERT_EQ(list2->count(), 2u);
    EXPECT_EQ(static_cast<Dictionary*>(list2->objectAtIndex(0))->valueForKey("id")->getString(), "-1");
    EXPECT_NE(dynamic_cast<Array*>(list2->objectAtIndex(1)), nullptr);

    // Only this reader gives integers back as Integer. Writing the plain result would put 42 in
    // quotes, so the round trip to identical text is checked on this one.
    auto* typed = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObjectHaveInt(json.c_str()));
    ASSERT_NE(typed, nullptr);
    auto* i = dynamic_cast<Integer*>(typed->objectForKey("i"));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->getValue(), 42);
    // Writing what was read gives the same text again.
    EXPECT_EQ(write(typed), json);
}

} // namespace
