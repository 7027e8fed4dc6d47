// The check of a road on the sample assets: it met no asset miss (a language key, a file, a layout, a
// sprite sheet or a frame that the code asked for and the assets lack). On the sample assets every miss
// is a fault of the assets or of the code, so the check fails the test naming each one.
//
//   engine::AssetMisses misses;            // before the road
//   EXPECT_TRUE(testsupport::noAssetMisses(misses)) << entry.name;
#pragma once

#include "engine/AssetMisses.h"

#include <gtest/gtest.h>

namespace testsupport {

::testing::AssertionResult noAssetMisses(const engine::AssetMisses& misses);

} // namespace testsupport
