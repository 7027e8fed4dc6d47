// Section texts with placeholders: each getter reads its own section and answers a missing key its own
// way.
#include "core/PlayerInfo.h"
#include "engine/AssetMisses.h"
#include "engine/Log.h"
#include "resources/TextsTest.h"

#include <gtest/gtest.h>

#include <string>

// Checks the getters that look a key up in one named section and then fill in placeholders. SetUp
// gives each section a few entries of its own and puts "only_general" and "k" in "language", where
// a getter that wrongly fell back to the general texts would find them. The tests follow a key
// through lookup, substitution and the answer for a missing key, which is the key, an empty text
// or a fixed sentence depending on the getter. Where reporting matters, a capture object is
// created before the calls it observes.
class LanguageSectionsTest : public TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
        // "Newcity6" and "b1" name {S1} before {S0}, so filling in order of appearance instead of
        // by number would swap the values. The "nested" section holds a dictionary under "n1", a
        // key that exists but is not a text.
        writeLanguage(
            section("language", {{"only_general", "general"}, {"k", "general k"}}) +
            section("pve_dailog_cn", {{"d1", "{S0} meets {:player}, {:player}!"}, {"d2", "plain"}}) +
            section("email", {{"m1", "Mail {S0}"}}) + section("broadcast_cn", {{"b1", "{S1} won {S0}"}}) +
            section("generalName", {{"g_101", "Liu Bei {S0}"}}) + section("task", {{"t1", "Beat {S0}"}}) +
            section("NewNpc", {{"Newcity6", "{S1} and {S0}"}, {"npc", "{who} here"}}) +
            section("gem_cn", {{"GemName_1", "Ruby {S0}"}}) +
            section("skillNameDes", {{"skillName3", "Fire {S0}"}}) +
            section("bookskill_sub_cn", {{"5", "Book {S0}"}}) + section("newIndex", {{"tip1", "Tap here"}}) +
            section("custom", {{"c1", "Custom {S0}"}}) +
            dict("nested", "<key>n1</key><dict><key>x</key><string>y</string></dict>"));
    }
    // Placeholder list for the getters that take names and values separately.
    static engine::Array* s0() { return texts({"{S0}"}); }
};

// Values go in first and the nickname second. That order is why a value of "{:player}" ends up as
// "Zhang". Both markers in the line are filled, not just the first.
TEST_F(LanguageSectionsTest, StoryTalkFillsValuesThenTheNickname) {
    player()->setNickName("Zhang");
    EXPECT_EQ(lang()->getStoryTalkLanguage("d1", texts({"Guan"})), "Guan meets Zhang, Zhang!");
    // A value holding the marker receives the nickname too.
    EXPECT_EQ(lang()->getStoryTalkLanguage("d1", texts({"{:player}"})), "Zhang meets Zhang, Zhang!");
    EXPECT_EQ(lang()->getStoryTalkLanguage("d2", nullptr), "plain");
}

// The inserted nickname must not be scanned again. A replacement that searched its own output
// would find the marker in "{:player}x" each time and never finish.
TEST_F(LanguageSectionsTest, NicknameHoldingTheMarkerIsInsertedOnce) {
    player()->setNickName("{:player}x");
    EXPECT_EQ(lang()->getStoryTalkLanguage("d1", texts({"A"})), "A meets {:player}x, {:player}x!");
}

// The key comes back even when values are passed, and a null key gives an empty text.
TEST_F(LanguageSectionsTest, StoryDialogueOfAMissingKeyIsTheKey) {
    EXPECT_EQ(lang()->getLanguagePVEDialogueByKeyReplaceArray("nope", texts({"v"})), "nope");
    EXPECT_EQ(lang()->getStoryTalkLanguage(nullptr, nullptr), "");
}

// Mixes hits and misses, and only the three misses may be recorded. A section that does not exist
// is reported under the requested name, just like a key absent from an existing section.
TEST_F(LanguageSectionsTest, AMissingSectionTextIsRecordedWithItsSection) {
    engine::AssetMisses misses;
    EXPECT_EQ(lang()->getSystemLanguage("m1", nullptr), "Mail {S0}");
    EXPECT_EQ(lang()->getSystemLanguage("m2", nullptr), "语言包没有该语言");
    EXPECT_EQ(lang()->getLanguagePVEDialogueByKeyReplaceArray("only_general", nullptr), "only_general");
    EXPECT_STREQ(lang()->gettaskLanguageByKey("t1", nullptr, nullptr), "Beat {S0}");
    EXPECT_EQ(lang()->getCommonLanguageByKeyFromTag("c1", "absentSection", nullptr), "");
    // The general text of a key the general sections hold is no miss, whatever other sections lack.
    EXPECT_EQ(lang()->getLanguageByKey("k", nullptr, nullptr), "general k");
    // Comparing the full report also catches unwanted extra entries and a change in their order.
    EXPECT_EQ(misses.describe(), "language key email/m2\n"
                                 "language key pve_dailog_cn/only_general\n"
                                 "language key absentSection/c1\n");
}

// Guide dialogue lines and optional texts may be absent without a record, even though the dialogue
// getter still returns its key. A null section is accepted and gives an empty text.
TEST_F(LanguageSectionsTest, LinesThatCallersProbeForAreNoMissButTheTitleIs) {
    engine::AssetMisses misses;
    EXPECT_EQ(lang()->getGuideDlgById(2, 1), "Guide2_Dialog1");
    EXPECT_EQ(lang()->optionalText("task", "Dialog1_7"), "");
    EXPECT_EQ(lang()->optionalText("task", "t1"), "Beat {S0}");
    EXPECT_EQ(lang()->optionalText(nullptr, "t1"), "");
    // Has to come before the title lookup, which adds the one expected miss.
    EXPECT_TRUE(misses.empty()) << misses.describe();
    EXPECT_EQ(lang()->getGuideDlgTitleById(2), "Guide2_Title");
    EXPECT_EQ(misses.describe(), "language key guide_cn/Guide2_Title\n");
}

