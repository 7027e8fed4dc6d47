#include "inventory/model/EquipGridOrder.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "core/model/BackPackModel.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
struct Row {
    int type = 0;
    int part = 0;
    int quality = 0;
};

// The part and quality of each type, read once per table: the cache holds the "Equip" section it was
// read from, so another table (a reload, a test fixture) starts it afresh.
struct RowCache {
    engine::RefPtr<engine::Dictionary> section;
    std::vector<Row> rows;

    const Row& of(int type) {
        for (const Row& r : rows)
            if (r.type == type) return r;
        Row r{type, 0, 0};
        if (EquipConfig* cfg = goods()->getEquipCfgByType(static_cast<unsigned>(type)))
            r = {type, cfg->getEquipPart(), cfg->getQuality()};
        rows.push_back(r);
        return rows.back();
    }
    void follow(engine::Dictionary* current) {
        if (section.get() == current) return;
        section = current;
        rows.clear();
    }
};

RowCache& cache() {
    static RowCache c;
    return c;
}

// The keys packed so that a larger number comes first: the focus bit, the quality (0 to 255), the
// level biased to unsigned, and the bag position reversed so that equal keys keep their bag order.
constexpr int kIndexBits = 23;
constexpr uint64_t kIndexMask = (uint64_t{1} << kIndexBits) - 1;

uint64_t keyOf(bool focus, int quality, int level, uint64_t index) {
    const uint64_t q = static_cast<uint64_t>(std::clamp(quality, 0, 255));
    const uint64_t l = static_cast<uint64_t>(static_cast<uint32_t>(level) ^ 0x80000000u);
    return (static_cast<uint64_t>(focus) << 63) | (q << 55) | (l << kIndexBits) | (kIndexMask - index);
}

// The wide form, for lists too long for the packed index or qualities above 255.
struct Keyed {
    bool focus;
    int quality;
    int level;
    engine::Object* entry;
};
} // namespace

engine::Array* EquipGridOrder::sortByQualityAndLevel(const engine::Array* entries, int focusPart) {
    if (!entries) return engine::Array::create();
    engine::Array* out = engine::Array::createWithCapacity(entries->count());
    EquipListModel* equips = Singleton<EquipListModel>::instance();
    RowCache& rows = cache();
    rows.follow(goods()->getEquipSection());
    std::vector<Keyed> keyed;
    keyed.reserve(entries->count());
    bool packable = entries->count() <= kIndexMask;
    for (engine::Object* item : *entries) {
        // The bag's arrays hold only bag entries.
        auto* entry = static_cast<BackPackModel*>(item);
        EquipModel* record = entry ? equips->getEquipModelById(entry->getGoodsId()) : nullptr;
        if (!record) continue;
        const Row& row = rows.of(record->getEquipType());
        if (row.quality > 255) packable = false;
        keyed.push_back(
            {row.part == focusPart && focusPart != 0, row.quality, record->getStrengthenLv(), item});
    }
    if (packable) {
        std::vector<uint64_t> keys(keyed.size());
        for (size_t i = 0; i < keyed.size(); ++i)
            keys[i] = keyOf(keyed[i].focus, keyed[i].quality, keyed[i].level, i);
        std::sort(keys.begin(), keys.end(), [](uint64_t a, uint64_t b) { return a > b; });
        for (uint64_t k : keys)
            out->addObject(keyed[kIndexMask - (k & kIndexMask)].entry);
        return out;
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.focus != b.focus) return a.focus;
        if (a.quality != b.quality) return a.quality > b.quality;
        return a.level > b.level;
    });
    for (const Keyed& k : keyed)
        out->addObject(k.entry);
    return out;
}
