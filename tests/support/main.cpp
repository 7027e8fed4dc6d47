// Test entry: every suite runs with the engine reset between tests (see EngineTest).
#include "core/scenes/GameHooks.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    installGameHooks();
    return RUN_ALL_TESTS();
}
