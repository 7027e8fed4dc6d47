// The sample package holds the texts and the book-skill table that the typed getters read.
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <string>

// Reads real entries of the package at VELMO_ASSETS through LanguageManager and PathManager. SetUp
// makes that package the only search path, so a text missing there cannot be found in another
// folder. TearDown drops the shared file utilities again, so the path does not leak into later
// tests.
class SampleTextsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The reset comes before setSearchPaths, since the path must be set on the instance that
        // the getters will use.
        engine::FileUtils::resetShared();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    }
    void TearDown() override {
        CoreTest::TearDown();
        engine::FileUtils::resetShared();
    }
    LanguageManager* lang() { return texts(); }
};

TEST_F(SampleTextsTest, FormattingKeysArePresent) {
    engine::LogCapture log;
    // 123456 / 10000 keeps the whole part, 12, and drops the rest; 9999 is below the unit and
    // stays as it is.
    EXPECT_EQ(lang()->getNumIsWan(123456, 10000), "12万");
    EXPECT_EQ(lang()->getNumIsWanNoX(9999, 10000), "9999");
    EXPECT_EQ(lang()->getAddPercentByFloat(0.125f), "+12.5%");
    EXPECT_FALSE(lang()->getRandomTip().empty());
    EXPECT_EQ(lang()->getGeneralCareer(1), "猛将");
    EXPECT_FALSE(log.contains("没有发现语言包"));
}

TEST_F(SampleTextsTest, SectionsArePresent) {
    LanguageManager* l = lang();
    // The values compared against are a fixed notice, an empty text or a key-like name. A check
    // for non-empty text alone would let the notice and the names through.
    EXPECT_NE(l->getSystemLanguage("mail_arena", nullptr), "语言包没有该语言");
    EXPECT_NE(l->getSystemChannelLanguage("broadcast_recruit", nullptr), "语言包没有该语言");
    EXPECT_STRNE(l->gettaskLanguageByKey("MissionDesc_1", nullptr, nullptr), "");
    EXPECT_NE(l->getSkillNameByType(1001), "skillName1001");
    EXPECT_NE(l->getGuideDlgTitleById(30), "Guide18_Title");
    EXPECT_NE(l->getPveNamebyWardId(1), "");
    EXPECT_NE(l->getNewIndexLanguageByKey(1), "newindex1");
}

TEST_F(SampleTextsTest, SealedBookDescriptionFromThePackage) {
    engine::LogCapture log;
    PathManager* paths = Singleton<PathManager>::instance();
    for (int type = 1; type <= 6; ++type) {
        const std::string text = paths->getSealedNewBookDescByLevelType(1, type);
        EXPECT_FALSE(text.empty()) << type;
        // A remaining "{S" would be a placeholder left unfilled, and the key's own name would be a
        // text that was not looked up.
        EXPECT_EQ(text.find("{S"), std::string::npos) << text;
        EXPECT_EQ(text.find("sealedNewBookDescribe"), std::string::npos) << text;
    }
    EXPECT_EQ(paths->getSealedNewBookDescByLevelType(1, 2), "技能伤害提高5%");
    EXPECT_FALSE(log.contains("no book-skill growth"));
}
