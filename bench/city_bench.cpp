// A started city (the map, the main interface, the overlay layers, the buff manager with a few timed
// buffs, the one-second timer) stepped over 600 frames of 1/60 s, as the frame loop runs it: the cost of
// one frame of the city at rest. The city is built once on the sample assets; each iteration steps 600
// frames. The full city adds ten gift boxes counting down, both hub timers (vassal and arena) and the
// training ground of 30 generals with its display refresh, on the one-second timer. The game's ports
// are installed as the app installs them at start-up, so that the tables read the player's values.
#include "GameHooks.h"
#include "buildings/BuildLayerController.h"
#include "buildings/TrainingPanel.h"
#include "city/BuffViewMgr.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/ActionManager.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "net/base/CJsonReader.h"
#include "tests/support/StartedCity.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kFrames = 600;
// Iterations of a run: 480 s of the game clock. The full city's trainings started 60 s before it, so
// the run ends before their 600 s mark, when the training ground asks for its information again (with
// no server here that brings up the connection error and stops the display refresh). Both cities run
// the same span, so the full one does the same work from its first frame to its last.
constexpr int kIterations = 48;

void startCity() {
    installGameHooks();
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    // As after a login: a player of level 1 and the one-second timer running, so that both cities
    // tick what the started city ticks (the barracks' production, the buffs).
    player()->setShugunLevel(1);
    testsupport::startCity();
    Singleton<TimerManager>::instance()->openTimer();
    engine::Director* director = engine::Director::sharedDirector();
    // A few timed buffs, as a login reply brings them.
    engine::RefPtr<engine::Object> buffs = CJsonReader::CJsonToObject(
        R"({"BuffInfo":[{"BuffId":"1","EndTime":"1700003600","Type":"1"},)"
        R"({"BuffId":"2","EndTime":"1700007200","Type":"2"},{"BuffId":"3","EndTime":"1700000900","Type":"1"}]})");
    Singleton<BuffViewMgr>::instance()->loadData(dynamic_cast<engine::Dictionary*>(buffs.get()));
    director->step(0);
}

// What one frame's visit reaches: the nodes it touches (a hidden node is touched and skipped, with
// its subtree; a nine-slice sprite's parts are not nodes and draw with it) and the actions running on
// the shown ones.
struct Reach {
    int nodes = 0;
    int actions = 0;
};

void reach(engine::Node* node, Reach& r) {
    ++r.nodes;
    if (!node->isVisible()) return;
    r.actions += static_cast<int>(node->getActionManager()->numberOfRunningActionsInTarget(node));
    if (engine::Array* children = node->getChildren())
        for (engine::Object* child : *children)
            reach(static_cast<engine::Node*>(child), r);
}

// Each iteration steps kFrames frames; the counter "frame" is the seconds per frame, "nodes" and
// "actions" what the visit reaches after the last frame.
void stepFrames(benchmark::State& state, engine::LogCapture& quiet) {
    engine::Director* director = engine::Director::sharedDirector();
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i)
            director->step(1.0f / 60);
        quiet.clear();
    }
    Reach r;
    reach(director->getRunningScene(), r);
    state.counters["nodes"] = r.nodes;
    state.counters["actions"] = r.actions;
    state.counters["frame"] =
        benchmark::Counter(static_cast<double>(kFrames),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_StartedCityFrames(benchmark::State& state) {
    engine::LogCapture quiet;
    startCity();
    state.counters["timers"] = static_cast<double>(Singleton<TimerManager>::instance()->timerObjectCount());
    stepFrames(state, quiet);
}
BENCHMARK(BM_StartedCityFrames)->Unit(benchmark::kMillisecond)->Iterations(kIterations);

// A 15092 reply of 30 generals, every third one training; the training ground takes it as it takes
// the reply to its own request.
std::string trainingGround(int now) {
    std::string generals;
    for (int i = 0; i < 30; ++i) {
        const bool training = i % 3 == 0;
        generals += (i ? "," : "") + std::string(R"({"GeneralId":")") + std::to_string(600 + i) +
                    R"(","GeneralType":")" + std::to_string(101 + i % 6) + R"(","GeneralLevel":")" +
                    std::to_string(1 + i) + R"(","ExpValue":"10","GeneralState":")" +
                    std::to_string(1 + i % 3) + R"(","AdvanceNum":"0","IsTraining":")" +
                    (training ? "1" : "0") + R"(","GeneralMaxLevel":"60","StartTime":")" +
                    std::to_string(training ? now - 60 : 0) + R"(","CompleteTime":")" +
                    std::to_string(training ? now + 1000000 : 0) + R"(","TrainExp":"6"})";
    }
    return R"({"flag":1,"body":{"TimeStamp":")" + std::to_string(now) +
           R"(","TrainQueNum":"10","MaxTrainQueNum":"10","AddQueCost":"100","PraDetail":{"IsOverFlow":"0",)"
           R"("CDValue":"0","MaxRapidPractiseCount":"10","RapidCout":"3"},"PractiseQueues":{},"Generals":[)" +
           generals + "]}}";
}

void BM_FullCityFrames(benchmark::State& state) {
    engine::LogCapture quiet;
    startCity();
    engine::Director* director = engine::Director::sharedDirector();
    TimerManager* timers = Singleton<TimerManager>::instance();
    const int now = timers->getServerTime();
    const int far = now + 1000000;
    NewCityLayer* map = Singleton<CityContext>::instance()->getCityMapLayer();
    for (int p = 1; map && p <= 10; ++p)
        map->addGiveBox(p, static_cast<BuildType>(500 + p), far, "friend", 100 + p);
    if (BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController()) {
        player()->setHoldEndTime(static_cast<unsigned int>(far));
        hub->addSlaveTime();
        player()->setArenaTime(far);
        hub->addArenaTime();
    }
    TrainingPanel* ground = TrainingPanel::create(1, 0);
    if (ground) {
        director->getRunningScene()->addChild(ground);
        engine::RefPtr<engine::Object> reply = CJsonReader::CJsonToObjectHaveInt(trainingGround(now).c_str());
        ground->coolingTime(reply.get());
    }
    director->step(0);
    state.counters["timers"] = static_cast<double>(timers->timerObjectCount());
    stepFrames(state, quiet);
    if (ground) ground->removeFromParentAndCleanup(true);
    // The player is no vassal and has no arena entry again: a plain city started after this one (the
    // runs interleave) must not count those down.
    player()->setHoldEndTime(0);
    player()->setArenaTime(0);
}
BENCHMARK(BM_FullCityFrames)->Unit(benchmark::kMillisecond)->Iterations(kIterations);

} // namespace

BENCHMARK_MAIN();
