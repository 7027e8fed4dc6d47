// A 500-entry bag reply (13061) into the inventory's sorted and props-first views, beside a bare stable
// sort of the same entries by the same keys (group, strengthen level highest first, quality) in the same
// run: what the inventory's look-ups and containers cost over the sort itself. Equipment of the ten
// sample types with owned records, props, gems and war books, in a scrambled order.
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/TreasureData.h"
#include "config/WarBookConfig.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "net/base/CJsonReader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kEntries = 500;

struct Sample {
    engine::RefPtr<engine::Dictionary> body;
};

// Entry i: kinds in a fixed scramble; equipment ids 1000 + i own a record of type 1001-1010 with a
// level of i % 13.
const Sample& sample() {
    static Sample s = [] {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        std::string gs;
        std::string wbs;
        for (int i = 0; i < kEntries; ++i) {
            const int pick = (i * 7) % 4;
            int kind = 2, goods = 1710 + i % 10, type = 0;
            if (pick == 0) {
                kind = 1;
                goods = 1000 + i;
                type = 1001 + i % 10;
                EquipListModel* equips = Singleton<EquipListModel>::instance();
                equips->insertEquipModelByIdAndType(goods, type);
                equips->getEquipModelById(goods)->setStrengthenLevel(i % 13);
            } else if (pick == 1) {
                kind = 10;
                goods = 0;
                type = 1 + i % 12;
            } else if (pick == 2) {
                kind = 4;
                goods = 5000 + i;
                wbs += (wbs.empty() ? "" : ",") + std::string("{\"EquipId\":") + std::to_string(goods) +
                       ",\"EquipType\":" + std::to_string(3001 + i % 4) +
                       ",\"StrengthenLevel\":" + std::to_string(i % 9) + "}";
            }
            gs += (gs.empty() ? "" : ",") + std::string("\"e") + std::to_string(i) +
                  "\":{\"BagId\":" + std::to_string(i + 1) + ",\"Position\":" + std::to_string(i + 1) +
                  ",\"GoodsType\":" + std::to_string(kind) + ",\"GoodsId\":" + std::to_string(goods) +
                  ",\"GoodsNum\":3,\"EquipType\":" + std::to_string(type) + "}";
        }
        const std::string text = "{\"Full\":0,\"Size\":500,\"GS\":{" + gs + "},\"WBS\":[" + wbs + "]}";
        Sample out;
        out.body = dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text.c_str()));
        return out;
    }();
    return s;
}

void BM_BagSortedAndPropsFirst(benchmark::State& state) {
    engine::LogCapture quiet;
    BackPackModelList* bag = ::bag();
    bag->setBackPackListInfo(sample().body.get());
    for (auto _ : state) {
        benchmark::DoNotOptimize(bag->getEquipSequenceListInfo());
        benchmark::DoNotOptimize(bag->getPropsListInfo());
    }
    state.counters["sorted"] = static_cast<double>(bag->getEquipSequenceListInfo()->count());
}

// The same two views when a key changed since the last rebuild (one equipment record's strengthen
// level flips every time): the first reads every entry's keys, sorts and refills its view; the second
// stands on that read.
void BM_BagSortedAfterAChange(benchmark::State& state) {
    engine::LogCapture quiet;
    BackPackModelList* bag = ::bag();
    bag->setBackPackListInfo(sample().body.get());
    EquipModel* record = Singleton<EquipListModel>::instance()->getEquipModelById(1000);
    int flip = 0;
    for (auto _ : state) {
        record->setStrengthenLevel(flip++ % 2 ? 12 : 0);
        benchmark::DoNotOptimize(bag->getEquipSequenceListInfo());
        benchmark::DoNotOptimize(bag->getPropsListInfo());
    }
}

struct Keyed {
    int group;
    int strength;
    int quality;
    int index;
};

// The same entries with the same keys read once beforehand, sorted bare: the sorted bag's order, then
// the props-first order.
void BM_BareStableSort(benchmark::State& state) {
    engine::LogCapture quiet;
    BackPackModelList* bag = ::bag();
    bag->setBackPackListInfo(sample().body.get());
    std::vector<Keyed> keyed;
    const int groupOfSlot[] = {0, 1, 2, 0, 3, 4, 5};
    engine::Array* list = bag->getBackPackListInfo();
    for (unsigned int i = 0; i < list->count(); ++i) {
        auto* e = static_cast<BackPackModel*>(list->objectAtIndex(i));
        GoodsConfig* goods = ::goods();
        Keyed k{9, 0, 0, static_cast<int>(i)};
        if (e->getGoodsType() == 1) {
            EquipConfig* cfg = goods->getEquipCfgByType(static_cast<unsigned int>(e->getEquipType()));
            k = {groupOfSlot[cfg->getEquipPart()], e->getStrengthening(), cfg->getQuality(),
                 static_cast<int>(i)};
        } else if (e->getGoodsType() == 10) {
            k = {6, 0, goods->getEquipGemCfgBytype(e->getEquipType())->getGemQuality(), static_cast<int>(i)};
        } else if (e->getGoodsType() == 4) {
            k = {7, e->getStrengthening(), 0, static_cast<int>(i)};
        } else {
            k = {8, 0, 0, static_cast<int>(i)};
        }
        keyed.push_back(k);
    }
    for (auto _ : state) {
        std::vector<Keyed> sorted = keyed;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Keyed& a, const Keyed& b) {
            if (a.group != b.group) return a.group < b.group;
            if (a.strength != b.strength) return a.strength > b.strength;
            return a.quality < b.quality;
        });
        std::vector<Keyed> propsFirst = sorted;
        std::stable_partition(propsFirst.begin(), propsFirst.end(),
                              [](const Keyed& k) { return k.group == 8; });
        benchmark::DoNotOptimize(sorted.data());
        benchmark::DoNotOptimize(propsFirst.data());
    }
}

BENCHMARK(BM_BagSortedAndPropsFirst);
BENCHMARK(BM_BagSortedAfterAChange);
BENCHMARK(BM_BareStableSort);

} // namespace

BENCHMARK_MAIN();
