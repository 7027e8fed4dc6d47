#include "rewards/LotteryOL.h"

#include "engine/Create.h"

LotteryOL* LotteryOL::create() {
    return engine::create<LotteryOL>(&LotteryOL::init);
}

bool LotteryOL::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size());
    return true;
}
