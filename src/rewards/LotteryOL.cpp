#include "rewards/LotteryOL.h"

#include "engine/Create.h"

LotteryOL* LotteryOL::create() {
    return engine::create<LotteryOL>(&LotteryOL::init);
}
