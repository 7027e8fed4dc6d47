// A 200-general roster: the 15013 reply read into engine containers, loaded into the roster and grouped
// and sorted as the general pages show it, against the bare cJSON parse of the same reply text (the goal:
// at most 3x).
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/CJsonReader.h"

#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>
#include <string>

namespace {

// A 15013 reply of 200 generals of the six sample types, every field as text, as the server sends it.
const std::string& rosterReply() {
    static const std::string text = [] {
        std::string generals;
        // Counting starts at 1, so no general has id 0. General 200 gets type 101 + 200 % 6 = 103
        // and level 1 + 200 % 80 = 41.
        for (int i = 1; i <= 200; ++i) {
            if (!generals.empty()) generals += ",";
            // Wraps a number in quotes, which makes the readers see a JSON string rather than a
            // number.
            const auto n = [](long long v) { return "\"" + std::to_string(v) + "\""; };
            generals +=
                "{\"GeneralId\":" + n(i) + ",\"GeneralType\":" + n(101 + i % 6) +
                ",\"GeneralLevel\":" + n(1 + i % 80) + ",\"GeneralState\":" + n(1 + i % 3) +
                ",\"PosId\":" + n(i % 7) + ",\"Location\":" + n(i % 5) + ",\"LeaderValue\":" + n(50 + i) +
                ",\"ForceValue\":" + n(60 + i) + ",\"WitValue\":" + n(40 + i) +
                ",\"SpeedValue\":" + n(30 + i) + ",\"TrainForceValue\":" + n(i % 90) +
                ",\"TrainWitValue\":" + n(i % 70) + ",\"TrainLeaderValue\":" + n(i % 60) +
                ",\"TrainSpeedValue\":" + n(i % 50) + ",\"ExpValue\":" + n(i * 1000) +
                ",\"TakeType\":" + n(1 + i % 4) + ",\"TakeNum\":" + n(i * 10) +
                ",\"WeaponId\":" + n(9000 + i) + ",\"ArmourId\":" + n(8000 + i) +
                ",\"AdvanceNum\":" + n(i % 9) + ",\"EnhanceAttack\":\"0.15\",\"SkillC1\":" + n(1001 + i % 6) +
                ",\"SkillC2\":\"0\"" +
                ",\"SpecialEffect\":{\"DurableValue\":\"1.5\",\"AddAttckValue\":\"2\"},\"SkillB\":" + n(i) +
                "}";
        }
        return "{\"opt_id\":15013,\"opt_key\":\"15013_3\",\"flag\":1,\"retime\":1700000000,\"message\":{},"
               "\"body\":{\"Generals\":[" +
               generals + "]}}";
    }();
    return text;
}

// Set-up that would sit in main, but BENCHMARK_MAIN supplies that function here. The flag makes
// repeated calls of the benchmark do it once.
void quiet() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::setLogSink([](const std::string&) {});
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
}

void BM_RosterLoadGroupSort(benchmark::State& state) {
    quiet();
    const std::string& text = rosterReply();
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    for (auto _ : state) {
        // The reply is parsed anew in each pass, so the parse that the baseline measures is also
        // contained in this time.
        engine::Object* reply = CJsonReader::CJsonToObject(text.data(), text.size());
        roster->onGeneralListFromServeBack(reply);
        // Asking for the grouped list is what makes the roster group and sort; loading alone would
        // leave that work out of the measurement.
        benchmark::DoNotOptimize(roster->getAllGeneralInfoByState(false));
        // Must stay inside the loop: it frees the pass's containers, a cost the baseline pays
        // through cJSON_Delete.
        engine::AutoreleasePool::current().drain();
    }
    // Every pass loads the same 200 ids, so a different count means that the load failed or that
    // passes piled up, and the timing would be worthless.
    if (roster->getGeneralSum() != 200) state.SkipWithError("the roster does not hold 200 generals");
    state.SetLabel(std::to_string(text.size()) + " bytes");
}

// Uses no engine code, so it needs neither the log sink nor the search path.
void BM_BareJsonParse(benchmark::State& state) {
    const std::string& text = rosterReply();
    for (auto _ : state) {
        cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
        benchmark::DoNotOptimize(root);
        cJSON_Delete(root);
    }
    state.SetLabel(std::to_string(text.size()) + " bytes");
}

} // namespace

BENCHMARK(BM_RosterLoadGroupSort);
BENCHMARK(BM_BareJsonParse);
BENCHMARK_MAIN();
