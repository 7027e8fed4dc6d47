/*
 * Splits a shuffled GoogleTest run over several processes so that the shards, put end to end, make
 * up one shuffled order. It repeats GoogleTest's shuffle for the given seed, cuts the resulting
 * suite order into consecutive stretches, and selects one stretch through the test filter.
 * applyShardArgument must run after InitGoogleTest, which parses the flags it reads, and before
 * RUN_ALL_TESTS; shardRanAsPlanned is meant for after the run. The plan lives in one process-wide
 * ShardRun, against which a listener compares each test as it starts.
 */
#include "support/ShuffledShards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace testsupport {

namespace {

// The length test comes first because s.size() - n would wrap round for a name shorter than the
// tail.
bool endsWith(const std::string& s, const char* tail) {
    const std::size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// GoogleTest runs suites matching "*DeathTest:*DeathTest/*" before the others, and shuffles them apart.
bool isDeathSuite(const std::string& name) {
    return endsWith(name, "DeathTest") || name.find("DeathTest/") != std::string::npos;
}

// GoogleTest's Fisher-Yates pass over [begin, end): the same draws, so the same result.
void shuffleRange(testing::internal::Random& random, int begin, int end, std::vector<int>& v) {
    // Each step takes one draw, so a range of n elements uses n - 1 draws and a range of 0 or 1
    // uses none. The count matters as much as the values: all ranges share one generator, and an
    // extra draw would change each later shuffle.
    for (int width = end - begin; width >= 2; --width) {
        const int last = begin + width - 1;
        const int chosen = begin + static_cast<int>(random.Generate(static_cast<std::uint32_t>(width)));
        std::swap(v[static_cast<std::size_t>(chosen)], v[static_cast<std::size_t>(last)]);
    }
}

// The suites in GoogleTest's own order (death suites first), each with its tests' shuffled order.
struct Shuffled {
    // Borrowed pointers into the caller's vector, which must outlive this object and stay
    // unchanged.
    std::vector<const ShuffleSuite*> suites;
    // Holds indices into suites, in running order. testOrder is indexed by the same numbers, not
    // by the position in this list.
    std::vector<int> suiteOrder;
    std::vector<std::vector<int>> testOrder;
};

Shuffled shuffle(const std::vector<ShuffleSuite>& input, std::uint32_t seed) {
    Shuffled s;
    for (const ShuffleSuite& suite : input)
        s.suites.push_back(&suite);
    // The partition is stable because the suites within each group must keep their registration
    // order; the shuffle permutes positions, so another starting order would give another result.
    std::stable_partition(s.suites.begin(), s.suites.end(),
                          [](const ShuffleSuite* suite) { return isDeathSuite(suite->name); });
    const int deaths =
        static_cast<int>(std::count_if(s.suites.begin(), s.suites.end(),
                                       [](const ShuffleSuite* suite) { return isDeathSuite(suite->name); }));
    const int count = static_cast<int>(s.suites.size());
    for (int i = 0; i < count; ++i)
        s.suiteOrder.push_back(i);
    testing::internal::Random random(seed);
    // The order of the draws is part of the result: death suites, then the other suites, then the
    // tests suite by suite, all from the one generator.
    shuffleRange(random, 0, deaths, s.suiteOrder);
    shuffleRange(random, deaths, count, s.suiteOrder);
    // Then the tests of each suite, taken in the suites' order before the shuffle.
    for (const ShuffleSuite* suite : s.suites) {
        std::vector<int> order;
        for (int i = 0; i < static_cast<int>(suite->tests.size()); ++i)
            order.push_back(i);
        shuffleRange(random, 0, static_cast<int>(order.size()), order);
        s.testOrder.push_back(std::move(order));
    }
    return s;
}

int runnableTests(const ShuffleSuite& suite) {
    return static_cast<int>(std::count_if(suite.tests.begin(), suite.tests.end(), [&](const std::string& t) {
        return !isDisabledTest(suite.name, t);
    }));
}

// What --shard asked for, and how far the run has got through it.
struct ShardRun {
    bool active = false;
    Shard shard;
    std::size_t started = 0;
    bool strayed = false;
};

// A function-local static, shared by applyShardArgument, the listener and shardRanAsPlanned.
ShardRun& shardRun() {
    static ShardRun run;
    return run;
}

class OrderCheck : public testing::EmptyTestEventListener {
public:
    void OnTestIterationStart(const testing::UnitTest&, int iteration) override {
        // Later passes of --gtest_repeat shuffle with the next seed: only the first one is planned.
        m_checking = iteration == 0;
    }
    void OnTestStart(const testing::TestInfo& info) override {
        if (!m_checking) return;
        ShardRun& run = shardRun();
        const std::string name = std::string(info.test_suite_name()) + "." + info.name();
        // The size check comes first, so a test beyond the end of the plan counts as a stray and
        // does not index past the list.
        if (run.started >= run.shard.tests.size() || run.shard.tests[run.started] != name) {
            if (!run.strayed) {
                std::printf("shard: %s started where the plan has %s\n", name.c_str(),
                            run.started < run.shard.tests.size() ? run.shard.tests[run.started].c_str()
                                                                 : "no more tests");
            }
            run.strayed = true;
        }
        // Advances after a mismatch too, so the total compared at the end of the iteration is the
        // number of tests really started. Just the first mismatch is printed.
        ++run.started;
    }
    void OnTestIterationEnd(const testing::UnitTest&, int) override {
        ShardRun& run = shardRun();
        // Catches a run that followed the plan but stopped short of its end, which the check at
        // each test start cannot see.
        if (m_checking && run.started != run.shard.tests.size()) {
            std::printf("shard: %zu tests started, the plan has %zu\n", run.started, run.shard.tests.size());
            run.strayed = true;
        }
        m_checking = false;
    }

private:
    bool m_checking = false;
};

} // namespace

// The prefix counts at the start of a name or straight after a slash, as in "Inst/DISABLED_Suite"
// for a parameterised suite. A disabled suite disables each of its tests.
bool isDisabledTest(const std::string& suite, const std::string& test) {
    const auto disabled = [](const std::string& name) {
        return name.rfind("DISABLED_", 0) == 0 || name.find("/DISABLED_") != std::string::npos;
    };
    return disabled(suite) || disabled(test);
}

// Lists disabled tests too, unlike shuffledShard, because they take part in the shuffle.
std::vector<std::string> shuffledOrder(const std::vector<ShuffleSuite>& suites, std::uint32_t seed) {
    const Shuffled s = shuffle(suites, seed);
    std::vector<std::string> order;
    for (const int i : s.suiteOrder) {
        const ShuffleSuite& suite = *s.suites[static_cast<std::size_t>(i)];
        for (const int t : s.testOrder[static_cast<std::size_t>(i)]) {
            order.push_back(suite.name + "." + suite.tests[static_cast<std::size_t>(t)]);
        }
    }
    return order;
}

Shard shuffledShard(const std::vector<ShuffleSuite>& suites, std::uint32_t seed, int index, int count) {
    const Shuffled s = shuffle(suites, seed);
    long total = 0;
    for (const ShuffleSuite& suite : suites)
        total += runnableTests(suite);
    Shard shard;
    long before = 0;
    for (const int i : s.suiteOrder) {
        const ShuffleSuite& suite = *s.suites[static_cast<std::size_t>(i)];
        const int weight = runnableTests(suite);
        // The suite goes to the shard its middle test falls in: shards stay consecutive stretches.
        const long at = total == 0 ? 0 : (2 * before + weight) * count / (2 * total);
        // Has to happen before the skip below: suites of other shards also move the position, and
        // each shard must compute the same cuts.
        before += weight;
        // The clamp matters for a suite without runnable tests at the very end, whose position
        // equals the total and would give shard number count.
        if (std::min<long>(at, count - 1) != index) continue;
        shard.suites.push_back(suite.name);
        for (const int t : s.testOrder[static_cast<std::size_t>(i)]) {
            const std::string& test = suite.tests[static_cast<std::size_t>(t)];
            if (!isDisabledTest(suite.name, test)) shard.tests.push_back(suite.name + "." + test);
        }
    }
    return shard;
}

// Removes the --shard arguments from argv and, if one was given, sets up the filter and the order
// check. Returns false after printing the reason when the request cannot be honoured, and true
// with nothing set up when no shard was asked for.
bool applyShardArgument(int& argc, char** argv) {
    int index = -1;
    int count = 0;
    int kept = 1;
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--shard=", 8) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        asked = true;
        char tail = 0;
        // The trailing %c detects leftovers: "1/4" converts two items, "1/4x" three and "1" one,
        // so just the first is accepted.
        if (std::sscanf(argv[i] + 8, "%d/%d%c", &index, &count, &tail) != 2 || count < 1 || index < 0 ||
            index >= count) {
            std::printf("--shard=K/N takes a shard K of N shards, 0 <= K < N\n");
            return false;
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    // A death test's child process runs its one test, with the parent's arguments.
    if (!asked || !GTEST_FLAG_GET(internal_run_death_test).empty()) return true;
    const int seedFlag = GTEST_FLAG_GET(random_seed);
    // With seed 0 GoogleTest picks a seed from the clock, so separate shard processes would
    // shuffle differently and their stretches would not fit together.
    if (!GTEST_FLAG_GET(shuffle) || seedFlag == 0 || GTEST_FLAG_GET(filter) != "*") {
        std::printf("--shard needs --gtest_shuffle and --gtest_random_seed=N, and no --gtest_filter\n");
        return false;
    }
    // The seed as GoogleTest takes it (1-99999).
    const auto seed = static_cast<std::uint32_t>((static_cast<unsigned>(seedFlag) - 1U) % 99999U + 1U);

    testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    std::vector<ShuffleSuite> suites;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        ShuffleSuite s{suite.name(), {}};
        // Takes all tests, disabled ones included, since GoogleTest shuffles them as well and
        // leaving one out would change the draws.
        for (int t = 0; t < suite.total_test_count(); ++t)
            s.tests.emplace_back(suite.GetTestInfo(t)->name());
        suites.push_back(std::move(s));
    }
    ShardRun& run = shardRun();
    run.active = true;
    run.shard = shuffledShard(suites, seed, index, count);
    // Suites A and B give "A.*:B.*". Filtering does not disturb the order, as GoogleTest shuffles
    // the filtered-out suites too.
    std::string filter;
    for (const std::string& suite : run.shard.suites)
        filter += (filter.empty() ? "" : ":") + suite + ".*";
    // A shard with no suite runs nothing.
    GTEST_FLAG_SET(filter, filter.empty() ? "-*" : filter);
    std::printf("shard %d of %d of the order of seed %u: %zu suites, %zu tests\n", index, count, seed,
                run.shard.suites.size(), run.shard.tests.size());
    // The listener list takes ownership of the appended object.
    unit.listeners().Append(new OrderCheck);
    return true;
}

// True for a run without a shard, so a caller can fold it into the exit status unconditionally.
bool shardRanAsPlanned() {
    const ShardRun& run = shardRun();
    if (run.active && run.strayed) {
        std::printf("shard: the tests did not run in the planned order: the shards are not one order\n");
    }
    return !run.active || !run.strayed;
}

} // namespace testsupport
