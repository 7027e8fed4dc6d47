// Shared pieces of the container suites: a fixture that drains the pool and fails on any assertion, and
// a plain object (not a value, so containers share it when copied) that counts its deaths.
#pragma once

#include "engine/Log.h"
#include "engine/Object.h"

#include <gtest/gtest.h>

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::resetAssertionCount(); }
    void TearDown() override {
        engine::AutoreleasePool::current().drain();
        EXPECT_EQ(engine::assertionCount(), 0);
    }
};

struct Tracked : engine::Object {
    explicit Tracked(int* deaths = nullptr) : m_deaths(deaths) {}
    ~Tracked() override {
        if (m_deaths) ++*m_deaths;
    }
    int* m_deaths;
};
