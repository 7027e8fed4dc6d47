#include "rewards/GrowUpReward.h"

#include "engine/Create.h"

GrowUpReward* GrowUpReward::create() {
    return engine::create<GrowUpReward>();
}
