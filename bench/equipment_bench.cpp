// Two equipment costs beside their bare forms in the same run: a 2,000-piece "Equipments" array into
// EquipListModel against a bare walk of the same containers into plain structs, and the equipment grid's
// order of 1,000 bag entries against a standard stable sort of the same entries by the same keys read
// beforehand.
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "inventory/model/EquipGridOrder.h"
#include "net/base/CJsonReader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each fixture is built once, on first use outside the timed loops, and kept in a static RefPtr,
// so repeated calls of a benchmark share the same input. The list benchmark and the bare walk read
// one JSON-made array, while both sorts read one set of bag entries. The sorts also need matching
// pieces in the EquipListModel singleton, which ownPieces supplies before timing starts. The list
// benchmark releases that singleton in its loop, so the sorts cannot count on finding it filled.
// The main function silences the log and sets the asset path before a benchmark can run.
constexpr int kPieces = 2000;
constexpr int kBagEntries = 1000;

// The lambda runs on the first call only. The RefPtr holds its own reference, so the pool drains
// in the timed loops leave the array alive.
engine::Array* equipments() {
    static engine::RefPtr<engine::Array> array = [] {
        std::string text = "[";
        for (int i = 0; i < kPieces; ++i) {
            // For i = 7 this gives id 1007, type 1008, level 7 and general 9007; for i = 8 the
            // general is 0, because only each seventh piece gets one. Price is written as text,
            // unlike the other numbers, so reading it includes a text conversion.
            text += (i ? "," : "") + std::string("{\"EquipId\":") + std::to_string(1000 + i) +
                    ",\"EquipType\":" + std::to_string(1001 + i % 10) +
                    ",\"StrengthenLevel\":" + std::to_string(i % 37) + ",\"Price\":\"250.5\"" +
                    ",\"EnhanceForce\":" + std::to_string(i % 50) + ",\"EnhanceWit\":4,\"EnhanceLeader\":5" +
                    ",\"EnhanceSpeed\":6,\"EnhanceAttack\":7,\"EnhanceDefense\":8,\"EnhanceLife\":9" +
                    ",\"GeneralId\":" + std::to_string(i % 7 == 0 ? 9000 + i % 30 : 0) +
                    ",\"Property1\":" + std::to_string(i % 12) +
                    ",\"Property2\":0,\"Property3\":" + std::to_string(i % 5) + "}";
        }
        text += "]";
        return engine::RefPtr<engine::Array>(
            dynamic_cast<engine::Array*>(CJsonReader::CJsonToObjectHaveInt(text.c_str())));
    }();
    return array.get();
}

void BM_EquipmentsIntoList(benchmark::State& state) {
    engine::Array* array = equipments();
    for (auto _ : state) {
        Singleton<EquipListModel>::instance()->initByBackgroundData(array);
        benchmark::DoNotOptimize(Singleton<EquipListModel>::instance()->getEquipCount());
        // Dropping the instance makes the next pass load into a new list instead of one that
        // already holds these ids. The teardown is therefore part of the measured time.
        Singleton<EquipListModel>::releaseInstance();
        engine::AutoreleasePool::current().drain();
    }
}
BENCHMARK(BM_EquipmentsIntoList)->Unit(benchmark::kMicrosecond);

// One member for each of the fifteen fields of a JSON piece, so the bare walk reads as many values
// as the array offers.
struct PlainPiece {
    unsigned id;
    int type, level, force, wit, leader, speed, attack, defense, life, general;
    float price;
    int properties[3];
};

void BM_EquipmentsBareWalk(benchmark::State& state) {
    engine::Array* array = equipments();
    const char* const props[] = {"Property1", "Property2", "Property3"};
    for (auto _ : state) {
        // Created inside the loop so that allocating and freeing the storage is timed, as the
        // list's creation and release are.
        std::vector<PlainPiece> pieces;
        pieces.reserve(array->count());
        for (engine::Object* item : *array) {
            TableRow r(item);
            PlainPiece p{};
            p.id = static_cast<unsigned>(r.integer("EquipId"));
            p.type = r.integer("EquipType");
            p.level = r.integer("StrengthenLevel");
            p.price = r.real("Price");
            p.force = r.integer("EnhanceForce");
            p.wit = r.integer("EnhanceWit");
            p.leader = r.integer("EnhanceLeader");
            p.speed = r.integer("EnhanceSpeed");
            p.attack = r.integer("EnhanceAttack");
            p.defense = r.integer("EnhanceDefense");
            p.life = r.integer("EnhanceLife");
            p.general = r.integer("GeneralId");
            for (int k = 0; k < 3; ++k)
                p.properties[k] = r.integer(props[k]);
            pieces.push_back(p);
        }
        benchmark::DoNotOptimize(pieces.data());
    }
}
BENCHMARK(BM_EquipmentsBareWalk)->Unit(benchmark::kMicrosecond);

