// A started city (the map, the main interface, the overlay layers, the buff manager with a few timed
// buffs) stepped over 600 frames of 1/60 s, as the frame loop runs it: the cost of one frame of the city
// at rest. The city is built once on the sample assets; each iteration steps 600 frames.
#include "city/BuffViewMgr.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "net/base/CJsonReader.h"
#include "tests/support/StartedCity.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kFrames = 600;

void startCity() {
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    testsupport::startCity();
    engine::Director* director = engine::Director::sharedDirector();
    // A few timed buffs, as a login reply brings them.
    engine::RefPtr<engine::Object> buffs = CJsonReader::CJsonToObject(
        R"({"BuffInfo":[{"BuffId":"1","EndTime":"1700003600","Type":"1"},)"
        R"({"BuffId":"2","EndTime":"1700007200","Type":"2"},{"BuffId":"3","EndTime":"1700000900","Type":"1"}]})");
    Singleton<BuffViewMgr>::instance()->loadData(dynamic_cast<engine::Dictionary*>(buffs.get()));
    director->step(0);
}

void BM_StartedCityFrames(benchmark::State& state) {
    engine::LogCapture quiet;
    startCity();
    engine::Director* director = engine::Director::sharedDirector();
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i)
            director->step(1.0f / 60);
        quiet.clear();
    }
    // Seconds per frame.
    state.counters["frame"] =
        benchmark::Counter(static_cast<double>(kFrames),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StartedCityFrames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
