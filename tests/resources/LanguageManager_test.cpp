// The language table: the general lookup with its fallback, both substitution rules, server messages,
// the per-account key prefix and guide flags, the splitter and the reload after an update.
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/AssetMisses.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "net/base/JsonNull.h"
#include "resources/LanguageManager.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

// Exercises the language manager against the test package, from plain lookup through substitution
// to reloading. Most tests build value lists with strings(), call the shared manager through
// lang() and compare the text, and some also watch the log or the record of missing keys. The
// account tests set the player first, because the settings keys are built from the player's ids.
// The last two tests change the search paths before their first lookup, since that lookup decides
// which table is loaded.
Array* strings(const std::vector<std::string>& items) {
    Array* a = Array::create();
    for (const std::string& s : items)
        a->addObject(String::create(s));
    return a;
}

// Turns an engine list into a vector that can be compared and printed. A null list gives an empty
// vector. The cast is unchecked, so the list may hold only String objects.
std::vector<std::string> texts(Array* a) {
    std::vector<std::string> out;
    for (unsigned int i = 0; a && i < a->count(); ++i)
        out.push_back(static_cast<String*>(a->objectAtIndex(i))->getString());
    return out;
}

class LanguageManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
    }
    // The leading :: is needed because the helper texts(Array*) in this namespace hides the global
    // function of the same name.
    LanguageManager* lang() { return ::texts(); }
};

struct LookupCase {
    const char* key;
    const char* expected;
    bool missing; // logged as missing
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LookupCase. It makes a failing case show its key instead of raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.key;
}
class GeneralLookup : public LanguageManagerTest, public ::testing::WithParamInterface<LookupCase> {};

} // namespace

// Runs three getters on the same key to show that they share one fallback. Each is one lookup,
// which is why a missing key is logged and counted three times.
TEST_P(GeneralLookup, LanguageThenLanguage1ThenTheKey) {
    const LookupCase& c = GetParam();
    engine::LogCapture log;
    engine::AssetMisses misses;
    EXPECT_EQ(lang()->getLanguageByKey(c.key, nullptr, nullptr), c.expected);
    EXPECT_EQ(lang()->getCCStringByKeyChar(c.key, nullptr, nullptr), c.expected);
    EXPECT_EQ(lang()->getLanguageByKeyReplaceArray(c.key, nullptr), c.expected);
    EXPECT_EQ(log.contains(std::string("没有发现语言包 ") + c.key), c.missing);
    EXPECT_EQ(log.count("没有发现语言包"), c.missing ? 3 : 0);
    // Recorded by the key alone, once a lookup; a key that "language1" answers is no miss.
    EXPECT_EQ(misses.count(engine::AssetKind::LanguageKey, c.key), c.missing ? 3 : 0);
    // Repeated misses of one key share a single entry whose count grows, so the list holds one
    // item although the count is 3.
    EXPECT_EQ(misses.list().size(), c.missing ? 1u : 0u) << misses.describe();
}

// An empty text in "language" counts as absent and sends the lookup on to "language1", whereas an
// empty text found there is accepted. The {S0} in "secondOnly" survives because the test passes no
// values.
INSTANTIATE_TEST_SUITE_P(
    Fallback, GeneralLookup,
    ::testing::Values(LookupCase{"both", "城池", false}, // "language" wins
                      LookupCase{"emptyHere", "emptyHere",
                                 true},                         // empty in "language", absent in "language1"
                      LookupCase{"emptyBoth", "", false},       // "language1" answers even with an empty text
                      LookupCase{"notText", "备用文字", false}, // not a text in "language"
                      LookupCase{"secondOnly", "第二{S0}", false}, LookupCase{"nowhere", "nowhere", true}));

