// The rules bench's battle (the largest sample formation at 1/60 s on the headless driver) played twice
// per iteration: the rules alone, and with every view on (each army's view built from its model, the
// display-effect manager on map and screen layers). Counters: "views_over_rules", the ratio of the two
// wall times in the same run (goal: at most 4), and "ms_per_frame_views" (goal: under 1 ms). Both battles
// must end with the recording's digest, so the views are checked not to move a hit.
#include "battle/rules/ArmyController.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/view/ArmyView.h"
#include "battle/view/DisplayEffectManage.h"
#include "core/PlayerInfo.h"
#include "engine/Clock.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "support/BattleDriver.h"
#include "support/VirtualClock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <string>

namespace {

std::string data(const char* name) {
    return testsupport::BattleDriver::readFile(std::string(VELMO_TEST_DATA) + "/battle/" + name);
}

std::string field(const std::string& json, const char* key) {
    const std::string quoted = std::string("\"") + key + "\":";
    std::size_t at = json.find(quoted);
    if (at == std::string::npos) return {};
    at = json.find_first_not_of(" \"", at + quoted.size());
    const std::size_t end = json.find_first_of("\",\n}", at);
    return json.substr(at, end - at);
}

// One battle; false when its digest is not the recording's.
bool play(VirtualClock& clock, const std::string& setup, const std::string& expected, int frames, bool views,
          double& seconds) {
    testsupport::BattleDriver driver(clock);
    const auto begin = std::chrono::steady_clock::now();
    driver.start(setup, 1400000000000LL, 1.0f / 60, {{60, 4}});
    engine::RefPtr<DisplayEffectManage> effects;
    if (views) {
        effects = engine::RefPtr<DisplayEffectManage>::adopt(new DisplayEffectManage());
        engine::Layer* map = engine::Layer::create();
        engine::Layer* screen = engine::Layer::create();
        driver.scene()->addChild(map, 1000);
        driver.scene()->addChild(screen, 1001);
        effects->setMapEffectLayer(map);
        effects->setScreenEffectLayer(screen);
        for (engine::DictElement* e : *Singleton<BattleControllerEx>::instance()->getDictArmys())
            if (auto* army = dynamic_cast<ArmyController*>(e->getObject()); army && army->getArmyView())
                army->getArmyView()->initWithArmyModel(army->getArmyModel());
    }
    const int n = driver.runToEnd(frames + 600);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    char digest[32];
    std::snprintf(digest, sizeof digest, "%016" PRIx64, driver.digest());
    return digest == expected && n == frames;
}

void BM_BattleWithEveryView(benchmark::State& state) {
    engine::LogCapture quiet;
    VirtualClock clock;
    engine::setClock(&clock);
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    Singleton<PlayerInfo>::instance()->setUserId("70001");
    const std::string recording = data("recorded_large.json");
    const std::string expected = field(recording, "digest");
    const int frames = std::stoi(field(recording, "frames"));
    const std::string setup = data("setup_large.json");
    double rules = 0, views = 0;
    long long played = 0;
    for (auto _ : state) {
        if (!play(clock, setup, expected, frames, false, rules) ||
            !play(clock, setup, expected, frames, true, views)) {
            state.SkipWithError("a battle's digest is not the recording's");
            break;
        }
        played += frames;
        quiet.clear();
    }
    if (rules > 0) state.counters["views_over_rules"] = views / rules;
    if (played > 0) state.counters["ms_per_frame_views"] = views * 1000.0 / static_cast<double>(played);
    engine::setClock(nullptr);
}
BENCHMARK(BM_BattleWithEveryView)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
