// The largest sample formation (5 generals against 6 armies, 2 towers, lord skills used automatically)
// from init to its result at 1/60 s on the headless battle driver, one battle per iteration, two ways:
// the rules alone (bare views in place of those the scene dresses: what a server that verifies battles
// runs) and with every view dressed as the scene plays it (each army's figure, soldiers, bars and icons,
// the numbers and tips on their layers). The counter "x_real_time" is game seconds per second of the
// thread's processor time (goals: at least 5000 for the rules alone, 2000 dressed). Each battle's digest
// must equal the recording the tests replay (tests/data/battle/recorded_large.json), so a Release build
// is checked to give the same bytes as the sanitizer build, and the views not to move a hit.
#include "core/PlayerInfo.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/BattleDriver.h"
#include "support/VirtualClock.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using testsupport::BattleDriver;

void BM_LargestSampleBattle(benchmark::State& state, BattleDriver::Views views) {
    engine::LogCapture quiet;
    VirtualClock clock;
    engine::setClock(&clock);
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    player()->setUserId("70001");
    const testsupport::BattleRecording recording =
        testsupport::BattleRecording::read(BattleDriver::battleData("recorded_large.json"));
    const std::string setup = BattleDriver::battleData(recording.setup);
    long long played = 0;
    for (auto _ : state) {
        BattleDriver driver(clock);
        if (!driver.replay(recording, setup, views)) {
            state.SkipWithError(("the battle's digest " + driver.digestHex() + " after " +
                                 std::to_string(driver.frame()) + " frames is not the recording's " +
                                 recording.digest)
                                    .c_str());
            break;
        }
        played += recording.frames;
        quiet.clear();
    }
    state.counters["x_real_time"] = benchmark::Counter(
        static_cast<double>(played) / static_cast<double>(recording.fps), benchmark::Counter::kIsRate);
    engine::setClock(nullptr);
}
BENCHMARK_CAPTURE(BM_LargestSampleBattle, rules_alone, BattleDriver::Views::Bare)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargestSampleBattle, dressed, BattleDriver::Views::Shown)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
