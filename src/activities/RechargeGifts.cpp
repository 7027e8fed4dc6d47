#include "activities/RechargeGifts.h"

#include "engine/Create.h"

RechargeGifts* RechargeGifts::create() {
    return engine::create<RechargeGifts>(&RechargeGifts::init);
}
