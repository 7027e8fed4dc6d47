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

std::string write(engine::Object* o) {
    std::string out;
    CJsonWriter::ObjectToJson(o, out);
    return out;
}

TEST_F(CJsonWriterTest, ValuesByClass) {
    struct Case {
        const char* what;
        engine::Object* value;
        const char* json;
    };
    const Case cases[] = {
        {"string", String::create("x\"y"), R"({"v":"x\"y"})"},
        {"integer", Integer::create(-12), R"({"v":-12})"},
        {"null", JsonNull::Null(), R"({"v":null})"},
        {"float is an empty object", engine::Float::create(1.5f), R"({"v":{}})"},
        {"double is an empty object", engine::Double::create(2.5), R"({"v":{}})"},
        {"bool is an empty object", engine::Bool::create(true), R"({"v":{}})"},
        {"empty dictionary", Dictionary::create(), R"({"v":{}})"},
        {"empty array", Array::create(), R"({"v":[]})"},
    };
    for (const Case& c : cases) {
        Dictionary* d = Dictionary::create();
        d->setObject(c.value, "v");
        EXPECT_EQ(write(d), c.json) << c.what;
    }
}

TEST_F(CJsonWriterTest, TopLevelShapes) {
    EXPECT_EQ(write(Dictionary::create()), "{}");
    Array* a = Array::create();
    a->addObject(Integer::create(1));
    a->addObject(String::create("two"));
    a->addObject(JsonNull::Null());
    EXPECT_EQ(write(a), R"([1,"two",null])");
    EXPECT_EQ(write(String::create("alone")), "{}");
}

TEST_F(CJsonWriterTest, KeepsKeyOrderAndIntegerKeysAsText) {
    Dictionary* d = Dictionary::create();
    for (const char* k : {"opt_key", "para", "stime", "opt_id"})
        d->setObject(String::create(k), k);
    EXPECT_EQ(write(d), R"({"opt_key":"opt_key","para":"para","stime":"stime","opt_id":"opt_id"})");
    Dictionary* byId = Dictionary::create();
    byId->setObject(String::create("b"), 20);
    byId->setObject(String::create("a"), 3);
    EXPECT_EQ(write(byId), R"({"20":"b","3":"a"})");
}

TEST_F(CJsonWriterTest, NullIsRefusedAndLeavesTheTextAlone) {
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

    auto* typed = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObjectHaveInt(json.c_str()));
    ASSERT_NE(typed, nullptr);
    auto* i = dynamic_cast<Integer*>(typed->objectForKey("i"));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->getValue(), 42);
    // Writing what was read gives the same text again.
    EXPECT_EQ(write(typed), json);
}

} // namespace
