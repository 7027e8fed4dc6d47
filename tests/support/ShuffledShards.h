// Shards of one shuffled order: `make test` runs the whole program shuffled with one seed, cut into
// shards that run side by side. Shard K of N runs the K-th of N consecutive stretches of the order that
// --gtest_shuffle gives the seed, so that across the shards every test runs once, after the same
// neighbours as in one process running that whole order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct ShuffleSuite {
    std::string name;
    std::vector<std::string> tests; // in the order they are registered
};

// The suites and tests in the order GoogleTest's shuffle gives seed (1-99999): the same draws in the same
// sequence, suites named *DeathTest first as GoogleTest keeps them. Each entry is "Suite.Test".
std::vector<std::string> shuffledOrder(const std::vector<ShuffleSuite>& suites, std::uint32_t seed);

// Shard `index` of `count` of that order: whole suites (a suite's tests stay together, as the shuffle
// keeps them), cut so that each shard holds about as many runnable tests as the others.
struct Shard {
    std::vector<std::string> suites; // the suites it runs, in the order they run
    std::vector<std::string> tests;  // the runnable tests it runs, in order ("Suite.Test")
};
Shard shuffledShard(const std::vector<ShuffleSuite>& suites, std::uint32_t seed, int index, int count);

// A disabled test is listed but never run.
bool isDisabledTest(const std::string& suite, const std::string& test);

// main(): when the arguments carry --shard=K/N, narrows the run to shard K of N of the shuffled order
// (--gtest_shuffle and a --gtest_random_seed are required, and no --gtest_filter) and checks while it
// runs that the tests start in exactly the planned order. Returns false, having said why, when the
// arguments are wrong. Call after InitGoogleTest.
bool applyShardArgument(int& argc, char** argv);
// After RUN_ALL_TESTS: false when a shard ran other tests, or in another order, than planned.
bool shardRanAsPlanned();

} // namespace testsupport
