/*
 * Hands out a blank result, which its setters fill in afterwards.
 */
#include "battle/model/PerHurtRewardInfo.h"

#include "engine/Create.h"

PerHurtRewardInfo* PerHurtRewardInfo::create() {
    return engine::create<PerHurtRewardInfo>(&PerHurtRewardInfo::init);
}
