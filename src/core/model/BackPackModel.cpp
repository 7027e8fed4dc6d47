#include "core/model/BackPackModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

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
    m_BagId = ReplyNumber::intOf(entry, "BagId");
    m_UserId = ReplyNumber::intOf(entry, "UserId");
    m_Position = ReplyNumber::intOf(entry, "Position");
    m_GoodsType = ReplyNumber::intOf(entry, "GoodsType");
    m_GoodsId = ReplyNumber::intOf(entry, "GoodsId");
    // A count below 0 means nothing held.
    m_GoodsNum = ReplyNumber::intOf(entry, "GoodsNum", ReplyNumber::kCount);
    m_EquipType = ReplyNumber::intOf(entry, "EquipType");
}

BackPackModel* BackPackModel::create() {
    return engine::create<BackPackModel>();
}

BackPackModel* BackPackModel::create(const engine::Dictionary* entry) {
    return engine::create<BackPackModel>(&BackPackModel::initWithEntry, entry);
}
