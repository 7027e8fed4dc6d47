// Fixture for the city scene on the sample assets: a front folder of the test's own (for files a test
// writes over the sample ones) before assets/, a running city scene, and its start.
// Header only: it reads VELMO_ASSETS, which only the test program defines.
#pragma once

#include "city/CityScene.h"
#include "core/Global.h"
#include "engine/FileUtils.h"
#include "support/CoreTest.h"
#include "support/StartedCity.h"

#include <string>

class CityTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setSearchPaths(
            {tempPath("front/"), std::string(VELMO_ASSETS) + "/"});
    }
    // A file under the front folder, relative to the resource root ("config/city/x.plist").
    void writeResource(const std::string& relative, const std::string& content) {
        writeTempFile("front/1024_768/" + relative, content);
    }
    // A new running city (one frame, dt 0), and one that has started; without a hub on the map.
    CityScene* runCity() { return testsupport::runCity(); }
    static void switchOver() { testsupport::switchOver(); }
    CityScene* startCity() { return testsupport::startCity(false); }
};
