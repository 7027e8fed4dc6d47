/*
 * Builds engine object trees, mostly from JSON text through CJsonReader, and checks the indented
 * text CJsonPrintObject makes of them, the switch that lets it log, and the masking of values
 * under secret keys. The switch is process-wide: it is set by setDebugDump or read from
 * VELMO_DEBUG_DUMP, and that reading is kept until a reset. A test must therefore set the switch
 * or the variable before the call that depends on it. Logged text is gathered by a LogCapture
 * created ahead of the printing calls.
 */
#include "net/base/CJsonPrintObject.h"

#include "core/base/SingletonRegistry.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "net/base/JsonNull.h"
#include "support/CoreTest.h"

#include <cstdlib>

namespace {

using engine::Dictionary;

class CJsonPrintObjectTest : public CoreTest {
protected:
    // The variable belongs to the process, so it would outlive the test that set it and turn the
    // dump on in a later one.
    void TearDown() override {
        unsetenv("VELMO_DEBUG_DUMP");
        CoreTest::TearDown();
    }
    // Joining with a newline lets one search cover the whole capture, while a match cannot run
    // from the end of one line into the next.
    std::string allLogs(const engine::LogCapture& c) {
        std::string all;
        for (const auto& l : c.lines())
            all += l + "\n";
        return all;
    }
};

TEST_F(CJsonPrintObjectTest, TreeLayout) {
    auto* d = dynamic_cast<Dictionary*>(
        CJsonReader::CJsonToObjectHaveInt(R"({"a":"x","n":3,"z":null,"l":[1,{"b":"y"}]})"));
    ASSERT_NE(d, nullptr);
    // The reader turns a fraction into text, so a Float has to be put in by hand. 0.5 is exact in
    // binary, which keeps rounding out of the expected 0.500000.
    d->setObject(engine::Float::create(0.5f), "f");
    // Compared to the last space. Each closing bracket stands three columns left of its opening
    // one: the inner brace opens at 11 and closes at 8, the list at 7 and 4, the outermost at 3
    // and 0.
    const std::string expected = "JSON_LOG:   {\n"
                                 "   a = x;\n"
                                 "   n = 3;\n"
                                 "   z = null;\n"
                                 "   l =\n"
                                 "       (\n"
                                 "       1;\n"
                                 "           {\n"
                                 "           b = y;\n"
                                 "        }\n"
                                 "    )\n"
                                 "   f = 0.500000;\n"
                                 "}\n";
    EXPECT_EQ(CJsonPrintObject::describe(d), expected);
    // Null gives the bare prefix, with neither padding nor a final newline.
    EXPECT_EQ(CJsonPrintObject::describe(nullptr), "JSON_LOG:null");
}

TEST_F(CJsonPrintObjectTest, NothingIsLoggedWhileTheDebugDumpIsOff) {
    auto* d = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(R"({"flag":1,"body":{"x":"visible"}})"));
    // One capture spans both halves, so the two lines counted at the end also show that the first
    // pair of calls added none.
    engine::LogCapture capture;
    EXPECT_FALSE(CJsonPrintObject::isDebugDump());
    CJsonPrintObject::Print(d);
    CJsonPrintObject::dumpMessage("recv 18003_1", d);
    EXPECT_TRUE(capture.lines().empty());
    CJsonPrintObject::setDebugDump(true);
    CJsonPrintObject::Print(d);
    CJsonPrintObject::dumpMessage("recv 18003_1", d);
    // The text of a tree holds newlines, yet each call adds a single captured line. The assertion
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(capture.lines().size(), 2u);
    // Searching backwards from position 0 can match only there, so this tests the start of the
    // line.
    EXPECT_EQ(capture.lines()[0].rfind("JSON_LOG:", 0), 0u);
    EXPECT_EQ(capture.lines()[1].rfind("recv 18003_1 ", 0), 0u);
    EXPECT_TRUE(capture.contains("visible"));
}

TEST_F(CJsonPrintObjectTest, EnvironmentSwitchesTheDumpOn) {
    // Must come before the first isDebugDump call of the test, which fixes the answer.
    setenv("VELMO_DEBUG_DUMP", "1", 1);
    EXPECT_TRUE(CJsonPrintObject::isDebugDump());
}

