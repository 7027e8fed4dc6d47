#include "core/model/BackPackModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

#include <algorithm>

// A new entry may take the place (and address) of one the bag held: it counts as a key written.
BackPackModel::BackPackModel() : m_GoodsId(1), m_Quality(1) {
    SortKeyStamp::keyWritten();
}

void BackPackModel::initWithEntry(const engine::Dictionary* entry) {
    // An entry of a reply starts from zero, not from what an entry made in code holds.
    m_GoodsId = 0;
    m_Quality = 0;
    if (!entry) return;
    m_BagId = entry->valueForKey("BagId")->intValue();
    m_UserId = entry->valueForKey("UserId")->intValue();
    m_Position = entry->valueForKey("Position")->intValue();
    m_GoodsType = entry->valueForKey("GoodsType")->intValue();
    m_GoodsId = entry->valueForKey("GoodsId")->intValue();
    // A count below 0 means nothing held.
    m_GoodsNum = std::max(entry->valueForKey("GoodsNum")->intValue(), 0);
    m_EquipType = entry->valueForKey("EquipType")->intValue();
}

BackPackModel* BackPackModel::create() {
    return engine::create<BackPackModel>();
}

BackPackModel* BackPackModel::create(const engine::Dictionary* entry) {
    return engine::create<BackPackModel>(&BackPackModel::initWithEntry, entry);
}
