// Fixture for battle suites: the core fixture with the sample assets behind the test's own folder (files a
// test writes there shadow the assets), the logged-in player 70001, and the headless battle driver.
#pragma once

#include "core/PlayerInfo.h"
#include "engine/FileUtils.h"
#include "support/BattleDriver.h"
#include "support/CoreTest.h"

#include <string>

class BattleTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::resetShared();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({tempDir(), std::string(VELMO_ASSETS) + "/"});
        player()->setUserId("70001");
    }
    void TearDown() override {
        CoreTest::TearDown();
        engine::FileUtils::resetShared();
    }

    static std::string data(const std::string& name) {
        return testsupport::BattleDriver::readFile(std::string(VELMO_TEST_DATA) + "/battle/" + name);
    }
    // Files written under the test's folder are found before the assets.
    void shadow(const std::string& relative, const std::string& content) {
        writeTempFile(relative, content);
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        files->setSearchPaths(files->getSearchPaths());
    }

    testsupport::BattleDriver driver{virtualClock()};
};
