#include "support/EngineTest.h"

#include "engine/Director.h"
#include "engine/EngineReset.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

void EngineTest::SetUp() {
    engine::resetForTests();
    engine::setClock(&m_clock);
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "velmo-test-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) {
        m_tempDir = std::string(made) + "/";
    } else {
        ADD_FAILURE() << "cannot make a temporary folder under " << base;
    }
}

void EngineTest::TearDown() {
    int fired = engine::assertionCount();
    EXPECT_EQ(fired, m_expectedAssertions)
        << "ENGINE_ASSERT fired " << fired << " time(s), expected " << m_expectedAssertions;
    engine::resetForTests();
    if (!m_tempDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_tempDir, ec);
    }
}

void EngineTest::stepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        m_clock.advance(dt);
        engine::Director::sharedDirector()->step(dt);
    }
}

engine::Scene* EngineTest::runEmptyScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::sharedDirector()->runWithScene(scene);
    engine::Director::sharedDirector()->step(0);
    return scene;
}
