// The achievement records on the sample table (kind 1: levels needing 10, 20, 30; kind 2: 20, 40, 60).
#include "buildings/model/AchievementModel.h"
#include "buildings/model/AchievementModelList.h"
#include "engine/FileUtils.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Parses small JSON replies into the shared AchievementModelList and checks the records, the ready
// test and the first ready row drawn from them. fill() replaces the whole list on each call, so a
// test fills before it reads and no row survives from an earlier fill. SetUp points the file
// search at the asset directory before that, since the ready test looks up what each kind and
// level requires.
class AchievementModelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    }
    AchievementModelList* list() { return Singleton<AchievementModelList>::instance(); }
    // One "Achieves" entry as the server writes it: every value a decimal text.
    static std::string row(const char* key, int finished, int type, int current, int next) {
        return std::string("\"") + key + "\":{\"Finished\":\"" + std::to_string(finished) +
               "\",\"AchieveType\":\"" + std::to_string(type) + "\",\"CurrentAchieve\":\"" +
               std::to_string(current) + "\",\"NextAchieveId\":\"" + std::to_string(next) + "\"}";
    }
    void fill(const std::string& rows) {
        auto* achieves =
            dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(("{" + rows + "}").c_str()));
        // A failed assertion here leaves fill() alone, before the list is touched; the calling
        // test goes on with the earlier rows.
        ASSERT_NE(achieves, nullptr);
        list()->setAchievementListInfo(achieves);
    }
};

TEST_F(AchievementModelTest, ReadsTheFourTextsAndMissingKeysAsZero) {
    // k9 stands before k2, so an order taken from the keys would swap the rows. The second entry
    // has a kind only, which leaves three values to default.
    fill(row("k9", 1, 3, 45, 2) + ",\"k2\":{\"AchieveType\":\"2\"}");
    ASSERT_EQ(list()->getAchievementListInfo()->count(), 2u);
    // Rows follow the reply's order, keyed by index, whatever the reply's keys.
    AchievementModel* first = list()->getAchievementInfo(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getFinished(), 1);
    EXPECT_EQ(first->getAchieveType(), 3);
    EXPECT_EQ(first->getCurrentAchieve(), 45);
    EXPECT_EQ(first->getNextAchieveId(), 2);
    // The key joins the kind and the next level: 3 and 2 give 3_2.
    EXPECT_EQ(first->configKey(), "3_2");
    AchievementModel* second = list()->getAchievementInfo(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getAchieveType(), 2);
    EXPECT_EQ(second->getCurrentAchieve(), 0);
    EXPECT_EQ(second->getFinished(), 0);
    // Two rows fill the indexes 0 and 1; one past the end and a negative index both give null.
    EXPECT_EQ(list()->getAchievementInfo(2), nullptr);
    EXPECT_EQ(list()->getAchievementInfo(-1), nullptr);
}

TEST_F(AchievementModelTest, ReadyRule) {
    struct Case {
        int finished, type, current, next;
        bool ready;
    } cases[] = {
        {0, 1, 10, 1, true},   // equal to the requirement
        {0, 1, 9, 1, false},   // one short
        {1, 1, 500, 1, false}, // finished is never ready
        {0, 2, 40, 2, true},   // kind 2 level 2 needs 40
        {0, 1, 999, 9, false}, // no configuration row
        {0, 77, 999, 1, false},
    };
    for (const Case& c : cases) {
        fill(row("a", c.finished, c.type, c.current, c.next));
        EXPECT_EQ(list()->checCanReceiveAward(), c.ready) << c.type << "_" << c.next << " " << c.current;
        // With one row the number is 1 whether it is ready or not, so only the flag above tells
        // the two apart.
        EXPECT_EQ(list()->getWardNo(), 1);
    }
}

TEST_F(AchievementModelTest, WardNoNamesTheFirstReadyRowFromOne) {
    // Row c, with 25 of the 20 it needs, is the first ready one: index 2, hence number 3. Row f is
    // ready too, but comes later.
    fill(row("a", 0, 1, 0, 1) + "," + row("b", 0, 1, 0, 2) + "," + row("c", 0, 1, 25, 2) + "," +
         row("d", 0, 9, 999, 1) + "," + row("e", 0, 2, 0, 1) + "," + row("f", 0, 2, 99, 3));
    EXPECT_EQ(list()->getWardNo(), 3);
    EXPECT_TRUE(list()->checCanReceiveAward());
}

TEST_F(AchievementModelTest, EmptyOrNullListsAndReplacement) {
    fill(row("a", 0, 1, 10, 1));
    EXPECT_TRUE(list()->checCanReceiveAward());
    // An empty object is still a dictionary, so this clears the list without failing in fill().
    fill("");
    EXPECT_EQ(list()->getAchievementListInfo()->count(), 0u);
    EXPECT_EQ(list()->getWardNo(), 1);
    EXPECT_FALSE(list()->checCanReceiveAward());
    fill(row("a", 0, 1, 10, 1));
    // Null clears the list as well; the rows filled just before make the change visible.
    list()->setAchievementListInfo(nullptr);
    EXPECT_EQ(list()->getAchievementListInfo()->count(), 0u);
    // A value that is not a record reads as zeros.
    fill("\"x\":5");
    ASSERT_NE(list()->getAchievementInfo(0), nullptr);
    EXPECT_EQ(list()->getAchievementInfo(0)->getAchieveType(), 0);
}

} // namespace
