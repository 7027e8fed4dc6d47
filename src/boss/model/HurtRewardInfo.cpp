/*
 * Turns a reply's reward array into a list of typed reward objects, one for each usable entry.
 */
#include "boss/model/HurtRewardInfo.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

HurtRewardInfo* HurtRewardInfo::create() {
    return engine::create<HurtRewardInfo>(&HurtRewardInfo::init);
}

// Null or anything but an array gives an empty list. Entries that are no dictionary are skipped,
// so the result can be shorter than the input and its positions need not match.
engine::Array* HurtRewardInfo::listOf(engine::Object* rewards) {
    engine::Array* list = engine::Array::create();
    auto* items = dynamic_cast<engine::Array*>(rewards);
    if (!items) return list;
    for (engine::Object* o : *items) {
        auto* item = dynamic_cast<engine::Dictionary*>(o);
        HurtRewardInfo* reward = item ? HurtRewardInfo::create() : nullptr;
        if (!reward) continue;
        reward->setGoodsId(item->valueForKey("GoodsId")->intValue());
        reward->setGoodsNum(item->valueForKey("GoodsNum")->intValue());
        reward->setRewardType(item->valueForKey("RewardType")->intValue());
        // The cast yields null when the entry has no equipment array, so the setter is called with
        // null then.
        reward->setEquipIds(dynamic_cast<engine::Array*>(item->objectForKey("EquipIds")));
        list->addObject(reward);
    }
    return list;
}
