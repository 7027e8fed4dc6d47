// Fixture for game-core suites: every test starts and ends with no live singleton, an empty
// auto-release pool and no failed assertion left over.
#pragma once

#include "core/SingletonRegistry.h"
#include "engine/Log.h"
#include "engine/Object.h"

#include <gtest/gtest.h>

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::releaseAllForTests();
        engine::AutoreleasePool::current().drain();
        engine::resetAssertionCount();
    }
    void TearDown() override {
        engine::AutoreleasePool::current().drain();
        SingletonRegistry::releaseAllForTests();
        engine::AutoreleasePool::current().drain();
        EXPECT_EQ(engine::assertionCount(), m_expectedAssertions) << "unexpected failed assertions";
    }
    // For a test that provokes assertions on purpose.
    int m_expectedAssertions = 0;
};
