// Test entry: every suite runs with the engine reset between tests (see EngineTest).
#include "core/scenes/GameHooks.h"
#include "core/scenes/GamePanels.h"
#include "support/PanelRegistry.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The catalog first: the panel-open test is instantiated from its rows.
    registerGamePanels();
    testsupport::registerTestPanels();
    ::testing::InitGoogleTest(&argc, argv);
    installGameHooks();
    return RUN_ALL_TESTS();
}
