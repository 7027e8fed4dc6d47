/*
 * Turns a hit's reward array into records, one for each dictionary in it.
 */
#include "battle/model/HurtRewardInfo.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"

HurtRewardInfo* HurtRewardInfo::create() {
    return engine::create<HurtRewardInfo>(&HurtRewardInfo::init);
}

namespace {
int numberOf(engine::Dictionary* item, const char* key) {
    return ReplyNumber::intOf(item, key);
}
} // namespace

engine::Array* HurtRewardInfo::listOf(engine::Object* rewards) {
    engine::Array* list = engine::Array::create();
    // Null or a value of another type fails the cast, and the caller gets an empty list.
    auto* items = dynamic_cast<engine::Array*>(rewards);
    if (!items) return list;
    for (engine::Object* o : *items) {
        auto* item = dynamic_cast<engine::Dictionary*>(o);
        HurtRewardInfo* reward = item ? HurtRewardInfo::create() : nullptr;
        // A skipped element leaves no gap: three elements with a string in the middle give two
        // records.
        if (!reward) continue;
        reward->setGoodsId(numberOf(item, "GoodsId"));
        reward->setGoodsNum(numberOf(item, "GoodsNum"));
        reward->setRewardType(numberOf(item, "RewardType"));
        // Null when the value is not an array, so readers must check getEquipIds.
        reward->setEquipIds(dynamic_cast<engine::Array*>(item->objectForKey("EquipIds")));
        list->addObject(reward);
    }
    return list;
}
