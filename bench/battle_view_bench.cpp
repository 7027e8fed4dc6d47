// The rules bench's battle (the largest sample formation at 1/60 s on the headless driver) played twice
// per iteration: the rules alone (bare views in place of those the scene dresses), and with every view on
// (each army's view built from its model, the display-effect manager on map and screen layers). Counters:
// "views_over_rules", the ratio of the two processor times in the same run (goal: at most 4), and
// "ms_per_frame_views" (goal: under 1 ms). Both battles must end with the recording's digest, so the views
// are checked not to move a hit.
#include "core/PlayerInfo.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/BattleDriver.h"
#include "support/BenchMain.h"
#include "support/VirtualClock.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One battle; false when its digest is not the recording's.
bool play(VirtualClock& clock, const testsupport::BattleRecording& recording, const std::string& setup,
          bool views, double& seconds) {
    testsupport::BattleDriver driver(clock);
    const double begin = benchsupport::threadSeconds();
    const bool same = driver.replay(recording, setup,
                                    views ? testsupport::BattleDriver::Views::Shown
                                          : testsupport::BattleDriver::Views::Bare);
    seconds += benchsupport::threadSeconds() - begin;
    return same;
}

void BM_BattleWithEveryView(benchmark::State& state) {
    engine::LogCapture quiet;
    VirtualClock clock;
    engine::setClock(&clock);
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    player()->setUserId("70001");
    const testsupport::BattleRecording recording =
        testsupport::BattleRecording::read(testsupport::BattleDriver::battleData("recorded_large.json"));
    const std::string setup = testsupport::BattleDriver::battleData(recording.setup);
    double rules = 0, views = 0;
    long long played = 0;
    for (auto _ : state) {
        if (!play(clock, recording, setup, false, rules) || !play(clock, recording, setup, true, views)) {
            state.SkipWithError("a battle's digest is not the recording's");
            break;
        }
        played += recording.frames;
        quiet.clear();
    }
    if (rules > 0) state.counters["views_over_rules"] = views / rules;
    if (played > 0) state.counters["ms_per_frame_views"] = views * 1000.0 / static_cast<double>(played);
    engine::setClock(nullptr);
}
BENCHMARK(BM_BattleWithEveryView)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