// 1,000 kind-1 bag entries over owned pieces of the ten sample types.
engine::Array* bagEntries() {
    static engine::RefPtr<engine::Array> entries = [] {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        std::string gs;
        for (int i = 0; i < kBagEntries; ++i) {
            // 389 shares no factor with 1,000, so the ids are a permutation of 50000 to 50999
            // without duplicates: i = 1, 2, 3 give 50389, 50778, 50167. The entries thus arrive
            // out of id order.
            const int id = 50000 + (i * 389) % kBagEntries;
            gs += (i ? "," : "") + std::string("\"e") + std::to_string(i) +
                  "\":{\"BagId\":" + std::to_string(i + 1) + ",\"Position\":" + std::to_string(i + 1) +
                  ",\"GoodsType\":1,\"GoodsId\":" + std::to_string(id) +
                  ",\"GoodsNum\":1,\"EquipType\":" + std::to_string(1001 + id % 10) + "}";
        }
        // The leading :: is needed, because the new local variable already hides the function of
        // the same name in its own initializer.
        BackPackModelList* bag = ::bag();
        bag->setBackPackListInfo(dynamic_cast<engine::Dictionary*>(
            CJsonReader::CJsonToObjectHaveInt(("{\"Size\":1000,\"GS\":{" + gs + "}}").c_str())));
        return engine::RefPtr<engine::Array>(bag->getGoodsInfobyGoodType(1));
    }();
    return entries.get();
}

// Gives each bag entry its piece. Ids and types must follow the same formula as bagEntries: id
// 50389 has type 1010 in both, and gets level 389 % 23 = 21 here.
void ownPieces() {
    EquipListModel* equips = Singleton<EquipListModel>::instance();
    // The library may call a benchmark several times while it settles the iteration count, and
    // both sorts call this; a filled list is left as it is.
    if (equips->getEquipCount() == kBagEntries) return;
    for (int i = 0; i < kBagEntries; ++i) {
        equips->insertEquipModelByIdAndType(50000 + i, 1001 + (50000 + i) % 10);
        equips->getEquipModelById(50000 + i)->setStrengthenLv(i % 23);
    }
}

void BM_GridOrder(benchmark::State& state) {
    engine::Array* entries = bagEntries();
    ownPieces();
    for (auto _ : state) {
        engine::Array* sorted = EquipGridOrder::sortByQualityAndLevel(entries, 3);
        benchmark::DoNotOptimize(sorted->count());
        // Frees what each sort left in the pool, so memory does not grow with the iteration count.
        engine::AutoreleasePool::current().drain();
    }
}
BENCHMARK(BM_GridOrder)->Unit(benchmark::kMicrosecond);

// The sort keys of one entry, read ahead of time. The index takes no part in the comparison; it
// carries the entry's original position through the sort.
struct Keys {
    int index;
    bool focus;
    int quality;
    int level;
};

void BM_GridOrderBareStableSort(benchmark::State& state) {
    engine::Array* entries = bagEntries();
    ownPieces();
    std::vector<Keys> keys;
    int i = 0;
    // Looking up records and config rows happens here, before timing, so the baseline measures
    // only copying and sorting. Each entry needs an owned piece and a config row for its type, as
    // both pointers are used unchecked.
    for (engine::Object* item : *entries) {
        EquipModel* record = Singleton<EquipListModel>::instance()->getEquipModelById(
            static_cast<BackPackModel*>(item)->getGoodsId());
        EquipConfig* row = goods()->getEquipCfgByType(record->getEquipType());
        keys.push_back({i++, row->getEquipPart() == 3, row->getQuality(), record->getStrengthenLv()});
    }
    for (auto _ : state) {
        // A fresh copy per pass; sorting in place would hand every later pass input that is
        // already in order.
        std::vector<Keys> work = keys;
        std::stable_sort(work.begin(), work.end(), [](const Keys& a, const Keys& b) {
            // Part 3 comes first whatever its quality, then higher quality, then higher level.
            // Full ties return false both ways, so the stable sort keeps their bag order.
            if (a.focus != b.focus) return a.focus;
            if (a.quality != b.quality) return a.quality > b.quality;
            return a.level > b.level;
        });
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(BM_GridOrderBareStableSort)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // An empty sink discards log lines, which would otherwise mix with the results and add their
    // cost to the timings.
    engine::setLogSink([](const std::string&) {});
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
