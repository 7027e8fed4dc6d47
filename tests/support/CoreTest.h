// Fixture for game-core suites: the engine fixture (virtual clock, fresh director, temporary folder,
// no unexpected assertion) plus no live singleton before and after each test. Singletons are released
// before the engine is reset, since some of them (TimerManager) are scheduled on the director.
#pragma once

#include "core/base/SingletonRegistry.h"
#include "engine/Object.h"
#include "support/EngineTest.h"

class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SingletonRegistry::releaseAllForTests();
    }
    void TearDown() override {
        engine::AutoreleasePool::current().drain();
        SingletonRegistry::releaseAllForTests();
        engine::AutoreleasePool::current().drain();
        EngineTest::TearDown();
    }
};
