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

#include <string>

namespace {

void BM_LargestSampleBattle(benchmark::State& state) {
    engine::LogCapture quiet;
    VirtualClock clock;
    engine::setClock(&clock);
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    Singleton<PlayerInfo>::instance()->setUserId("70001");
    const testsupport::BattleRecording recording =
        testsupport::BattleRecording::read(testsupport::BattleDriver::battleData("recorded_large.json"));
    const std::string setup = testsupport::BattleDriver::battleData(recording.setup);
    long long played = 0;
    for (auto _ : state) {
        testsupport::BattleDriver driver(clock);
        driver.start(setup, recording.startMillis, 1.0f / static_cast<float>(recording.fps),
                     recording.buttons);
        const int n = driver.runToEnd(recording.frames + 600);
        if (driver.digestHex() != recording.digest || n != recording.frames) {
            state.SkipWithError(
                ("the battle's digest " + driver.digestHex() + " is not the recording's " + recording.digest)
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
