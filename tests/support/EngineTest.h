// Base fixture for tests that use the engine.
//
// Before and after each test: engine::resetForTests(). During the test: a VirtualClock is installed and
// a fresh temporary folder exists (removed afterwards) and is the file utilities' writable path. A test fails
// when any ENGINE_ASSERT fired, unless it announced how many it expects (expectAssertions).
#pragma once

#include "support/TempDir.h"
#include "support/VirtualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
class Scene;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    VirtualClock& virtualClock() { return m_clock; }
    // The test's own folder, ending in '/'.
    const std::string& tempDir() const { return m_tempDir; }
    // tempDir() + relative.
    std::string tempPath(const std::string& relative) const { return m_tempDir + relative; }
    // Writes a file under tempDir(), creating its folders; returns its full path.
    std::string writeTempFile(const std::string& relative, const std::string& content) const;

    // n frames of dt each: the virtual clock advances by dt, then Director::step(dt).
    void stepFrames(int n, float dt);
    // Puts the small test package (tests/data/package: sprite sheets, sounds and texts under "1024_768/")
    // in front of the search paths.
    void useTestPackage();
    // Runs a fresh scene and steps one frame (dt 0), so that the scene is running.
    engine::Scene* runEmptyScene();
    // The test passes only if exactly n assertions fired.
    void expectAssertions(int n) { m_expectedAssertions = n; }

private:
    VirtualClock m_clock;
    std::unique_ptr<testsupport::TempDir> m_dir;
    std::string m_tempDir;
    int m_expectedAssertions = 0;
};