// Both getters answer a missing key with the same fixed sentence, which is not substituted. "m1"
// exists in "email" but is missing for the channel getter, which reads "broadcast_cn".
TEST_F(LanguageSectionsTest, SystemTextsOfAMissingKeySayTheTextIsMissing) {
    EXPECT_EQ(lang()->getSystemLanguage("m1", texts({"7"})), "Mail 7");
    EXPECT_EQ(lang()->getSystemLanguage("m2", texts({"7"})), "语言包没有该语言");
    EXPECT_EQ(lang()->getSystemChannelLanguage("b1", texts({"gold", "Cao"})), "Cao won gold");
    EXPECT_EQ(lang()->getSystemChannelLanguage("m1", nullptr), "语言包没有该语言");
}

namespace {
// Some of these getters return a C string and others a std::string. Storing std::string copies
// both kinds at once, so no row depends on how long a returned pointer stays valid.
struct MissingCase {
    const char* name;
    std::string got;
    std::string want;
};
} // namespace

// Getters with a placeholder list pair its entries with the values by position. The two-value city
// getter takes no list: its first argument fills {S0} and its second {S1}, so "{S1} and {S0}" with
// "a" and "b" reads "b and a".
TEST_F(LanguageSectionsTest, EachGetterReadsItsOwnSection) {
    LanguageManager* l = lang();
    const MissingCase cases[] = {
        {"named section", l->getCommonLanguageByKeyFromTag("c1", "custom", texts({"x"})), "Custom x"},
        {"named section, missing key", l->getCommonLanguageByKeyFromTag("c2", "custom", nullptr), ""},
        {"missing section", l->getCommonLanguageByKeyFromTag("c1", "none", nullptr), ""},
        {"not a text", l->getCommonLanguageByKeyFromTag("n1", "nested", nullptr), ""},
        {"general name", l->getgeneralNameLanguageByKey("g_101", s0(), texts({"I"})), "Liu Bei I"},
        {"general name missing", l->getgeneralNameLanguageByKey("g_7", s0(), texts({"I"})), "g_7"},
        {"task", l->gettaskLanguageByKey("t1", s0(), texts({"Lu Bu"})), "Beat Lu Bu"},
        {"task missing", l->gettaskLanguageByKey("t2", s0(), texts({"x"})), ""},
        {"npc named", l->getNewNpcLanguageByKey("npc", texts({"{who}"}), texts({"Zhuge"})), "Zhuge here"},
        {"npc missing", l->getNewNpcLanguageByKey("none", nullptr, nullptr), ""},
        {"city two values", l->getNewcityTwoSpellLanguage("a", "b", "Newcity6"), "b and a"},
        {"city missing", l->getNewcityTwoSpellLanguage("a", "b", "Newcity7"), ""},
        {"gem", l->getWarTreasureLanguageByKey("GemName_1", s0(), texts({"+1"})), "Ruby +1"},
        {"skill name", l->getSkillNameDesLanguageByKey("skillName3", s0(), texts({"II"})), "Fire II"},
        {"skill name missing", l->getSkillNameDesLanguageByKey("skillName4", nullptr, nullptr), "skillName4"},
        {"book", l->getBookSkillSubLanguageByKey("5", s0(), texts({"5"})), "Book 5"},
        {"book missing", l->getBookSkillSubLanguageByKey("6", nullptr, nullptr), ""},
        {"book null key", l->getBookSkillSubLanguageByKey(nullptr, nullptr, nullptr), ""},
        {"guide tip", l->getNewIndexTextTipLanguageByKey("tip1"), "Tap here"},
        {"guide tip missing", l->getNewIndexTextTipLanguageByKey("tip2"), "tip2"},
    };
    for (const MissingCase& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

// Both getters return the missing key, so the log is the only visible difference between them.
TEST_F(LanguageSectionsTest, MissingGemTextIsLoggedMissingSkillNameIsNot) {
    engine::LogCapture capture;
    EXPECT_STREQ(lang()->getWarTreasureLanguageByKey("GemName_9", nullptr, nullptr), "GemName_9");
    EXPECT_TRUE(capture.contains("没有GemName_9该语言包"));
    // Drops the gem's log line, otherwise the check for an empty log below would fail.
    capture.clear();
    EXPECT_STREQ(lang()->getSkillNameDesLanguageByKey("skillName9", nullptr, nullptr), "skillName9");
    EXPECT_TRUE(capture.lines().empty());
}

// Each expected value is the getter's own answer for a missing key. For "k" that is "k" itself,
// where a fallback to "language" would give "general k".
TEST_F(LanguageSectionsTest, GeneralTextsAreNotFoundBySectionGetters) {
    LanguageManager* l = lang();
    EXPECT_EQ(l->getSystemLanguage("only_general", nullptr), "语言包没有该语言");
    EXPECT_STREQ(l->gettaskLanguageByKey("only_general", nullptr, nullptr), "");
    EXPECT_STREQ(l->getNewNpcLanguageByKey("only_general", nullptr, nullptr), "");
    EXPECT_STREQ(l->getSkillNameDesLanguageByKey("k", nullptr, nullptr), "k");
    EXPECT_EQ(l->getCommonLanguageByKeyFromTag("only_general", "email", nullptr), "");
}