TEST_F(CJsonPrintObjectTest, TheEnvironmentIsReadOnceUntilTheReset) {
    struct Case {
        const char* value; // null: unset
        bool on;
    };
    // Letter case does not matter for the words that switch on, and an empty value counts as off,
    // like an unset one.
    const Case cases[] = {{"1", true},  {"TRUE", true}, {"on", true}, {"Yes", true},
                          {"0", false}, {"off", false}, {"", false},  {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        // Without the reset the previous row's answer would stand: "0" would still read as on
        // after "Yes".
        CJsonPrintObject::resetForTests();
        if (c.value)
            setenv("VELMO_DEBUG_DUMP", c.value, 1);
        else
            unsetenv("VELMO_DEBUG_DUMP");
        EXPECT_EQ(CJsonPrintObject::isDebugDump(), c.on);
        // Read once: a later change of the environment is not seen until the reset.
        setenv("VELMO_DEBUG_DUMP", c.on ? "0" : "1", 1);
        EXPECT_EQ(CJsonPrintObject::isDebugDump(), c.on);
    }
    // The reading is forgotten by the per-test reset.
    SingletonRegistry::releaseAllForTests();
    // The last row was unset and read as off, and the loop then left the variable at "1", so only
    // a fresh reading can give true.
    EXPECT_TRUE(CJsonPrintObject::isDebugDump());
}

// Every secret key, at the top, nested in a dictionary, inside an array, and holding a container.
TEST_F(CJsonPrintObjectTest, SecretValuesNeverReachTheLog) {
    CJsonPrintObject::setDebugDump(true);
    const char* secrets[] = {"UserPwd",   "Pwd",   "Token",    "QuickToken", "ServerToken", "PSign",
                             "Sign",      "pyKey", "Code",     "LockKey",    "VK",          "PaymentKey",
                             "OrdersNum", "token", "QuickUid", "AccountId",  "RCKey"};
    // Runs on across the keys, so no two values are alike: UserPwd gets S1cret0 to S4cret3, and
    // Pwd starts at S1cret4.
    int n = 0;
    for (const char* key : secrets) {
        SCOPED_TRACE(key);
        const std::string v1 = "S1cret" + std::to_string(n++);
        const std::string v2 = "S2cret" + std::to_string(n++);
        const std::string v3 = "S3cret" + std::to_string(n++);
        const std::string v4 = "S4cret" + std::to_string(n++);
        // The number in front of "cret" tells the place of a leak: 1 the top level, 2 a nested
        // dictionary, 3 a dictionary in an array, 4 a container held by the secret key itself.
        const std::string json = "{\"" + std::string(key) + "\":\"" + v1 + "\",\"para\":{\"deep\":{\"" + key +
                                 "\":" + "\"" + v2 + "\"}},\"list\":[{\"" + key + "\":\"" + v3 + "\"}],\"" +
                                 key + "x\":\"shown\",\"holder\":{\"" + key + "\":{\"inner\":\"" + v4 +
                                 "\",\"n\":[7]}}}";
        engine::Object* o = CJsonReader::CJsonToObjectHaveInt(json.c_str());
        ASSERT_NE(o, nullptr) << json;
        engine::LogCapture capture;
        CJsonPrintObject::Print(o);
        CJsonPrintObject::dumpMessage("send", o);
        const std::string logs = allLogs(capture);
        for (const std::string& v : {v1, v2, v3, v4})
            EXPECT_EQ(logs.find(v), std::string::npos) << logs;
        // Each of the two texts masks several values but the count is 2, so it counts lines and
        // not marks.
        EXPECT_EQ(capture.count("***"), 2);
        EXPECT_NE(logs.find(std::string(key) + " = ***;"), std::string::npos);
        EXPECT_NE(logs.find("shown"), std::string::npos); // a key that only starts like a secret is shown
    }
}

TEST_F(CJsonPrintObjectTest, SecretNumbersAreRedactedToo) {
    CJsonPrintObject::setDebugDump(true);
    // The integer reader makes 918273 an Integer, so masking must not depend on the value being
    // text. The array shows that it reaches elements, which have no key of their own.
    engine::Object* o = CJsonReader::CJsonToObjectHaveInt(R"({"VK":918273,"Code":[55501]})");
    engine::LogCapture capture;
    CJsonPrintObject::Print(o);
    EXPECT_FALSE(capture.contains("918273"));
    EXPECT_FALSE(capture.contains("55501"));
}

TEST_F(CJsonPrintObjectTest, SecretKeysAreMatchedWholeWithoutCase) {
    struct Case {
        const char* key;
        bool secret;
    };
    // "Tokens" and "MyToken" contain a secret key at the start or the end, so neither a prefix nor
    // a suffix match would pass.
    const Case cases[] = {{"Token", true},   {"TOKEN", true},    {"token", true},    {"pykey", true},
                          {"Tokens", false}, {"MyToken", false}, {"opt_key", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(CJsonPrintObject::isSecretKey(c.key), c.secret) << c.key;
}

} // namespace
