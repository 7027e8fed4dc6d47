/*
 * Turns collected asset misses into a gtest result that the caller can extend with its own text.
 */
#include "support/NoAssetMisses.h"

namespace testsupport {

::testing::AssertionResult noAssetMisses(const engine::AssetMisses& misses) {
    // describe() runs only when something was missed.
    if (misses.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the sample assets lack what the code asked for:\n"
                                         << misses.describe();
}

} // namespace testsupport
