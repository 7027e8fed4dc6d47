// Text formatting: UTF-8 split and clip, the spell formatters, strengthening levels, ten thousands,
// percentages, the random tip and the goods shortage toast.
#include "core/views/CustomTip.h"
#include "engine/AssetMisses.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "resources/TextsTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the engine array into a vector that gtest can compare and print. The array must not be
// null, so empty text has to produce an empty array, and the unchecked cast requires every element
// to be an engine string.
std::vector<std::string> piecesOf(engine::Array* pieces) {
    std::vector<std::string> out;
    for (unsigned int i = 0; i < pieces->count(); ++i)
        out.push_back(static_cast<engine::String*>(pieces->objectAtIndex(i))->getString());
    return out;
}

// Collects the texts of the toasts that are direct children of the running scene. The dynamic_cast
// passes over other children, and without a scene or children the result is empty.
std::vector<std::string> toasts() {
    std::vector<std::string> out;
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    if (scene && scene->getChildren())
        for (engine::Object* child : *scene->getChildren())
            if (auto* tip = dynamic_cast<CustomTip*>(child)) out.push_back(tip->getText());
    return out;
}

} // namespace

// Has no table of its own: a test that reads keys writes just the sections it needs, while
// splitting and clipping work on the text alone.
class LanguageFormatTest : public TextsTest {};

namespace {
// The text is a std::string rather than a C string so that a row can hold a NUL byte.
struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> pieces;
};
} // namespace

