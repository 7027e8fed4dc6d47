#include "rewards/RewardByMonth.h"

#include "engine/Create.h"

RewardByMonth* RewardByMonth::create() {
    return engine::create<RewardByMonth>(&RewardByMonth::init);
}
