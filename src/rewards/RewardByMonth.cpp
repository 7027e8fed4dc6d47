#include "rewards/RewardByMonth.h"

#include "engine/Create.h"

RewardByMonth* RewardByMonth::create() {
    return engine::create<RewardByMonth>(&RewardByMonth::init);
}

bool RewardByMonth::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size());
    return true;
}
