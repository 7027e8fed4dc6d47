#include "support/EngineTest.h"

#include "engine/Director.h"
#include "engine/EngineReset.h"
#include "engine/Log.h"
#include "engine/Scene.h"

void EngineTest::SetUp() {
    engine::resetForTests();
    engine::setClock(&m_clock);
    m_dir = std::make_unique<testsupport::TempDir>();
    if (m_dir->ok())
        m_tempDir = m_dir->path() + "/";
    else
        ADD_FAILURE() << "cannot make a temporary folder";
}

void EngineTest::TearDown() {
    int fired = engine::assertionCount();
    EXPECT_EQ(fired, m_expectedAssertions)
        << "ENGINE_ASSERT fired " << fired << " time(s), expected " << m_expectedAssertions;
    engine::resetForTests();
    m_dir.reset();
    m_tempDir.clear();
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
