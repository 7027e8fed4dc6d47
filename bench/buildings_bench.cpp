// A tap on each building of the sample city hit-tested as the city map does (the node's rectangle, then
// its pixel read through a render texture), so every node reads the pixel under its tap, against bare
// render-texture reads of one pixel of the same pictures in the same run: a prepared sprite of each picture
// drawn into a texture of one pixel and read back. The ratio of the two is the hit test's own cost over the
// pixel reads it needs.
#include "buildings/NewBuilding.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "tests/support/StartedCity.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<NewBuilding*> cityBuildings() {
    static bool started = false;
    if (!started) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        testsupport::startCity();
        engine::Director::sharedDirector()->step(0);
        started = true;
    }
    std::vector<NewBuilding*> buildings;
    NewCityLayer* map = Singleton<CityContext>::instance()->getCityMapLayer();
    for (int i = 0; map && i < NewCityLayer::kSlotCount; ++i)
        if (engine::Node* slot = map->getSlotNode(i))
            if (auto* building = dynamic_cast<NewBuilding*>(slot->getChildByTag(1)))
                if (building->getPicture()) buildings.push_back(building);
    return buildings;
}

// A touch on the middle of a building's picture.
engine::RefPtr<engine::Touch> tapOn(NewBuilding* building) {
    engine::Sprite* picture = building->getPicture();
    const engine::Size size = picture->getContentSize();
    const engine::Point world = picture->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    const float height = engine::Director::sharedDirector()->getWinSize().height;
    auto touch = engine::RefPtr<engine::Touch>::adopt(new engine::Touch());
    touch->setTouchInfo(1, engine::Point(world.x, height - world.y), height);
    return touch;
}

void BM_TapHitTestEveryBuilding(benchmark::State& state) {
    engine::LogCapture quiet;
    std::vector<NewBuilding*> buildings = cityBuildings();
    std::vector<engine::RefPtr<engine::Touch>> taps;
    for (NewBuilding* building : buildings)
        taps.push_back(tapOn(building));
    int hits = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            NewBuilding* building = buildings[i];
            engine::Touch* touch = taps[i].get();
            if (building->getBuildRect().containsPoint(building->convertTouchToNodeSpace(touch)) &&
                building->chackTouch(touch))
                ++hits;
        }
        engine::AutoreleasePool::current().drain();
        quiet.clear();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["nodes"] = static_cast<double>(buildings.size());
}
BENCHMARK(BM_TapHitTestEveryBuilding)->Unit(benchmark::kMicrosecond);

void BM_BarePixelReadsOfTheSamePictures(benchmark::State& state) {
    engine::LogCapture quiet;
    std::vector<NewBuilding*> buildings = cityBuildings();
    std::vector<engine::RefPtr<engine::Sprite>> sprites;
    for (NewBuilding* building : buildings) {
        engine::Sprite* sprite =
            engine::Sprite::createWithSpriteFrame(building->getPicture()->displayFrame());
        sprite->setAnchorPoint(engine::Point(0, 0));
        const engine::Size size = sprite->getContentSize();
        sprite->setPosition(engine::Point(-size.width / 2, -size.height / 2));
        sprites.emplace_back(sprite);
    }
    int hits = 0;
    for (auto _ : state) {
        for (const auto& sprite : sprites) {
            engine::RenderTexture* target = engine::RenderTexture::create(1, 1);
            unsigned char rgba[4] = {0, 0, 0, 0};
            target->beginWithClear(0, 0, 0, 0);
            sprite->visit();
            target->readPixel(0, 0, rgba);
            target->end();
            if (rgba[3]) ++hits;
        }
        engine::AutoreleasePool::current().drain();
        quiet.clear();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["nodes"] = static_cast<double>(sprites.size());
}
BENCHMARK(BM_BarePixelReadsOfTheSamePictures)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
