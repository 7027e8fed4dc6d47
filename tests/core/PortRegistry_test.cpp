// Every port of the lower layers, listed by the registry its slots enter at program start: the real
// start-up (the application delegate's launch) installs an answer in each, and a port left without
// one shows by name.
#include "core/base/PortRegistry.h"

#include "GameHooks.h"
#include "bridge/AppDelegate.h"
#include "core/CityPort.h"
#include "engine/FileUtils.h"
#include "net/LoginPort.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

namespace {

class PortRegistryTest : public CoreTest {
protected:
    // Two tests here change the process-wide slots, and the one that removes LoginPort expects it
    // to be the sole port missing, so the others must be back in place.
    void TearDown() override {
        installGameHooks();
        CoreTest::TearDown();
    }
};

TEST_F(PortRegistryTest, EveryPortIsInstalled) {
    // Empties the slots filled before the test, so that an answer found later has to come from the
    // launch.
    PortRegistry::uninstallAllForTests();
    const std::vector<std::string> all = PortRegistry::names();
    // An empty list would let the comparisons below pass without checking a single port.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(PortRegistry::missing(), all);
    EXPECT_FALSE(cityPortInstalled());

    useTestPackage();
    engine::FileUtils::sharedFileUtils()->setStorePath(tempPath("store"));
    engine::RefPtr<AppDelegate> delegate = engine::RefPtr<AppDelegate>::adopt(new AppDelegate("velmo"));
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    EXPECT_EQ(PortRegistry::missing(), std::vector<std::string>{}) << "ports the start-up leaves unanswered";
    EXPECT_EQ(PortRegistry::names(), all);
}

TEST_F(PortRegistryTest, APortWithoutAnAnswerShowsByNameAndAnswersAsItsDefault) {
    installLoginPort(nullptr);
    EXPECT_FALSE(loginPortInstalled());
    EXPECT_EQ(PortRegistry::missing(), std::vector<std::string>{"LoginPort"});
    EXPECT_EQ(loginPort().battlePort(), 0);
    EXPECT_FALSE(loginPort().loginAgain());

    // Overrides one method and inherits the default answers for the others. It is a local, so it
    // must outlive the loginPort() calls that reach it.
    struct Answer final : LoginPort::Default {
        unsigned short battlePort() override { return 4012; }
    } answer;
    installLoginPort(&answer);
    EXPECT_TRUE(loginPortInstalled());
    EXPECT_TRUE(PortRegistry::missing().empty());
    EXPECT_EQ(loginPort().battlePort(), 4012);
}

TEST_F(PortRegistryTest, NamesAreUniqueAndSorted) {
    std::vector<std::string> names = PortRegistry::names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Sorting puts equal names side by side, which is why looking at neighbours finds any
    // duplicate.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

} // namespace