// The key itself contains {S0}, so substituting into the fallback would show up as "x nowhere". A
// null key gives an empty text.
TEST_F(LanguageManagerTest, AMissingKeyComesBackWithoutSubstitution) {
    EXPECT_EQ(lang()->getLanguageByKey("{S0} nowhere", nullptr, strings({"x"})), "{S0} nowhere");
    EXPECT_EQ(lang()->getCCStringByKeyChar("{S0} nowhere", strings({"{S0}"}), strings({"x"})),
              "{S0} nowhere");
    EXPECT_EQ(lang()->getCCStringByKeyChar(nullptr, nullptr, nullptr), "");
}

// The text is "{S0}-{S1}". By index, "a" fills {S0} and the result is "a-b". By name, "a" belongs
// to the first listed placeholder, {S1}, which gives "b-a".
TEST_F(LanguageManagerTest, IndexSubstitutionIgnoresTheFirstListAndNamedFollowsIt) {
    Array* names = strings({"{S1}", "{S0}"});
    Array* values = strings({"a", "b"});
    EXPECT_EQ(lang()->getLanguageByKey("pair", names, values), "a-b");
    EXPECT_EQ(lang()->getLanguageByKeyChar("pair", names, values), "a-b");
    EXPECT_EQ(lang()->getCCStringByKeyChar("pair", names, values), "b-a");
}

// Index substitution makes one pass per value in rising order, and each pass fills all occurrences
// of its placeholder. Text inserted by a pass is not searched again by that pass, but later passes
// do see it.
TEST_F(LanguageManagerTest, SubstitutionEdgeCases) {
    EXPECT_EQ(lang()->getLanguageByKeyReplaceArray("twice", strings({"刘备"})), "刘备与刘备");
    // A value holding its own placeholder is inserted once.
    EXPECT_EQ(lang()->getLanguageByKeyReplaceArray("one", strings({"x{S0}"})), "x{S0}");
    // A value for {S0} holding {S1} is filled by the pass for {S1}.
    EXPECT_EQ(lang()->getLanguageByKeyReplaceArray("one", strings({"<{S1}>", "y"})), "<y>");
    // Too few values leave placeholders; extra values change nothing.
    EXPECT_EQ(lang()->getLanguageByKeyReplaceArray("pair", strings({"a"})), "a-{S1}");
    EXPECT_EQ(lang()->getLanguageByKeyReplaceArray("one", strings({"a", "b", "c"})), "a");
    // Named: fewer values than placeholders leave the rest; an empty placeholder list changes nothing.
    EXPECT_EQ(lang()->getCCStringByKeyChar("pair", strings({"{S0}", "{S1}"}), strings({"a"})), "a-{S1}");
    EXPECT_EQ(lang()->getCCStringByKeyChar("pair", Array::create(), strings({"a"})), "{S0}-{S1}");
    // The placeholder list ends at its first element that is not a text.
    Array* names = Array::create();
    names->addObject(String::create("{S0}"));
    names->addObject(Dictionary::create());
    names->addObject(String::create("{S1}"));
    // The dictionary ends the list instead of being skipped, so {S1} stays unfilled although
    // values remain.
    EXPECT_EQ(lang()->getCCStringByKeyChar("pair", names, strings({"a", "b", "c"})), "a-{S1}");
}

// The arguments fill {S0}, {S1} and so on in order. The closing nullptr marks the end of the
// arguments and is required, since a variadic function cannot tell how many it was given.
TEST_F(LanguageManagerTest, TheVariadicFormEqualsTheListForm) {
    const std::string ex = lang()->getCCStringByKeyCharEx("pair", "甲", "乙", nullptr);
    EXPECT_EQ(ex, "甲-乙");
    EXPECT_EQ(ex, lang()->getCCStringByKeyChar("pair", strings({"{S0}", "{S1}"}), strings({"甲", "乙"})));
    EXPECT_EQ(lang()->getCCStringByKeyCharEx("pair", nullptr), "{S0}-{S1}");
}

