// The sealed book growth description: the book-skill row of a skill type and level through one of six
// language texts.
#include "engine/Log.h"
#include "resources/PathManager.h"
#include "resources/TextsTest.h"

#include <gtest/gtest.h>

#include <string>

// Writes the six language texts before each test, then lets the test write the growth table it
// needs.
class PathBooksTest : public TextsTest {
protected:
    PathManager& pm = *Singleton<PathManager>::instance();

    void SetUp() override {
        TextsTest::SetUp();
        // Each text starts with its own letter, so the result shows which one was chosen, and a
        // placeholder that was not filled stays visible as {S1}.
        writeLanguage(section("language", {{"sealedNewBookDescribe1", "A{S0}|{S1}"},
                                           {"sealedNewBookDescribe2", "B{S0}|{S1}"},
                                           {"sealedNewBookDescribe3", "C{S0}"},
                                           {"sealedNewBookDescribe4", "D{S0}"},
                                           {"sealedNewBookDescribe5", "E{S0}|{S1}"},
                                           {"sealedNewBookDescribe6", "F{S0}|{S1}"}}));
    }
    // One level row of a skill type.
    static std::string level(int number, const char* grow1, const char* grow2) {
        // A null pointer leaves the entry out of the row, which is how a test makes a missing
        // value.
        std::string row;
        if (grow1) row += text("GrowValue1", grow1);
        if (grow2) row += text("GrowValue2", grow2);
        return dict(std::to_string(number), row);
    }
    // The body holds one dictionary per skill type, each with its level rows. A second call
    // replaces the whole table.
    void writeBooks(const std::string& body) {
        writeResource("config/city/tb_cfg_bookskill.plist", plist(body));
    }
};

namespace {
struct BookCase {
    int type;
    const char* grow1;
    const char* grow2;
    const char* want;
};
} // namespace

// Types 1 and 5 use the first value as written, 2 and 3 multiply it by 100, 4 changes its sign,
// and 6 does both: 0.25 becomes -25. Zero under type 4 must read "0", not "-0". Only 5 and 6 fill
// in the second value, unchanged.
TEST_F(PathBooksTest, DescriptionFormsBySkillType) {
    const BookCase cases[] = {
        {1, "0.05", "2", "A0.05|{S1}"}, {2, "0.05", "2", "B5|{S1}"}, {3, "0.125", "2", "C12.5"},
        {4, "-3", "2", "D3"},           {4, "0", "2", "D0"},         {4, "2.5", "2", "D-2.5"},
        {5, "0.05", "7", "E0.05|7"},    {6, "-0.1", "2", "F10|2"},   {6, "0.25", "0.5", "F-25|0.5"},
    };
    for (const BookCase& c : cases) {
        // Replacing the table between rows works only because it is not cached, as the next test
        // checks.
        writeBooks(dict(std::to_string(c.type), level(1, c.grow1, c.grow2)));
        EXPECT_EQ(pm.getSealedNewBookDescByLevelType(1, c.type), c.want) << c.type << " " << c.grow1;
    }
}

TEST_F(PathBooksTest, TheTableIsReadAnewOnEveryCall) {
    writeBooks(dict("2", level(1, "0.05", nullptr)));
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(1, 2), "B5|{S1}");
    writeBooks(dict("2", level(1, "0.07", nullptr)));
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(1, 2), "B7|{S1}");
}

// The level is the first argument and the type the second: (2, 1) reads type 1, level 2.
TEST_F(PathBooksTest, RowsAreFoundByTypeAndLevel) {
    writeBooks(dict("1", level(1, "1", nullptr) + level(2, "2", nullptr)) + dict("5", level(3, "3", "4")));
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(2, 1), "A2|{S1}");
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(3, 5), "E3|4");
}

// Types 7 and 0 have complete rows, so the empty text comes from the type itself and not from
// missing data.
TEST_F(PathBooksTest, OtherSkillTypesGiveNoText) {
    writeBooks(dict("7", level(1, "1", "1")) + dict("0", level(1, "1", "1")));
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(1, 7), "");
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(1, 0), "");
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(1, -1), "");
}

TEST_F(PathBooksTest, MissingRowsAndEntriesGiveNoText) {
    // The four failures below are a missing first value, a missing second value that type 5 needs,
    // a missing level, and a missing type.
    writeBooks(dict("1", level(1, nullptr, "2")) + dict("5", level(1, "1", nullptr)) +
               dict("2", level(1, "1", nullptr)));
    engine::LogCapture capture;
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(1, 1), "");
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(1, 5), "");
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(2, 2), "");
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(1, 3), "");
    EXPECT_EQ(capture.count("no book-skill growth"), 4);
    // Forms without a second value do not need it.
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(1, 2), "B100|{S1}");
}

// No growth table is written here, and the call must still return an empty text.
TEST_F(PathBooksTest, MissingTableGivesNoText) {
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(1, 1), "");
}

// A missing text falls back to its key. The key has no placeholder, so the growth value does not
// appear.
TEST_F(PathBooksTest, MissingLanguageTextIsTheKey) {
    writeLanguage(section("language", {}));
    writeBooks(dict("3", level(1, "0.5", nullptr)));
    EXPECT_EQ(pm.getSealedNewBookDescByLevelType(1, 3), "sealedNewBookDescribe3");
}
