// The campaign scene (its layers, its fight HUD, prompts' machinery, the end step) stepped 600 frames of 1/60
// s of fight (after its start step) on the largest sample set-up, beside the bare driver's scene stepped the
// same 600 frames from the same set-up in the same run. Counters: milliseconds of processor time per
// frame of each and their ratio (the goal is at most 1.3 and under 2 ms a frame), and how many of the 600
// frames each spent fighting (a battle that ends early times its end step and result panel after it).
#include "battle/rules/BattleControllerEx.h"
#include "battle/scenes/BattlePVEScene.h"
#include "core/PlayerInfo.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "net/base/CJsonReader.h"
#include "support/BattleDriver.h"
#include "support/BenchMain.h"
#include "support/VirtualClock.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kFrames = 600;
constexpr float kDt = 1.0f / 60;

// Processor time of this thread since start.
double secondsSince(double start) {
    return benchsupport::threadSeconds() - start;
}

void BM_CampaignSceneBesideTheBareScene(benchmark::State& state) {
    engine::LogCapture quiet;
    VirtualClock clock;
    engine::setClock(&clock);
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    player()->setUserId("70001");
    const std::string setup =
        testsupport::BattleDriver::readFile(std::string(VELMO_TEST_DATA) + "/battle/setup_large.json");
    double sceneSeconds = 0;
    double bareSeconds = 0;
    int sceneFighting = 0;
    int bareFighting = 0;
    for (auto _ : state) {
        {
            testsupport::BattleDriver driver(clock);
            driver.start(setup, 1400000000000LL, kDt);
            const double start = benchsupport::threadSeconds();
            for (int i = 0; i < kFrames; ++i) {
                driver.step();
                if (!driver.ended()) ++bareFighting;
            }
            bareSeconds += secondsSince(start);
        }
        {
            clock.setWall(1400000000, 0);
            engine::RefPtr<engine::Dictionary> reply(
                dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(setup.c_str(), setup.size())));
            BattlePVEScene* scene = BattlePVEScene::create();
            engine::Director* director = engine::Director::sharedDirector();
            if (director->getRunningScene())
                director->replaceScene(scene);
            else
                director->runWithScene(scene);
            battleController()->init(scene, reply.get(), false);
            director->step(0);
            // Through the start step first, so that both time 600 frames of fight.
            for (int i = 0; i < 600 && !battleController()->isFighting(); ++i) {
                clock.advance(kDt);
                director->step(kDt);
            }
            const double start = benchsupport::threadSeconds();
            for (int i = 0; i < kFrames; ++i) {
                clock.advance(kDt);
                director->step(kDt);
                if (!scene->hasEnded()) ++sceneFighting;
            }
            sceneSeconds += secondsSince(start);
        }
        quiet.clear();
        engine::AutoreleasePool::current().drain();
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["scene_ms_per_frame"] = sceneSeconds * 1000 / frames;
    state.counters["bare_ms_per_frame"] = bareSeconds * 1000 / frames;
    state.counters["ratio"] = bareSeconds > 0 ? sceneSeconds / bareSeconds : 0;
    state.counters["scene_fight_frames"] = static_cast<double>(sceneFighting) / state.iterations();
    state.counters["bare_fight_frames"] = static_cast<double>(bareFighting) / state.iterations();
    engine::setClock(nullptr);
}
BENCHMARK(BM_CampaignSceneBesideTheBareScene)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
