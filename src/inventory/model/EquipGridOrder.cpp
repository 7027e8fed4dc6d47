#include "inventory/model/EquipGridOrder.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "inventory/model/BackPackModel.h"
#include "inventory/model/EquipListModel.h"
#include "inventory/model/EquipModel.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
// The three keys in one number, so that a larger key comes first: the focus bit, the quality (0 and
// above), the level biased to unsigned.
struct Keyed {
    uint64_t key;
    engine::Object* entry;
};

uint64_t keyOf(bool focus, int quality, int level) {
    const uint64_t q = static_cast<uint64_t>(std::clamp(quality, 0, 0x7fffffff));
    const uint64_t l = static_cast<uint64_t>(static_cast<uint32_t>(level) ^ 0x80000000u);
    return (static_cast<uint64_t>(focus) << 63) | (q << 32) | l;
}

struct Row {
    int type = 0;
    int part = 0;
    int quality = 0;
};

// The part and quality of a type, read from the table once per type (a bag holds few types).
const Row& rowOf(std::vector<Row>& rows, int type) {
    for (const Row& r : rows)
        if (r.type == type) return r;
    Row r{type, 0, 0};
    if (EquipConfig* cfg = Singleton<GoodsConfig>::instance()->getEquipCfgByType(static_cast<unsigned>(type)))
        r = {type, cfg->getEquipPart(), cfg->getQuality()};
    rows.push_back(r);
    return rows.back();
}
} // namespace

engine::Array* EquipGridOrder::sortByQualityAndLevel(const engine::Array* entries, int focusPart) {
    if (!entries) return engine::Array::create();
    engine::Array* out = engine::Array::createWithCapacity(entries->count());
    EquipListModel* equips = Singleton<EquipListModel>::instance();
    std::vector<Row> rows;
    std::vector<Keyed> keyed;
    keyed.reserve(entries->count());
    for (engine::Object* item : *entries) {
        // The bag's arrays hold only bag entries.
        auto* entry = static_cast<BackPackModel*>(item);
        EquipModel* record = entry ? equips->getEquipModelById(entry->getGoodsId()) : nullptr;
        if (!record) continue;
        const Row& row = rowOf(rows, record->getEquipType());
        keyed.push_back(
            {keyOf(row.part == focusPart && focusPart != 0, row.quality, record->getStrengthenLv()), item});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    for (const Keyed& k : keyed)
        out->addObject(k.entry);
    return out;
}