TEST_F(LanguageFormatTest, SplitTakesOneCharacterByItsLeadByte) {
    // The number of leading one bits in the first byte sets the length: 0xC3 takes two bytes, 0xE4
    // three, 0xF0 four, and 0xFF is held to six, itself plus "12345". A character cut off by the
    // end of the text yields the bytes that are left. Literals are broken after \xC3 and \xFF
    // because a hex escape would otherwise swallow the hex digits that follow. The NUL row passes
    // its length, as the constructor would stop at the NUL without it.
    const SplitCase cases[] = {
        {"empty", "", {}},
        {"ascii, two and three bytes", "a\xC3\xA9\xE4\xB8\xAD", {"a", "\xC3\xA9", "\xE4\xB8\xAD"}},
        {"four bytes", "\xF0\x9F\x98\x80z", {"\xF0\x9F\x98\x80", "z"}},
        {"cut three-byte lead at the end", "ab\xE4", {"a", "b", "\xE4"}},
        {"cut after two of three bytes", "\xE4\xB8", {"\xE4\xB8"}},
        {"stray continuation byte is one character", "\x80x", {"\x80", "x"}},
        // The following bytes are taken without a check that they continue the character.
        {"lead swallows ascii",
         "\xC3"
         "ab",
         {"\xC3"
          "a",
          "b"}},
        {"eight leading ones count as six",
         "\xFF"
         "12345x",
         {"\xFF"
          "12345",
          "x"}},
        {"NUL is an empty piece", std::string("a\0b", 3), {"a", "", "b"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(piecesOf(lang()->getincisionStr(c.text)), c.pieces) << c.name;
}

namespace {
// The count is in characters, and the three dots are added on top of it: "abcdef" with 3 gives six
// characters in all.
struct ClipCase {
    const char* name;
    std::string text;
    int count;
    std::string want;
};
} // namespace

TEST_F(LanguageFormatTest, ClipCountsCharactersNotBytes) {
    const std::string zhong = "\xE4\xB8\xAD";
    // Dots appear only when something was dropped, which is why empty text with count 0 stays
    // empty. A cut character counts as one: after "ab" it is the third and is dropped at count 2,
    // but after "a" it is the second and is kept as it is. A negative count acts like zero.
    const ClipCase cases[] = {
        {"longer ascii", "abcdef", 3, "abc..."},
        {"exactly the count", "abc", 3, "abc"},
        {"shorter", "ab", 3, "ab"},
        {"three-byte characters", zhong + zhong + zhong, 2, zhong + zhong + "..."},
        {"mixed widths", "a" + zhong + "\xC3\xA9" + "b", 3, "a" + zhong + "\xC3\xA9..."},
        {"zero count", zhong, 0, "..."},
        {"empty text", "", 0, ""},
        {"cut character at the end", "ab\xE4\xB8", 2, "ab..."},
        {"cut character kept", "a\xE4\xB8", 2, "a\xE4\xB8"},
        {"negative count", "a", -1, "..."},
    };
    for (const ClipCase& c : cases)
        EXPECT_EQ(lang()->interceptStrByLen(c.text, c.count), c.want) << c.name;
}

TEST_F(LanguageFormatTest, SpellFormattersFillIndexPlaceholdersInArgumentOrder) {
    // The text "two" names its placeholders in reverse, so a getter that filled them by position
    // instead of by index would give "3/4" rather than "4/3".
    writeLanguage(
        section("language", {{"one", "<{S0}>"}, {"two", "{S1}/{S0}"}, {"three", "{S0} {S1} {S2}"}}));
    EXPECT_EQ(lang()->getOnespellStringByLanguage("Liu", "one"), "<Liu>");
    EXPECT_EQ(lang()->getOnespellLanguage(-7, "one"), "<-7>");
    EXPECT_EQ(lang()->getOnespellLanguagefloat(1.5f, "one"), "<1.5>");
    EXPECT_EQ(lang()->getOnespellLanguagefloat(2.0f, "one"), "<2>");
    EXPECT_EQ(lang()->getTwoSpellLanguage(3, 4, "two"), "4/3");
    // Floats are written with up to six significant digits and no trailing zeros: 1234567 becomes
    // 1.23457e+06, and 2.0 above becomes "2".
    EXPECT_EQ(lang()->getTwoSpellLanguagefloat(0.25f, 1234567.0f, "two"), "1.23457e+06/0.25");
    EXPECT_EQ(lang()->getThreeSpellLanguage(1, 2.5f, -3, "three"), "1 2.5 -3");
    EXPECT_EQ(lang()->getTwoStringSpellLanguage("x", 9, "two"), "9/x");
    EXPECT_EQ(lang()->getOneTwoStringSpell("a", "b", "two"), "b/a");
}

// The key itself contains {S0}, which shows that the fallback is returned before any filling: the
// 5 appears nowhere.
TEST_F(LanguageFormatTest, SpellOfAMissingKeyIsTheKeyUnfilled) {
    writeLanguage(section("language", {}));
    engine::LogCapture capture;
    EXPECT_EQ(lang()->getOnespellLanguage(5, "{S0}missing"), "{S0}missing");
    EXPECT_TRUE(capture.contains("没有发现语言包 {S0}missing"));
}

// The text starts with "k", which is also a key in the table; "table" must not show up, because
// this method takes the text itself and not a key. Null values leave the text alone, and a list
// that is too short leaves the later placeholders standing.
TEST_F(LanguageFormatTest, ReplaceIntoAGivenText) {
    writeLanguage(section("language", {{"k", "table"}}));
    EXPECT_EQ(lang()->ReplaceStringByNotLanguage("k {S0}{S1}", nullptr), "k {S0}{S1}");
    EXPECT_EQ(lang()->ReplaceStringByNotLanguage("k {S0}{S1}", texts({"a"})), "k a{S1}");
    // Filling runs in index order over the result so far: {S0} becomes "{S1}", and the next value
    // then turns that into "z". A value that contains a later placeholder is therefore filled
    // again.
    EXPECT_EQ(lang()->ReplaceStringByNotLanguage("{S0}", texts({"{S1}", "z"})), "z");
}

namespace {
struct StrengthCase {
    int level;
    int quality;
    const char* want;
};
} // namespace

TEST_F(LanguageFormatTest, StrengtheningLevelByQuality) {
    // At qualities 6 and 7 only the part of the level below one hundred is shown: 250 gives "+50"
    // and 200 gives "+0". Lower qualities show the whole level, so 150 at quality 5 stays "+150".
    // A negative level shows as "+0" at quality 6 but as "+-3" at quality 1, since the plus sign
    // is put in front unconditionally.
    const StrengthCase cases[] = {
        {150, 6, "+50"}, {150, 5, "+150"}, {0, 6, "+0"},    {200, 6, "+0"}, {99, 6, "+99"}, {1, 6, "+1"},
        {100, 6, "+0"},  {199, 6, "+99"},  {250, 7, "+50"}, {-3, 6, "+0"},  {-3, 1, "+-3"}, {0, 2, "+0"},
    };
    engine::LabelTTF* label = engine::LabelTTF::create("old", "Arial", 20);
    for (const StrengthCase& c : cases) {
        // Resetting the text before each row keeps a call that writes nothing from passing on the
        // previous row's result; neighbouring rows expect the same "+0".
        label->setString("old");
        lang()->ShowStrengSection(label, c.level, c.quality);
        EXPECT_STREQ(label->getString(), c.want) << c.level << " q" << c.quality;
    }
}

namespace {
// One count with the results of both getters: wan belongs to getNumIsWan and noX to
// getNumIsWanNoX.
struct WanCase {
    int value;
    int threshold;
    const char* wan;
    const char* noX;
};
} // namespace

TEST_F(LanguageFormatTest, CountsInTenThousands) {
    // Each getter uses two of these texts. getNumIsWan takes multiplyLable below the threshold and
    // myriadLabel from it on; getNumIsWanNoX takes numberWan1 and numberWan2 in the same way.
    writeLanguage(section("language", {{"multiplyLable", "x{S0}"},
                                       {"myriadLabel", "{S0}W"},
                                       {"numberWan1", "{S0}"},
                                       {"numberWan2", "{S0}wan"}}));
    // The threshold only decides which form is used, and a count equal to it already takes the
    // short one. The divisor is ten thousand in either case: 100000 at threshold 100000 gives
    // "10W", not "1W". The remainder is dropped without rounding, so 199999 gives 19.
    const WanCase cases[] = {
        {12345, 10000, "1W", "1wan"},
        {9999, 10000, "x9999", "9999"},
        {10000, 10000, "1W", "1wan"},
        {99999, 100000, "x99999", "99999"},
        {100000, 100000, "10W", "10wan"},
        {199999, 100000, "19W", "19wan"},
        {-5, 10000, "x-5", "-5"},
        {0, 10000, "x0", "0"},
        // Below the threshold the count is written as a float: six significant digits.
        {1234567, 10000000, "x1.23457e+06", "1.23457e+06"},
        {2147483647, 10000, "214748W", "214748wan"},
        // The comparison is signed: a negative threshold sends negative values to ten thousands.
        {-20000, -30000, "-2W", "-2wan"},
    };
    for (const WanCase& c : cases) {
        EXPECT_EQ(lang()->getNumIsWan(c.value, c.threshold), c.wan) << c.value;
        EXPECT_EQ(lang()->getNumIsWanNoX(c.value, c.threshold), c.noX) << c.value;
    }
}

// Zero is a case of its own, without a decimal, and -0.0f falls under it because it compares equal
// to zero. Other values are multiplied by 100 and keep one decimal: 0.125 gives "+12.5%". The plus
// sign comes from the table text, so a negative value reads "+-5.0%".
TEST_F(LanguageFormatTest, PercentageWithOneDecimal) {
    writeLanguage(section("language", {{"AddPercentLabel", "+{S0}%"}}));
    EXPECT_EQ(lang()->getAddPercentByFloat(0), "+0%");
    EXPECT_EQ(lang()->getAddPercentByFloat(-0.0f), "+0%");
    EXPECT_EQ(lang()->getAddPercentByFloat(0.5f), "+50.0%");
    EXPECT_EQ(lang()->getAddPercentByFloat(0.125f), "+12.5%");
    EXPECT_EQ(lang()->getAddPercentByFloat(-0.05f), "+-5.0%");
    EXPECT_EQ(lang()->getAddPercentByFloat(1.0f), "+100.0%");
}

// The index is the microseconds modulo the number of tips. With three tips, 0 gives index 0, 4
// gives 1 and 999998 gives 2. Adding a tip to the table shifts these results.
TEST_F(LanguageFormatTest, RandomTipIsPickedByTheMicrosecondsOfTheTime) {
    writeLanguage(section("common_dialog_cn", {{"t1", "first"}, {"t2", "second"}, {"t3", "third"}}));
    virtualClock().setWall(VirtualClock::kStartSeconds, 0);
    EXPECT_EQ(lang()->getRandomTip(), "first");
    virtualClock().setWall(VirtualClock::kStartSeconds, 4);
    EXPECT_EQ(lang()->getRandomTip(), "second");
    virtualClock().setWall(VirtualClock::kStartSeconds, 999998);
    EXPECT_EQ(lang()->getRandomTip(), "third");
}

// A section that is not a dictionary and one without entries both give empty text. The empty one
// needs its own check, since a tip count of zero cannot serve as a divisor.
TEST_F(LanguageFormatTest, RandomTipWithoutTips) {
    writeLanguage(section("language", {{"a", "b"}}) + "<key>common_dialog_cn</key><string>flat</string>");
    EXPECT_EQ(lang()->getRandomTip(), "");
    // The singletons are dropped so that the second table is not answered by a manager that has
    // already loaded the first.
    SingletonRegistry::releaseAllForTests();
    writeLanguage(section("common_dialog_cn", {}));
    EXPECT_EQ(lang()->getRandomTip(), "");
}

// The goods name fills {S0} in the shortage text, and goodsLackTip7 follows after a comma. The
// scene has to be running before the call, because toasts() looks for the tip there. Comparing the
// whole vector also proves that just one toast was shown.
TEST_F(LanguageFormatTest, ShortageToastNamesTheGoodsAndItsTip) {
    writeLanguage(section("language", {{"EvolutGoodsNotEnough", "{S0} lacking"}}) +
                  section("GoodsNameDes", {{"goodsName7", "Jade"}, {"goodsLackTip7", "buy more"}}));
    useTestSheets();
    runEmptyScene();
    lang()->showNoEnoughTip(7);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Jade lacking,buy more"});
}

TEST_F(LanguageFormatTest, ShortageToastWithoutItsTip) {
    writeLanguage(section("language", {{"EvolutGoodsNotEnough", "{S0} lacking"}}) +
                  section("GoodsNameDes", {{"goodsName8", "Iron"}}));
    useTestSheets();
    runEmptyScene();
    // Created before the call, so that misses reported during it are in the list. The toast
    // without a tip must also lose the comma.
    engine::AssetMisses misses;
    lang()->showNoEnoughTip(8);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Iron lacking"});
    // The tip is optional: its absence is no miss (the fixture lacks tables, so only texts count).
    for (const engine::AssetMisses::Miss& miss : misses.list())
        EXPECT_NE(miss.kind, engine::AssetKind::LanguageKey) << miss.name;
}
