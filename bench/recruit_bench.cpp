// The soldier list's column sort for 500 rows (the order of its n passes of neighbour exchanges),
// beside a standard stable sort by the same keys in the same run. Each iteration sorts a fresh copy of
// the same shuffled rows by every column, descending then ascending.
#include "core/SoldierBase.h"
#include "recruit/UserSoldier.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {
constexpr int kRows = 500;
constexpr int kColumns[] = {UserSoldier::kLevel,  UserSoldier::kType,    UserSoldier::kLife,
                            UserSoldier::kAttack, UserSoldier::kDefense, UserSoldier::kSpeed};

std::vector<engine::RefPtr<SoldierBase>> makeRows() {
    std::mt19937 random(500);
    std::vector<engine::RefPtr<SoldierBase>> rows;
    for (int i = 0; i < kRows; ++i) {
        engine::RefPtr<SoldierBase> row(SoldierBase::create());
        row->setsoldierType(static_cast<uint32_t>(random() % 400));
        row->setsoldierLevel(static_cast<uint32_t>(random() % 20));
        // Few distinct values, so that ties are common.
        row->setsoldierLife(static_cast<int>(random() % 50) * 100);
        row->setsoldierAttack(static_cast<int>(random() % 30) * 10);
        row->setsoldierdefense(static_cast<int>(random() % 30) * 5);
        row->setsoldierMoveSpeed(static_cast<float>(random() % 8) / 2);
        rows.push_back(row);
    }
    return rows;
}

void BM_SoldierListSort(benchmark::State& state) {
    const auto source = makeRows();
    for (auto _ : state) {
        for (int column : kColumns)
            for (bool descending : {true, false}) {
                auto rows = source;
                UserSoldier::sortRows(rows, column, descending);
                benchmark::DoNotOptimize(rows.data());
            }
    }
}
BENCHMARK(BM_SoldierListSort);

void BM_StandardStableSort(benchmark::State& state) {
    const auto source = makeRows();
    for (auto _ : state) {
        for (int column : kColumns)
            for (bool descending : {true, false}) {
                auto rows = source;
                std::stable_sort(
                    rows.begin(), rows.end(),
                    [&](const engine::RefPtr<SoldierBase>& a, const engine::RefPtr<SoldierBase>& b) {
                        return descending ? UserSoldier::keyLess(b.get(), a.get(), column)
                                          : UserSoldier::keyLess(a.get(), b.get(), column);
                    });
                benchmark::DoNotOptimize(rows.data());
            }
    }
}
BENCHMARK(BM_StandardStableSort);
} // namespace

BENCHMARK_MAIN();
