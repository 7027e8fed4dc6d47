// The test program's reset between tests: what one test changes of the process-wide state is gone
// for the next (the text table read through another search path, a stored setting, a live singleton).
#include "core/base/SingletonRegistry.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "resources/LanguageManager.h"
#include "support/ProcessStateReset.h"

#include <gtest/gtest.h>

namespace {

TEST(ProcessStateResetTest, TheTextTableSearchPathsAndSettingsComeBackAsAFreshProgramHasThem) {
    auto* files = engine::FileUtils::sharedFileUtils();
    const std::vector<std::string> freshPaths = files->getSearchPaths();
    const std::string freshText = texts()->getLanguageByKey("both", nullptr, nullptr);
    texts()->releaseSelf();

    // What a test might leave: the test package in front, its text table loaded, a setting stored.
    files->addSearchPath(std::string(VELMO_TEST_DATA) + "/package/", true);
    const std::string packaged = texts()->getLanguageByKey("both", nullptr, nullptr);
    ASSERT_NE(packaged, freshText);
    engine::UserDefault::sharedUserDefault()->setStringForKey("leftBehind", "yes");
    ASSERT_GT(SingletonRegistry::count(), 0u);

    testsupport::resetProcessState();

    EXPECT_EQ(SingletonRegistry::count(), 0u);
    EXPECT_EQ(engine::FileUtils::sharedFileUtils()->getSearchPaths(), freshPaths);
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("leftBehind", "no"), "no");
    EXPECT_EQ(texts()->getLanguageByKey("both", nullptr, nullptr), freshText);
}

} // namespace
