// The gem bag's order for 1,000 gems (grade, then stars, higher first; equal gems keep the reply's order:
// the order of the bag's exchange sort) beside a standard stable sort of the same records by the same keys
// in the same run. Each iteration sorts the same shuffled list into a new array.
#include "core/model/NewTreasureModel.h"
#include "engine/Array.h"
#include "engine/Object.h"
#include "gems/TreasureRules.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {
constexpr int kGems = 1000;

engine::Array* makeGems() {
    std::mt19937 random(1000);
    engine::Array* gems = engine::Array::createWithCapacity(kGems);
    gems->retain();
    for (int i = 0; i < kGems; ++i) {
        auto* gem = new NewTreasureModel();
        gem->setGemId(i + 1);
        // Few distinct values, so that ties are common.
        gem->setGemGrade(static_cast<int>(random() % 10) + 1);
        gem->setProNum(static_cast<int>(random() % 9) + 1);
        gems->addObject(gem);
        gem->release();
    }
    return gems;
}

void BM_GemBagOrder(benchmark::State& state) {
    engine::Array* gems = makeGems();
    for (auto _ : state) {
        engine::Array* sorted = TreasureRules::sortByJieAndQuality(gems, kGems);
        benchmark::DoNotOptimize(sorted);
        engine::AutoreleasePool::current().drain();
    }
    gems->release();
}
BENCHMARK(BM_GemBagOrder);

void BM_StandardStableSort(benchmark::State& state) {
    engine::Array* gems = makeGems();
    std::vector<NewTreasureModel*> source;
    for (engine::Object* o : *gems)
        source.push_back(static_cast<NewTreasureModel*>(o));
    for (auto _ : state) {
        std::vector<NewTreasureModel*> rows = source;
        std::stable_sort(rows.begin(), rows.end(), [](const NewTreasureModel* a, const NewTreasureModel* b) {
            return a->getGemGrade() != b->getGemGrade() ? a->getGemGrade() > b->getGemGrade()
                                                        : a->getProNum() > b->getProNum();
        });
        benchmark::DoNotOptimize(rows.data());
    }
    gems->release();
}
BENCHMARK(BM_StandardStableSort);
} // namespace

BENCHMARK_MAIN();
