// The shards of make test's shuffled run: together they are the one shuffled order, cut into stretches.
// (That the plan is GoogleTest's own order is checked by every sharded run as it goes: see main.cpp.)
#include "support/ShuffledShards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using testsupport::ShuffleSuite;

// Suites of uneven sizes, two of them death suites registered late and one disabled.
std::vector<ShuffleSuite> sampleSuites() {
    std::vector<ShuffleSuite> suites;
    for (int s = 0; s < 40; ++s) {
        ShuffleSuite suite{"Suite" + std::to_string(s), {}};
        if (s == 30) suite.name = "LateDeathTest";
        // Ends in /0 as a parameterised suite does, so the death-suite rule is tried on more than
        // a plain name ending.
        if (s == 35) suite.name = "Typed/OtherDeathTest/0";
        if (s == 12) suite.name = "DISABLED_Off";
        // Sizes run from 1 to 13: s = 0 gives 1, s = 1 gives 8, s = 11 gives 13.
        for (int t = 0; t < 1 + (s * 7) % 13; ++t)
            suite.tests.push_back("T" + std::to_string(t));
        // A disabled test inside a suite that otherwise runs, beside the suite that is disabled as
        // a whole.
        if (s == 5) suite.tests.push_back("DISABLED_Later");
        suites.push_back(suite);
    }
    return suites;
}

// Keeps the order's sequence and drops what a shard does not list among its tests, so the two can
// be compared directly.
std::vector<std::string> runnable(const std::vector<std::string>& order) {
    std::vector<std::string> kept;
    for (const std::string& name : order) {
        // The first dot is the separator, since no sample suite name holds one; the slashes of a
        // parameterised name do no harm.
        const std::size_t dot = name.find('.');
        if (!testsupport::isDisabledTest(name.substr(0, dot), name.substr(dot + 1))) kept.push_back(name);
    }
    return kept;
}

std::string suiteOf(const std::string& test) {
    return test.substr(0, test.find('.'));
}

TEST(ShuffledShardsTest, TheShardsInTurnAreTheWholeOrderWithEveryTestOnce) {
    const auto suites = sampleSuites();
    // 1 and 99999 are the two ends of the seed range.
    for (const std::uint32_t seed : {1u, 77u, 99999u}) {
        const auto whole = runnable(testsupport::shuffledOrder(suites, seed));
        // 60 shards for 40 suites: suites are not split, so at least 20 shards come out empty and
        // must still join up.
        for (const int count : {1, 2, 3, 8, 60}) {
            std::vector<std::string> joined;
            std::vector<std::string> suitesJoined;
            for (int k = 0; k < count; ++k) {
                const auto shard = testsupport::shuffledShard(suites, seed, k, count);
                // Appended in shard order and never sorted, so the comparison with the whole order
                // also catches stretches that are swapped or overlap.
                joined.insert(joined.end(), shard.tests.begin(), shard.tests.end());
                suitesJoined.insert(suitesJoined.end(), shard.suites.begin(), shard.suites.end());
                for (const std::string& test : shard.tests) {
                    EXPECT_NE(std::find(shard.suites.begin(), shard.suites.end(), suiteOf(test)),
                              shard.suites.end())
                        << test << " runs in shard " << k << " whose filter leaves its suite out";
                }
            }
            EXPECT_EQ(joined, whole) << "seed " << seed << ", " << count << " shards";
            EXPECT_EQ(suitesJoined.size(), suites.size()) << "every suite in exactly one shard";
            // The count alone would let one lost suite and one repeated suite cancel out; 40
            // entries that are also 40 different names rule that out. The disabled suite counts
            // here although it adds no tests.
            EXPECT_EQ(std::set<std::string>(suitesJoined.begin(), suitesJoined.end()).size(), suites.size());
        }
    }
}

TEST(ShuffledShardsTest, TheOrderShufflesEverySuiteAndTestAndKeepsDeathSuitesFirst) {
    const auto suites = sampleSuites();
    const auto a = testsupport::shuffledOrder(suites, 1234);
    const auto b = testsupport::shuffledOrder(suites, 1235);
    std::set<std::string> all;
    for (const auto& suite : suites) {
        for (const auto& test : suite.tests)
            all.insert(suite.name + "." + test);
    }
    EXPECT_EQ(std::set<std::string>(a.begin(), a.end()), all);
    // The set comparison above hides repeats, so the length shows that no test is listed twice.
    // Disabled tests are part of both sides.
    EXPECT_EQ(a.size(), all.size());
    EXPECT_NE(a, b) << "another seed, another order";
    EXPECT_EQ(a, testsupport::shuffledOrder(suites, 1234)) << "one seed, one order";
    // A suite's tests stay together; death suites come before every other.
    std::vector<std::string> suiteRuns;
    for (const auto& test : a) {
        // A new run starts whenever the suite changes, so a suite split in two would appear twice
        // and push the number of runs above 40.
        if (suiteRuns.empty() || suiteRuns.back() != suiteOf(test)) suiteRuns.push_back(suiteOf(test));
    }
    EXPECT_EQ(suiteRuns.size(), suites.size());
    // Compared as a set because the seed may put either death suite first.
    const std::set<std::string> firstTwo(suiteRuns.begin(), suiteRuns.begin() + 2);
    EXPECT_EQ(firstTwo, (std::set<std::string>{"LateDeathTest", "Typed/OtherDeathTest/0"}));
}

TEST(ShuffledShardsTest, ShardsHoldAboutAsManyTestsEach) {
    const auto suites = sampleSuites();
    std::size_t total = 0;
    std::size_t largest = 0;
    for (const auto& suite : suites) {
        // Counts only runnable tests, as shard.tests does, and builds the full "Suite.Test" names
        // that runnable() splits.
        total += runnable([&] {
                     std::vector<std::string> names;
                     for (const auto& t : suite.tests)
                         names.push_back(suite.name + "." + t);
                     return names;
                 }())
                     .size();
        largest = std::max(largest, suite.tests.size());
    }
    for (const int count : {2, 4, 8}) {
        for (int k = 0; k < count; ++k) {
            const auto shard = testsupport::shuffledShard(suites, 4242, k, count);
            const double share = static_cast<double>(total) / count;
            // Cuts fall between suites, so a shard may miss the even share, here by at most the
            // largest suite. With 267 runnable tests in 8 shards the share is 33.375 and the
            // largest suite 13, so 21 to 46 tests pass.
            EXPECT_LE(std::abs(static_cast<double>(shard.tests.size()) - share), static_cast<double>(largest))
                << "shard " << k << " of " << count << " holds " << shard.tests.size() << " of " << total;
        }
    }
}

} // namespace
