// The talent growth bonus from commonCfg "JobAdd" and its description text, on a small table.
#include "gems/GrowthProperty.h"

#include "core/Global.h"
#include "engine/FileUtils.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <climits>

// Writes a small bonus table and a language table to a temporary directory, then checks the
// computed bonus and the text built from it. The rows are chosen for their gaps: job 2 has no Grow
// and no text, job 3 starts at the largest 32-bit number, and job 4 has no row.
class GrowthPropertyTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        writeTempFile("1024_768/config/city/commonCfg.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>JobAdd</key><dict>
<key>1</key><dict><key>Base</key><integer>5</integer><key>Grow</key><integer>2</integer></dict>
<key>2</key><dict><key>Base</key><integer>7</integer></dict>
<key>3</key><dict><key>Base</key><integer>2147483647</integer><key>Grow</key><integer>1</integer></dict>
</dict></dict></plist>)");
        writeTempFile("1024_768/language/language.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>language</key><dict/><key>RoleDescription</key><dict>
<key>TalentDesc_1</key><string>Force +{S0}</string><key>TalentDesc_3</key><string>Wit +{S0}</string>
</dict></dict></plist>)");
        // Makes the temporary directory the only search path, so lookups find the two tables
        // written above.
        engine::FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    }
};

TEST_F(GrowthPropertyTest, TheBonusIsBasePlusGrowPerLevelAboveOne) {
    struct Case {
        int level, job, bonus;
    };
    // Level 10 of job 1 gives 5 + 2 * 9 = 23. For INT_MIN, level - 1 wraps to INT_MAX, doubling
    // wraps to -2, and adding 5 gives 3.
    const Case cases[] = {
        {1, 1, 5},       {10, 1, 23}, {0, 1, 3}, // level 0 gives Base - Grow
        {9, 2, 7},                               // no Grow: 0
        {5, 4, 0},                               // no row
        {2, 3, INT_MIN},                         // 32-bit arithmetic wraps
        {INT_MIN, 1, 3},                         // and never traps
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrowthProperty::create()->getGrowthPropertyAdd(c.level, c.job), c.bonus)
            << c.level << " " << c.job;
}

TEST_F(GrowthPropertyTest, TheDescriptionIsTheJobsTalentTextWithTheBonus) {
    EXPECT_EQ(GrowthProperty::create()->getGrowthPropertyDesc(10, 1), "Force +23");
    EXPECT_EQ(GrowthProperty::create()->getGrowthPropertyDesc(1, 3), "Wit +2147483647");
    // Job 2 has a bonus of 7 but no talent text, so the description is empty.
    EXPECT_EQ(GrowthProperty::create()->getGrowthPropertyDesc(1, 2), "");
}