// A key missing from "message" gives an empty text, unlike the general lookup, which returns the
// key.
TEST_F(LanguageManagerTest, MessageSectionTexts) {
    EXPECT_STREQ(lang()->getMessageByKey("1002", strings({"{S0}"}), strings({"50"})), "50元宝不足");
    EXPECT_STREQ(lang()->getMessageByKey("both", nullptr, nullptr), ""); // not in "message"
}

// The text comes from the server's dictionary and not from the language table, and still gets its
// placeholders filled. A JSON null gives the key followed by ":null", while any other value that
// is not a text gives an empty result. No entry, or no dictionary, is also empty.
TEST_F(LanguageManagerTest, ServerMessagesAreTheFirstEntry) {
    EXPECT_STREQ(lang()->getMessageByServerMsg(nullptr, nullptr, nullptr), "");
    EXPECT_STREQ(lang()->getMessageByServerMsg(Dictionary::create(), nullptr, nullptr), "");

    Dictionary* null = Dictionary::create();
    null->setObject(JsonNull::Null(), "1001");
    // A second entry, to show that it is ignored.
    null->setObject(String::create("later"), "1002");
    EXPECT_STREQ(lang()->getMessageByServerMsg(null, nullptr, nullptr), "1001:null");
    EXPECT_EQ(lang()->getMessageKey(null), "1001");
    EXPECT_EQ(lang()->getMessageKey(Dictionary::create()), "");

    Dictionary* text = Dictionary::create();
    text->setObject(String::create("{S0}的城池"), "7");
    EXPECT_STREQ(lang()->getMessageByServerMsg(text, strings({"{S0}"}), strings({"曹操"})), "曹操的城池");

    Dictionary* odd = Dictionary::create();
    odd->setObject(Dictionary::create(), "9");
    EXPECT_STREQ(lang()->getMessageByServerMsg(odd, nullptr, nullptr), "");
}

// The toast is found among the children of the running scene, so a scene has to be running before
// the call.
TEST_F(LanguageManagerTest, PrintMessageShowsTheReplyMessageAsAToast) {
    engine::Scene* scene = runEmptyScene();
    // The toast is centred from this size, so 960 x 640 puts it at (480, 320). It must be set
    // before the message is printed.
    global()->setCurWinSize(engine::Size(960, 640));
    Dictionary* reply = Dictionary::create();
    Dictionary* message = Dictionary::create();
    message->setObject(String::create("元宝不足"), "1002");
    reply->setObject(message, "message");
    lang()->printMessageByServerMsg(reply);
    lang()->printMessageByServerMsg(Dictionary::create()); // no message: no toast
    std::vector<CustomTip*> tips;
    for (engine::Object* child : *scene->getChildren())
        if (auto* tip = dynamic_cast<CustomTip*>(child)) tips.push_back(tip);
    // Stops the test here if the count is wrong, because the lines below index the first tip.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->getText(), "元宝不足");
    EXPECT_EQ(tips[0]->getPosition(), engine::Point(480, 320));
    EXPECT_FLOAT_EQ(tips[0]->getFadeTime(), 0.2f);
}

// The prefix is "N", the player id and the server id, each id followed by an underscore. Flags are
// integers stored under that prefix, and only the value 1 counts as set: 2 does not, nor does a
// flag that was never written.
TEST_F(LanguageManagerTest, PerAccountPrefixAndGuideFlags) {
    PlayerInfo* player = ::player();
    player->SetID(812);
    player->setSerVerId(7);
    EXPECT_EQ(lang()->getServerIdAndUserId(), "N812_7_");

    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    EXPECT_FALSE(lang()->isHandIndex("hand1"));
    settings->setIntegerForKey("N812_7_hand1", 1);
    settings->setIntegerForKey("N812_7_hand2", 2);
    settings->setIntegerForKey("N9_7_hand3", 1); // another account
    EXPECT_TRUE(lang()->isHandIndex("hand1"));
    EXPECT_FALSE(lang()->isHandIndex("hand2"));
    EXPECT_FALSE(lang()->isHandIndex("hand3"));
    EXPECT_FALSE(lang()->isCompletedIndex());
    settings->setIntegerForKey("N812_7_isCompleted", 1);
    EXPECT_TRUE(lang()->isCompletedIndex());

    settings->setIntegerForKey("N812_7_newhand1", 1);
    settings->setIntegerForKey("N812_7_newhand2", 0);
    // True needs the first flag to be 1 and the second not to be 1. It therefore holds with 1 and
    // 0, and fails with 0 and 1 or when both are 1.
    EXPECT_TRUE(lang()->isNewIndex("newhand1", "newhand2"));
    EXPECT_FALSE(lang()->isNewIndex("newhand2", "newhand1"));
    settings->setIntegerForKey("N812_7_newhand2", 1);
    EXPECT_FALSE(lang()->isNewIndex("newhand1", "newhand2"));
    EXPECT_FALSE(lang()->isNewIndex("newhand1", "hand1")); // hand1 is 1 too
}

