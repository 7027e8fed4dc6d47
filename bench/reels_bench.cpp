// The reels' hot path, moved every frame: three lottery reels and five digit reels rolling together for
// 600 frames of 0.01 s (each frame every reel draws its window anew), beside bare texture-rectangle
// updates of as many sprites for as many frames in the same run. Each iteration is one 600-frame roll
// on a fresh set; the time per frame is the iteration's time / 600.
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "rewards/RollLottery.h"
#include "rewards/RollLotteryObj.h"
#include "rewards/RollNum.h"
#include "ui/base/ResourcePath.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
constexpr int kFrames = 600;

engine::Scene* scene() {
    engine::Director* director = engine::Director::sharedDirector();
    if (!director->getRunningScene()) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        director->runWithScene(engine::Scene::create());
        director->step(0);
    }
    return director->getRunningScene();
}

std::vector<engine::Node*> places(engine::Node* parent, int count) {
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < count; ++i) {
        engine::Node* place = engine::Node::create();
        place->setPosition(100.0f + 110 * i, 200);
        parent->addChild(place);
        nodes.push_back(place);
    }
    return nodes;
}

void BM_ReelsRolling(benchmark::State& state) {
    engine::Scene* stage = scene();
    for (auto _ : state) {
        RollLotteryObj* lottery = RollLotteryObj::create();
        lottery->setPos(places(stage, 3));
        lottery->setObjNum(3);
        lottery->setUpdateNum({0, 0, 0});
        stage->addChild(lottery);
        RollNum* digits = RollNum::create();
        digits->setPos(places(stage, 5));
        digits->setNum(0);
        digits->star();
        stage->addChild(digits);
        for (int f = 0; f < kFrames; ++f)
            engine::Director::sharedDirector()->step(0.01f);
        benchmark::DoNotOptimize(lottery->getState());
        stage->removeAllChildrenWithCleanup(true);
        engine::AutoreleasePool::current().drain();
    }
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(kFrames),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReelsRolling)->Unit(benchmark::kMillisecond);

void BM_BareTextureRects(benchmark::State& state) {
    engine::Scene* stage = scene();
    for (auto _ : state) {
        std::vector<engine::Sprite*> sprites;
        for (int i = 0; i < 8; ++i) {
            engine::Sprite* sprite =
                engine::Sprite::create(ResourcePath::getResourcePath(RollLottery::kStrip));
            stage->addChild(sprite);
            sprites.push_back(sprite);
        }
        for (int f = 0; f < kFrames; ++f) {
            for (engine::Sprite* sprite : sprites)
                sprite->setTextureRect(engine::Rect(0, static_cast<float>(f % 216), 100, 216));
            engine::Director::sharedDirector()->step(0.01f);
        }
        stage->removeAllChildrenWithCleanup(true);
        engine::AutoreleasePool::current().drain();
    }
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(kFrames),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareTextureRects)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
