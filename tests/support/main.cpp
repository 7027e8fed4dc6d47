// Test entry: every test starts from a fresh process-wide state (support/ProcessStateReset.h).
#include "GameHooks.h"
#include "GamePanels.h"
#include "engine/Object.h"
#include "support/PanelRegistry.h"
#include "support/ProcessStateReset.h"
#include "support/ShuffledShards.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The catalog first: the panel-open test is instantiated from its rows.
    registerGamePanels();
    testsupport::registerTestPanels();
    ::testing::InitGoogleTest(&argc, argv);
    // --shard=K/N: one shard of the shuffled run of make test.
    if (!testsupport::applyShardArgument(argc, argv)) return 2;
    installGameHooks();
    // Owned by GoogleTest's list once appended.
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::ProcessStateReset);
    int result = RUN_ALL_TESTS();
    if (!testsupport::shardRanAsPlanned()) result = 1;
    // What the last test auto-released goes with the pool, as at the end of a frame (a plain test that
    // ran last would otherwise leave it to the leak check).
    engine::AutoreleasePool::current().drain();
    return result;
}
