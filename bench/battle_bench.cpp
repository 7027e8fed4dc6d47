// The largest sample formation (5 generals against 6 armies, 2 towers, lord skills used automatically)
// from init to its result at 1/60 s on the headless battle driver, one battle per iteration. The
// counter "x_real_time" is game seconds per wall second (the goal is at least 1000). Each battle's digest
// must equal the recording the tests replay (tests/data/battle/recorded_large.json), so a Release build
// is checked to give the same bytes as the sanitizer build.
#include "battle/rules/BattleControllerEx.h"
#include "core/PlayerInfo.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/BattleDriver.h"
#include "support/VirtualClock.h"

#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cstdio>
#include <string>

namespace {

std::string data(const char* name) {
    return testsupport::BattleDriver::readFile(std::string(VELMO_TEST_DATA) + "/battle/" + name);
}

// The recording's digest text and frame count.
std::string field(const std::string& json, const char* key) {
    const std::string quoted = std::string("\"") + key + "\":";
    std::size_t at = json.find(quoted);
    if (at == std::string::npos) return {};
    at = json.find_first_not_of(" \"", at + quoted.size());
    const std::size_t end = json.find_first_of("\",\n}", at);
    return json.substr(at, end - at);
}

void BM_LargestSampleBattle(benchmark::State& state) {
    engine::LogCapture quiet;
    VirtualClock clock;
    engine::setClock(&clock);
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    Singleton<PlayerInfo>::instance()->setUserId("70001");
    const std::string recording = data("recorded_large.json");
    const std::string expected = field(recording, "digest");
    const int frames = std::stoi(field(recording, "frames"));
    const std::string setup = data("setup_large.json");
    long long played = 0;
    for (auto _ : state) {
        testsupport::BattleDriver driver(clock);
        driver.start(setup, 1400000000000LL, 1.0f / 60, {{60, 4}});
        const int n = driver.runToEnd(frames + 600);
        char digest[32];
        std::snprintf(digest, sizeof digest, "%016" PRIx64, driver.digest());
        if (digest != expected || n != frames) {
            state.SkipWithError(
                ("the battle's digest " + std::string(digest) + " is not the recording's " + expected)
                    .c_str());
            break;
        }
        played += n;
        quiet.clear();
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(played) / 60.0, benchmark::Counter::kIsRate);
    engine::setClock(nullptr);
}
BENCHMARK(BM_LargestSampleBattle)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
