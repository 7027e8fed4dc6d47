/*
 * Brackets each test with an engine reset and lends it a private clock and folder. SetUp resets
 * first and only then installs both, and TearDown checks the assertion count before resetting
 * again. The helpers build on that state: writeTempFile resolves names against the folder, and
 * stepFrames moves the installed clock.
 */
#include "support/EngineTest.h"

#include "engine/Director.h"
#include "engine/EngineReset.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <filesystem>
#include <fstream>
#include <system_error>

void EngineTest::SetUp() {
    engine::resetForTests();
    engine::setClock(&m_clock);
    m_dir = std::make_unique<testsupport::TempDir>();
    if (m_dir->ok()) {
        m_tempDir = m_dir->path() + "/";
        engine::FileUtils::sharedFileUtils()->setWritablePath(m_tempDir);
    } else {
        ADD_FAILURE() << "cannot make a temporary folder";
    }
}

void EngineTest::TearDown() {
    int fired = engine::assertionCount();
    EXPECT_EQ(fired, m_expectedAssertions)
        << "ENGINE_ASSERT fired " << fired << " time(s), expected " << m_expectedAssertions;
    // The engine is reset while the folder it was pointed at still exists; only then is the folder
    // released.
    engine::resetForTests();
    m_dir.reset();
    m_tempDir.clear();
}

std::string EngineTest::writeTempFile(const std::string& relative, const std::string& content) const {
    std::string full = tempPath(relative);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path(), ec);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return full;
}

void EngineTest::stepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        // The clock moves before the step, so code run in a frame already reads that frame's time:
        // three frames of 0.5 end 1.5 later.
        m_clock.advance(dt);
        engine::Director::sharedDirector()->step(dt);
    }
}

void EngineTest::useTestPackage() {
    engine::FileUtils::sharedFileUtils()->addSearchPath(std::string(VELMO_TEST_DATA) + "/package/", true);
}

engine::Scene* EngineTest::runEmptyScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::sharedDirector()->runWithScene(scene);
    engine::Director::sharedDirector()->step(0);
    return scene;
}
