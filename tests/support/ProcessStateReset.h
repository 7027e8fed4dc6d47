// Every test starts from the process-wide state a fresh test program has, whatever ran before it.
//
// The listener runs before each test's fixture is made and after it is destroyed: it releases every
// singleton (the text table, the configuration tables, the feature controllers, the settings overrides, the
// channel SDK stand-in) and resets the engine (director, caches, file utilities with their search paths,
// stored settings, clock, assertion count). A plain TEST gets the same start as one on EngineTest or
// CoreTest, and a test that forgets to undo a change leaves nothing for the next one.
#pragma once

#include <gtest/gtest.h>

namespace testsupport {

// Drains the auto-release pool, releases every singleton, then resets the engine.
void resetProcessState();

class ProcessStateReset : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { resetProcessState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { resetProcessState(); }
};

} // namespace testsupport