// The search runs from the left and resumes right after each separator, so "a:::b" split at "::"
// leaves ":b". An empty separator returns the whole text as one piece, and an empty text gives no
// pieces. A multi-byte separator such as "；" is matched as a whole.
TEST_F(LanguageManagerTest, SplittingDropsEmptyPieces) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    };
    for (const Case& c :
         {Case{"a,b,,c,", ",", {"a", "b", "c"}}, Case{"abc", ",", {"abc"}}, Case{"", ",", {}},
          Case{"a:::b", "::", {"a", ":b"}}, Case{",,", ",", {}}, Case{"甲；乙", "；", {"甲", "乙"}},
          Case{"1|2|3", "|", {"1", "2", "3"}}, Case{"abc", "", {"abc"}}}) {
        EXPECT_EQ(texts(lang()->componentsSeparatedByString(c.text, c.separator)), c.pieces)
            << c.text << " at " << c.separator;
    }
}

// The update must look the path up again: with the cached one it would read the package's table a
// second time and the old text would stay.
TEST_F(LanguageManagerTest, AnUpdateReloadsTheTableFromTheDownloadFolder) {
    // The download folder is searched first but holds no table yet, so the first read caches the
    // package's path.
    engine::FileUtils::sharedFileUtils()->addSearchPath(tempPath("download/"), true);
    EXPECT_EQ(lang()->getLanguageByKey("both", nullptr, nullptr), "城池");
    writeTempFile("download/1024_768/language/language.plist",
                  R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
<key>language</key><dict><key>both</key><string>新城池</string></dict></dict></plist>)");
    lang()->updateLanguageDict();
    EXPECT_EQ(lang()->getLanguageByKey("both", nullptr, nullptr), "新城池");
    // The new table replaces the old one completely. "secondOnly" exists only in the package, so
    // it now counts as missing and returns its key.
    EXPECT_EQ(lang()->getLanguageByKey("secondOnly", nullptr, nullptr), "secondOnly");

    // A broken copy leaves the texts in place.
    writeTempFile("download/1024_768/language/language.plist", "<plist><dict><key>x");
    // The broken XML cannot be parsed, so the table loaded before has to be kept until a new one
    // has been read.
    lang()->updateLanguageDict();
    EXPECT_EQ(lang()->getLanguageByKey("both", nullptr, nullptr), "新城池");
}

// With no table to load, each getter gives its usual answer for a missing key: the key from the
// general lookup and an empty text from the message section.
TEST_F(LanguageManagerTest, WithoutATableEveryLookupIsTheKey) {
    engine::FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    EXPECT_EQ(lang()->getLanguageByKey("both", nullptr, strings({"x"})), "both");
    EXPECT_STREQ(lang()->getMessageByKey("1002", nullptr, nullptr), "");
    // Callers get an empty dictionary and not null. The assertion stops the test before the next
    // line would dereference a null pointer.
    ASSERT_NE(lang()->getLanguageDict(), nullptr);
    EXPECT_EQ(lang()->getLanguageDict()->count(), 0u);
}
