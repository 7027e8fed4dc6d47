/*
 * Runs the game's table loaders against the sample assets in two ways: through loadAllTables(),
 * judging by the captured log, and by reading each .plist file under 1024_768 directly.
 */
#include "config/AllTables.h"
#include "config/ConfigTest.h"

#include <filesystem>

// The sample package's tables: every file is there, parses, and answers a first look-up.
class AssetTablesTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    }
};

TEST_F(AssetTablesTest, EveryTableLoadsFromThePackageWithoutAMissingFile) {
    // Must exist before the tables load, since their complaints are what the test reads.
    engine::LogCapture log;
    const long long sum = loadAllTables();
    EXPECT_GT(sum, 0);
    // front() is evaluated only on failure, when the log has at least one line.
    EXPECT_FALSE(log.contains("table file missing")) << log.lines().front();
    EXPECT_FALSE(log.contains("damaged"));
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("没有"), std::string::npos) << line;
}

TEST_F(AssetTablesTest, EveryPackageTableFileHoldsRows) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(VELMO_ASSETS) + "/1024_768")) {
        if (entry.path().extension() != ".plist") continue;
        ++files;
        const std::string relative =
            std::filesystem::relative(entry.path(), std::string(VELMO_ASSETS)).generic_string();
        engine::Dictionary* dict = TableFile::read(relative);
        ASSERT_NE(dict, nullptr) << relative;
        EXPECT_GT(dict->count(), 0u) << relative;
    }
    // Keeps the test from passing on an empty or incomplete folder.
    EXPECT_GE(files, 47);
}
