// Fixture for the configuration tables: the core fixture (engine reset, no live singleton) with the file
// utilities reset to two search directories: the test's own folder first (files a test writes there
// shadow the fixtures) and tests/data/config, which holds small tables under "1024_768/".
#pragma once

#include "config/base/TableFile.h"
#include "core/base/ScrambleKeys.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/CoreTest.h"

#include <filesystem>
#include <fstream>
#include <string>

class ConfigTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ScrambleKeys::resetForTests();
        engine::FileUtils::resetShared();
        engine::FileUtils::sharedFileUtils()->setSearchPaths(
            {tempDir(), std::string(VELMO_TEST_DATA) + "/config/"});
    }
    void TearDown() override {
        CoreTest::TearDown();
        engine::FileUtils::resetShared();
        ScrambleKeys::resetForTests();
    }

    // Writes a file under the test's folder, which shadows the fixture of the same name.
    void writeFile(const std::string& relative, const std::string& bytes) {
        const std::string path = tempDir() + relative;
        for (std::size_t at = path.find('/', tempDir().size()); at != std::string::npos;
             at = path.find('/', at + 1))
            std::filesystem::create_directories(path.substr(0, at));
        std::ofstream(path, std::ios::binary) << bytes;
        // Resolved names are cached: setting the same paths again drops the cache.
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        files->setSearchPaths(files->getSearchPaths());
    }
    static std::string fixture(const std::string& relative) {
        std::ifstream in(std::string(VELMO_TEST_DATA) + "/config/" + relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A small plist of one dictionary of rows, each row given as its XML body.
    static std::string plist(const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
               "</dict></plist>\n";
    }
};
