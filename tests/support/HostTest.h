// Fixture for suites that talk to the Android host: the core fixture plus a stand-in host on the test's
// folder, installed as the engine's Java VM. A test may change config() and call startHost() again.
#pragma once

#include "engine/JniHelper.h"
#include "platform/AndroidHost.h"
#include "support/CoreTest.h"

#include <memory>

class HostTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        startHost();
    }
    void TearDown() override {
        CoreTest::TearDown();
        m_host.reset();
    }
    platform::HostConfig& config() { return m_config; }
    void startHost() {
        m_host.reset();
        SingletonRegistry::releaseAllForTests();
        m_host = std::make_unique<platform::AndroidHost>(m_config, tempPath("data"));
        m_host->install();
    }
    platform::AndroidHost& host() { return *m_host; }
    platform::JavaVirtualMachine& vm() { return m_host->vm(); }
    // Runs the frames' hand-offs from other threads (step 1 of a frame).
    void drainMainQueue() { stepFrames(1, 0); }

private:
    platform::HostConfig m_config;
    std::unique_ptr<platform::AndroidHost> m_host;
};
